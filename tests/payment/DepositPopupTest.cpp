/*
 * Drives the deposit popup TfrmCAH001 of booking 9900000123 through its bank, card and EasyCheck
 * tabs, its notice panel and its grid. It runs against a test database and the CardTerminalPeer of
 * a CardFolder. Each test opens a popup with open(), fills widgets and clicks buttons. It then
 * reads the prompts ScriptedPrompter saw, the requests the peer got, and CB010MS or the LMS send
 * log. Several tests open a second db::Database on the same settings to change rows as another
 * desk would. Others call the save procedure directly to check that the server refuses what the
 * screen refuses.
 */
#include "payment/DepositPopup.h"
#include "payment/CAH001.h"
#include "payment/CAR001.h"
#include "payment/DepositBank.h"
#include "payment/DepositCard.h"
#include "payment/DepositEasy.h"
#include "payment/DepositNotice.h"
#include "platform/card/VQCard.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/procedures/Members.h"
#include "tests/payment/CardFolder.h"
#include "tests/support/GridColumn.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"
#include "tests/support/Typing.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace
{

// Every reservation and popup here uses this one booking number.
const QString DepositPopupRsv = QStringLiteral("9900000123");

// Today plus a number of days as yyyyMMdd, for a fixture that builds on DbTest rather than
// DepositTest.
QString depositPopupDaysFromToday(int days)
{
    return QDate::currentDate().addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

class DepositPopup : public DbTest
{
protected:
    // The deposit seeds are not loaded, so CB010MS starts empty unless a test adds rows.
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("notices")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Pay codes 115 and 120 with their names; the grid-name test relies on this list.
        db().exec(QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM4) VALUES ('Z0016', '115', '무통장', 'Y')"));
        db().exec(QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM4) VALUES ('Z0016', '120', '신용카드', 'Y')"));
        // One booking checking in five days from now, with no remarks.
        addReservation(depositPopupDaysFromToday(5), QString());
        // SmsMode and the static LastDepositKeySeq outlive a test, so each test starts with them
        // cleared.
        shared::SmsMode.clear();
        TfrmCAH001::LastDepositKeySeq.clear();
    }

    void addReservation(const QString &checkin, const QString &remarks)
    {
        // The remarks are how the postpaid test marks its booking.
        db::Query q(
            db(), QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, ROOM_TYPE, "
                                 "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, MOBILE_NO, ACCEPT_NAME, "
                                 "ACCEPT_TEL_NO, REMARKS) VALUES (:RSV, 'R', '0010010000', '1002', 'G', :IN, 1, :OUT, "
                                 "1, '한가온', :MOBILE, '서윤슬', '01099998888', :REMARKS)"));
        q.setParam(QStringLiteral("RSV"), DepositPopupRsv);
        q.setParam(QStringLiteral("IN"), checkin);
        q.setParam(QStringLiteral("OUT"), checkin);
        // The mobile is stored enciphered; the bank tab shows it as 01012345678.
        q.setParam(QStringLiteral("MOBILE"), server::encipherPersonal(db(), QStringLiteral("01012345678")));
        q.setParam(QStringLiteral("REMARKS"), remarks);
        q.execSql();
    }

    std::unique_ptr<TfrmCAH001> open(const QString &checkin = depositPopupDaysFromToday(5))
    {
        auto popup = std::make_unique<TfrmCAH001>();
        // Turned off so that closing the popup does not delete it out from under the unique_ptr
        // that owns it.
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
        popup->RsvNo = DepositPopupRsv;
        popup->GuestName = QStringLiteral("한가온");
        popup->CheckInDate = checkin;
        popup->UpjangCode = QStringLiteral("1002");
        // The booking's deposit amount; a bank save with no other amount stores 100000.
        popup->RsvAmt = 100000;
        popup->show();
        return popup;
    }

    // Approves 100000 on the card tab of a fresh popup.
    void approve(TfrmCAH001 &popup)
    {
        popup.pgcInput->setCurrentWidget(popup.card->tabCard);
        popup.card->wneCardAmt->setValue(qint64(100000));
        popup.card->wedHalbu->setText(QStringLiteral("1"));
        // The card save asks a question first, and this one queued true answers it.
        prompter.answers = {true};
        popup.card->bbtCardSave->click();
    }

    QString rows(const QString &columns)
    {
        // One value per row, joined by ';'; an empty table gives an empty string, which tests use
        // to show nothing was stored.
        db::Query q(db(), QStringLiteral("SELECT ") + columns + QStringLiteral(" AS V FROM CB010MS ORDER BY KEY_SEQ"));
        q.open();
        QStringList out;
        for (; !q.eof(); q.next())
            out << q.asString(QStringLiteral("V"));
        return out.join(u';');
    }

    ScriptedPrompter prompter;
    // Members are destroyed in reverse order, so this CardFolder goes first and puts
    // shared::ExePath back. It gives the card unit a three-second timeout.
    CardFolder card{3};
};

TEST_P(DepositPopup, CheckInInFiveDaysGivesBankDateTheDayBeforeAndCardDateTheDay)
{
    auto popup = open();
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1);
    EXPECT_EQ(popup->pgcInput->currentWidget(), popup->bank->tabBank);
    // Check-in in five days: the bank date is the day before it, day 4.
    EXPECT_EQ(popup->bank->wmeBankDate->unmaskedText(), depositPopupDaysFromToday(4));
    EXPECT_EQ(popup->bank->wedBankName->text(), QStringLiteral("한가온"));
    EXPECT_EQ(popup->bank->wedBankPhone->text(), QStringLiteral("01012345678"));
    EXPECT_TRUE(popup->bank->rbtSend->isChecked());
    popup->pgcInput->setCurrentWidget(popup->card->tabCard);
    // The card date is the check-in day itself.
    EXPECT_EQ(popup->card->wmeCardDate->unmaskedText(), depositPopupDaysFromToday(5));
    EXPECT_TRUE(popup->notice->grbCardLms->isVisible());
}

