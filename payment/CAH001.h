#pragma once

#include "framework/bases/CZI010.h"
#include "notices/Notice.h"
#include "payment/CardPayment.h"

class QGroupBox;
class QRadioButton;
class QTabWidget;

namespace widgets
{
class CheckBox;
class Edit;
class Label;
class MaskEdit;
class Memo;
class NumberEdit;
} // namespace widgets

namespace payment
{

// The card request of the deposit popup, filled before every request.
struct TCardClass {
    QString UpjangCode;
    int Seq1 = 0, Seq2 = 0;
    QString CardData; // card number field + "=" + validity; never sent
    QString OrgApprovalNo, OrgApprovalDate;
    double Installments = 0, Amount = 0;
    bool Approve = true, Keyed = true;
    payment::CardPaymentResult Result;
};

} // namespace payment

// "예약금 등록": the deposits of one reservation (transfer and virtual account,
// card approval and cancellation through the card unit, EasyCheck approvals
// keyed in by hand) in CB010MS through PR_CAI010_05, and the reservation
// notice sent as LMS. Opened modally for one reservation (OpenDepositPopup).
class TfrmCAH001 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCAH001(QWidget *parent = nullptr);
    ~TfrmCAH001() override;

    // Caller's fields.
    QString RsvNo, GuestName, CheckInDate, UpjangCode;
    double RsvAmt = 0;
    // QDialog::Accepted after a bank save, Rejected after 종료.
    int ModalResult = 0;

    void bbtSearchClick() override;
    // F2: the 저장 of the first enabled tab (the base's 저장 button is hidden).
    void bbtSaveClick() override;
    void bbtAddClick() override;
    void bbtCloseClick() override;
    void ExecuteRow() override;

    void bbtBankSaveClick();
    void bbtCardSaveClick();
    void bbtEasySaveClick();
    void bbtAgreeCancelClick();
    void bbtReceiptClick();
    void rgrGridDblClick();
    void rgrGridRowEnter();
    void pgcInputChange();
    void RecipientClick();
    void sms_sendClick();
    // Rebuilds the notice memo (only while the grid has rows).
    void BuildNoticeText();
    // F2: the first tab whose 저장 is enabled, in the order bank, card, EasyCheck.
    void SaveKeyPress();

    // Search.
    widgets::Edit *wedRsvNo = nullptr;
    // Input tabs.
    QTabWidget *pgcInput = nullptr;
    QWidget *tabBank = nullptr, *tabCard = nullptr, *tabEasy = nullptr;
    widgets::MaskEdit *wmeBankDate = nullptr;
    widgets::Label *wlbBankDate = nullptr;
    widgets::Edit *wedBankName = nullptr;
    widgets::NumberEdit *wneBankAmt = nullptr;
    widgets::Edit *wedBankPhone = nullptr;
    QRadioButton *rbtBankAccept = nullptr, *rbtBankGuest = nullptr;
    QRadioButton *rbtSend = nullptr, *rbtNoSend = nullptr;
    QPushButton *bbtBankSave = nullptr;

    widgets::Edit *wedCardNo = nullptr;
    widgets::MaskEdit *wmeValidThru = nullptr;
    widgets::Edit *wedHalbu = nullptr;
    widgets::NumberEdit *wneCardAmt = nullptr;
    widgets::Label *wlbAgreeNo = nullptr;
    widgets::MaskEdit *wmeCardDate = nullptr;
    widgets::Label *wlbCardDate = nullptr;
    widgets::Edit *wedCardName = nullptr;
    widgets::CheckBox *ckbCardPaid = nullptr;
    QPushButton *bbtCardSave = nullptr;

    widgets::Edit *wedEasyCardNo = nullptr;
    widgets::MaskEdit *wmeEasyValidThru = nullptr;
    widgets::Edit *wedEasyHalbu = nullptr;
    widgets::NumberEdit *wneEasyAmt = nullptr;
    widgets::Edit *wedEasyAgreeNo = nullptr;
    widgets::Edit *wedEasyOrgAgreeNo = nullptr;
    widgets::MaskEdit *wmeEasyAgreeDate = nullptr;
    widgets::Label *wlbEasyAgreeDate = nullptr;
    widgets::MaskEdit *wmeEasyDate = nullptr;
    widgets::Label *wlbEasyDate = nullptr;
    widgets::Edit *wedEasyName = nullptr;
    QPushButton *bbtEasySave = nullptr;

    QPushButton *bbtAgreeCancel = nullptr;
    QPushButton *bbtReceipt = nullptr;
    widgets::NumberEdit *wneNet = nullptr, *wneVat = nullptr; // hidden, for the receipt

    // Notice panel.
    widgets::Memo *sms_text = nullptr;
    widgets::Label *wlbByte = nullptr;
    QRadioButton *sms_rsv = nullptr, *sms_change = nullptr, *sms_cancel = nullptr;
    widgets::CheckBox *sms_ipgum = nullptr, *sms_penalty = nullptr, *sms_penalty_b = nullptr, *sms_gondora = nullptr,
                      *sms_Ggroup = nullptr, *sms_Gnotice2 = nullptr;
    QGroupBox *grbCardLms = nullptr;
    QRadioButton *sms_accept = nullptr, *sms_guest = nullptr;
    widgets::Edit *card_lms_phone = nullptr;
    QPushButton *sms_send = nullptr;

    db::Query qryRsv;
    payment::TCardClass CardRequest;

    // The key PR_CAI010_05 returned for the row saved last in any deposit popup.
    static inline QString LastDepositKeySeq;

protected:
    void FormShow() override;

private:
    void loadDeposits();
    void buildInput(QWidget *panel);
    void buildNotice(QWidget *panel);
    void wire();
    int currentRow() const;
    QString cell(const QString &field) const;
    void setCell(const QString &field, const QString &value);
    void fillActiveTab(int row);
    void newRowDefaults();
    QString ruleA() const;
    QString ruleB() const;
    void loadRecipients();
    void presetSendChoice();
    void recordCurrentRow(bool asNew);
    void saveRows();
    bool requestCard(bool approve, const QString &orgNo, const QString &orgDate, double installments, double amount);
    void fillCardRow(bool approve, double amount);
    void updateByteCount();
    void finish(int result);
    notices::NoticeTicks ticks() const;

    QString m_acceptName, m_acceptPhone, m_guestName, m_guestPhone;
    bool m_building = false;
    bool m_isGolf = false;
};
