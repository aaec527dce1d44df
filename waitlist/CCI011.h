#pragma once

#include "waitlist/WaitKit.h"

#include "framework/bases/CZI020.h"
#include "framework/kit/PeriodField.h"

#include <QHash>

class QCheckBox;
class QDateEdit;
class QToolButton;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
} // namespace widgets

// 호텔 대기자 확정: hotel waiting entries confirmed into reservations, and
// the confirmation notices.
class TfrmCCI011 : public TfrmCZI020, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCCI011(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void ExecDetail() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void sbtMemberClick();
    void rgrDetailDblClick();
    void CheckBox1Click();
    void ck_rsvClick();
    void bbtSmsClick();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbMember = nullptr;
    QToolButton *sbtMember = nullptr;
    widgets::Edit *wedName = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QCheckBox *ck_rsv = nullptr;
    QDateEdit *dtp_rsv = nullptr;
    QCheckBox *ckGuest = nullptr;
    QCheckBox *ckAccept = nullptr;
    QPushButton *bbtSms = nullptr;

    QHash<QString, QString> RoomHotels;
    QString FoundMainMemberNo;
    waitlist::MemberFilter memberFilter() { return {wedMember, wlbMember, &FoundMainMemberNo}; }
    QString RememberedWaitDate, RememberedSeq;

protected:
    void FormShow() override;

private:
    void checkRow(int row);
};