// The card tab's payer fills itself with the guest as a new row comes to
// it; a click into it selects that name, so the payer typed replaces it.
TEST_P(DepositPopup, PayerTypedAfterAClickReplacesTheGuestsName)
{
    auto popup = open();
    ASSERT_TRUE(showActive(popup.get()));
    const struct {
        QWidget *tab;
        QLineEdit *payer;
    } tabs[] = {{popup->card->tabCard, popup->card->wedCardName},
                {popup->bank->tabBank, popup->bank->wedBankName},
                {popup->easy->tabEasy, popup->easy->wedEasyName}};
    for (const auto &t : tabs) {
        SCOPED_TRACE(t.payer->objectName().toStdString());
        popup->pgcInput->setCurrentWidget(t.tab);
        ASSERT_EQ(t.payer->text(), QStringLiteral("한가온"));
        // clickAndType clicks before typing, so the guest's name must be replaced rather than
        // added to.
        clickAndType(t.payer, QStringLiteral("서윤슬"));
        EXPECT_EQ(t.payer->text(), QStringLiteral("서윤슬"));
    }
}

// Installment months are digits: anything else typed or pasted into them
// never arrives.
TEST_P(DepositPopup, InstallmentMonthsTakeDigitsOnly)
{
    auto popup = open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.get()));
    // Typing goes through key events, so each character passes the field's input rule; of "-1a'
    // %_\;2" only 1 and 2 arrive.
    const auto typeInto = [](QLineEdit *field, QWidget *page, QTabWidget *pages) {
        pages->setCurrentWidget(page);
        field->clear();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("-1a' %_\\;2"));
        return field->text();
    };
    EXPECT_EQ(typeInto(popup->card->wedHalbu, popup->card->tabCard, popup->pgcInput), QStringLiteral("12"));
    EXPECT_EQ(typeInto(popup->easy->wedEasyHalbu, popup->easy->tabEasy, popup->pgcInput), QStringLiteral("12"));
}

TEST_P(DepositPopup, DateRulesForOtherCheckIns)
{
    struct Case {
        int checkin, bank, card;
    } cases[] = {{10, 5, 5}, {0, 0, 0}, {3, 2, 2}};
    for (const Case &c : cases) {
        // Each case replaces the booking, so open() finds only the new check-in date.
        db().exec(QStringLiteral("DELETE FROM CA010MS"));
        addReservation(depositPopupDaysFromToday(c.checkin), QString());
        auto popup = open(depositPopupDaysFromToday(c.checkin));
        EXPECT_EQ(popup->bank->wmeBankDate->unmaskedText(), depositPopupDaysFromToday(c.bank)) << c.checkin;
        popup->pgcInput->setCurrentWidget(popup->card->tabCard);
        EXPECT_EQ(popup->card->wmeCardDate->unmaskedText(), depositPopupDaysFromToday(c.card)) << c.checkin;
    }
}

TEST_P(DepositPopup, PostpaidReservationOpensWithNoSendAndSavesAShortPhone)
{
    db().exec(QStringLiteral("DELETE FROM CA010MS"));
    addReservation(depositPopupDaysFromToday(5), QStringLiteral("여행사 후불"));
    auto popup = open();
    // The postpaid remark starts the popup on no-send.
    EXPECT_TRUE(popup->bank->rbtNoSend->isChecked());
    // A nine-digit phone still does not stop the save.
    popup->bank->wedBankPhone->setText(QStringLiteral("010123456"));
    prompter.answers = {true};
    popup->bank->bbtBankSave->click();
    EXPECT_EQ(popup->ModalResult, int(QDialog::Accepted));
    // Stored as a transfer (115) dated the day before check-in, with STATUS_FLAG N and the
    // booking's 100000.
    EXPECT_EQ(rows(QStringLiteral("PAY_CODE || '/' || APP_DATE || '/' || STATUS_FLAG || '/' || RSV_AMT")),
              QStringLiteral("115/") + depositPopupDaysFromToday(4) + QStringLiteral("/N/100000"));
    // LastDepositKeySeq holds the key of the row just saved.
    EXPECT_EQ(TfrmCAH001::LastDepositKeySeq, rows(QStringLiteral("KEY_SEQ")));
}

TEST_P(DepositPopup, BankSaveRefusesADateBeforeTodayOrAfterCheckIn)
{
    auto popup = open();
    const struct {
        QString date, message;
    } cases[] = {{depositPopupDaysFromToday(-1), QStringLiteral("현일자의 이전일자는 입력할 수 없습니다.")},
                 {depositPopupDaysFromToday(6), QStringLiteral("입실일자 이후일자는 입력할 수 없습니다.")},
                 {QStringLiteral("20271399"), QStringLiteral("입금일자을(를) 정확히 입력하십시오.")}};
    // Yesterday, the day after check-in (day 6) and an impossible date (month 13, day 99) each get
    // their own message.
    for (const auto &c : cases) {
        popup->bank->wmeBankDate->setText(c.date);
        prompter.clear();
        popup->bank->bbtBankSave->click();
        EXPECT_EQ(prompter.last(), c.message) << c.date.toStdString();
    }
    // No case stored a row.
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());
}

// A deposit of nothing is refused by its field's name before the question,
// and the server stores none either.
TEST_P(DepositPopup, BankSaveRefusesADepositOfNothing)
{
    auto popup = open();
    popup->bank->wedBankPhone->setText(QStringLiteral("01012345678"));
    popup->bank->wneBankAmt->setValue(qint64(0));
    prompter.answers = {true};
    popup->bank->bbtBankSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("예약금을(를) 정확히 입력하십시오.")});
    // The zero amount is caught before the confirmation question, so that question is never asked.
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());
    EXPECT_NE(popup->ModalResult, int(QDialog::Accepted));

    // The same zero amount sent straight to PR_CAI010_05 as a new row (AEDITSTATUS 2) must throw.
    db::StoredProc direct(db(), QStringLiteral("PR_CAI010_05"));
    for (const auto &[name, value] : {std::pair{"AAPP_DATE", depositPopupDaysFromToday(1)},
                                      {"APAY_CODE", QStringLiteral("115")},
                                      {"AIPGUM_NAME", QStringLiteral("한가온")},
                                      {"ARSV_AMT", QStringLiteral("0")},
                                      {"ARSV_NO", DepositPopupRsv},
                                      {"AU_EMP_NO", QStringLiteral("D0001")},
                                      {"AEDITSTATUS", QStringLiteral("2")}})
        direct.setParam(QString::fromLatin1(name), value);
    try {
        direct.execProc();
        // Reached only if execProc returned, meaning the server stored the row.
        ADD_FAILURE() << "a deposit of nothing was stored";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("예약금을 확인하십시오."))) << e.what();
    }
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());
}

