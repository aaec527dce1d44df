/*
 * Tests the CBI020 refund screen and the stored procedure PR_CBI020_01 behind its save. The checks
 * cover the refund arithmetic, the deposit lookup, the request checks, the split of rights between
 * the request side and the refund desk, and the limits on negative refunds and on refunds above
 * what the booking received. Further tests cover concurrent requests, the thirty-day jump and the
 * refund SMS notice. The fixture seeds a payment code, a desk employee at project level "55" and
 * one cancelled booking; its helpers insert deposits and record 7 directly or call the procedure
 * as the grid save does. `open` sets the shared employee globals that `TearDown` clears, and tests
 * that reopen the screen delete it and null the pointer first.
 */
#include "payment/CBI020.h"
#include "common/Globals.h"
#include "notices/ConfirmedNotice.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ListFixture.h"
#include "tests/support/MessagingFixture.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/Workstations.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QPushButton>

#include "notices/MsgForm.h"

namespace
{

// After "123" is typed and the field is left, the screen shows this booking as "00000123".
const QString CBI020Rsv = QStringLiteral("9900000123");
const QString Desk = QStringLiteral("F5501"); // the refund desk (level "55")

// Dates are stored and compared as yyyyMMdd text, so helpers build them relative to today to stay
// inside the screen's thirty-day window.
QString cbi020DaysFromToday(int days)
{
    return QDate::currentDate().addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

class CBI020Test : public MessagingTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("messaging")}; }
    void SetUp() override
    {
        MessagingTest::SetUp();
        // Deposits with code 115 end their lookup entry with this row's name; deposits with other
        // codes show no name, as the ten-deposit test relies on.
        db().exec(QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM4) VALUES ('Z0016', '115', "
                                 "'무통장', 'Y')"));
        // This employee and the level-"55" row in the next statement are what give `open(Desk)`
        // the desk's rights.
        db().exec(QStringLiteral("INSERT INTO ZA010MS (EMP_NO, EMP_NAME, USE_YN) VALUES ('F5501', '환불담당', 'Y')"));
        db().exec(
            QStringLiteral("INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ('F5501', 'NUVE_C', '55')"));
        // Refunds are of cancelled bookings.
        addReservation(db(), {.rsvNo = CBI020Rsv,
                              .status = QStringLiteral("C"),
                              .roomType = QStringLiteral("G"),
                              .guest = QStringLiteral("김투숙")});
    }
    void TearDown() override
    {
        delete screen;
        shared::EmpNo.clear();
        shared::UserName.clear();
        shared::PendingRsvNo.clear();
        MessagingTest::TearDown();
    }

    // Every deposit is inserted as received ('Y'); keys count up from 1 within a test through
    // `m_depositKey`.
    void addDeposit(const QString &date, const QString &name, qint64 amount,
                    const QString &payCode = QStringLiteral("115"))
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, "
                                         "RSV_AMT, IPGUM_YN) VALUES (:K, :RSV, :PAY, :D, :N, :A, 'Y')"));
        q.setParam(QStringLiteral("K"), ++m_depositKey);
        q.setParam(QStringLiteral("PAY"), payCode);
        q.setParam(QStringLiteral("RSV"), CBI020Rsv);
        q.setParam(QStringLiteral("D"), date);
        q.setParam(QStringLiteral("N"), name);
        q.setParam(QStringLiteral("A"), amount);
        q.execSql();
    }
    // A requested record as the request side leaves it, on the deposit it names.
    void addRequest(const QString &appDate, const QString &acceptYn = QStringLiteral("Y"))
    {
        // Record 7 is 50,000 deposited, 20,000 penalty and 10,000 used, which gives a 20,000
        // refund; it is requested by R1001 but not confirmed.
        addDeposit(QStringLiteral("20240701"), QStringLiteral("김입금"), 50000);
        db::Query q(db(),
                    QStringLiteral("INSERT INTO CB020MS (KEY_SEQ, RSV_NO, IPGUM_INFO, APP_DATE, RSV_AMT, PENALTY_AMT, "
                                   "USE_AMT, ACCEPT_YN, ACCEPT_DATE, ACCEPT_EMP_NO, BANK_CODE, ACCT_NO, DEPOSITOR, "
                                   "REFUND_AMT, REFUND_YN) VALUES (7, :RSV, '24.07.01,김입금,50000,무통장', :D, 50000, "
                                   "20000, 10000, :YN, :D, 'R1001', '국민', '123456', '김예금', 20000, 'N')"));
        q.setParam(QStringLiteral("RSV"), CBI020Rsv);
        q.setParam(QStringLiteral("D"), appDate);
        q.setParam(QStringLiteral("YN"), acceptYn);
        q.execSql();
    }

    // Record 7 as raised with these amounts, on a deposit of that amount;
    // requested when acceptYn is "Y".
    void addRecord(qint64 deposit, qint64 penalty, qint64 used, qint64 refund, const QString &acceptYn)
    {
        addDeposit(QStringLiteral("20240701"), QStringLiteral("김입금"), deposit);
        db::Query q(db(), QStringLiteral("INSERT INTO CB020MS (KEY_SEQ, RSV_NO, IPGUM_INFO, APP_DATE, RSV_AMT, "
                                         "PENALTY_AMT, USE_AMT, ACCEPT_YN, ACCEPT_DATE, ACCEPT_EMP_NO, BANK_CODE, "
                                         "ACCT_NO, DEPOSITOR, REFUND_AMT, REFUND_YN) VALUES (7, :RSV, "
                                         "'24.07.01,김입금,200000,무통장', :D, :RSVAMT, :PEN, :USE, :YN, :ACCD, :ACCE, "
                                         "'국민', '123456', '김예금', :REF, 'N')"));
        // A record that is not requested gets null accept date and accept employee, as the screen
        // leaves them.
        const bool requested = acceptYn == QLatin1String("Y");
        q.setParam(QStringLiteral("RSV"), CBI020Rsv);
        q.setParam(QStringLiteral("D"), cbi020DaysFromToday(-1));
        q.setParam(QStringLiteral("RSVAMT"), deposit);
        q.setParam(QStringLiteral("PEN"), penalty);
        q.setParam(QStringLiteral("USE"), used);
        q.setParam(QStringLiteral("YN"), acceptYn);
        q.setParam(QStringLiteral("ACCD"), requested ? QVariant(cbi020DaysFromToday(-1)) : QVariant());
        q.setParam(QStringLiteral("ACCE"), requested ? QVariant(QStringLiteral("R1001")) : QVariant());
        q.setParam(QStringLiteral("REF"), refund);
        q.execSql();
    }
    // PR_CBI020_01 as the grid save calls it: record 7 changed ("1") or a new one ("2").
    void saveOnServer(const QString &empNo, const QString &status, const QString &refundYn,
                      const QStringList &depositPenaltyUsedRefund)
    {
        db::StoredProc proc(db(), QStringLiteral("PR_CBI020_01"));
        // Status "1" changes record 7; status "2" inserts, so no key is passed.
        proc.setParam(QStringLiteral("AKEY_SEQ"), status == QLatin1String("1") ? QStringLiteral("7") : QString());
        proc.setParam(QStringLiteral("ARSV_NO"), CBI020Rsv);
        proc.setParam(QStringLiteral("AAPP_DATE"), cbi020DaysFromToday(-1));
        const char *const amounts[] = {"ARSV_AMT", "APENALTY_AMT", "AUSE_AMT", "AREFUND_AMT"};
        for (int i = 0; i < 4; ++i)
            proc.setParam(QString::fromLatin1(amounts[i]), depositPenaltyUsedRefund.value(i));
        proc.setParam(QStringLiteral("AACCEPT_YN"), QStringLiteral("Y"));
        proc.setParam(QStringLiteral("AREFUND_YN"), refundYn);
        proc.setParam(QStringLiteral("AU_EMP_NO"), empNo);
        proc.setParam(QStringLiteral("AEDITSTATUS"), status);
        proc.execProc();
    }

    void open(const QString &empNo)
    {
        // The screen reads its rights from `shared::EmpNo`; any value other than `Desk` opens on
        // the request side.
        shared::EmpNo = empNo;
        shared::UserName = empNo == Desk ? QStringLiteral("환불담당") : QStringLiteral("한예림");
        screen = new TfrmCBI020;
        ASSERT_TRUE(showActive(screen));
    }
    void search() { press(screen, Qt::Key_F3); }
    // Focus in and out, as the user leaves the field.
    void type(QLineEdit *edit, const QString &text)
    {
        // Focusing in and then moving focus to the depositor field runs the field's leave
        // handling, which pads the number and loads the booking; `processEvents` delivers the
        // focus events before the caller checks anything.
        edit->setFocus();
        edit->setText(text);
        screen->wedDepositor->setFocus();
        QApplication::processEvents();
    }
    // A new record filled up to the point every request check passes.
    void fillRequest(qint64 deposit, qint64 penalty)
    {
        type(screen->wedRsvNo, QStringLiteral("123"));
        screen->wneRsvAmt->setText(QString::number(deposit));
        screen->wnePenaltyAmt->setText(QString::number(penalty));
        // `click` toggles the request box, so callers that fill twice untick it first.
        screen->ckbAcceptYn->click();
        screen->wedBankCode->setText(QStringLiteral("국민"));
        screen->wedAcctNo->setText(QStringLiteral("12345678"));
        screen->wedDepositor->setText(QStringLiteral("김예금"));
    }
    void save()
    {
        // Every save asks a question first; answering yes lets it go through.
        prompter->answers = {true};
        press(screen, Qt::Key_F2);
    }
    QString stored(const QString &column)
    {
        // There is no WHERE clause, so callers rely on CB020MS holding a single row.
        return testDb().scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM CB020MS"));
    }

    TfrmCBI020 *screen = nullptr;
    int m_depositKey = 0;
};

