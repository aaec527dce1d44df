/*
 * Drives the deposit daily sheet (TfrmCBS010) and the refund daily sheet (TfrmCBS020) against a
 * test database. The fixture's helpers seed CB010MS and CB020MS rows before each screen is built.
 * A test then shows the screen, types a day, presses Enter, Tab or F3 as a clerk would, and checks
 * each box's grid rows and totals. Dates are yyyyMMdd strings throughout. Prompts go to a
 * ScriptedPrompter, so tests assert on the collected messages and no dialog is shown.
 */
#include "payment/CBS010.h"
#include "payment/CBS020.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QSqlQuery>

namespace
{

// Most seeded rows carry this day, so searches on it are the ones that fill the boxes.
const QString Day = QStringLiteral("20240715");

class DailySheetsTest : public DbTest
{
protected:
    void TearDown() override
    {
        // Each test builds at most one of the two screens, and deleting the other, still null
        // pointer does nothing.
        delete deposits;
        delete refunds;
        DbTest::TearDown();
    }
    // Adds one payment row with the given pay code, paid flag and use flag, where the use flag
    // defaults to "Y". Each row takes its KEY_SEQ from the shared counter, so calls within a test
    // never clash.
    void deposit(const char *date, const char *rsvNo, const char *payCode, const char *paid, qint64 amount,
                 const char *used = "Y")
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, "
                                         "RSV_AMT, IPGUM_YN, USE_YN) VALUES (:K, :R, :P, :D, '김입금', :A, :Y, :U)"));
        // Pre-increment gives the first row of each test key 1, then 2, 3 and so on.
        q.setParam(QStringLiteral("K"), ++key);
        q.setParam(QStringLiteral("R"), QString::fromLatin1(rsvNo));
        q.setParam(QStringLiteral("P"), QString::fromLatin1(payCode));
        q.setParam(QStringLiteral("D"), QString::fromLatin1(date));
        q.setParam(QStringLiteral("A"), amount);
        q.setParam(QStringLiteral("Y"), QString::fromLatin1(paid));
        q.setParam(QStringLiteral("U"), QString::fromLatin1(used));
        q.execSql();
    }
    // Adds one refund record for a fixed booking number and stores rsv minus penalty as the refund
    // amount, so 50000 with a 20000 penalty stores 30000.
    void refund(const char *appDate, const char *refundYn, const char *refundDate, qint64 rsv, qint64 penalty)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CB020MS (KEY_SEQ, RSV_NO, APP_DATE, RSV_AMT, PENALTY_AMT, "
                                         "REFUND_AMT, REFUND_YN, REFUND_DATE) VALUES (:K, '9900000123', :D, :A, :P, "
                                         ":F, :Y, :RD)"));
        q.setParam(QStringLiteral("K"), ++key);
        q.setParam(QStringLiteral("D"), QString::fromLatin1(appDate));
        q.setParam(QStringLiteral("A"), rsv);
        q.setParam(QStringLiteral("P"), penalty);
        q.setParam(QStringLiteral("F"), rsv - penalty);
        q.setParam(QStringLiteral("Y"), QString::fromLatin1(refundYn));
        q.setParam(QStringLiteral("RD"), QString::fromLatin1(refundDate));
        q.execSql();
    }
    // A template, so one key path serves both screens, since each exposes wmeSearchDate.
    template <class Screen> void searchDay(Screen *screen, const QString &day)
    {
        // Focus must be in the field for the Return key click to reach it.
        screen->wmeSearchDate->setText(day);
        screen->wmeSearchDate->setFocus();
        // Enter moves on to 조회 and presses it.
        QTest::keyClick(screen->wmeSearchDate, Qt::Key_Return);
    }

    ScriptedPrompter prompter;
    TfrmCBS010 *deposits = nullptr;
    TfrmCBS020 *refunds = nullptr;
    // The last KEY_SEQ used, shared by deposit and refund so their keys never repeat within a
    // test.
    int key = 0;
};