// Another desk ticks a deposit received (the register, on its own
// connection) after the popup read it: the popup's change of its amount is
// refused, nothing is stored, and the grid and the tab then show the row as
// stored, not the refused amount.
TEST_P(DepositPopup, ARefusedChangeLeavesTheGridShowingWhatIsStored)
{
    // Row 3, unpaid and worth 30000, with a fixed U_DATE, as the popup will read it.
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, "
                             "USE_YN, U_DATE) VALUES (3, '9900000123', '115', '%1', '한가온', 30000, 'N', 'N', "
                             "'2026-01-05 09:00:00')")
                  .arg(depositPopupDaysFromToday(4)));
    auto popup = open();
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1);
    ASSERT_EQ(popup->bank->wneBankAmt->value(), 30000);

    // A second connection on the same settings, so the tick commits outside the popup's session.
    db::Database desk(QStringLiteral("register-desk"));
    desk.setSettings(db().settings());
    desk.open();
    {
        db::TransactionGuard tx(desk);
        db::StoredProc tick(desk, QStringLiteral("PR_CBI010_01"));
        // Received today: a tick takes no day still to come.
        for (const auto &[name, value] : {std::pair{"AKEY_SEQ", QStringLiteral("3")},
                                          {"AAPP_DATE", depositPopupDaysFromToday(0)},
                                          {"APAY_CODE", QStringLiteral("115")},
                                          {"AIPGUM_NAME", QStringLiteral("한가온")},
                                          {"AIPGUM_YN", QStringLiteral("Y")},
                                          {"ARSV_AMT", QStringLiteral("30000")},
                                          {"ARSV_NO", DepositPopupRsv},
                                          {"AU_EMP_NO", QStringLiteral("D0002")},
                                          {"AEDITSTATUS", QStringLiteral("1")}})
            tick.setParam(QString::fromLatin1(name), value);
        tick.execProc();
        // Committed before the popup saves, so the popup meets a row already received.
        tx.commit();
    }

    // The popup still holds its old read and tries 40000.
    popup->bank->wneBankAmt->setValue(qint64(40000));
    popup->bank->wedBankPhone->setText(QStringLiteral("01012345678"));
    prompter.answers = {true};
    popup->bank->bbtBankSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("입금확인된 자료는 변경하실수 없습니다.")))
        << errors.first().toStdString();
    // The store keeps 30000, now ticked Y.
    EXPECT_EQ(rows(QStringLiteral("RSV_AMT || IPGUM_YN")), QStringLiteral("30000Y"));
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1);
    // After the refusal, the grid and the tab are reloaded from the store.
    EXPECT_EQ(popup->rgrGrid->text(0, QStringLiteral("RSV_AMT")), QStringLiteral("30000"));
    EXPECT_EQ(popup->rgrGrid->text(0, QStringLiteral("IPGUM_YN")), QStringLiteral("Y"));
    EXPECT_EQ(popup->bank->wneBankAmt->value(), 30000);
    EXPECT_FALSE(popup->bank->bbtBankSave->isEnabled()) << "a received row is not changed here";
}

// The same popup over a row another desk changed but did not receive: the
// stale change is refused by its message and the stored amount stays.
TEST_P(DepositPopup, AChangeOfARowChangedElsewhereSinceTheReadIsRefused)
{
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, "
                             "USE_YN) VALUES (3, '9900000123', '115', '%1', '한가온', 30000, 'N', 'N')")
                  .arg(depositPopupDaysFromToday(4)));
    auto popup = open();
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1);
    db::Database desk(QStringLiteral("register-desk"));
    desk.setSettings(db().settings());
    desk.open();
    // A plain UPDATE, not a procedure, sets a new amount and a later U_DATE.
    db::Query(desk, QStringLiteral("UPDATE CB010MS SET RSV_AMT = 35000, U_DATE = '2026-01-05 10:00:00' WHERE "
                                   "KEY_SEQ = 3"))
        .execSql();

    popup->bank->wneBankAmt->setValue(qint64(40000));
    popup->bank->wedBankPhone->setText(QStringLiteral("01012345678"));
    prompter.answers = {true};
    popup->bank->bbtBankSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("다른 단말기에서 변경된 자료입니다. 다시 조회하십시오.")))
        << errors.first().toStdString();
    EXPECT_EQ(rows(QStringLiteral("RSV_AMT || IPGUM_YN")), QStringLiteral("35000N"));
    // After the refusal the tab shows the other desk's 35000.
    EXPECT_EQ(popup->bank->wneBankAmt->value(), 35000);
}

// Another desk cancels the booking while the popup is open: the popup's
// request to pay on it is refused and nothing is stored.
TEST_P(DepositPopup, ARequestOntoABookingAnotherDeskCancelledIsRefused)
{
    auto popup = open();
    db::Database desk(QStringLiteral("entry-desk"));
    desk.setSettings(db().settings());
    desk.open();
    // Cancels the booking on another connection after the popup has opened.
    db::Query(desk, QStringLiteral("UPDATE CA010MS SET STATUS_CODE = 'C' WHERE RSV_NO = '9900000123'")).execSql();
    popup->bank->wneBankAmt->setValue(qint64(50000));
    prompter.answers = {true};
    popup->bank->bbtBankSave->click();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("취소된 예약입니다."))) << errors.first().toStdString();
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());
    EXPECT_NE(popup->ModalResult, int(QDialog::Accepted));
}