TEST_P(CBI020Test, RefundIsDepositLessPenaltyLessUsedWhicheverIsTyped)
{
    open(QStringLiteral("R1001"));
    search();
    // The refund is recomputed as each amount is set: 50,000, then 50,000 − 20,000 = 30,000, then
    // 30,000 − 10,000 = 20,000.
    screen->wneRsvAmt->setText(QStringLiteral("50000"));
    EXPECT_EQ(screen->wneRefundAmt->value(), 50000);
    screen->wnePenaltyAmt->setText(QStringLiteral("20000"));
    EXPECT_EQ(screen->wneRefundAmt->value(), 30000);
    screen->wneUseAmt->setText(QStringLiteral("10000"));
    EXPECT_EQ(screen->wneRefundAmt->value(), 20000);
}

TEST_P(CBI020Test, EnteringANumberReadsTheSummaryAndAtMostTenPaidDeposits)
{
    addDeposit(QStringLiteral("20240701"), QStringLiteral("홍길동님입금"), 1000);
    open(QStringLiteral("R1001"));
    search();
    type(screen->wedRsvNo, QStringLiteral("123"));
    // Leaving the field pads the typed number to eight digits.
    EXPECT_EQ(screen->wedRsvNo->text(), QStringLiteral("00000123"));
    EXPECT_EQ(screen->wlbRsvInfo->text(), QStringLiteral("07/10 2박 1실  G 취소"));
    // Six bytes of the payer's name: three syllables.
    EXPECT_EQ(screen->wedIpgumInfo->text(), QStringLiteral("24.07.01,홍길동,1000,무통장"));

    // Eleven more, short enough for the field: the list stops at ten.
    for (int i = 2; i <= 12; ++i)
        addDeposit(QStringLiteral("202407%1").arg(i, 2, 10, QLatin1Char('0')), QString(), 1000);
    // Code 999 has no name row, so these deposits end with an empty name field.
    db().exec(QStringLiteral("UPDATE CB010MS SET PAY_CODE = '999' WHERE KEY_SEQ > 1"));
    // Another number and then the first one again force a fresh lookup with the new deposits.
    type(screen->wedRsvNo, QStringLiteral("00000124"));
    type(screen->wedRsvNo, QStringLiteral("123"));
    const QStringList deposits = screen->wedIpgumInfo->text().split(QStringLiteral(", "));
    ASSERT_EQ(deposits.size(), 10) << screen->wedIpgumInfo->text().toStdString();
    // Keys 1 to 10 are the earliest ten dates, so the list keeps the first ten deposits and drops
    // the last two.
    EXPECT_EQ(deposits.last(), QStringLiteral("24.07.10,,1000")); // trailing comma trimmed
}

