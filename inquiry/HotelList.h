#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/MemberField.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

class QToolButton;
class TfrmZZP010;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

namespace inquiry
{

// What the hotel reservation lists share: the hotel and room-type combos,
// the member field with its lookup, the period with its weekday labels, the
// reservation number, their checks in the order the lists run them, the
// statement built from the conditions that are set, and the jump to the
// reservation entry on a double click.
class HotelList : public TfrmCZS010, public framework::MemberField
{
    Q_OBJECT
public:
    explicit HotelList(QWidget *parent = nullptr);

    void edtChange(QWidget *control) override;
    void edtExit(QWidget *control) override;
    virtual void rgrGridDblClick();
    void sbtMemberClick();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::Edit *wedGuestName = nullptr;
    widgets::MaskEdit *wmeCheckDateFrom = nullptr;
    widgets::Label *wlbCheckDateFrom = nullptr;
    widgets::MaskEdit *wmeCheckDateTo = nullptr;
    widgets::Label *wlbCheckDateTo = nullptr;
    widgets::Edit *wedRsvNo = nullptr;

    // The statement of the last search with its values, for the print form.
    QString ListSql;
    QHash<QString, QVariant> ListParams;
    // The footer totals' statement of the last search, if the screen has one (same values).
    QString TotalsSql;

protected:
    // Builders of the shared controls; each adds its caption and control(s) to the search panel.
    void addHotel(const QString &caption);
    void addMember(const QString &caption);
    void addGuestName(const QString &caption, int maxLength = 30);
    void addPeriod(const QString &caption);
    void addRsvNo(const QString &caption, int maxLength = 8);
    void nextSearchRow();

    // "전체" and the hotels; then the room types of the chosen one.
    void FillHotels(const QString &preselect);
    void FillRoomTypes();

    // Today, and today plus days.
    void SetPeriodDays(int days);

    // Period, member and reservation-number checks in the lists' order.
    void CheckPeriod(const QString &fieldName = QStringLiteral("입실일자"));
    void CheckMemberAndRsvNo();

    // The reservation number that the current row opens in the entry.
    virtual QString CurrentRsvNo() const;

    // Conditions of a search: lines added only for what is set, values bound.
    struct Filter {
        QStringList lines;
        QHash<QString, QVariant> params;
        void add(const QString &line) { lines << line; }
        void add(const QString &line, const QString &name, const QVariant &value);
        // The line and its value only when the value is set.
        void addIf(const QString &value, const QString &line, const QString &name);
        QString where() const { return lines.join(u'\n'); }
    };
    // Sets the list's statement (ending with the spare line the sort takes) and values.
    void SetListQuery(const QString &sql, const Filter &filter);
    // Runs a one-row statement with the filter's values; its fields by name.
    QHash<QString, QVariant> Totals(const QString &sql, const Filter &filter);

    // Gives the print form the list's rows and prints or previews it as 출력
    // or 미리보기 asked; every list prints the same way.
    void PrintList(TfrmZZP010 &form);
    void bbtPreviewClick() override;

    // The print condition's start: "caption : from ~ to".
    QString PeriodCondition(const QString &caption) const;
    QString comboText(const widgets::CodeCombo *combo) const;

    framework::FormBuilder *form() { return &m_form; }

private:
    framework::FormBuilder m_form;
    bool m_previewing = false;
};

} // namespace inquiry