// The notice asks the guest for the bank tab's amount: nothing, a negative
// or an absurd sum, or any sum on a cancelled booking, is never sent; the
// cancellation notice itself still goes.
TEST_P(DepositPopup, NoNoticeAsksForAnUnsoundDeposit)
{
    struct Case {
        const char *name;
        qint64 amount;
        const char *status;
        const char *refusal;
    };
    const Case cases[] = {
        {"nothing", 0, "R", "입금 요청 금액을 확인하십시오."},
        {"negative", -1000000, "R", "입금 요청 금액을 확인하십시오."},
        {"absurd", 99999999999999, "R", "입금 요청 금액을 확인하십시오."},
        {"above the card tab's digits", 100000000, "R", "입금 요청 금액을 확인하십시오."},
        {"cancelled booking", 50000, "C", "취소된 예약입니다. 입금 요청 문자는 보낼 수 없습니다."},
    };
    // Each case reopens the popup so it reads the status just set; the LMS log must stay empty
    // throughout.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(QStringLiteral("UPDATE CA010MS SET STATUS_CODE = '%1'").arg(QLatin1String(c.status)));
        auto popup = open();
        prompter.clear();
        popup->bank->wneBankAmt->setValue(c.amount);
        popup->notice->sms_send->click();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_FALSE(prompter.texts().contains(QStringLiteral("문자전송이 완료되었습니다")));
        EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS")), QStringLiteral("0"));
    }
    // The status is still C from the last case: the cancellation notice goes out on a cancelled
    // booking and logs one message.
    auto popup = open();
    prompter.clear();
    popup->notice->sms_cancel->click();
    popup->notice->sms_send->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS")), QStringLiteral("1"));
}

TEST_P(DepositPopup, ApprovalThenCancellationLeavesTheApprovedRowAndANegativeRow)
{
    // answerOnce queues a reply for one request. The approval is dated 240105, so the cancel's
    // date can be told apart from today.
    card.peer.answerOnce(CardTerminalPeer::approval(QStringLiteral("12345678"), QStringLiteral("240105"),
                                                    QStringLiteral("9410-12**-****-3456")));
    auto popup = open();
    approve(*popup);
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1) << prompter.last().toStdString();
    EXPECT_EQ(popup->rgrGrid->text(0, QStringLiteral("AGREE_NO")), QStringLiteral("12345678"));
    // The terminal id comes from Main.ini's TERMINAL_ID.
    EXPECT_EQ(popup->rgrGrid->text(0, QStringLiteral("TERMINAL_ID")), QStringLiteral("TERM000001"));
    EXPECT_EQ(popup->pgcInput->currentWidget(), popup->card->tabCard);
    EXPECT_EQ(popup->rgrGrid->text(0, QStringLiteral("AGREE_YN")), QStringLiteral("Y"));
    EXPECT_FALSE(popup->card->bbtAgreeCancel->isHidden());
    // 9091 is 100000 less the net of 90909 that the receipt test shows.
    EXPECT_EQ(popup->card->wneVat->value(), 9091);

    card.peer.answerOnce(CardTerminalPeer::approval(QStringLiteral("87654321"), QStringLiteral("261214"),
                                                    QStringLiteral("9410-12**-****-3456")));
    prompter.answers = {true};
    popup->card->bbtAgreeCancel->click();
    // The cancellation carries the approval's own date, not today.
    const QByteArray request = card.lastRequest();
    EXPECT_EQ(at(request, 10, 4), "0420");
    EXPECT_EQ(at(request, 273, 12), "12345678    ");
    EXPECT_EQ(at(request, 285, 6), "240105");

    // The cancellation is a second row of -100000, whose ORG_AGREE_NO names the first approval.
    ASSERT_EQ(popup->rgrGrid->rowCount(), 2);
    EXPECT_EQ(
        rows(QStringLiteral("RSV_AMT || '/' || AGREE_YN || '/' || AGREE_NO || '/' || COALESCE(ORG_AGREE_NO, '')")),
        QStringLiteral("100000/Y/12345678/;-100000/N/87654321/12345678"));
    // Leaving row 0 and coming back makes the tab show it afresh, now cancelled, so 승인취소 is
    // hidden.
    popup->rgrGrid->setCurrentRow(1);
    popup->rgrGrid->setCurrentRow(0);
    EXPECT_TRUE(popup->card->bbtAgreeCancel->isHidden());
    // Only the masked number the terminal gave is kept.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT FN_ZA010MS_04(CARD_NO) FROM CB010MS WHERE AGREE_YN = 'Y'")),
              QStringLiteral("9410-12**-****-3456"));
}

TEST_P(DepositPopup, ApprovalWhoseRowCannotBeSavedIsCancelledAtOnce)
{
    card.peer.answerOnce(CardTerminalPeer::approval(QStringLiteral("12345678"), QStringLiteral("261214"), QString()));
    // The second reply answers the cancel that the popup sends by itself.
    card.peer.answerOnce(CardTerminalPeer::approval(QStringLiteral("99990000"), QStringLiteral("261214"), QString()));
    auto popup = open();
    db().exec(QStringLiteral("DELETE FROM CA010MS")); // the save now fails
    approve(*popup);
    const auto requests = card.peer.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The second request is a cancellation (0420) of 12345678.
    EXPECT_EQ(at(requests[1], 10, 4), "0420");
    EXPECT_EQ(at(requests[1], 273, 12), "12345678    ");
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());
    // The save error carries a fixed header, followed by the server's text.
    EXPECT_TRUE(prompter.texts(QStringLiteral("error"))
                    .join(u'|')
                    .contains(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("카드 승인을 취소했습니다")));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("12345678")));
}

TEST_P(DepositPopup, FailedCancelOfAnUnsavedApprovalShowsWhatToCancelByHand)
{
    card.peer.answerOnce(CardTerminalPeer::approval(QStringLiteral("12345678"), QStringLiteral("261214"), QString()));
    // answer, unlike answerOnce, goes on answering every later request, so the cancel gets the
    // refusal.
    card.peer.answer(CardTerminalPeer::refusal(QStringLiteral("8000"), QStringLiteral("취소불가"), QString()));
    auto popup = open();
    db().exec(QStringLiteral("DELETE FROM CA010MS"));
    approve(*popup);
    EXPECT_EQ(card.peer.requests().size(), 2u);
    const QString last = prompter.last();
    EXPECT_TRUE(last.contains(QStringLiteral("카드 단말기에서 직접 취소하십시오."))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("승인번호 : 12345678")));
    // The amount is shown with a thousands comma.
    EXPECT_TRUE(last.contains(QStringLiteral("금액 : 100,000")));
}

