/*
 * Runs the card tab of the deposit popup. It enters a card, asks the terminal for an approval
 * through ApproveCardPayment, and saves each answer as a deposit row through DepositDesk. It also
 * cancels an earlier approval as a second, negative row and opens a card receipt. Each request
 * first resets CardRequest, and cardRow is called only after requestCard succeeds, so every row
 * carries that answer. A cancellation names its approval in ORG_AGREE_NO, which fill and the
 * cancel handler both search.
 */
#include "payment/DepositCard.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Progress.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/Controls.h"
#include "framework/kit/KeyHandling.h"
#include "payment/CAR001.h"
#include "payment/DepositDesk.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"
#include "platform/widgets/SelectOnEntry.h"

#include <QPushButton>
#include <QTabWidget>

using namespace framework;

namespace payment
{

namespace
{

// Net of a VAT-inclusive amount, rounded to the nearest won (half away from zero).
qint64 netOf(qint64 amount)
{
    // Adding 11 before dividing by 22 rounds a/1.1 to the nearest won: 11000 gives 220011 / 22 =
    // 10000, and 100 gives 2011 / 22 = 91. The mirrored branch keeps this rounding for negatives:
    // -11 gives -10, where applying the formula directly would give (-220 + 11) / 22 = -9.
    return amount >= 0 ? (amount * 20 + 11) / 22 : -((-amount * 20 + 11) / 22);
}

} // namespace

CardTab::CardTab(DepositDesk &desk) : m_desk(desk) {}

void CardTab::build(QTabWidget *pages)
{
    tabCard = make<QWidget>(pages, "tabCard");
    wedCardNo = make<widgets::Edit>(tabCard, "wedCardNo");
    widgets::setDesignedWidth(wedCardNo, CardNoWidth);
    // The validity field takes two two-digit parts, the installments field at most two digits, and
    // the amount field at most eight characters.
    wmeValidThru = new widgets::MaskEdit(QStringLiteral("99/99"), tabCard);
    wmeValidThru->setObjectName(QStringLiteral("wmeValidThru"));
    wedHalbu = make<widgets::DigitEdit>(tabCard, "wedHalbu");
    wedHalbu->setMaxLength(2);
    wneCardAmt = make<widgets::NumberEdit>(tabCard, "wneCardAmt");
    wneCardAmt->setMaxLength(8);
    wlbAgreeNo = make<widgets::Label>(tabCard, "wlbAgreeNo");
    wmeCardDate = make<widgets::MaskEdit>(tabCard, "wmeCardDate");
    wlbCardDate = make<widgets::Label>(tabCard, "wlbCardDate");
    wedCardName = make<widgets::Edit>(tabCard, "wedCardName");
    // It fills itself as a new row comes to the tab.
    widgets::selectWholeOnEntry(wedCardName);
    ckbCardPaid = make<widgets::CheckBox>(tabCard, "ckbCardPaid");
    ckbCardPaid->setText(QStringLiteral("카드결제"));
    bbtCardSave = framework::makeCaptioned<QPushButton>(tabCard, "bbtCardSave", QStringLiteral("저장(F2)"));
    FormBuilder(tabCard)
        .field(QStringLiteral("카드번호"), wedCardNo)
        .row()
        .field(QStringLiteral("유효기간(년/월)"), wmeValidThru)
        .field(QStringLiteral("할부개월"), wedHalbu)
        .row()
        .field(QStringLiteral("입금금액"), wneCardAmt)
        .field(QStringLiteral("승인번호"), wlbAgreeNo)
        .row()
        .field(QStringLiteral("입금일자"), wmeCardDate)
        .add(wlbCardDate)
        .row()
        .field(QStringLiteral("입금자명"), wedCardName)
        .add(ckbCardPaid)
        .row()
        .add(bbtCardSave);
    pages->addTab(tabCard, QStringLiteral("신용카드(&C)"));
    // These are created after the form layout is built, so they are not part of it and only carry
    // values to the receipt.
    wneNet = make<widgets::NumberEdit>(tabCard, "wneNet");
    wneVat = make<widgets::NumberEdit>(tabCard, "wneVat");
    wneNet->hide();
    wneVat->hide();

    QObject::connect(bbtCardSave, &QPushButton::clicked, tabCard,
                     [this] { runAction([this] { bbtCardSaveClick(); }); });
    // Captures the field, not the tab part: the field finishes editing as the popup closes, after its parts are gone.
    QObject::connect(wedCardName, &QLineEdit::editingFinished, wedCardName,
                     [edit = wedCardName] { edit->setText(edit->text().trimmed()); });
}

void CardTab::buildButtons()
{
    bbtAgreeCancel = m_desk.addBarButton(QStringLiteral("bbtAgreeCancel"), QStringLiteral("승인취소(F2)"),
                                         [this] { bbtAgreeCancelClick(); });
    // The button is hidden from the start; fill shows it for a cancellable row.
    bbtAgreeCancel->hide();
    bbtReceipt =
        m_desk.addBarButton(QStringLiteral("bbtReceipt"), QStringLiteral("신용카드"), [this] { bbtReceiptClick(); });
}

void CardTab::hideCancel()
{
    bbtAgreeCancel->hide();
}

void CardTab::fill()
{
    const auto text = [this](const char *field) { return m_desk.cell(QLatin1String(field)); };
    wmeCardDate->setText(text("APP_DATE"));
    wedCardName->setText(text("IPGUM_NAME"));
    wedCardNo->setText(text("CARD_NO"));
    wmeValidThru->setText(text("VALID_THRU"));
    wedHalbu->setText(text("HALBU_MONTH"));
    wneCardAmt->setValue(text("RSV_AMT").toLongLong());
    wlbAgreeNo->setText(text("AGREE_NO"));
    ckbCardPaid->setChecked(text("IPGUM_YN") == QLatin1String("Y"));
    // Cancellable while it names its approval and no row points back at it.
    const QString agreeNo = text("AGREE_NO");
    // A cancellation row's ORG_AGREE_NO holds the approval it cancels (see cardRow), so an
    // approval that such a row points back at is already cancelled.
    bbtAgreeCancel->setVisible(text("AGREE_YN") == QLatin1String("Y") && !agreeNo.isEmpty() &&
                               !m_desk.anyRowHolds(QStringLiteral("ORG_AGREE_NO"), agreeNo));
}

void CardTab::newRowDefaults(const QString &date)
{
    // A new row starts with none of the last row's card: what shows is what the next approval sends.
    wedCardNo->clear();
    wmeValidThru->clear();
    wedHalbu->clear();
    ckbCardPaid->setChecked(false);
    wmeCardDate->setText(date);
    wedCardName->setText(m_desk.guestName());
    wneCardAmt->setValue(m_desk.proposedAmount());
    wlbAgreeNo->clear();
}

bool CardTab::requestCard(bool approve, const QString &orgNo, const QString &orgDate, double installments,
                          double amount)
{
    // Reset on every request, so no answer or field of an earlier request carries into this one.
    CardRequest = payment::TCardClass();
    CardRequest.UpjangCode = m_desk.upjangCode();
    CardRequest.CardData = wedCardNo->text().trimmed() + u'=' + wmeValidThru->unmaskedText();
    CardRequest.OrgApprovalNo = orgNo;
    CardRequest.OrgApprovalDate = orgDate;
    CardRequest.Installments = installments;
    CardRequest.Amount = amount;
    CardRequest.Approve = approve;
    CardRequest.Keyed = true;
    bool ok = false;
    {
        ProgressScope progress(approve ? QStringLiteral("카드 승인을 요청 중입니다...")
                                       : QStringLiteral("카드 승인을 취소 중입니다..."));
        ok = payment::ApproveCardPayment(CardRequest.UpjangCode, CardRequest.OrgApprovalNo, CardRequest.OrgApprovalDate,
                                         CardRequest.Installments, CardRequest.Amount, CardRequest.Approve,
                                         CardRequest.Keyed, CardRequest.Result);
    }
    // A refusal shows the terminal's message, or the missing-terminal-id message from
    // ApproveCardPayment, with focus back on the grid.
    if (!ok) {
        m_desk.focusGrid();
        ShowErrorBox(CardRequest.Result.Message);
    }
    return ok;
}

DepositFields CardTab::cardRow(qint64 amount, const QString &cancelled) const
{
    const payment::CardPaymentResult &r = CardRequest.Result;
    const bool approve = cancelled.isEmpty();
    // An empty `cancelled` makes an approval row: positive amount, AGREE_YN Y, and the card number
    // as the terminal returned it. Otherwise the row is a cancellation: the negated amount,
    // AGREE_YN N, the card field's number, and ORG_AGREE_NO naming the reversed approval, so
    // cancelling 50000 adds -50000. APP_DATE is today in both cases, whatever wmeCardDate shows.
    return {{QStringLiteral("PAY_CODE"), QStringLiteral("120")},
            {QStringLiteral("APP_DATE"), GetToday()},
            {QStringLiteral("IPGUM_NAME"), wedCardName->text().trimmed()},
            {QStringLiteral("RSV_AMT"), QString::number(approve ? amount : -amount)},
            {QStringLiteral("RSV_NO"), m_desk.storedRsvNo()},
            // The terminal reports the number masked; that is all a card row keeps.
            {QStringLiteral("CARD_NO"), approve ? r.CardNo.trimmed() : wedCardNo->text().trimmed()},
            {QStringLiteral("VALID_THRU"), wmeValidThru->unmaskedText()},
            {QStringLiteral("HALBU_MONTH"), wedHalbu->text().trimmed()},
            {QStringLiteral("AGREE_YN"), approve ? QStringLiteral("Y") : QStringLiteral("N")},
            {QStringLiteral("AGREE_NO"), r.ApprovalNo.trimmed()},
            {QStringLiteral("ORG_AGREE_NO"), cancelled},
            {QStringLiteral("CARD_COMPANY_CODE"), r.CompanyCode.trimmed()},
            {QStringLiteral("CARD_COMPANY_NAME"), r.CompanyName.trimmed()},
            {QStringLiteral("ISSUE_COMPANY_CODE"), r.IssueCode.trimmed()},
            {QStringLiteral("ISSUE_COMPANY_NAME"), r.IssueName.trimmed()},
            {QStringLiteral("CARD_JOIN_NO"), r.JoinNo.trimmed()},
            {QStringLiteral("AGREE_DATE"), r.ApprovalDate.trimmed()},
            {QStringLiteral("EASY_YN"), QStringLiteral("N")},
            {QStringLiteral("TERMINAL_ID"), shared::CardTerminalId}};
}

void CardTab::bbtCardSaveClick()
{
    m_desk.showStatus(QString());
    if (!canPress(bbtCardSave)) Abort();
    const qint64 amount = wneCardAmt->value();
    // A card request for nothing (or less) is refused before it reaches the terminal.
    if (amount <= 0) {
        ShowErrorBox(QStringLiteral("입금금액을(를) 정확히 입력하십시오."));
        focusAndAbort(wneCardAmt, -1);
    }
    if (!AskYesNo(QStringLiteral("신용카드 결제를 하시겠습니까?"))) return;
    // Installments come from the text as typed: an empty or unreadable field gives 0.
    const double installments = wedHalbu->text().trimmed().toDouble();
    // An approval passes today as its original date and no original number.
    if (!requestCard(true, QString(), GetToday(), installments, double(amount))) return;
    // A new approval is a row of its own, whichever row was selected.
    if (!m_desk.saveRow(cardRow(amount), true)) {
        // No approval may stay at the card network without its deposit row.
        const QString no = CardRequest.Result.ApprovalNo;
        // The cancellation reuses the approval's own number and date and the same amount and
        // installments, so it reverses exactly the approval just made.
        const QString date = CardRequest.Result.ApprovalDate;
        payment::CardPaymentResult back;
        bool cancelled = false;
        {
            ProgressScope progress(QStringLiteral("카드 승인을 취소 중입니다..."));
            cancelled = payment::ApproveCardPayment(m_desk.upjangCode(), no, date, installments, double(amount), false,
                                                    true, back);
        }
        // Either way the user learns the approval number. If the automatic cancel failed, the
        // approval date and the terminal's message are added so the approval can be cancelled at
        // the terminal by hand.
        if (cancelled) {
            ShowErrorBox(QStringLiteral("입금 자료를 저장하지 못해 카드 승인을 취소했습니다.\r승인번호 : %1\r금액 : %2")
                             .arg(no, FormatThousands(QString::number(amount))));
        } else {
            ShowErrorBox(
                QStringLiteral("입금 자료를 저장하지 못했고 카드 승인 취소도 실패했습니다.\r"
                               "카드 단말기에서 직접 취소하십시오.\r승인번호 : %1\r승인일자 : %2\r금액 : %3\r\r%4")
                    .arg(no, FormatDate8(date), FormatThousands(QString::number(amount)), back.Message));
        }
        return;
    }
    // After a save, the list is searched again and the approved amount becomes the proposal. The
    // hidden net and VAT are set for a receipt: 11000 splits into 10000 and 1000.
    m_desk.searchAgain();
    m_desk.setProposedAmount(double(amount));
    wneNet->setValue(netOf(amount));
    wneVat->setValue(amount - netOf(amount));
}

void CardTab::bbtAgreeCancelClick()
{
    m_desk.showStatus(QString());
    if (!canPress(bbtAgreeCancel)) Abort();
    const QString orgNo = m_desk.cell(QStringLiteral("AGREE_NO"));
    // Nothing goes to the terminal that would cancel no approval, or one cancelled already.
    if (m_desk.cell(QStringLiteral("AGREE_YN")) != QLatin1String("Y") || orgNo.isEmpty()) {
        ShowErrorBox(QStringLiteral("승인번호가 없는 자료는 승인취소할 수 없습니다."));
        Abort();
    }
    // This repeats fill's test at press time, against the rows as they are now.
    if (m_desk.anyRowHolds(QStringLiteral("ORG_AGREE_NO"), orgNo)) {
        ShowErrorBox(QStringLiteral("승인번호 %1은(는) 이미 취소되었습니다.").arg(orgNo));
        Abort();
    }
    if (!AskYesNo(QStringLiteral("승인 취소를 하시겠습니까?"))) return;
    // The date of the approval being cancelled, not today's.
    QString orgDate = m_desk.cell(QStringLiteral("AGREE_DATE"));
    // Rows without AGREE_DATE fall back to their entry date.
    if (orgDate.isEmpty()) orgDate = m_desk.cell(QStringLiteral("APP_DATE"));
    // The amount and installments come from the stored row, not from the fields, so edits on the
    // tab do not change what is cancelled.
    const qint64 amount = m_desk.cell(QStringLiteral("RSV_AMT")).toLongLong();
    const double installments = m_desk.cell(QStringLiteral("HALBU_MONTH")).toDouble();
    if (!requestCard(false, orgNo, orgDate, installments, double(amount))) return;
    // For this row, cardRow takes the card number, validity and installment text from the tab's
    // fields, which fill set from the row; the amount is the row's.
    if (!m_desk.saveRow(cardRow(amount, orgNo), true)) {
        // The cancellation stands at the card network although no row records it; the message
        // gives both numbers so the two can be matched up.
        ShowErrorBox(
            QStringLiteral(
                "카드 승인은 취소되었으나 취소 자료를 저장하지 못했습니다.\r원승인번호 : %1\r취소승인번호 : %2")
                .arg(orgNo, CardRequest.Result.ApprovalNo));
        return;
    }
    m_desk.searchAgain();
}

void CardTab::bbtReceiptClick()
{
    m_desk.showStatus(QString());
    if (!canPress(bbtReceipt)) Abort();
    // The receipt uses the amount in the field, not the row's, split with the same rounding as
    // after a save.
    const qint64 amount = wneCardAmt->value();
    wneNet->setValue(netOf(amount));
    wneVat->setValue(amount - netOf(amount));
    // Installments go through toInt, so "03" prints as 3 and an empty field as 0.
    OpenCardReceipt({m_desk.shownRsvNo(), wedCardNo->text().trimmed(), wmeCardDate->unmaskedText(),
                     QString::number(wneNet->value()), QString::number(wneVat->value()), QString::number(amount),
                     wlbAgreeNo->text().trimmed(), QString::number(wedHalbu->text().trimmed().toInt())});
}

} // namespace payment