TEST_P(DailySheetsTest, DepositBoxesSplitTheDayAndListUnnumberedPaymentsOfAnyDay)
{
    // Expected boxes traced: row 1 is unpaid, so Plan holds it alone at 10000. Rows 2 and 3 are
    // paid with code 115, so Confirm totals 50000, and its use total counts only the used row 2,
    // giving 20000. Rows 4 and 5 carry code 120, so Card totals 45000 and uses 40000. The two rows
    // with no booking number, 5000 today and 7000 in March, form RsvNoNot at 12000 whatever the
    // day. The 20240716 row appears nowhere.
    deposit("20240715", "9900000001", "115", "N", 10000);
    deposit("20240715", "9900000002", "115", "Y", 20000, "Y");
    deposit("20240715", "9900000003", "115", "Y", 30000, "N");
    deposit("20240715", "9900000004", "120", "Y", 40000, "Y");
    deposit("20240715", "", "120", "Y", 5000, "N"); // a card payment nobody has matched yet
    deposit("20240301", "", "115", "Y", 7000);
    deposit("20240716", "9900000005", "115", "Y", 90000);
    deposits = new TfrmCBS010;
    ASSERT_TRUE(showActive(deposits));
    EXPECT_FALSE(deposits->bbtPrint->isVisible());
    searchDay(deposits, Day);

    // The grid shows the booking number without its first two digits, so 9900000001 reads
    // 00000001.
    EXPECT_EQ(sortedGridColumn(*deposits->rgrPlan, QStringLiteral("RSV_NO")), QStringList{QStringLiteral("00000001")});
    EXPECT_EQ(deposits->wnlPlanTot->value(), 10000);
    EXPECT_EQ(sortedGridColumn(*deposits->rgrConfirm, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000002"), QStringLiteral("00000003")}));
    EXPECT_EQ(deposits->wnlConfirmTot->value(), 50000);
    EXPECT_EQ(deposits->wnlConfirmUse->value(), 20000);
    EXPECT_EQ(deposits->rgrCard->rowCount(), 2);
    EXPECT_EQ(deposits->wnlCardTot->value(), 45000);
    EXPECT_EQ(deposits->wnlCardUse->value(), 40000);
    EXPECT_EQ(sortedGridColumn(*deposits->rgrRsvNoNot, QStringLiteral("RSV_AMT")),
              (QStringList{QStringLiteral("5000"), QStringLiteral("7000")}));
    EXPECT_EQ(deposits->wnlRsvNoNot->value(), 12000);

    // A day without deposits: empty boxes, totals back to 0; the unnumbered stay.
    searchDay(deposits, QStringLiteral("20240720"));
    // Summing the three row counts lets one check cover every day-bound box.
    EXPECT_EQ(deposits->rgrPlan->rowCount() + deposits->rgrConfirm->rowCount() + deposits->rgrCard->rowCount(), 0);
    EXPECT_EQ(deposits->wnlConfirmTot->value() + deposits->wnlConfirmUse->value() + deposits->wnlCardUse->value(), 0);
    EXPECT_EQ(deposits->wnlRsvNoNot->value(), 12000);
    EXPECT_TRUE(prompter.shown.empty());

    // Each box's statement stays prepared on the connection for the next search.
    for (const payment::DayBox *box : {&deposits->Plan, &deposits->Confirm, &deposits->Card, &deposits->RsvNoNot}) {
        const db::ParsedSql &parsed = db::parseSql(box->sql);
        // The lookup key is numberedText on Postgres and text on the other engines.
        const QString &text = GetParam() == db::Engine::Postgres ? parsed.numberedText : parsed.text;
        bool prepared = false;
        // takeStatement hands out the kept statement and sets prepared. giveBackStatement returns
        // it, so the check leaves the connection as the screen expects to find it.
        QSqlQuery kept = db().takeStatement(text, prepared);
        EXPECT_TRUE(prepared) << box->sql.toStdString();
        db().giveBackStatement(text, std::move(kept));
    }
}

// A day that does not exist is refused with the field's message when the
// clerk leaves the field or presses 조회, and nothing is searched with it.
TEST_P(DailySheetsTest, ADayThatDoesNotExistIsRefusedOnLeavingAndOnSearch)
{
    deposit("20240715", "9900000001", "115", "N", 10000);
    deposits = new TfrmCBS010;
    ASSERT_TRUE(showActive(deposits));
    const QString message = QStringLiteral("조회일자을(를) 정확히 입력하십시오.");
    struct Case {
        const char *typed;
        int key;
    };
    // February 30, month 13 and February 29 of a non-leap year. The first is left with Tab and the
    // other two are searched with F3.
    for (const Case &c : {Case{"20260230", Qt::Key_Tab}, Case{"20261322", Qt::Key_F3}, Case{"20250229", Qt::Key_F3}}) {
        SCOPED_TRACE(c.typed);
        // Each round starts from a real search that shows one Plan row, so a refused search can be
        // seen to leave that row in place.
        searchDay(deposits, Day);
        ASSERT_EQ(deposits->rgrPlan->rowCount(), 1);
        prompter.clear();
        deposits->wmeSearchDate->setFocus();
        // Home puts the cursor at the first position, so typing begins at the start of the day.
        QTest::keyClick(deposits->wmeSearchDate, Qt::Key_Home);
        QTest::keyClicks(deposits->wmeSearchDate, QString::fromLatin1(c.typed));
        press(deposits, c.key);
        EXPECT_EQ(prompter.texts(), QStringList{message});
        EXPECT_EQ(QApplication::focusWidget(), deposits->wmeSearchDate) << "the keyboard stays in the field";
        EXPECT_EQ(deposits->rgrPlan->rowCount(), 1) << "no search with a day that does not exist";
    }
    // A real day leaves and searches without a word.
    prompter.clear();
    QTest::keyClick(deposits->wmeSearchDate, Qt::Key_Home);
    QTest::keyClicks(deposits->wmeSearchDate, QStringLiteral("20240716"));
    // Nothing was seeded for 20240716, so an emptied Plan box shows that the F3 search really ran.
    press(deposits, Qt::Key_Tab);
    press(deposits, Qt::Key_F3);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(deposits->rgrPlan->rowCount(), 0);
}

TEST_P(DailySheetsTest, RefundBoxesTakeRegisteredByDayAndRefundedByRefundDay)
{
    // Row 1 is registered today and not refunded. Row 2 was registered earlier but refunded today.
    // Row 3 is registered today but already refunded, and the single expected accept row shows it
    // is left out.
    refund("20240715", "N", "", 50000, 20000);
    refund("20240710", "Y", "20240715", 40000, 10000);
    refund("20240715", "Y", "20240716", 70000, 0); // registered that day but refunded the next
    refunds = new TfrmCBS020;
    ASSERT_TRUE(showActive(refunds));
    searchDay(refunds, Day);
    EXPECT_EQ(refunds->rgrAccept->rowCount(), 1);
    // Accept totals come from row 1 alone: 50000 registered, 20000 penalty, 30000 refund.
    EXPECT_EQ(refunds->wnlARsvAmt->value(), 50000);
    EXPECT_EQ(refunds->wnlAPenaltyAmt->value(), 20000);
    EXPECT_EQ(refunds->wnlARefundAmt->value(), 30000);
    EXPECT_EQ(sortedGridColumn(*refunds->rgrRefund, QStringLiteral("REFUND_DATE")), QStringList{Day});
    // Stored as 20240715, the day is displayed with dashes.
    EXPECT_EQ(refunds->rgrRefund->displayText(0, 0), QStringLiteral("2024-07-15"));
    // Refund totals come from row 2 alone: 40000 less the 10000 penalty is 30000.
    EXPECT_EQ(refunds->wnlRRsvAmt->value(), 40000);
    EXPECT_EQ(refunds->wnlRRefundAmt->value(), 30000);

    // Month 13 and day 32, set directly and searched with F3 without leaving the field.
    refunds->wmeSearchDate->setText(QStringLiteral("20241332"));
    press(refunds, Qt::Key_F3);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("조회일자을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(refunds->rgrAccept->rowCount(), 1);
}

// The tests above are TEST_P with a db::Engine parameter, and this macro sets up the instantiation
// they need in order to run.
NUVE_DB_TEST(DailySheetsTest);

} // namespace