TEST_P(DepositPopup, RefusedApprovalSavesNothingAndShowsTheTerminalsMessage)
{
    card.peer.answer(
        CardTerminalPeer::refusal(QStringLiteral("8037"), QStringLiteral("한도초과"), QStringLiteral("거래불가")));
    auto popup = open();
    approve(*popup);
    // The two refusal texts are joined by \r.
    EXPECT_EQ(prompter.last(), QStringLiteral("한도초과\r거래불가"));
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());
}

TEST_P(DepositPopup, ReceiptOfOneHundredThousandShowsNetAndVat)
{
    auto popup = open();
    popup->pgcInput->setCurrentWidget(popup->card->tabCard);
    popup->card->wneCardAmt->setValue(qint64(100000));
    popup->card->wedHalbu->setText(QStringLiteral("3"));
    popup->card->bbtReceipt->click();
    // 90909 is 100000 / 1.1 with its fraction cut, and VAT 9091 makes up the rest.
    EXPECT_EQ(popup->card->wneNet->value(), 90909);
    EXPECT_EQ(popup->card->wneVat->value(), 9091);
    TfrmCAR001 *receipt = nullptr;
    // The receipt is a top-level window of its own, found by its type.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<TfrmCAR001 *>(w)) receipt = r;
    ASSERT_NE(receipt, nullptr);
    // In brackets: the last eight digits of 9900000123, an empty field, the check-in date, net,
    // VAT, total, an empty field and three instalments.
    EXPECT_TRUE(receipt->params().startsWith(QStringLiteral("/rp [00000123] [] [") + depositPopupDaysFromToday(5) +
                                             QStringLiteral("] [90909] [9091] [100000] [] [3]")))
        << receipt->params().toStdString();
    // Closed so it does not stay among the top-level windows.
    receipt->close();
}

TEST_P(DepositPopup, NoticeFollowsSmsMode)
{
    shared::SmsMode = QStringLiteral("RG");
    auto rg = open();
    EXPECT_TRUE(rg->notice->sms_text->toPlainText().startsWith(QStringLiteral("[NuveKorvel리조트 예약]")));
    EXPECT_FALSE(rg->notice->sms_text->toPlainText().contains(QStringLiteral("■가상계좌")));

    shared::SmsMode = QStringLiteral("RH");
    auto rh = open();
    const QString text = rh->notice->sms_text->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("■가상계좌 : 한빛은행 *****")));
    // The due is 100000 by 22:00 on the bank date, the day before check-in.
    EXPECT_TRUE(text.contains(QStringLiteral(" 100000원 ") + depositPopupDaysFromToday(4).mid(4, 2) +
                              QStringLiteral("월 ") + depositPopupDaysFromToday(4).mid(6, 2) +
                              QStringLiteral("일 22시까지 입금 바랍니다.")));

    // 취소 clears the deposit, peak-season and gondola ticks; 예약 then comes back without them.
    rh->notice->sms_cancel->click();
    EXPECT_TRUE(rh->notice->sms_text->toPlainText().startsWith(QStringLiteral("[NuveKorvel리조트 예약취소]")));
    EXPECT_FALSE(rh->notice->sms_ipgum->isChecked());
    rh->notice->sms_rsv->click();
    EXPECT_FALSE(rh->notice->sms_text->toPlainText().contains(QStringLiteral("■가상계좌")));
    EXPECT_FALSE(rh->notice->sms_text->toPlainText().contains(QStringLiteral("성수기")));
    EXPECT_TRUE(rh->notice->sms_text->toPlainText().contains(QStringLiteral("비수기")));
}

TEST_P(DepositPopup, NoticeGoesAsOneLmsAndNeverFromTheEasyCheckTab)
{
    auto popup = open();
    popup->notice->sms_send->click();
    EXPECT_EQ(prompter.last(), QStringLiteral("문자전송이 완료되었습니다"));
    // DEST_NO is the guest's phone and APP_ETC3 the booking; APP_ETC4 stays empty here, whereas a
    // virtual-account resend puts the deposit key there.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT DEST_NO || '/' || APP_ETC3 || '/' || COALESCE(APP_ETC4, '') "
                                             "FROM SMSQ_SEND_LOG@LMS")),
              QStringLiteral("01012345678/9900000123/"));
    EXPECT_TRUE(
        testDb().scalar(QStringLiteral("SELECT MSG_CONTENTS FROM SMSQ_SEND_LOG@LMS")).endsWith(QStringLiteral("\r\n")));

    prompter.clear();
    popup->pgcInput->setCurrentWidget(popup->easy->tabEasy);
    popup->notice->sms_send->click();
    EXPECT_FALSE(prompter.texts().contains(QStringLiteral("문자전송이 완료되었습니다")));
    // The log still holds only the bank tab's message.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS")), QStringLiteral("1"));
}

TEST_P(DepositPopup, EasyCheckRowNeedsTheCancelledApprovalForANegativeAmount)
{
    auto popup = open();
    popup->pgcInput->setCurrentWidget(popup->easy->tabEasy);
    popup->easy->wedEasyCardNo->setText(QStringLiteral("9410123456783456"));
    popup->easy->wmeEasyValidThru->setText(QStringLiteral("2812"));
    popup->easy->wmeEasyAgreeDate->setText(depositPopupDaysFromToday(0));
    popup->easy->wedEasyAgreeNo->setText(QStringLiteral("555"));
    popup->easy->wneEasyAmt->setValue(qint64(-50000));
    popup->easy->bbtEasySave->click();
    // A negative EasyCheck amount without the cancelled approval's number is refused before
    // anything is saved.
    EXPECT_EQ(prompter.last(), QStringLiteral("원승인번호을(를) 정확히 입력하십시오."));
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());
}