TEST_P(CBI020Test, RequestChecksRefuseInOrderAndAThousandIsEnough)
{
    addDeposit(QStringLiteral("20240701"), QStringLiteral("김입금"), 50000);
    open(QStringLiteral("R1001"));
    search();
    // With no stored records the grid still holds one row: the new record waiting to be filled.
    ASSERT_EQ(screen->rgrGrid->rowCount(), 1); // no records: a new one waits
    struct Case {
        const char *what;
        std::function<void()> spoil;
        QString message;
    };
    // Each case spoils one field of a fully valid panel; the messages follow the order in which F3
    // checks the fields.
    const std::vector<Case> cases{
        {"no reservation", [&] { type(screen->wedRsvNo, QStringLiteral("999")); },
         QStringLiteral("예약번호을(를) 정확히 입력하십시오.")},
        {"request without day", [&] { screen->wmeAcceptDate->clear(); },
         QStringLiteral("신청일자을(를) 정확히 입력하십시오.")},
        {"day without request", [&] { screen->ckbAcceptYn->setChecked(false); },
         QStringLiteral("환불신청을(를) 정확히 입력하십시오.")},
        {"999", [&] { screen->wneRsvAmt->setText(QStringLiteral("999")); },
         QStringLiteral("최소 1000원 이상은 입력하십시오.")},
        {"penalty above deposit", [&] { screen->wnePenaltyAmt->setText(QStringLiteral("60000")); },
         QStringLiteral("위약금액을(를) 정확히 입력하십시오.")},
        {"no bank", [&] { screen->wedBankCode->clear(); }, QStringLiteral("환불은행을(를) 정확히 입력하십시오.")},
        {"account with dash", [&] { screen->wedAcctNo->setText(QStringLiteral("123-456")); },
         QStringLiteral("환불계좌번호을(를) 정확히 입력하십시오.")},
        {"no depositor", [&] { screen->wedDepositor->clear(); }, QStringLiteral("예금주을(를) 정확히 입력하십시오.")},
    };
    for (const Case &c : cases) {
        // The request box is unticked so that the click in `fillRequest` ticks it again.
        screen->ckbAcceptYn->setChecked(false);
        fillRequest(50000, 20000);
        c.spoil();
        prompter->clear();
        press(screen, Qt::Key_F3);
        EXPECT_EQ(prompter->texts(QStringLiteral("error")), QStringList{c.message}) << c.what;
    }
    // F3 only checks the panel; none of the refused cases stored anything.
    EXPECT_TRUE(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CB020MS")) == QStringLiteral("0"));

    screen->ckbAcceptYn->setChecked(false);
    // A deposit of exactly 1,000 passes the minimum, and a 1,000 penalty leaves a refund of 0,
    // which is accepted and stored as 0.
    fillRequest(1000, 1000);
    prompter->clear();
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    save();
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    EXPECT_EQ(stored(QStringLiteral("RSV_NO")), CBI020Rsv);
    EXPECT_EQ(stored(QStringLiteral("REFUND_AMT")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("ACCEPT_YN")), QStringLiteral("Y"));
    EXPECT_EQ(stored(QStringLiteral("ACCEPT_EMP_NO")), QStringLiteral("R1001"));
    // The new record's application date is today, and the request is credited to the signed-in
    // employee.
    EXPECT_EQ(stored(QStringLiteral("APP_DATE")), cbi020DaysFromToday(0));
    EXPECT_EQ(stored(QStringLiteral("IPGUM_INFO")), QStringLiteral("24.07.01,김입금,50000,무통장"));
}

TEST_P(CBI020Test, ASavedRecordGetsItsKeyAndTheNextSaveChangesIt)
{
    addDeposit(QStringLiteral("20240701"), QStringLiteral("김입금"), 50000);
    open(QStringLiteral("R1001"));
    search();
    fillRequest(50000, 20000);
    press(screen, Qt::Key_F3);
    save();
    const QString key = stored(QStringLiteral("KEY_SEQ"));
    // After the save the grid row carries the key the database assigned, so the next save changes
    // that record instead of adding one.
    EXPECT_EQ(screen->rgrGrid->text(0, QStringLiteral("key_seq")), key);

    screen->wnePenaltyAmt->setText(QStringLiteral("30000"));
    press(screen, Qt::Key_F3);
    save();
    // Still one record, now with 50,000 − 30,000 − 0 = 20,000 as its refund.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CB020MS")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("PENALTY_AMT")), QStringLiteral("30000"));
    EXPECT_EQ(stored(QStringLiteral("REFUND_AMT")), QStringLiteral("20000"));

    // The record shows on two lines: its refund under its deposit.
    widgets::Grid *grid = screen->rgrGrid;
    // `columnUnder` gives the column drawn beneath another on a record's second line.
    ASSERT_EQ(grid->recordLines(), 2);
    const int refund = grid->columnIndex(QStringLiteral("refund_amt"));
    EXPECT_EQ(grid->columnUnder(grid->columnIndex(QStringLiteral("rsv_amt")), 1), refund);
    // Hit-testing the centre of the refund cell returns the same index, so the cell on the second
    // line can be clicked.
    const QRect below = grid->visualRect(grid->model()->index(0, refund));
    EXPECT_EQ(grid->indexAt(below.center()), grid->model()->index(0, refund));
    EXPECT_EQ(grid->displayText(0, refund), QStringLiteral("20,000"));
}

// F2 with typing in the panel that 확인(F3) has not taken: it goes through
// 확인's checks and into the save, or is refused and nothing is stored.
TEST_P(CBI020Test, SaveTakesThePanelsTypingThroughTheChecksOrStoresNothing)
{
    struct Case {
        const char *what;
        bool confirmed;
        std::function<void()> typing;
        QString error; // empty: saved
        QString penaltyAcctDepositor;
    };
    // Only the "penalty typed" case stores: 50,000 − 30,000 − 10,000 gives 10,000. The refused
    // cases leave the seeded values 20,000/123456/.../20,000 untouched.
    const std::vector<Case> cases{
        {"penalty typed", false, [&] { screen->wnePenaltyAmt->setText(QStringLiteral("30000")); }, QString(),
         QStringLiteral("30000/123456/김예금/10000")},
        {"account with dash", false,
         [&] {
             screen->wnePenaltyAmt->setText(QStringLiteral("30000"));
             screen->wedAcctNo->setText(QStringLiteral("110-234-567890"));
         },
         QStringLiteral("환불계좌번호을(를) 정확히 입력하십시오."), QStringLiteral("20000/123456/김예금/20000")},
        {"confirmed record", true, [&] { screen->wedDepositor->setText(QStringLiteral("이예금")); },
         QStringLiteral("환불확정된 자료는 변경할 수 없습니다. 입력한 내용은 저장하지 않았습니다."),
         QStringLiteral("20000/123456/김예금/20000")},
        {"nothing typed", false, [] {}, QStringLiteral("변경된 자료가 없습니다."),
         QStringLiteral("20000/123456/김예금/20000")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh record 7 and a fresh screen.
        db().exec(QStringLiteral("DELETE FROM CB020MS"));
        addRequest(cbi020DaysFromToday(-1));
        if (c.confirmed) db().exec(QStringLiteral("UPDATE CB020MS SET REFUND_YN = 'Y'"));
        open(QStringLiteral("R1001"));
        search();
        c.typing();
        prompter->clear();
        save();
        EXPECT_EQ(prompter->texts(QStringLiteral("error")), c.error.isEmpty() ? QStringList() : QStringList{c.error});
        // The saved status message appears exactly when no error was raised.
        EXPECT_EQ(screen->statusMessage() == QStringLiteral("자료를 저장했습니다."), c.error.isEmpty());
        EXPECT_EQ(stored(QStringLiteral("PENALTY_AMT || '/' || ACCT_NO || '/' || DEPOSITOR || '/' || REFUND_AMT")),
                  c.penaltyAcctDepositor);
        delete screen;
        screen = nullptr;
    }
}

TEST_P(CBI020Test, TheSidesFollowTheRefundRight)
{
    // Record 7 is left unrequested ("N").
    addRequest(cbi020DaysFromToday(-1), QStringLiteral("N"));
    open(QStringLiteral("R1001"));
    search();
    // The request side may edit amounts but not confirm or add remarks.
    EXPECT_TRUE(screen->wneRsvAmt->isEnabled());
    EXPECT_FALSE(screen->ckbRefundYn->isEnabled());
    EXPECT_FALSE(screen->memRemarks->isEnabled());
    delete screen;
    screen = nullptr;

    open(Desk);
    search();
    // The desk has the opposite rights: the request amounts are locked, while the refund amount
    // and the confirmation are open.
    EXPECT_FALSE(screen->wneRsvAmt->isEnabled());
    EXPECT_FALSE(screen->wnePenaltyAmt->isEnabled());
    EXPECT_TRUE(screen->wneRefundAmt->isEnabled());
    EXPECT_TRUE(screen->ckbRefundYn->isEnabled());
    // The record was never requested.
    screen->ckbRefundYn->click();
    prompter->clear();
    press(screen, Qt::Key_F3);
    EXPECT_EQ(prompter->texts(QStringLiteral("error")),
              QStringList{QStringLiteral("환불신청 후 환불확정을 하십시오.")});
}

TEST_P(CBI020Test, TheDeskConfirmsAndTheRequestSideCannotChangeItAfterwards)
{
    addRequest(cbi020DaysFromToday(-1));
    open(Desk);
    search();
    screen->ckbRefundYn->click();
    // Ticking the confirmation fills today's date as the refund date.
    EXPECT_EQ(screen->wmeRefundDate->unmaskedText(), cbi020DaysFromToday(0));
    prompter->clear();
    press(screen, Qt::Key_F3);
    save();
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    EXPECT_EQ(stored(QStringLiteral("REFUND_YN")), QStringLiteral("Y"));
    // The confirming employee is stored alongside the flag.
    EXPECT_EQ(stored(QStringLiteral("REFUND_EMP_NO")), Desk);
    delete screen;
    screen = nullptr;

    open(QStringLiteral("R1001"));
    search();
    EXPECT_TRUE(screen->ckbRefundYn->isChecked());
    // Once a record is confirmed, the request side can no longer run the 확인 check on it.
    EXPECT_FALSE(screen->bbtCheck->isEnabled());
}

const QString NegativeRefund = QStringLiteral("환불금이 0원보다 적습니다. 금액을 확인하십시오.");

// 50,000 deposited, 30,000 penalty, 30,000 used: a refund of -10,000 is
// refused by the request side, by the desk and by the server, and nothing
// is stored or confirmed.
TEST_P(CBI020Test, ARefundBelowZeroIsRefusedEverywhereAndNothingIsStored)
{
    // 50,000 − 30,000 − 30,000 gives −10,000.
    addDeposit(QStringLiteral("20240701"), QStringLiteral("김입금"), 50000);
    open(QStringLiteral("R1001"));
    search();
    fillRequest(50000, 30000);
    screen->wneUseAmt->setText(QStringLiteral("30000"));
    prompter->clear();
    press(screen, Qt::Key_F3);
    EXPECT_EQ(prompter->texts(QStringLiteral("error")), QStringList{NegativeRefund});
    // After the refusal, focus goes to the used amount, the field that pushed the refund below
    // zero.
    EXPECT_EQ(screen->focusWidget(), screen->wneUseAmt);
    prompter->clear();
    save();
    EXPECT_EQ(prompter->texts(QStringLiteral("error")), QStringList{NegativeRefund});
    // The save refuses before it asks anything, so no question is shown.
    EXPECT_TRUE(prompter->texts(QStringLiteral("question")).isEmpty());
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CB020MS")), QStringLiteral("0"));
    delete screen;
    screen = nullptr;

    const QString staff = QStringLiteral("R1001");
    // The deposit is passed with a thousands separator and the refund as 0; the server works the
    // refund out from the amounts and still refuses.
    const QStringList negative = {QStringLiteral("50,000"), QStringLiteral("30000"), QStringLiteral("30000"),
                                  QStringLiteral("0")};
    for (const QString &status : {QStringLiteral("2"), QStringLiteral("1")}) {
        SCOPED_TRACE(status.toStdString());
        try {
            saveOnServer(staff, status, QStringLiteral("N"), negative);
            ADD_FAILURE() << "stored";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.text().contains(NegativeRefund)) << e.text().toStdString();
        }
        // Once the new-record call has failed, record 7 is inserted so that the change call has a
        // record to refuse.
        if (status == QLatin1String("2")) addRecord(50000, 30000, 0, 20000, QStringLiteral("Y"));
    }
    // The refused change left record 7 as inserted.
    EXPECT_EQ(stored(QStringLiteral("USE_AMT || '/' || REFUND_AMT")), QStringLiteral("0/20000"));

    // A record stored before this check: the desk confirms no refund below zero.
    db().exec(QStringLiteral("UPDATE CB020MS SET USE_AMT = 30000, REFUND_AMT = -10000"));
    open(Desk);
    search();
    screen->ckbRefundYn->click();
    prompter->clear();
    press(screen, Qt::Key_F3);
    EXPECT_EQ(prompter->texts(QStringLiteral("error")), QStringList{NegativeRefund});
    // The save is refused again by the screen.
    save();
    // The server also refuses the desk's confirmation when it is given the stored −10,000.
    EXPECT_THROW(saveOnServer(Desk, QStringLiteral("1"), QStringLiteral("Y"),
                              {QStringLiteral("50000"), QStringLiteral("30000"), QStringLiteral("30000"),
                               QStringLiteral("-10,000")}),
                 db::DbError);
    EXPECT_EQ(stored(QStringLiteral("REFUND_YN || '/' || REFUND_AMT")), QStringLiteral("N/-10000"));
}

// A record raised with its refund never worked out (200,000 less 20,000 shown
// as 0): ticking 환불신청 without retyping an amount stores 180,000, and so
// does the server, whatever refund the request hands it.
TEST_P(CBI020Test, ARequestStoresTheRefundItsAmountsGive)
{
    // Record 7 is 200,000 deposited and 20,000 penalty, with its refund left at 0 and not
    // requested.
    addRecord(200000, 20000, 0, 0, QStringLiteral("N"));
    open(QStringLiteral("R1001"));
    search();
    ASSERT_EQ(screen->wneRsvAmt->value(), 200000);
    screen->ckbAcceptYn->click();
    prompter->clear();
    save();
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    // The save stores 200,000 − 20,000 = 180,000, not the stored 0.
    EXPECT_EQ(stored(QStringLiteral("ACCEPT_YN || '/' || REFUND_AMT")), QStringLiteral("Y/180000"));
    EXPECT_EQ(screen->wneRefundAmt->value(), 180000);

    // The server ignores the refund it is handed and stores 200,000 − 20,000 − 50,000 = 130,000.
    saveOnServer(QStringLiteral("R1001"), QStringLiteral("1"), QStringLiteral("N"),
                 {QStringLiteral("200000"), QStringLiteral("20000"), QStringLiteral("50000"), QStringLiteral("0")});
    EXPECT_EQ(stored(QStringLiteral("REFUND_AMT")), QStringLiteral("130000"));
    // The desk confirms the amount it gives.
    saveOnServer(
        Desk, QStringLiteral("1"), QStringLiteral("Y"),
        {QStringLiteral("200000"), QStringLiteral("20000"), QStringLiteral("50000"), QStringLiteral("125,000")});
    // The desk's own amount, 125,000, is within the 130,000 and is stored as given.
    EXPECT_EQ(stored(QStringLiteral("REFUND_YN || '/' || REFUND_AMT")), QStringLiteral("Y/125000"));
}

// A refund gives back what its booking received: the received deposits,
// less the received penalty rows (whatever 위약금 is typed) and what the
// booking's other records give back; and only a cancelled or no-show
// booking is refunded. A refusal names the amounts and stores nothing.
TEST_P(CBI020Test, ARefundNeverGivesBackMoreThanItsBookingReceived)
{
    struct Case {
        const char *what;
        const char *status;
        qint64 received, penaltyRow, earlier; // earlier: another record's refund
        qint64 deposit, penalty;              // as the clerk types them
        QStringList named;                    // empty: stored
    };
    // Worked cases: 150,000 received less an earlier 60,000 refund leaves 90,000, so 150,000 is
    // refused. A 15,000 received penalty row leaves 135,000, so a penalty typed as 0 (refund
    // 150,000) is refused and 15,000 is accepted. A no-show with 100,000 received and 60,000
    // refunded accepts 40,000.
    const std::vector<Case> cases{
        {"over received", "C", 150000, 0, 0, 1500000, 0, {"1,500,000원", "150,000원"}},
        {"no deposit", "C", 0, 0, 0, 300000, 0, {"300,000원", "(0원)"}},
        {"a second refund", "C", 150000, 0, 60000, 150000, 0, {"(150,000원)", "(90,000원)", "60,000원"}},
        {"the deposit already refunded", "C", 160000, 0, 160000, 160000, 0, {"(160,000원)", "(0원)"}},
        {"a live booking", "R", 100000, 0, 0, 100000, 0, {"취소되지 않은 예약", "100,000원"}},
        {"penalty row ignored", "C", 150000, 15000, 0, 150000, 0, {"(150,000원)", "(135,000원)", "15,000원"}},
        {"penalty row counted", "C", 150000, 15000, 0, 150000, 15000, {}},
        {"a no-show's rest", "N", 100000, 0, 60000, 40000, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("DELETE FROM CB010MS"));
        db().exec(QStringLiteral("DELETE FROM CB020MS"));
        // The status change applies to every row of CA010MS, which holds the one seeded booking.
        db().exec(QStringLiteral("UPDATE CA010MS SET STATUS_CODE = '%1'").arg(QLatin1String(c.status)));
        if (c.received) addDeposit(QStringLiteral("20240701"), QStringLiteral("김입금"), c.received);
        if (c.penaltyRow)
            addDeposit(QStringLiteral("20240702"), QStringLiteral("김입금"), c.penaltyRow, QStringLiteral("213"));
        if (c.earlier) {
            // Raised before the screen's thirty days: not in the list.
            db::Query q(db(), QStringLiteral("INSERT INTO CB020MS (KEY_SEQ, RSV_NO, APP_DATE, RSV_AMT, PENALTY_AMT, "
                                             "USE_AMT, ACCEPT_YN, REFUND_AMT, REFUND_YN) VALUES (7, :RSV, :D, :A, 0, "
                                             "0, 'Y', :A, 'Y')"));
            q.setParam(QStringLiteral("RSV"), CBI020Rsv);
            // Forty days back is outside the screen's thirty-day list but still counts toward what
            // the booking has given back.
            q.setParam(QStringLiteral("D"), cbi020DaysFromToday(-40));
            q.setParam(QStringLiteral("A"), c.earlier);
            q.execSql();
        }
        const QString before = stored(QStringLiteral("COUNT(*)"));
        open(QStringLiteral("R1001"));
        search();
        fillRequest(c.deposit, c.penalty);
        // Nothing received: the deposits are typed by hand.
        if (!c.received) screen->wedIpgumInfo->setText(QStringLiteral("24.07.01,김입금,300000,무통장"));
        prompter->clear();
        save();
        const QStringList errors = prompter->texts(QStringLiteral("error"));
        if (c.named.isEmpty()) {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
            // Only the new record is checked; its refund is the typed deposit less the typed
            // penalty.
            EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT REFUND_AMT FROM CB020MS WHERE KEY_SEQ <> 7")),
                      QString::number(c.deposit - c.penalty));
        } else {
            ASSERT_EQ(errors.size(), 1);
            for (const QString &amount : c.named)
                EXPECT_TRUE(errors[0].contains(amount)) << amount.toStdString() << " in " << errors[0].toStdString();
            // A refusal leaves the record count as it was before the save.
            EXPECT_EQ(stored(QStringLiteral("COUNT(*)")), before);
        }
        delete screen;
        screen = nullptr;
    }

    // The desk gives an amount of its own, within what the booking has left.
    db().exec(QStringLiteral("DELETE FROM CB010MS"));
    db().exec(QStringLiteral("DELETE FROM CB020MS"));
    db().exec(QStringLiteral("UPDATE CA010MS SET STATUS_CODE = 'C'"));
    // With the 15,000 penalty row added next, 150,000 − 15,000 leaves 135,000 refundable, which
    // matches the record's refund.
    addRecord(150000, 15000, 0, 135000, QStringLiteral("Y"));
    addDeposit(QStringLiteral("20240702"), QStringLiteral("김입금"), 15000, QStringLiteral("213"));
    open(Desk);
    search();
    screen->ckbRefundYn->click();
    screen->wneRefundAmt->setValue(1500000);
    prompter->clear();
    save();
    const QStringList errors = prompter->texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("환불금(1,500,000원)이 환불 가능 금액(135,000원)보다 많습니다.")))
        << errors[0].toStdString();
    // After the refusal, the stored record is still unconfirmed at 135,000.
    EXPECT_EQ(stored(QStringLiteral("REFUND_YN || '/' || REFUND_AMT")), QStringLiteral("N/135000"));
    screen->wneRefundAmt->setValue(130000);
    prompter->clear();
    save();
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    EXPECT_EQ(stored(QStringLiteral("REFUND_YN || '/' || REFUND_AMT")), QStringLiteral("Y/130000"));
}

