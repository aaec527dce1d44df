#pragma once

#include "framework/bases/CZI010.h"

class QAction;
class QCheckBox;
class QDateEdit;

namespace widgets
{
class CheckBox;
class Edit;
class Label;
class MaskEdit;
class Memo;
class NumberEdit;
} // namespace widgets

// "위약금 및 환불 관리": the penalty and refund records of cancelled
// reservations (CB020MS through PR_CBI020_01). Reservation staff raise and
// request a refund on panRsv; the refund desk (level "55") confirms it on
// panFin. Opened on a reservation by OpenPenaltyRefund.
class TfrmCBI020 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCBI020(QWidget *parent = nullptr);
    ~TfrmCBI020() override;

    void bbtSearchClick() override;
    // Typing in the panel that 확인 has not taken yet goes through 확인 first.
    void bbtSaveClick() override;
    void bbtAddClick() override;
    void ExecuteRow() override;
    void edtChange(QWidget *control) override;
    void edtExit(QWidget *control) override;

    void bbtCheckClick();
    void Button1Click(); // 문자전송
    void ckbAcceptYnClick();
    void ckbRefundYnClick();
    void ck_rsvdateClick();
    void rgrGridRowEnter();

    // The user's level for this module, read on show ("55": the refund desk).
    QString ProjectLevel;
    bool isRefundDesk() const { return ProjectLevel == QLatin1String("55"); }

    // Search.
    widgets::MaskEdit *wmeAppDateFrom = nullptr, *wmeAppDateTo = nullptr;
    widgets::Label *wlbAppDateFrom = nullptr, *wlbAppDateTo = nullptr;
    widgets::Edit *wedRsvNoS = nullptr, *wedGuestNameS = nullptr;

    // Request side.
    QWidget *panRsv = nullptr;
    widgets::Edit *wedRsvNo = nullptr;
    widgets::Label *wlbRsvInfo = nullptr;
    widgets::Edit *wedIpgumInfo = nullptr;
    widgets::Label *wlbAppDate = nullptr, *wlbAppYoil = nullptr;
    widgets::NumberEdit *wneRsvAmt = nullptr, *wnePenaltyAmt = nullptr, *wneUseAmt = nullptr;
    widgets::CheckBox *ckbAcceptYn = nullptr;
    widgets::MaskEdit *wmeAcceptDate = nullptr;
    widgets::Label *wlbAcceptEmpNo = nullptr, *wlbAcceptEmpName = nullptr;
    widgets::Edit *wmeAcceptRemarks = nullptr;
    widgets::Memo *memRemarks = nullptr;

    // Confirmation side.
    QWidget *panFin = nullptr;
    widgets::CheckBox *ckbRefundYn = nullptr;
    widgets::NumberEdit *wneRefundAmt = nullptr;
    widgets::MaskEdit *wmeRefundDate = nullptr;
    widgets::Label *wlbRefundEmpNo = nullptr, *wlbRefundEmpName = nullptr;
    widgets::Edit *wmeRefundRemarks = nullptr;

    // Always open.
    QWidget *panEtc = nullptr;
    widgets::Edit *wedBankCode = nullptr, *wedAcctNo = nullptr, *wedDepositor = nullptr;
    widgets::Edit *ed_depositorPhone = nullptr;
    QPushButton *bbtCheck = nullptr;
    QCheckBox *ck_rsvdate = nullptr;
    QDateEdit *dtp_rsvdate = nullptr;
    QPushButton *Button1 = nullptr;
    QCheckBox *ck_sendsms = nullptr;

    db::Query qryRsvInfo;
    db::Query qryIpgumInfo;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanels();
    void wire();
    void readLevel();
    void readReservation();
    QString depositList(const QString &rsvNo);
    // 예약금 less 위약금 less 사용금.
    qint64 refundDue() const;
    void recalcRefund();
    void applySides();
    int recordRow();
    QString cell(int row, const QString &field) const;
    void setCell(int row, const QString &field, const QString &value);
    void copyRequestSide(int row);
    void copyConfirmSide(int row);
    [[noreturn]] void refuse(const QString &message, QWidget *field);
    // What 확인 copies into the record, as the panel shows it now.
    QStringList panelValues() const;

    QAction *m_searchKey = nullptr;
    QAction *m_checkKey = nullptr;
    QString m_noticeBank;     // the 환불은행 of the record shown, for the notice
    QStringList m_panelTaken; // panelValues() as the record last gave them or 확인 took them
    bool m_loading = false;
};
