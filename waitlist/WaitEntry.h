#pragma once

#include "common/Member.h"
#include "framework/bases/CZI010.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/MemberField.h"
#include "platform/widgets/GridColumn.h"
#include "waitlist/WaitKit.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

namespace waitlist
{
// A column of the entry screens' read-only list.
widgets::GridColumn listColumn(const QString &title, const QString &field, int width, const QString &format = QString(),
                               bool visible = true);

// What the hotel and golf waiting-list entry screens share: a read-only list
// of the entries of a period, the panel under it that edits the current row,
// 확인(F3) writing the panel into the row, 취소(F9) cancelling it, and the
// save of every pending row through the screen's procedure.
class WaitEntryScreen : public TfrmCZI010, public framework::PeriodField, public framework::MemberField
{
    Q_OBJECT
public:
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtAddClick() override;
    // 취소(F9): the base's delete button under this caption.
    void bbtDeleteClick() override;
    void bbtOKClick();
    void ExecuteRow() override;
    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void sbtMemberClick();   // the search panel's member button
    void sbtMemberNoClick(); // the panel's member button
    void rgrGridRowChange();

    // search panel
    widgets::Edit *wedName = nullptr;
    QPushButton *bbtOK = nullptr;

    // entry panel: the fields both screens have
    QWidget *panEntry = nullptr;
    widgets::Edit *wedMemberNo = nullptr;
    widgets::Label *wlbMemberName = nullptr;
    QToolButton *sbtMemberNo = nullptr;
    widgets::Edit *wedGuestName = nullptr;
    widgets::Edit *wedGuestIdNo = nullptr;
    widgets::Edit *wedGuestTelNo = nullptr;
    widgets::Edit *wedMobileNo = nullptr;
    widgets::Edit *wedAcceptName = nullptr;
    widgets::Edit *wedAcceptTelNo = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;
    widgets::Edit *wedRemarks = nullptr;

    TMemberClass Member;
    // The entry last shown in the panel.
    QString RememberedWaitDate, RememberedSeq;

protected:
    struct Kind {
        QString objectName, title, procedure, seqField, seqOutParam;
        SearchWords search;
        bool reloadAfterSave = true;
    };
    WaitEntryScreen(QWidget *parent, const Kind &kind);
    void FormShow() override;
    // The panel's own fields of the screen (laid out in `form`, a grid of panEntry).
    virtual void buildOwnFields(QGridLayout *form) = 0;
    // The statement for the period, `filters` (conditions on the entry C1 and
    // its member B1, each line starting "   AND") added to its conditions.
    virtual QString searchStatement(const QString &filters) const = 0;
    virtual void fillValueLists() = 0;
    virtual void showOwnFields(int row) = 0;
    virtual void writeOwnFields(int row) = 0;
    virtual void setOwnDefaults() = 0;
    virtual void checkOwnFields() = 0; // the checks before the member's
    virtual void takeMember() = 0;     // the member's screen-specific values
    virtual QWidget *firstField() const = 0;
    // The common checks after the screen's own: member, then guest and applicant.
    void checkCommonFields();
    void refuse(const QString &what, QWidget *control);
    [[noreturn]] void fail(const QString &message, QWidget *control);
    QString cell(int row, const QString &field) const;
    void setCell(int row, const QString &field, const QString &value);
    void lookupPanelMember(bool force);
    // Typing in `edit` clears what was looked up for it (edtChange).
    void changeOnTyping(QLineEdit *edit);
    bool showingRow() const { return m_showing; }

    Kind m_kind;

    // The entry panel, built by the descendant's constructor (it lays out its own fields first).
    void buildPanel();

private:
    void showRow(int row);
    void startNewRow();
    void selectRemembered(const QString &waitDate, const QString &seq);
    // The panel's member: wedMemberNo, wlbMemberName and sbtMemberNo.
    framework::MemberField m_panelMember;
    bool m_showing = false;
};

} // namespace waitlist
