/*
 * Builds the deposit popup's hand-keyed card tab and moves values between its edits and the
 * popup's current deposit row through DepositDesk. build must run first, because fill,
 * newRowDefaults and the save handler all use the edits it creates. fill copies a stored row's
 * cells into the edits, and newRowDefaults clears the card fields for a new row. bbtEasySaveClick
 * checks the edits in a fixed order, asks for confirmation and looks up the card company. It then
 * stores everything as a new row and asks the desk to search again.
 */
#include "payment/DepositEasy.h"

#include "common/Globals.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/kit/KeyHandling.h"
#include "payment/DepositDesk.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"
#include "platform/widgets/SelectOnEntry.h"
#include "server/DepositLimit.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

using namespace framework;

namespace payment
{

// Only keeps the desk; no widget exists until build runs.
EasyTab::EasyTab(DepositDesk &desk) : m_desk(desk) {}

void EasyTab::build(QTabWidget *pages)
{
    // Every control below is a child of tabEasy, so the tab page owns them once addTab hands it to
    // pages.
    tabEasy = make<QWidget>(pages, "tabEasy");
    wedEasyCardNo = make<widgets::Edit>(tabEasy, "wedEasyCardNo");
    widgets::setDesignedWidth(wedEasyCardNo, CardNoWidth);
    // Built directly instead of through make, so the mask can go to the constructor; the object
    // name is then set by hand.
    wmeEasyValidThru = new widgets::MaskEdit(QStringLiteral("99/99"), tabEasy);
    wmeEasyValidThru->setObjectName(QStringLiteral("wmeEasyValidThru"));
    wedEasyHalbu = make<widgets::DigitEdit>(tabEasy, "wedEasyHalbu");
    // Installment months are held to two digits.
    wedEasyHalbu->setMaxLength(2);
    wneEasyAmt = make<widgets::NumberEdit>(tabEasy, "wneEasyAmt");
    wedEasyAgreeNo = make<widgets::Edit>(tabEasy, "wedEasyAgreeNo");
    wedEasyOrgAgreeNo = make<widgets::Edit>(tabEasy, "wedEasyOrgAgreeNo");
    wmeEasyAgreeDate = make<widgets::MaskEdit>(tabEasy, "wmeEasyAgreeDate");
    wlbEasyAgreeDate = make<widgets::Label>(tabEasy, "wlbEasyAgreeDate");
    wmeEasyDate = make<widgets::MaskEdit>(tabEasy, "wmeEasyDate");
    wlbEasyDate = make<widgets::Label>(tabEasy, "wlbEasyDate");
    wedEasyName = make<widgets::Edit>(tabEasy, "wedEasyName");
    // It fills itself as a new row comes to the tab.
    widgets::selectWholeOnEntry(wedEasyName);
    bbtEasySave = framework::makeCaptioned<QPushButton>(tabEasy, "bbtEasySave", QStringLiteral("저장(F2)"));
    // Each row() closes a line of the form; the two explanatory labels sit on lines of their own
    // above the save button.
    FormBuilder(tabEasy)
        .field(QStringLiteral("카드번호"), wedEasyCardNo)
        .field(QStringLiteral("유효기간"), wmeEasyValidThru)
        .row()
        .field(QStringLiteral("할부개월"), wedEasyHalbu)
        .field(QStringLiteral("입금금액"), wneEasyAmt)
        .row()
        .field(QStringLiteral("승인번호"), wedEasyAgreeNo)
        .field(QStringLiteral("원승인번호"), wedEasyOrgAgreeNo)
        .row()
        .field(QStringLiteral("승인일자"), wmeEasyAgreeDate)
        .add(wlbEasyAgreeDate)
        .row()
        .field(QStringLiteral("입금일자"), wmeEasyDate)
        .add(wlbEasyDate)
        .row()
        .field(QStringLiteral("입금자명"), wedEasyName)
        .row()
        .add(new QLabel(QStringLiteral("이지체크 승인 취소시에는 입금금액에 마이너스 금액을 "), tabEasy), 4)
        .row()
        .add(new QLabel(QStringLiteral("입력하십시오..."), tabEasy), 4)
        .row()
        .add(bbtEasySave);
    pages->addTab(tabEasy, QStringLiteral("이지체크(&E)"));

    // The connection's context is tabEasy, so it ends with the tab; the handler runs inside
    // runAction like the notice panel's handlers, and that is where its Abort calls happen.
    QObject::connect(bbtEasySave, &QPushButton::clicked, tabEasy,
                     [this] { runAction([this] { bbtEasySaveClick(); }); });
}

void EasyTab::fill()
{
    // Reads each field of the desk's current row by name; the desk, not this tab, decides which
    // row is current.
    const auto text = [this](const char *field) { return m_desk.cell(QLatin1String(field)); };
    wmeEasyDate->setText(text("APP_DATE"));
    wedEasyName->setText(text("IPGUM_NAME"));
    wedEasyCardNo->setText(text("CARD_NO"));
    wmeEasyValidThru->setText(text("VALID_THRU"));
    wedEasyHalbu->setText(text("HALBU_MONTH"));
    // RSV_AMT is held as text; text that is not a whole number converts to 0.
    wneEasyAmt->setValue(text("RSV_AMT").toLongLong());
    wedEasyAgreeNo->setText(text("AGREE_NO"));
    wedEasyOrgAgreeNo->setText(text("ORG_AGREE_NO"));
}

void EasyTab::newRowDefaults(const QString &date)
{
    // A new row starts with none of the last row's card.
    for (QLineEdit *edit : std::initializer_list<QLineEdit *>{wedEasyCardNo, wmeEasyValidThru, wedEasyHalbu,
                                                              wedEasyAgreeNo, wedEasyOrgAgreeNo, wmeEasyAgreeDate})
        edit->clear();
    // The date comes from the caller, while payer and amount come from the booking: the guest's
    // name and the proposed deposit.
    wmeEasyDate->setText(date);
    wedEasyName->setText(m_desk.guestName());
    wneEasyAmt->setValue(m_desk.proposedAmount());
}

void EasyTab::bbtEasySaveClick()
{
    // Clears any earlier status before the checks, so a refused save leaves no stale message.
    m_desk.showStatus(QString());
    if (!canPress(bbtEasySave)) Abort();
    // The trimmed values are written back into the edits, so the digit checks and the saved row
    // both see the text now on screen.
    wedEasyCardNo->setText(wedEasyCardNo->text().trimmed());
    wedEasyOrgAgreeNo->setText(wedEasyOrgAgreeNo->text().trimmed());
    // Read once before the checks, so the same text is compared and stored.
    const QString date = wmeEasyDate->unmaskedText();
    // Shows the message, then focuses the failing control; because the checks run in order, the
    // user sees the first one that fails.
    const auto refuse = [](const QString &message, QWidget *control) {
        ShowErrorBox(message);
        focusAndAbort(control, -1);
    };
    // A date field counts as filled when its weekday can be named.
    const auto dateFilled = [](const widgets::MaskEdit *edit) {
        return !GetWeekdayName(edit->unmaskedText()).isEmpty();
    };
    if (!dateFilled(wmeEasyDate)) refuse(QStringLiteral("입금일자을(를) 정확히 입력하십시오."), wmeEasyDate);
    // This compares strings, which matches calendar order only while both sides share one
    // fixed-width digit format such as yyyyMMdd.
    if (date < GetToday()) refuse(QStringLiteral("현일자의 이전일자는 입력할 수 없습니다."), wmeEasyDate);
    if (date > m_desk.checkInDate()) refuse(QStringLiteral("입실일자 이후일자는 입력할 수 없습니다."), wmeEasyDate);
    const QString payer = wedEasyName->text().trimmed();
    // A payer made only of digits is refused along with an empty one.
    if (payer.isEmpty() || IsAllDigits(payer)) refuse(QStringLiteral("입금자을(를) 정확히 입력하십시오."), wedEasyName);
    if (!IsAllDigits(wedEasyCardNo->text()))
        refuse(QStringLiteral("카드번호을(를) 정확히 입력하십시오."), wedEasyCardNo);
    // The typed digits alone would pass a half-typed "28/1".
    if (!wmeEasyValidThru->isComplete())
        refuse(QStringLiteral("유효기간을(를) 정확히 입력하십시오."), wmeEasyValidThru);
    if (!dateFilled(wmeEasyAgreeDate)) refuse(QStringLiteral("입금일자을(를) 정확히 입력하십시오."), wmeEasyAgreeDate);
    if (!IsAllDigits(wedEasyAgreeNo->text().trimmed()))
        refuse(QStringLiteral("승인번호을(를) 정확히 입력하십시오."), wedEasyAgreeNo);
    // Not trimmed again here, because it was trimmed and written back above.
    const QString org = wedEasyOrgAgreeNo->text();
    const qint64 amount = wneEasyAmt->value();
    // A negative amount needs an original approval number, and any original number given must be
    // all digits. Example: -50000 with it empty is refused; -50000 with 12345678 passes.
    if ((amount < 0 && org.isEmpty()) || (!org.isEmpty() && !IsAllDigits(org)))
        refuse(QStringLiteral("원승인번호을(를) 정확히 입력하십시오."), wedEasyOrgAgreeNo);
    // The card tab's eight digits, either way.
    if (amount == 0 || amount > server::DepositCeiling || amount < -server::DepositCeiling)
        refuse(QStringLiteral("입금금액을(를) 정확히 입력하십시오."), wneEasyAmt);
    // Answering no ends the click quietly, with nothing saved and no control focused.
    if (!AskYesNo(QStringLiteral("이지체크 결제를 하시겠습니까?"))) return;
    // On an error the lookup has shown it already.
    const std::optional<CardCompany> company = GetCardCompany(wedEasyCardNo->text());
    // Without a company the card-company fields cannot be filled, so the click ends with the card
    // number focused.
    if (!company) {
        wedEasyCardNo->setFocus();
        Abort();
    }
    // AGREE_YN is Y when no original approval number was given and N when one was; RSV_NO is the
    // stored form, not the number shown.
    const DepositFields fields = {
        {QStringLiteral("PAY_CODE"), QStringLiteral("120")},
        {QStringLiteral("APP_DATE"), date},
        {QStringLiteral("IPGUM_NAME"), payer},
        {QStringLiteral("RSV_AMT"), QString::number(amount)},
        {QStringLiteral("RSV_NO"), m_desk.storedRsvNo()},
        {QStringLiteral("CARD_NO"), wedEasyCardNo->text()},
        {QStringLiteral("VALID_THRU"), wmeEasyValidThru->unmaskedText()},
        {QStringLiteral("HALBU_MONTH"), wedEasyHalbu->text().trimmed()},
        {QStringLiteral("AGREE_YN"), org.isEmpty() ? QStringLiteral("Y") : QStringLiteral("N")},
        {QStringLiteral("AGREE_NO"), wedEasyAgreeNo->text().trimmed()},
        {QStringLiteral("ORG_AGREE_NO"), org},
        {QStringLiteral("CARD_COMPANY_CODE"), company->CardCompanyCode},
        {QStringLiteral("CARD_COMPANY_NAME"), company->CardCompanyName},
        {QStringLiteral("ISSUE_COMPANY_CODE"), company->IssueCompanyCode},
        {QStringLiteral("ISSUE_COMPANY_NAME"), company->IssueCompanyName},
        {QStringLiteral("CARD_JOIN_NO"), company->CardJoinNo},
        {QStringLiteral("AGREE_DATE"), wmeEasyAgreeDate->unmaskedText()},
        {QStringLiteral("EASY_YN"), QStringLiteral("Y")},
        {QStringLiteral("TERMINAL_ID"), shared::CardTerminalId}};
    // An approval or its cancellation is a row of its own: a stored one is never written over.
    if (!m_desk.saveRow(fields, true)) return;
    // Reached only when saveRow returned true; a failed save has already shown its error box.
    m_desk.searchAgain();
}

} // namespace payment