TEST_P(DepositPopup, EasyCheckValidityMustBeTypedInFull)
{
    auto popup = open();
    popup->pgcInput->setCurrentWidget(popup->easy->tabEasy);
    popup->easy->wedEasyCardNo->setText(QStringLiteral("9410123456783456"));
    popup->easy->wmeEasyAgreeDate->setText(depositPopupDaysFromToday(0));
    popup->easy->wedEasyAgreeNo->setText(QStringLiteral("55x"));
    const struct {
        QString validity, message;
    } cases[] = {{QStringLiteral("281"), QStringLiteral("유효기간을(를) 정확히 입력하십시오.")},
                 {QString(), QStringLiteral("유효기간을(를) 정확히 입력하십시오.")},
                 {QStringLiteral("2812"), QStringLiteral("승인번호을(를) 정확히 입력하십시오.")}};
    // Validity is checked before the approval number: three digits or none fail, while the full
    // 2812 lets the check reach the bad 55x.
    for (const auto &c : cases) {
        popup->easy->wmeEasyValidThru->setText(c.validity);
        prompter.clear();
        popup->easy->bbtEasySave->click();
        EXPECT_EQ(prompter.last(), c.message) << c.validity.toStdString();
    }
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());
}

// Deposit rows brought over keep their keys: a new row is numbered above
// them, and is not used until it is moved onto a folio.
TEST_P(DepositPopup, ANewDepositIsNumberedAboveTheRowsThereAndUnused)
{
    // A row brought over as key 7, already used (Y), on another booking.
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, USE_YN) VALUES "
                             "(7, '9900000999', '115', '20200101', 1000, 'Y')"));
    auto popup = open();
    popup->bank->wedBankPhone->setText(QStringLiteral("01012345678"));
    prompter.answers = {true};
    popup->bank->bbtBankSave->click();
    // The new row is numbered 8, one above the key 7 already there.
    EXPECT_EQ(TfrmCAH001::LastDepositKeySeq, QStringLiteral("8"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT USE_YN FROM CB010MS WHERE KEY_SEQ = 8")), QStringLiteral("N"));
}

TEST_P(DepositPopup, VirtualAccountResendNeedsASixteenDigitAccount)
{
    // The account number has fifteen digits.
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_PHONE, ACCT_NO) "
                             "VALUES (7, '9900000123', '115', '") +
              depositPopupDaysFromToday(1) + QStringLiteral("', 100000, '01012345678', '123456789012345')"));
    auto popup = open();
    // A double click asks for the virtual account to be resent; with fifteen digits it is refused.
    popup->rgrGridDblClick();
    EXPECT_EQ(prompter.last(), QStringLiteral("가상계좌번호가 발송되지 않은 예약번호입니다."));
    db().exec(QStringLiteral("UPDATE CB010MS SET ACCT_NO = '1234567890123456'"));
    // Reopened so the grid reads the sixteen-digit account; assigning to popup destroys the
    // earlier popup.
    popup = open();
    prompter.answers = {true};
    popup->rgrGridDblClick();
    // APP_ETC4 carries the deposit key 7.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT APP_ETC4 FROM SMSQ_SEND_LOG@LMS")), QStringLiteral("7"));
}

// The grid keeps the pay code and shows its name; a code the list lacks shows as it is.
TEST_P(DepositPopup, GridShowsThePayMethodByName)
{
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN) VALUES "
                             "(7, '9900000123', '115', '20990101', 1000, 'Y'), "
                             "(8, '9900000123', '120', '20990101', 1000, 'Y'), "
                             "(9, '9900000123', '999', '20990101', 1000, 'Y')"));
    auto popup = open();
    EXPECT_EQ(shownColumn(*popup->rgrGrid, QStringLiteral("PAY_CODE")),
              (QStringList{QStringLiteral("무통장"), QStringLiteral("신용카드"), QStringLiteral("999")}));
    // shownColumn gives the text shown and gridColumn the value kept; 999 is missing from the
    // Z0016 list, so it shows as it is.
    EXPECT_EQ(gridColumn(*popup->rgrGrid, QStringLiteral("PAY_CODE")),
              (QStringList{QStringLiteral("115"), QStringLiteral("120"), QStringLiteral("999")}));
}

TEST_P(DepositPopup, SaveKeyUsesTheFirstEnabledTab)
{
    auto popup = open();
    popup->pgcInput->setCurrentWidget(popup->card->tabCard);
    popup->card->wneCardAmt->setValue(qint64(30000));
    popup->bbtSaveClick(); // F2
    EXPECT_EQ(prompter.last(), QStringLiteral("신용카드 결제를 하시겠습니까?"));
    // F2 on the card tab only asks its question; no request reaches the peer.
    EXPECT_TRUE(card.peer.requests().empty());
}

TEST_P(DepositPopup, CloseWithAnUnsavedRowWarns)
{
    auto popup = open();
    popup->bbtClose->click();
    EXPECT_EQ(prompter.last(), QStringLiteral("입금관련자료가 등록되지 않았습니다. 꼭 확인하시기 바랍니다."));
    // No deposit row was saved, so closing warns and the result is Rejected.
    EXPECT_EQ(popup->ModalResult, int(QDialog::Rejected));
}