// Desks requesting refunds of one booking at once give back what it received once.
TEST_P(CBI020Test, SixDesksRequestingAtOnceRefundTheDepositOnce)
{
    // The test needs concurrent writers, so it runs only on Postgres.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    addDeposit(QStringLiteral("20240701"), QStringLiteral("김입금"), 150000);
    // Three rounds repeat the race to catch an outcome that depends on timing.
    for (int round = 0; round < 3; ++round) {
        db().exec(QStringLiteral("DELETE FROM CB020MS"));
        // Six connections each insert a new 100,000 refund in their own transaction against the
        // 150,000 received. Any two together would give back 200,000, so exactly one may commit;
        // `refused` holds the failures of the other five.
        const QStringList refused = runWorkstations(testDb().settings(), 6, [](db::Database &conn, int) {
            db::TransactionGuard tx(conn);
            db::StoredProc proc(conn, QStringLiteral("PR_CBI020_01"));
            proc.setParam(QStringLiteral("ARSV_NO"), CBI020Rsv);
            proc.setParam(QStringLiteral("AAPP_DATE"), cbi020DaysFromToday(0));
            proc.setParam(QStringLiteral("ARSV_AMT"), QStringLiteral("100000"));
            proc.setParam(QStringLiteral("AACCEPT_YN"), QStringLiteral("Y"));
            proc.setParam(QStringLiteral("AU_EMP_NO"), QStringLiteral("R1001"));
            proc.setParam(QStringLiteral("AEDITSTATUS"), QStringLiteral("2"));
            proc.execProc();
            tx.commit();
        });
        EXPECT_EQ(refused.size(), 5) << refused.join(u'\n').toStdString();
        EXPECT_EQ(stored(QStringLiteral("COUNT(*) || '/' || SUM(REFUND_AMT)")), QStringLiteral("1/100000"));
    }
}

