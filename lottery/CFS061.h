#pragma once

#include "lottery/LotList.h"
#include "platform/db/StoredProc.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace widgets
{
class Memo;
}

// The lottery's member lists for bulk notices and DM mailings: members who
// did not apply (LMS of the additional booking days, DM), the invitation to
// apply (LMS), the internet applicants (DM) and those who did not apply by
// another channel (DM).
class TfrmCFS061 : public lottery::LotList
{
    Q_OBJECT
public:
    enum class Kind { NonApplicants, Invitation, Internet, NonApplicantsNotInternet };

    explicit TfrmCFS061(QWidget *parent = nullptr) : TfrmCFS061(parent, Kind::NonApplicants) {}

    void bbtSearchClick() override;
    // DM신청 (also 확인 in the DM panel and F11).
    void bbtPrintClick() override;
    void CheckBox1Click();
    // LMS문자전송.
    void SpeedButton2Click();
    void bbtDmCancelClick();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    QRadioButton *rbt_Con1 = nullptr;
    QRadioButton *rbt_Con2 = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    widgets::Memo *lms_text = nullptr;
    QWidget *panDmSendCnt = nullptr;
    QLabel *lblDmSendCnt = nullptr;
    widgets::Edit *wedDmSendCnt = nullptr;
    widgets::Edit *wedDmSendSeq = nullptr;
    QPushButton *bbtDmOk = nullptr;
    QPushButton *bbtDmCancel = nullptr;
    db::StoredProc prcTemp;

protected:
    TfrmCFS061(QWidget *parent, Kind kind);
    void FormShow() override;

private:
    bool sendsLms() const { return m_kind == Kind::NonApplicants || m_kind == Kind::Invitation; }
    QString listSql() const;
    QStringList noticeLines();
    void buildDmPanel(const QString &counts);
    Kind m_kind;
};

class TfrmCFS067 : public TfrmCFS061
{
    Q_OBJECT
public:
    explicit TfrmCFS067(QWidget *parent = nullptr) : TfrmCFS061(parent, Kind::Invitation) {}
};

class TfrmCFS161 : public TfrmCFS061
{
    Q_OBJECT
public:
    explicit TfrmCFS161(QWidget *parent = nullptr) : TfrmCFS061(parent, Kind::Internet) {}
};

class TfrmCFS261 : public TfrmCFS061
{
    Q_OBJECT
public:
    explicit TfrmCFS261(QWidget *parent = nullptr) : TfrmCFS061(parent, Kind::NonApplicantsNotInternet) {}
};
