/*
 * Builds and runs the bank tab of the deposit popup, where a transfer or virtual-account deposit
 * is entered and saved. BankTab holds its widgets and reaches the popup only through DepositDesk.
 * Through it, the tab reads the selected row's cells and the guest, takes the proposed amount, and
 * hands the finished fields to saveRow. build must run first, since the remaining members all use
 * the widgets it creates.
 */
#include "payment/DepositBank.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/kit/KeyHandling.h"
#include "payment/DepositDesk.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/SelectOnEntry.h"
#include "server/DepositLimit.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace framework;

namespace payment
{

BankTab::BankTab(DepositDesk &desk) : m_desk(desk) {}

void BankTab::build(QTabWidget *pages)
{
    tabBank = make<QWidget>(pages, "tabBank");
    wmeBankDate = make<widgets::MaskEdit>(tabBank, "wmeBankDate");
    wlbBankDate = make<widgets::Label>(tabBank, "wlbBankDate");
    wedBankName = make<widgets::Edit>(tabBank, "wedBankName");
    wneBankAmt = make<widgets::NumberEdit>(tabBank, "wneBankAmt");
    wedBankPhone = make<widgets::Edit>(tabBank, "wedBankPhone");
    // Both fill themselves as a new row or another recipient comes to the tab.
    widgets::selectWholeOnEntry(wedBankName);
    widgets::selectWholeOnEntry(wedBankPhone);
    auto *bankWho = new QGroupBox(QStringLiteral("가상계좌 문자수신자"), tabBank);
    rbtBankAccept = make<QRadioButton>(bankWho, "rbtBankAccept");
    rbtBankAccept->setText(QStringLiteral("신청자"));
    rbtBankGuest = make<QRadioButton>(bankWho, "rbtBankGuest");
    rbtBankGuest->setText(QStringLiteral("투숙자"));
    // 투숙자 is the default recipient and 발송 the default choice, so a fresh tab sends the account
    // number to the guest.
    rbtBankGuest->setChecked(true);
    auto *whoRow = new QHBoxLayout(bankWho);
    whoRow->addWidget(rbtBankAccept);
    whoRow->addWidget(rbtBankGuest);
    auto *bankSend = new QGroupBox(QStringLiteral("가상계좌 발송여부"), tabBank);
    rbtSend = make<QRadioButton>(bankSend, "rbtSend");
    rbtSend->setText(QStringLiteral("발송"));
    rbtSend->setChecked(true);
    rbtNoSend = make<QRadioButton>(bankSend, "rbtNoSend");
    rbtNoSend->setText(QStringLiteral("미발송"));
    auto *sendRow = new QHBoxLayout(bankSend);
    sendRow->addWidget(rbtSend);
    sendRow->addWidget(rbtNoSend);
    bbtBankSave = framework::makeCaptioned<QPushButton>(tabBank, "bbtBankSave", QStringLiteral("저장(F2)"));
    FormBuilder(tabBank)
        .field(QStringLiteral("입금일자"), wmeBankDate)
        .add(wlbBankDate)
        .row()
        .field(QStringLiteral("입금자명"), wedBankName)
        .row()
        .field(QStringLiteral("예약금"), wneBankAmt)
        .row()
        .field(QStringLiteral("핸드폰"), wedBankPhone)
        .row()
        .add(bankWho, 2)
        .add(bankSend, 2)
        .row()
        .add(new QLabel(QStringLiteral("가상계좌 미발송 대상자 : 예약 비고란 후불"), tabBank), 3)
        .row()
        .add(new QLabel(QStringLiteral("여행사 번호 23시작"), tabBank), 2)
        .add(new QLabel(QStringLiteral("핸드폰번호가 없을시"), tabBank), 2)
        .row()
        .add(bbtBankSave);
    pages->addTab(tabBank, QStringLiteral("예 금(&B)"));

    // Clicks run through runAction, as the change handlers of whenChanged do.
    QObject::connect(bbtBankSave, &QPushButton::clicked, tabBank,
                     [this] { runAction([this] { bbtBankSaveClick(); }); });
    // Captures the field, not the tab part: the field finishes editing as the popup closes, after its parts are gone.
    QObject::connect(wedBankName, &QLineEdit::editingFinished, wedBankName,
                     [edit = wedBankName] { edit->setText(edit->text().trimmed()); });
}

void BankTab::whenChanged(const std::function<void()> &handler)
{
    // Only the date, payer and amount fields are watched; a change to the phone calls no handler.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{wmeBankDate, wedBankName, wneBankAmt})
        QObject::connect(edit, &QLineEdit::textChanged, tabBank, [handler] { runAction(handler); });
}

void BankTab::fill()
{
    wmeBankDate->setText(m_desk.cell(QStringLiteral("APP_DATE")));
    wedBankName->setText(m_desk.cell(QStringLiteral("IPGUM_NAME")));
    // An amount cell that is empty or not a number shows as 0.
    wneBankAmt->setValue(m_desk.cell(QStringLiteral("RSV_AMT")).toLongLong());
    wedBankPhone->setText(m_desk.cell(QStringLiteral("IPGUM_PHONE")));
}

void BankTab::newRowDefaults(const QString &date)
{
    wmeBankDate->setText(date);
    // The payer starts as the guest and the amount as the desk's proposed one; the phone is left
    // as it was.
    wedBankName->setText(m_desk.guestName());
    wneBankAmt->setValue(m_desk.proposedAmount());
}

void BankTab::setDate(const QString &date)
{
    wmeBankDate->setText(date);
}

void BankTab::showRecipients(const DepositRecipients &r)
{
    const bool accept = rbtBankAccept->isChecked();
    // Reads the radio choice at call time: 신청자 gives the applicant's name and phone, otherwise the
    // guest's name and mobile are used.
    wedBankName->setText(accept ? r.acceptName : r.guestName);
    wedBankPhone->setText(accept ? r.acceptPhone : r.guestMobile);
}

void BankTab::presetSend(bool postpaid)
{
    (postpaid ? rbtNoSend : rbtSend)->setChecked(true);
}

notices::DepositRequest BankTab::deposit() const
{
    // The amount is a plain integer string and the date has no mask characters.
    return {QString::number(wneBankAmt->value()), wmeBankDate->unmaskedText()};
}

void BankTab::bbtBankSaveClick()
{
    m_desk.showStatus(QString());
    if (!canPress(bbtBankSave)) Abort();
    const auto refuse = [](const QString &message, QWidget *control) {
        ShowErrorBox(message);
        focusAndAbort(control, -1);
    };
    const QString date = wmeBankDate->unmaskedText();
    // A date field counts as filled when its weekday can be named.
    if (GetWeekdayName(date).isEmpty()) refuse(QStringLiteral("입금일자을(를) 정확히 입력하십시오."), wmeBankDate);
    // This and the next check compare unmasked digit strings, so the date may be today or any day
    // up to check-in, with both ends included.
    if (date < GetToday()) refuse(QStringLiteral("현일자의 이전일자는 입력할 수 없습니다."), wmeBankDate);
    if (date > m_desk.checkInDate()) refuse(QStringLiteral("입실일자 이후일자는 입력할 수 없습니다."), wmeBankDate);
    const QString payer = wedBankName->text().trimmed();
    // The payer is trimmed first, so a name made only of spaces counts as empty; a name made only
    // of digits is not taken as a name.
    if (payer.isEmpty() || IsAllDigits(payer)) refuse(QStringLiteral("입금자을(를) 정확히 입력하십시오."), wedBankName);
    // A deposit asks for money: nothing is no deposit, nor is more than a deposit road takes.
    if (wneBankAmt->value() < 1 || wneBankAmt->value() > server::DepositCeiling)
        refuse(QStringLiteral("예약금을(를) 정확히 입력하십시오."), wneBankAmt);
    // Fewer than ten characters counts as no phone; with 미발송 checked, the same short number is
    // saved as it is.
    if (wedBankPhone->text().trimmed().size() < 10 && rbtSend->isChecked())
        refuse(QStringLiteral("핸드폰 번호가 없는 경우 가상계좌발송여부의 미발송 체크 후 저장 하십시오."), rbtNoSend);
    // Declining leaves the popup open with nothing saved.
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;
    // STATUS_FLAG keeps the send choice: Y for 발송, N for 미발송.
    const DepositFields fields = {
        {QStringLiteral("PAY_CODE"), QStringLiteral("115")},
        {QStringLiteral("APP_DATE"), date},
        {QStringLiteral("IPGUM_NAME"), payer},
        {QStringLiteral("RSV_AMT"), QString::number(wneBankAmt->value())},
        {QStringLiteral("RSV_NO"), m_desk.storedRsvNo()},
        {QStringLiteral("IPGUM_PHONE"), wedBankPhone->text().trimmed()},
        {QStringLiteral("STATUS_FLAG"), rbtSend->isChecked() ? QStringLiteral("Y") : QStringLiteral("N")}};
    // Only a transfer request is changed here; a row of another kind stays as it is.
    const QString pay = m_desk.cell(QStringLiteral("PAY_CODE"));
    // The flag is false for an empty pay code, as on a new row, and for a 115 row. A failed save
    // returns with the popup still open.
    if (!m_desk.saveRow(fields, !pay.isEmpty() && pay != QLatin1String("115"))) return;
    m_desk.closeWith(QDialog::Accepted);
}

} // namespace payment