// The server, not the client, guards the confirmation.
TEST_P(CBI020Test, OnlyTheRefundDeskCanConfirmOnTheServer)
{
    addRequest(cbi020DaysFromToday(-1));
    // This call also passes the refund employee and returns the key the procedure reports through
    // `AKEY_SEQ`.
    const auto call = [&](const QString &empNo, const QString &status, const QString &refundYn) {
        db::StoredProc proc(db(), QStringLiteral("PR_CBI020_01"));
        proc.setParam(QStringLiteral("AKEY_SEQ"), status == QLatin1String("1") ? QStringLiteral("7") : QString());
        proc.setParam(QStringLiteral("ARSV_NO"), CBI020Rsv);
        proc.setParam(QStringLiteral("AAPP_DATE"), cbi020DaysFromToday(-1));
        proc.setParam(QStringLiteral("ARSV_AMT"), QStringLiteral("50,000"));
        proc.setParam(QStringLiteral("AACCEPT_YN"), QStringLiteral("Y"));
        proc.setParam(QStringLiteral("AREFUND_YN"), refundYn);
        proc.setParam(QStringLiteral("AREFUND_EMP_NO"), empNo);
        proc.setParam(QStringLiteral("AU_EMP_NO"), empNo);
        proc.setParam(QStringLiteral("AEDITSTATUS"), status);
        proc.execProc();
        return proc.asString(QStringLiteral("AKEY_SEQ"));
    };
    const QString staff = QStringLiteral("R1001");
    // The request side cannot confirm, either on a change or on a new record.
    EXPECT_THROW(call(staff, QStringLiteral("1"), QStringLiteral("Y")), db::DbError);
    EXPECT_THROW(call(staff, QStringLiteral("2"), QStringLiteral("Y")), db::DbError);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CB020MS WHERE REFUND_YN = 'Y'")),
              QStringLiteral("0"));

    // The desk's confirmation of record 7 returns its key.
    EXPECT_EQ(call(Desk, QStringLiteral("1"), QStringLiteral("Y")), QStringLiteral("7"));
    EXPECT_EQ(stored(QStringLiteral("REFUND_YN")), QStringLiteral("Y"));
    // Once confirmed, the request side can no longer change or undo it.
    EXPECT_THROW(call(staff, QStringLiteral("1"), QStringLiteral("N")), db::DbError);
    EXPECT_EQ(stored(QStringLiteral("REFUND_YN")), QStringLiteral("Y"));
    // The refused undo left the desk as the confirming employee.
    EXPECT_EQ(stored(QStringLiteral("REFUND_EMP_NO")), Desk);
}

