/*
 * Tests the SMS result screen, which counts and lists what the SMS agent has done with rows in
 * SC_TRAN. Rows arrive in two ways. queue() inserts pending rows through notices::InsertSmsTranRow
 * as a chosen employee, and traffic() lets SmsAgentPeer deliver or pick up some of them. sentAt()
 * writes finished rows directly with a chosen send time for the period test. Each test picks a
 * period option, clicks a list button, and reads the five count boxes and the grid columns. SetUp
 * opens a fresh screen for every test, and TearDown restores shared::EmpNo, which queue() changes.
 */
#include "messaging/CYS030.h"
#include "common/Globals.h"
#include "notices/SmsTran.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/peers/sms/SmsAgentPeer.h"
#include "tests/support/GridColumn.h"
#include "tests/support/MessagingFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace
{

class CYS030Test : public MessagingTest
{
protected:
    void SetUp() override
    {
        MessagingTest::SetUp();
        screen = std::make_unique<TfrmCYS030>();
        screen->show();
    }
    void TearDown() override
    {
        // The screen is destroyed before the base TearDown runs, so it never outlives the fixture
        // it was built on.
        screen.reset();
        // queue() leaves shared::EmpNo at whichever employee queued last, for example R1001.
        // Resetting it keeps the next test from inheriting that.
        shared::EmpNo = QStringLiteral("D0001");
        MessagingTest::TearDown();
    }
    // Inserts one pending row as the given employee; an empty day leaves the row unscheduled. The
    // receiver name ends in the phone's last two digits, so 010-1000-10 gives "수신자10".
    void queue(const QString &employee, const QString &phone, const QString &day = QString())
    {
        shared::EmpNo = employee;
        notices::TSmsTranRow row;
        row.phone = phone;
        row.scheduledDay = day;
        row.message = Message;
        row.receiverName = QStringLiteral("수신자") + phone.right(2);
        row.senderTag = QStringLiteral("CAS013");
        notices::InsertSmsTranRow(sms(), row);
    }
    // A row the agent wrote at a given time, for the period tests.
    void sentAt(const QString &when, const QString &employee = QStringLiteral("D0001"))
    {
        // Writes an already-processed row with fixed status codes and the same text in TR_SENDDATE
        // and TR_ETC2. Its TR_NUM comes from number, so the first call uses 1001, the next 1002,
        // and so on.
        db::Query q(sms(), QStringLiteral(
                               "INSERT INTO SC_TRAN (TR_NUM, TR_SENDDATE, TR_ID, TR_SENDSTAT, TR_RSLTSTAT, TR_PHONE, "
                               "TR_ETC2) VALUES (:N, :T, :E, '2', '6', '0101', :T)"));
        q.setParam(QStringLiteral("N"), ++number);
        q.setParam(QStringLiteral("T"), when);
        q.setParam(QStringLiteral("E"), employee);
        q.execSql();
    }
    // The five count boxes are read in a fixed order so that one list comparison checks them all.
    QStringList totals()
    {
        return {screen->ed_totalcnt->text(), screen->ed_delaycnt->text(), screen->ed_waitcnt->text(),
                screen->ed_revcnt->text(), screen->ed_sumsms->text()};
    }
    QStringList column(TfrmCYS030::Column col)
    {
        // Maps the column enum to its grid index through RealGrid1Cols, so the tests do not depend
        // on column order.
        return gridColumn(*screen->RealGrid1, screen->RealGrid1Cols.index(col));
    }
    // The agent plays its part: 12 delivered, 2 unknown numbers, then one
    // handed over and one still queued, for D0001; one delivered for R1001.
    void traffic()
    {
        // Queues fifteen rows, of which twelve go to 010-1000-10 through 010-1000-21. runOnce is
        // expected to handle all fifteen. One more row is then only picked up, and two stay
        // queued, the second scheduled two days ahead. D0001 ends with 17 rows and R1001 with 1,
        // for 18 in SC_TRAN.
        for (int i = 0; i < 12; ++i)
            queue(QStringLiteral("D0001"), QStringLiteral("010-1000-%1").arg(i + 10));
        queue(QStringLiteral("D0001"), QStringLiteral("010-2000-0000"));
        queue(QStringLiteral("D0001"), QStringLiteral("010-3000-0000"));
        queue(QStringLiteral("R1001"), QStringLiteral("010-4000-0001"));
        // The agent is opened on the messaging alias of the test database settings and is handed
        // the SMS server's clock, so it judges due rows by the same time as the screen.
        SmsAgentPeer agent(db::aliases::messaging(testDb().settings()));
        EXPECT_EQ(agent.runOnce(sms().serverNow()), 15);
        queue(QStringLiteral("D0001"), QStringLiteral("010-5000-0001"));
        EXPECT_EQ(agent.pickUp(sms().serverNow()), 1);
        queue(QStringLiteral("D0001"), QStringLiteral("010-6000-0001"));
        queue(QStringLiteral("D0001"), QStringLiteral("010-7000-0001"),
              QDate::currentDate().addDays(2).toString(QStringLiteral("yyyyMMdd")));
    }

    const QString Message =
        QStringLiteral("고객님의 예약이 확정되었습니다. 감사합니다. 문의는 예약실로 연락 바랍니다.");
    std::unique_ptr<TfrmCYS030> screen;
    int number = 1000;
};
NUVE_DB_TEST(CYS030Test);

TEST_P(CYS030Test, CountsCostAndResultsOfTheAgentsWork)
{
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("문자 전송 결과"));
    // The picker: the reservation office's staff in service with a listed duty.
    ASSERT_EQ(screen->cb_usrNo->count(), 2);
    EXPECT_EQ(screen->cb_usrNo->itemText(0), QStringLiteral("D0001"));
    EXPECT_EQ(screen->cb_usrNo->itemText(1), QStringLiteral("R1001"));
    EXPECT_TRUE(screen->ed_usrName->text().isEmpty());
    // The name box stays empty until the picker's selection handler runs.
    screen->cb_usrNoSelect();
    EXPECT_EQ(screen->ed_usrName->text(), QStringLiteral("데모사원"));

    traffic();
    screen->rbtn_today->click();
    screen->btn_rslt->click();
    // Sixteen of D0001's seventeen rows fall into today's list. The fourteen in the fourth box
    // match the twelve successes plus two unknown-number results counted below.
    EXPECT_EQ(totals(), (QStringList{"16", "1", "1", "14", "204"}));
    // The tick column is hidden in the result list; the waiting list shows it, as the withdrawal
    // test checks.
    EXPECT_FALSE(screen->RealGrid1Cols.column(TfrmCYS030::Column::ColTick).visible);
    ASSERT_EQ(screen->RealGrid1->rowCount(), 16);
    const QStringList results = column(TfrmCYS030::Column::ColResult);
    EXPECT_EQ(results.count(QStringLiteral("전송성공")), 12);
    EXPECT_EQ(results.count(QStringLiteral("비가입자/결번/서비스정지")), 2);
    // This list cuts the message to its opening characters, while the group list shows it whole.
    EXPECT_EQ(screen->RealGrid1Cols.text(0, TfrmCYS030::Column::ColMessage),
              QStringLiteral("고객님의 예약이 확정되었습니다. 감사"));
    // Row 0 is the first queued phone, 010-1000-10, shown with its dashes removed.
    EXPECT_EQ(screen->RealGrid1Cols.text(0, TfrmCYS030::Column::ColPhone), QStringLiteral("010100010"));

    // A key in the cost box puts in the thousands separator.
    screen->ed_sumsms->setText(QStringLiteral("12345"));
    // Any key press reformats the cost box, so a Right arrow is enough to add the separator.
    QTest::keyClick(screen->ed_sumsms, Qt::Key_Right);
    EXPECT_EQ(screen->ed_sumsms->text(), QStringLiteral("12,345"));

    // An employee number that is no employee counts nothing.
    screen->cb_usrNo->setEditText(QStringLiteral("NOBODY"));
    screen->btn_rslt->click();
    EXPECT_EQ(totals(), (QStringList{"0", "0", "0", "0", "0"}));
    EXPECT_EQ(screen->RealGrid1->rowCount(), 0);
}

