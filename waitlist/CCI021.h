#pragma once

#include "waitlist/WaitKit.h"

#include "framework/bases/CZI010.h"
#include "framework/kit/PeriodField.h"

#include <QStringList>

class QCheckBox;
class QDateEdit;
class QToolButton;

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// 골프 대기자 확정: golf waiting entries confirmed into tee-time
// reservations, and the confirmation notices.
class TfrmCCI021 : public TfrmCZI010, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCCI021(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void ExecuteRow() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void sbtMemberClick();
    void rgrGridDblClick();
    void CheckBox1Click();
    void ck_rsvClick();
    void bbtSmsClick();
    // F1 in the play date, tee time or course column.
    void pickTeeOff(int row);

    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbMember = nullptr;
    QToolButton *sbtMember = nullptr;
    widgets::Edit *wedName = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *ck_rsv = nullptr;
    QDateEdit *dtp_rsv = nullptr;
    QPushButton *bbtSms = nullptr;

    QStringList CourseCodes;
    QString FoundMainMemberNo;
    waitlist::MemberFilter memberFilter() { return {wedMember, wlbMember, &FoundMainMemberNo}; }
    QString RememberedWaitDate, RememberedSeq;

protected:
    void FormShow() override;

private:
    void checkRow(int row);
};
