#pragma once

#include "framework/lookups/MemberField.h"
#include "waitlist/WaitKit.h"

#include "framework/kit/PeriodField.h"
#include "platform/widgets/Grid.h"

#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QDate;
class QDateEdit;
class QPushButton;
class QToolButton;

namespace db
{
class StoredProc;
}
namespace widgets
{
class Edit;
class Grid;
class Label;
} // namespace widgets

namespace waitlist
{

// The tick that marks a row for a notice (SMS_YN) or for confirming (RSV_YN).
inline const QString Ticked = QStringLiteral("Y");

// A column of the confirmation lists.
widgets::GridColumn confirmColumn(const QString &title, const QString &field, int width, int maxLength = 0,
                                  bool readOnly = false, bool visible = true,
                                  widgets::CellKind kind = widgets::CellKind::Text, const QString &lookup = QString());
// The two tick columns both lists start with: SMS and 확정.
QList<widgets::GridColumn> confirmTicks();

// What the hotel and golf waiting-list confirmations share over their two
// grid bases: the member and name search fields, the notice bar, the row
// kept across a search, the jump to the waiting list and the save that
// searches again. The screen builds its controls in its own order (the tab
// order) through the build... steps, then calls connectShared.
template <class Base> class WaitConfirm : public Base, public framework::PeriodField, public framework::MemberField
{
public:
    void bbtSaveClick() override;
    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void sbtMemberClick();
    void CheckBox1Click();
    void ck_rsvClick();
    virtual void bbtSmsClick() = 0;

    widgets::Edit *wedName = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *ck_rsv = nullptr;
    QDateEdit *dtp_rsv = nullptr;
    QPushButton *bbtSms = nullptr;

    QString RememberedWaitDate, RememberedSeq;

protected:
    struct Kind {
        widgets::Grid *Base::*grid;
        QString seqField;      // the waiting entry's number beside WAIT_DATE
        QString editAfterTick; // where a click on 확정 puts the cursor, on the clicked row
        bool rememberShownRow; // the row shown after a search is the one kept
        void (*openWaitList)(const QString &waitDate, const QString &seq, const QString &from, const QString &to);
    };
    WaitConfirm(QWidget *parent, const Kind &kind);
    void FormShow() override;

    widgets::Grid *waitGrid() const { return this->*m_kind.grid; }
    void buildMemberFields();
    // The bar above the list; ownControls makes the screen's own controls
    // between the send date and the SMS button.
    void buildSmsBar(const std::function<QList<QWidget *>(QWidget *bar)> &ownControls = {});
    void connectShared();
    // The period and the member typed, before the statement is built.
    void checkSearch(const SearchWords &words);
    // The base's search, then the kept row found again; none found ends in 취소.
    void runSearch();
    // The reservation number and remarks the confirmation procedure gave back.
    void noteConfirmed(const db::StoredProc &proc);
    // A double click on a row not yet confirmed opens its waiting entry.
    void openWaitEntry();
    // The send of the notices: the grid posted, and the day chosen to send on.
    std::optional<QDate> startSending();

private:
    Kind m_kind;
};

} // namespace waitlist