// The keys as the clerk meets them in the popup the entry opens: F2 saves on
// the tab in use (the base's own 저장 is hidden), F12 and Esc go through 종료
// with its warning.
TEST_P(DepositPopup, KeysOfThePopupTheEntryOpens)
{
    struct Case {
        const char *name;
        int key;
        QString said;
        bool closes;
    };
    const Case cases[] = {
        {"F2 on the bank tab", Qt::Key_F2, QStringLiteral("저장 하시겠습니까?"), false},
        {"F12", Qt::Key_F12, QStringLiteral("입금관련자료가 등록되지 않았습니다. 꼭 확인하시기 바랍니다."), true},
        {"Esc", Qt::Key_Escape, QStringLiteral("입금관련자료가 등록되지 않았습니다. 꼭 확인하시기 바랍니다."), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        bool closed = false;
        // Presses the key inside the modal popup. If the key left the popup open, the handler
        // reports Accepted itself.
        prompter.onModal = [&](QDialog &dialog) {
            EXPECT_TRUE(showActive(&dialog));
            press(&dialog, c.key);
            closed = !dialog.isVisible();
            return closed ? dialog.result() : int(QDialog::Accepted);
        };
        // The popup runs through the onModal handler set above.
        const int result = OpenDepositPopup(DepositPopupRsv, QStringLiteral("한가온"), depositPopupDaysFromToday(5),
                                            QStringLiteral("1002"), 100000);
        EXPECT_EQ(prompter.last(), c.said);
        EXPECT_EQ(closed, c.closes);
        if (c.closes) {
            EXPECT_EQ(result, int(QDialog::Rejected));
        }
    }
    // No key saved a row: F2 only asked its question.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS")), QStringLiteral("0"));
}

// An EasyCheck cancellation the server refuses leaves nothing in the row:
// the transfer saved next from the bank tab carries no card field.
TEST_P(DepositPopup, ABankRowAfterARefusedEasyCheckCarriesNoCardField)
{
    auto popup = open();
    popup->pgcInput->setCurrentWidget(popup->easy->tabEasy);
    popup->easy->wedEasyCardNo->setText(QStringLiteral("1234567890123456"));
    popup->easy->wmeEasyValidThru->setText(QStringLiteral("2812"));
    popup->easy->wmeEasyAgreeDate->setText(depositPopupDaysFromToday(0));
    popup->easy->wedEasyAgreeNo->setText(QStringLiteral("11112222"));
    popup->easy->wedEasyOrgAgreeNo->setText(QStringLiteral("99999999"));
    // A cancellation of -1000000 naming approval 99999999, which this booking never had.
    popup->easy->wneEasyAmt->setValue(qint64(-1000000));
    prompter.answers = {true};
    popup->easy->bbtEasySave->click();
    ASSERT_TRUE(prompter.last().contains(QStringLiteral("이 예약에 원승인번호 99999999의 승인이 없습니다.")))
        << prompter.last().toStdString();
    // After the server's refusal, none of the card fields stays on the grid row.
    for (const char *field : {"PAY_CODE", "AGREE_NO", "ORG_AGREE_NO", "EASY_YN", "AGREE_DATE", "CARD_COMPANY_CODE"})
        EXPECT_EQ(popup->rgrGrid->text(0, QLatin1String(field)).trimmed(), QString()) << field;

    popup->pgcInput->setCurrentWidget(popup->bank->tabBank);
    popup->bank->wneBankAmt->setValue(qint64(30000));
    popup->bank->wedBankPhone->setText(QStringLiteral("01012345678"));
    prompter.answers = {true};
    popup->bank->bbtBankSave->click();
    ASSERT_EQ(popup->ModalResult, int(QDialog::Accepted)) << prompter.last().toStdString();
    // Every card column is NULL or empty, so the joined text ends right after the amount's slash.
    EXPECT_EQ(rows(QStringLiteral(
                  "PAY_CODE || '/' || RSV_AMT || '/' || COALESCE(EASY_YN, '') || COALESCE(AGREE_YN, '') || "
                  "COALESCE(AGREE_NO, '') || COALESCE(ORG_AGREE_NO, '') || COALESCE(AGREE_DATE, '') || "
                  "COALESCE(CARD_COMPANY_CODE, '') || COALESCE(CARD_JOIN_NO, '') || COALESCE(TERMINAL_ID, '')")),
              QStringLiteral("115/30000/"));
}

// Approval A, its cancellation, then a payment taken with the cancellation
// row selected: the new approval is a row of its own, the cancellation stays,
// and A offers no second cancel. The card tab of a new row starts empty.
TEST_P(DepositPopup, AnApprovalWithAStoredRowSelectedMakesANewRow)
{
    // Three replies: approval A, its cancellation, then the new approval.
    for (const char *no : {"31000001", "31000002", "31000003"})
        card.peer.answerOnce(CardTerminalPeer::approval(QString::fromLatin1(no), QStringLiteral("261218"),
                                                        QStringLiteral("9410-12**-****-3456")));
    auto popup = open();
    approve(*popup);
    ASSERT_EQ(popup->rgrGrid->rowCount(), 1) << prompter.last().toStdString();
    prompter.answers = {true};
    popup->card->bbtAgreeCancel->click();
    ASSERT_EQ(popup->rgrGrid->rowCount(), 2) << prompter.last().toStdString();

    popup->rgrGrid->setCurrentRow(1);
    ASSERT_EQ(popup->rgrGrid->text(1, QStringLiteral("ORG_AGREE_NO")), QStringLiteral("31000001"));
    ASSERT_TRUE(popup->card->bbtCardSave->isEnabled());
    popup->card->wneCardAmt->setValue(qint64(70000));
    prompter.answers = {true};
    // Saving with the cancellation row selected appends a third row instead of changing row 1.
    popup->card->bbtCardSave->click();
    EXPECT_EQ(
        rows(QStringLiteral("RSV_AMT || '/' || AGREE_YN || '/' || AGREE_NO || '/' || COALESCE(ORG_AGREE_NO, '')")),
        QStringLiteral("100000/Y/31000001/;-100000/N/31000002/31000001;70000/Y/31000003/"));

    // A's row: no 승인취소, and a press of it sends nothing.
    for (int row = 0; row < popup->rgrGrid->rowCount(); ++row)
        if (popup->rgrGrid->text(row, QStringLiteral("AGREE_NO")) == QLatin1String("31000001"))
            popup->rgrGrid->setCurrentRow(row);
    // A's row is found by its number and selected, and its 승인취소 is hidden.
    EXPECT_TRUE(popup->card->bbtAgreeCancel->isHidden());
    const size_t sent = card.peer.requests().size();
    popup->card->bbtAgreeCancel->click();
    EXPECT_EQ(card.peer.requests().size(), sent);
    // Still three rows: the press stored nothing.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CB010MS")), QStringLiteral("3"));

    // The cancellation row cannot be written over on the server either.
    db::StoredProc direct(db(), QStringLiteral("PR_CAI010_05"));
    // A 70000 approval over the negative row, sent as an edit (AEDITSTATUS 1).
    for (const auto &[name, value] :
         {std::pair{"AKEY_SEQ", testDb().scalar(QStringLiteral("SELECT KEY_SEQ FROM CB010MS WHERE RSV_AMT < 0"))},
          {"AAPP_DATE", depositPopupDaysFromToday(0)},
          {"APAY_CODE", QStringLiteral("120")},
          {"AIPGUM_NAME", QStringLiteral("한가온")},
          {"ARSV_AMT", QStringLiteral("70000")},
          {"ARSV_NO", DepositPopupRsv},
          {"AAGREE_YN", QStringLiteral("Y")},
          {"AAGREE_NO", QStringLiteral("31000009")},
          {"AU_EMP_NO", QStringLiteral("D0001")},
          {"AEDITSTATUS", QStringLiteral("1")}})
        direct.setParam(QString::fromLatin1(name), value);
    try {
        direct.execProc();
        ADD_FAILURE() << "a cancellation row was written over";
    } catch (const std::exception &e) {
        EXPECT_TRUE(
            QString::fromUtf8(e.what()).contains(QStringLiteral("카드 승인 또는 취소 자료는 변경하실수 없습니다.")))
            << e.what();
    }

    // After bbtAdd starts a new row, the card number, validity and instalments are empty and the
    // paid box is clear.
    popup->bbtAdd->click();
    popup->pgcInput->setCurrentWidget(popup->card->tabCard);
    EXPECT_EQ(popup->card->wedCardNo->text() + u'|' + popup->card->wmeValidThru->unmaskedText() + u'|' +
                  popup->card->wedHalbu->text(),
              QStringLiteral("||"));
    EXPECT_FALSE(popup->card->ckbCardPaid->isChecked());
}

// A terminal reply that names no approval number approves nothing: refused
// by name, nothing stored, no cancellation sent. A stored row without its
// number offers no 승인취소.
TEST_P(DepositPopup, AReplyNamingNoApprovalNumberStoresAndSendsNothing)
{
    // Every reply names no approval number.
    card.peer.answer(
        CardTerminalPeer::approval(QString(), QStringLiteral("261218"), QStringLiteral("9410-12**-****-3456")));
    auto popup = open();
    approve(*popup);
    EXPECT_EQ(prompter.last(), card::NoApprovalNoMessage);
    // Only the approval request went out; no cancellation followed it.
    EXPECT_EQ(card.peer.requests().size(), 1u);
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QString());

    // A stored card row (120, AGREE_YN Y) with an empty AGREE_NO.
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, "
                             "USE_YN, AGREE_YN, AGREE_NO, EASY_YN) VALUES (7, '9900000123', '120', '%1', '한가온', "
                             "120000, 'N', 'N', 'Y', '', 'N')")
                  .arg(depositPopupDaysFromToday(0)));
    popup = open();
    // A card row makes the card tab current on opening.
    ASSERT_EQ(popup->pgcInput->currentWidget(), popup->card->tabCard);
    EXPECT_TRUE(popup->card->bbtAgreeCancel->isHidden());
    popup->card->bbtAgreeCancel->click();
    // A press of the hidden button sends nothing, and the row stays.
    EXPECT_EQ(card.peer.requests().size(), 1u);
    EXPECT_EQ(rows(QStringLiteral("KEY_SEQ")), QStringLiteral("7"));
}

