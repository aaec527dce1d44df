#pragma once

#include "notices/Notice.h"

#include <QString>

#include <functional>

class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace widgets
{
class Edit;
class Label;
class MaskEdit;
class NumberEdit;
} // namespace widgets

namespace payment
{

class DepositDesk;
struct DepositRecipients;

// The deposit popup's bank tab "예 금": a transfer or virtual-account deposit
// (pay code "115"), its payer and phone, whether the account number goes out
// by text, and its save, which ends the popup.
class BankTab
{
public:
    explicit BankTab(DepositDesk &desk);

    void build(QTabWidget *pages);
    // `handler` runs whenever the date, the payer or the amount changes.
    void whenChanged(const std::function<void()> &handler);

    // A "115" row shown: date, payer, amount, phone.
    void fill();
    // A new row: `date`, the guest as payer, the proposed amount.
    void newRowDefaults(const QString &date);
    void setDate(const QString &date);
    // Payer and phone by the choice of 신청자 or 투숙자.
    void showRecipients(const DepositRecipients &recipients);
    // 미발송 for a postpaid booking, else 발송.
    void presetSend(bool postpaid);
    // What the notice says of the deposit asked for.
    notices::DepositRequest deposit() const;

    void bbtBankSaveClick();

    QWidget *tabBank = nullptr;
    widgets::MaskEdit *wmeBankDate = nullptr;
    widgets::Label *wlbBankDate = nullptr;
    widgets::Edit *wedBankName = nullptr;
    widgets::NumberEdit *wneBankAmt = nullptr;
    widgets::Edit *wedBankPhone = nullptr;
    QRadioButton *rbtBankAccept = nullptr, *rbtBankGuest = nullptr;
    QRadioButton *rbtSend = nullptr, *rbtNoSend = nullptr;
    QPushButton *bbtBankSave = nullptr;

private:
    DepositDesk &m_desk;
};

} // namespace payment
