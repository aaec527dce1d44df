#pragma once

#include "payment/CardPayment.h"
#include "payment/DepositDesk.h"

#include <QString>

class QPushButton;
class QTabWidget;
class QWidget;

namespace widgets
{
class CheckBox;
class Edit;
class Label;
class MaskEdit;
class NumberEdit;
} // namespace widgets

namespace payment
{

class DepositDesk;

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

// The deposit popup's card tab "신용카드": an approval through the card unit
// (pay code "120"), its cancellation (승인취소) as a second, negative row,
// and the card receipt (신용카드), both buttons of the popup's bar.
class CardTab
{
public:
    explicit CardTab(DepositDesk &desk);

    void build(QTabWidget *pages);
    // 승인취소(F2) and 신용카드 in the popup's button bar.
    void buildButtons();

    // A card row shown: date, payer, card, validity, installments, amount,
    // approval, paid; 승인취소 while no row cancels this approval.
    void fill();
    // A new row: `date`, the guest as payer, the proposed amount.
    void newRowDefaults(const QString &date);
    // No 승인취소 until a cancellable row is shown.
    void hideCancel();

    void bbtCardSaveClick();
    void bbtAgreeCancelClick();
    void bbtReceiptClick();

    QWidget *tabCard = nullptr;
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
    QPushButton *bbtAgreeCancel = nullptr;
    QPushButton *bbtReceipt = nullptr;
    widgets::NumberEdit *wneNet = nullptr, *wneVat = nullptr; // hidden, for the receipt

    TCardClass CardRequest;

private:
    bool requestCard(bool approve, const QString &orgNo, const QString &orgDate, double installments, double amount);
    // The row of the request just answered: an approval, or the cancellation of `cancelled`.
    DepositFields cardRow(qint64 amount, const QString &cancelled = QString()) const;

    DepositDesk &m_desk;
};

} // namespace payment