TEST_P(CYS030Test, PeriodsRunFromTheirFirstDayToTheDayAfterThePickedOne)
{
    // The boundary rows sit one second on either side of midnight, so each expected list shows
    // which edges count. 2024-03-06 00:00:00 falls in every period and 00:00:01 in none. The
    // three-month list starts at 2023-12-06 00:00:00 and leaves out 12-05 23:59:59.
    for (const char *when :
         {"2023-12-05 23:59:59", "2023-12-06 00:00:00", "2024-02-04 12:00:00", "2024-03-04 23:59:59",
          "2024-03-05 00:00:00", "2024-03-05 23:59:59", "2024-03-06 00:00:00", "2024-03-06 00:00:01"})
        sentAt(QString::fromLatin1(when));
    // An R1001 row inside every period that no expected list contains, showing the lists hold only
    // the picked employee's rows.
    sentAt(QStringLiteral("2024-03-05 10:00:00"), QStringLiteral("R1001"));
    screen->dtp_from->setDate(QDate(2024, 3, 5));
    screen->dtp_to->setDate(QDate(2024, 3, 1)); // read by no period
    struct Case {
        QRadioButton *option;
        QStringList rows;
    };
    for (const Case &c : std::vector<Case>{
             {screen->rbtn_between, {"2024-03-05 00:00:00", "2024-03-05 23:59:59", "2024-03-06 00:00:00"}},
             {screen->rbtn_1month,
              {"2024-02-04 12:00:00", "2024-03-04 23:59:59", "2024-03-05 00:00:00", "2024-03-05 23:59:59",
               "2024-03-06 00:00:00"}},
             {screen->rbtn_3month,
              {"2023-12-06 00:00:00", "2024-02-04 12:00:00", "2024-03-04 23:59:59", "2024-03-05 00:00:00",
               "2024-03-05 23:59:59", "2024-03-06 00:00:00"}},
         }) {
        c.option->click();
        screen->btn_rslt->click();
        EXPECT_EQ(column(TfrmCYS030::Column::ColSent), c.rows) << c.option->text().toStdString();
        EXPECT_EQ(screen->ed_totalcnt->text(), QString::number(c.rows.size()));
    }
}