TEST_P(CBI020Test, TheJumpFindsOnlyARecordOfTheLastThirtyDays)
{
    // A record 31 days old is outside the window.
    addRequest(cbi020DaysFromToday(-31));
    shared::PendingRsvNo = QStringLiteral("00000123");
    open(QStringLiteral("R1001"));
    // A pending booking number fills the search field and runs the search when the screen opens.
    EXPECT_EQ(screen->wedRsvNoS->text(), QStringLiteral("00000123"));
    EXPECT_TRUE(screen->rgrGrid->text(0, QStringLiteral("key_seq")).isEmpty()); // only the new record
    // Opening the screen consumes the pending number, so it is cleared afterwards.
    EXPECT_TRUE(shared::PendingRsvNo.isEmpty());

    // At exactly 30 days old the record is found, so the window includes its boundary.
    db().exec(QStringLiteral("UPDATE CB020MS SET APP_DATE = '") + cbi020DaysFromToday(-30) + QStringLiteral("'"));
    delete screen;
    screen = nullptr;
    shared::PendingRsvNo = QStringLiteral("00000123");
    open(QStringLiteral("R1001"));
    EXPECT_EQ(screen->rgrGrid->text(0, QStringLiteral("key_seq")), QStringLiteral("7"));
    EXPECT_EQ(screen->wedDepositor->text(), QStringLiteral("김예금"));
}