// A click on a row shows that row; the notice asks for the booking's open
// transfer request, by its own amount and date, whichever row is clicked,
// and never by a due time already past.
TEST_P(DepositPopup, TheNoticeAsksForTheOpenRequestByItsOwnDate)
{
    const QString due = depositPopupDaysFromToday(3);
    // Row 1 is a paid 150000 approval, row 2 a -120000 cancellation, and row 3 an open 20000
    // transfer request due in three days; the first two are dated two days back.
    db().exec(QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, "
                             "USE_YN, AGREE_YN, AGREE_NO, ORG_AGREE_NO, EASY_YN) VALUES "
                             "(1, '9900000123', '120', '%1', '한가온', 150000, 'Y', 'N', 'Y', '31000001', '', 'N'), "
                             "(2, '9900000123', '120', '%1', '한가온', -120000, 'N', 'N', 'N', '31000002', '31000009', "
                             "'N'), (3, '9900000123', '115', '%2', '한가온', 20000, 'N', 'N', '', '', '', '')")
                  .arg(depositPopupDaysFromToday(-2), due));
    auto popup = open();
    // 20000 by 22:00 on the request's own month and day.
    const QString asked =
        QStringLiteral(" 20000원 %1월 %2일 22시까지 입금 바랍니다.").arg(due.mid(4, 2), due.mid(6, 2));
    // Rows are selected in a mixed order; each selection leaves the same request in the notice.
    for (const int row : {2, 0, 1}) {
        SCOPED_TRACE(row);
        popup->rgrGrid->setCurrentRow(row);
        EXPECT_TRUE(popup->notice->sms_text->toPlainText().contains(asked))
            << popup->notice->sms_text->toPlainText().toStdString();
    }
    popup->rgrGrid->setCurrentRow(0);
    EXPECT_EQ(popup->pgcInput->currentWidget(), popup->card->tabCard);
    // Row 0 fills the card tab with its 150000 but leaves the bank date at the request's due day.
    EXPECT_EQ(popup->card->wneCardAmt->value(), 150000);
    EXPECT_EQ(popup->bank->wmeBankDate->unmaskedText(), due) << "no other row's date beside the request's amount";
    popup->notice->card_lms_phone->setText(QStringLiteral("01012345678"));
    prompter.clear();
    popup->notice->sms_send->click();
    EXPECT_EQ(prompter.last(), QStringLiteral("문자전송이 완료되었습니다"));
    EXPECT_TRUE(testDb().scalar(QStringLiteral("SELECT MSG_CONTENTS FROM SMSQ_SEND_LOG@LMS")).contains(asked));

    // The request's due day went by: no notice asks for it any more.
    db().exec(
        QStringLiteral("UPDATE CB010MS SET APP_DATE = '%1' WHERE KEY_SEQ = 3").arg(depositPopupDaysFromToday(-1)));
    // Reopened so the popup reads the new date.
    popup = open();
    prompter.clear();
    popup->notice->sms_send->click();
    const QString past = depositPopupDaysFromToday(-1);
    // The refusal names the past due day, and the log keeps only the earlier message.
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("입금기한 %1월 %2일 22시가 지났습니다. 입금 요청 문자는 보낼 수 없습니다.")
                              .arg(past.mid(4, 2), past.mid(6, 2))});
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM SMSQ_SEND_LOG@LMS")), QStringLiteral("1"));
}

NUVE_DB_TEST(DepositPopup);

} // namespace