TEST_P(CYS030Test, WaitingRowsCanBeWithdrawnAndOtherListsDeleteNothing)
{
    traffic();
    // The waiting list holds only the row scheduled two days ahead. Its TR_NUM is used to read the
    // stored phone back without dashes.
    screen->Button2->click();
    EXPECT_TRUE(screen->RealGrid1Cols.column(TfrmCYS030::Column::ColTick).visible);
    ASSERT_EQ(screen->RealGrid1->rowCount(), 1);
    EXPECT_EQ(screen->RealGrid1Cols.text(0, TfrmCYS030::Column::ColSender), QStringLiteral("데모사원"));
    EXPECT_EQ(screen->RealGrid1Cols.text(0, TfrmCYS030::Column::ColResult), QString());
    const QString waiting = screen->RealGrid1Cols.text(0, TfrmCYS030::Column::ColTranNo);
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT TR_PHONE FROM SC_TRAN WHERE TR_NUM = ") + waiting),
              QStringLiteral("01070000001"));
    EXPECT_EQ(totals(), (QStringList{"1", "1", "0", "0", "0"}));

    screen->CheckBox1->click();
    prompter->answers = {true};
    screen->Button5->click();
    EXPECT_EQ(prompter->texts(),
              (QStringList{QStringLiteral("1 건을 삭제하시겠습니까?"), QStringLiteral("1 건 삭제되었습니다")}));
    EXPECT_EQ(screen->RealGrid1->rowCount(), 0);
    // Of the 18 rows traffic() put in SC_TRAN, only the withdrawn one is gone, which leaves 17.
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM SC_TRAN")), QStringLiteral("17"));

    // The 검색 list has no row numbers: ticking all deletes nothing, and says so.
    screen->rbtn_today->click();
    screen->btn_rslt->click();
    // Unchecking first makes the click below tick every row rather than clear them all.
    screen->CheckBox1->setChecked(false);
    screen->CheckBox1->click();
    prompter->clear();
    prompter->answers = {true};
    screen->Button5->click();
    // The question counts all 16 ticked rows, but without row numbers none match, so 0 are deleted
    // and SC_TRAN still holds 17.
    EXPECT_EQ(prompter->texts(),
              (QStringList{QStringLiteral("16 건을 삭제하시겠습니까?"), QStringLiteral("0 건 삭제되었습니다")}));
    EXPECT_EQ(smsScalar(QStringLiteral("SELECT COUNT(*) FROM SC_TRAN")), QStringLiteral("17"));
}

TEST_P(CYS030Test, GroupTotalsAndTheStaffComeFromSettings)
{
    traffic();
    screen->rbtn_today->click();
    screen->Button4->click(); // default group: D0001, R1001, R1002
    // The group list adds R1001's delivered row to D0001's counts, giving 17 rows and 15 results
    // where the single-employee list had 16 and 14.
    EXPECT_EQ(totals(), (QStringList{"17", "1", "1", "15", "221"}));
    EXPECT_TRUE(column(TfrmCYS030::Column::ColSender).contains(QStringLiteral("한예림")));
    EXPECT_EQ(screen->RealGrid1Cols.text(0, TfrmCYS030::Column::ColMessage), Message); // up to 100 characters here

    QTemporaryDir dir;
    const QString oldPath = shared::ExePath;
    // Pointing ExePath at an empty temporary directory makes ProgramIniPath name a fresh ini, so
    // only the two values written below are set.
    shared::ExePath = dir.path() + u'/';
    {
        // The inner scope destroys the QSettings, which writes the file, before the new screen
        // reads it.
        QSettings ini(ProgramIniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("CYS030/Department"), QStringLiteral("D200"));
        ini.setValue(QStringLiteral("CYS030/GroupEmployees"), QStringLiteral("R1001"));
    }
    TfrmCYS030 other;
    other.show();
    other.rbtn_today->click();
    other.Button4->click();
    // With the group narrowed to R1001, only R1001's one delivered row is counted.
    EXPECT_EQ(other.ed_totalcnt->text(), QStringLiteral("1"));
    ASSERT_EQ(other.cb_usrNo->count(), 1);
    EXPECT_EQ(other.cb_usrNo->itemText(0), QStringLiteral("G2001"));
    shared::ExePath = oldPath;
}

} // namespace