// ---- the refund notice

TEST_P(CBI020Test, TheNoticeIsConfirmedInTheDialogAndQueuedAsCBI020)
{
    addRequest(cbi020DaysFromToday(-1));
    // The notice is tested on a confirmed record.
    db().exec(QStringLiteral("UPDATE CB020MS SET REFUND_YN = 'Y'"));
    open(Desk);
    search();
    screen->ed_depositorPhone->setText(QStringLiteral("010-2222.3333"));
    QString shownText;
    // The message dialog is intercepted: the test records its text, presses its first button and
    // returns the dialog's result.
    prompter->onModal = [&](QDialog &dialog) {
        auto &form = static_cast<Tfm_MsgForm &>(dialog);
        form.show();
        shownText = form.mm_msg->toPlainText();
        form.bbt1->click();
        return form.result();
    };
    screen->Button1->click(); // "SMS 전송" not ticked: nothing happens
    EXPECT_TRUE(shownText.isEmpty());

    screen->ck_sendsms->setChecked(true);
    screen->ck_rsvdate->click();
    // A reservation date schedules the send for that day at 14:00, as the `TR_SENDDATE` check
    // shows.
    screen->dtp_rsvdate->setDate(QDate(2025, 3, 5));
    screen->Button1->click();
    const QString expected = QStringLiteral("김예금님 국민계좌로 20000원 환불완료 되었습니다 [Korvel리조트]");
    EXPECT_EQ(shownText, expected);
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT TR_ETC1 FROM SC_TRAN")), QStringLiteral("CBI020"));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT TR_ETC2 FROM SC_TRAN")), QStringLiteral("김예금"));
    // Dashes and dots are stripped from the phone number before it is queued.
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT TR_PHONE FROM SC_TRAN")), QStringLiteral("01022223333"));
    // The queued message is the text shown in the dialog with CR LF appended.
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT TR_MSG FROM SC_TRAN")), expected + QStringLiteral("\r\n"));
    EXPECT_TRUE(
        smsScalar(QStringLiteral("SELECT TR_SENDDATE FROM SC_TRAN")).startsWith(QStringLiteral("2025-03-05 14:00")));
    EXPECT_EQ(shared::SmsFacilityName, QStringLiteral("가족호텔"));

    // Without a phone number the send is refused with an info prompt, and nothing more is queued.
    screen->ed_depositorPhone->clear();
    prompter->clear();
    screen->Button1->click();
    EXPECT_EQ(prompter->texts(QStringLiteral("info")), QStringList{QStringLiteral("전화번호와 성명을 확인해주세요")});
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM SC_TRAN")), QStringLiteral("1"));
}

TEST(RefundNoticeTest, TextNamesTheHolderBankAndAmount)
{
    notices::RefundNotice refund;
    refund.holder = QStringLiteral("홍 길동 님 고객");
    refund.bank = QStringLiteral("신한");
    refund.amount = 1000;
    EXPECT_EQ(notices::RefundNoticeText(refund),
              QStringLiteral("홍길동님고님 신한계좌로 1000원 환불완료 되었습니다 [Korvel리조트]"));
}

NUVE_DB_TEST(CBI020Test);

} // namespace
