#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Workstations.h"
#include "tests/weekend/WeekendFixture.h"
#include "weekend/CCH005.h"
#include "weekend/CCH007.h"
#include "weekend/CCI032.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace
{

// Applications 1 (score 30) and 2 (score 50) of round 1, each wishing the
// 07:00 IN slot of 2030-07-05, a holiday; the tee sheet of that day has that
// slot free and a taken one at 07:07.
class AllocationTest : public WeekendTest
{
protected:
    void SetUp() override
    {
        WeekendTest::SetUp();
        shared::LastGolfLotRound = u"1"_s;
        exec({"INSERT INTO ZX020MS (USE_DATE, HOLIDAY_YN, YOIL_CODE) VALUES ('20300705', 'Y', '6')"});
        addApplication(u"20300601"_s, 1, u"1000000101"_s, u"RW"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
        addApplication(u"20300601"_s, 2, u"2000000100"_s, u"RU"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
        exec({"UPDATE CC030MS SET LOT_SCORE = 30 WHERE WAIT_SEQ = 1",
              "UPDATE CC030MS SET LOT_SCORE = 50 WHERE WAIT_SEQ = 2",
              "INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES "
              "('20300705', 'IC', '1', '0700', 'RP'), ('20300705', 'IC', '1', '0707', 'RR'), "
              "('20300705', 'OC', '1', '0700', 'RP')"});
    }
    void TearDown() override
    {
        delete screen;
        shared::LastGolfLotRound.clear();
        WeekendTest::TearDown();
    }
    void show()
    {
        screen = new TfrmCCI032;
        screen->resize(1200, 700);
        ASSERT_TRUE(showActive(screen));
    }
    // The screen shown and searched, and `value` put into `field` of
    // application 1's golf wish record.
    void setFirstWish(const QString &field, const QString &value)
    {
        show();
        screen->bbtSearch->click();
        screen->cdsGrid->moveTo(1); // application 1
        ASSERT_EQ(screen->cdsGolf->recordCount(), 1);
        screen->cdsGolf->edit();
        screen->cdsGolf->fieldByName(field).setValue(value);
        screen->cdsGolf->post();
    }
    // Confirms golf wish 1 of application seq on a connection of its own.
    static void confirm(db::Database &conn, int seq)
    {
        db::StoredProc p(conn, u"PR_CCI032_03"_s);
        for (const auto &[name, value] : {std::pair{"AWAIT_DATE", "20300601"},
                                          {"AKEY_SEQ", "1"},
                                          {"ARSV_YN", "Y"},
                                          {"ACOME_DATE", "20300705"},
                                          {"ACOME_TIME", "0700"},
                                          {"ACOURSE_CODE", "IC"},
                                          {"AU_EMP_NO", "R1001"},
                                          {"AEDITSTATUS", "1"}})
            p.setParam(QString::fromLatin1(name), QString::fromLatin1(value));
        p.setParam(u"AWAIT_SEQ"_s, QString::number(seq));
        runAlone(conn, p);
    }
    // A procedure call in a transaction of its own on `conn`, rolled back when it fails.
    static void runAlone(db::Database &conn, db::StoredProc &p)
    {
        conn.startTransaction();
        try {
            p.execProc();
            conn.commit();
        } catch (...) {
            conn.rollback();
            throw;
        }
    }

    TfrmCCI032 *screen = nullptr;
};

TEST_P(AllocationTest, ListsByScoreAndSavesEveryEditedApplication)
{
    show();
    screen->bbtSearch->click();
    EXPECT_EQ(column(screen->rgrGrid, u"WAIT_SEQ"_s), (QStringList{u"2"_s, u"1"_s}));
    // Edit both rows, declining the save each post offers.
    prompter.answers = {false, false};
    for (int row : {0, 1}) {
        screen->cdsGrid->moveTo(row);
        screen->cdsGrid->edit();
        screen->cdsGrid->fieldByName(u"REMARKS"_s).setValue(u"메모%1"_s.arg(row));
        screen->cdsGrid->post();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(prompter.texts(u"info"_s), (QStringList{u"변경된 자료가 있습니다."_s, u"변경된 자료가 있습니다."_s}));
    prompter.clear();
    prompter.answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS WHERE REMARKS LIKE '메모%'"), u"2"_s) << "not only the current row";
}

// One 저장(F2) asks once, whether the clerk saves or declines, also when the
// application's row is still being edited: the save's own post of that row
// starts no second save.
TEST_P(AllocationTest, OneSaveAsksItsQuestionOnce)
{
    show();
    screen->bbtSearch->click();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        screen->cdsGrid->edit();
        screen->cdsGrid->fieldByName(u"REMARKS"_s).setValue(u"메모"_s);
        prompter.clear();
        prompter.answers = {yes, yes};
        press(screen, Qt::Key_F2);
        QCoreApplication::processEvents();
        EXPECT_EQ(prompter.texts(u"question"_s), QStringList{u"저장 하시겠습니까?"_s});
        EXPECT_EQ(prompter.texts(u"info"_s), QStringList{});
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC030MS WHERE REMARKS = '메모'"), yes ? u"1"_s : u"0"_s);
    }
    EXPECT_EQ(screen->statusMessage(), u"자료를 저장했습니다."_s);
}

// The wishes' dates read as the other lists show dates; the cells keep yyyymmdd.
TEST_P(AllocationTest, TheWishesShowTheirDatesAsTheListsDo)
{
    exec({"INSERT INTO CC031DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, ROOM_CNT) "
          "VALUES ('20300601', 1, 1, '1001', 'DX', '20300704', 1, 1)"});
    show();
    screen->bbtSearch->click();
    screen->cdsGrid->locate({u"WAIT_SEQ"_s}, {1});
    EXPECT_EQ(shownColumn(*screen->rgrGolf, u"COME_DATE"_s), QStringList{u"2030-07-05"_s});
    EXPECT_EQ(shownColumn(*screen->rgrHotel, u"CHECKIN_DATE"_s), QStringList{u"2030-07-04"_s});
    EXPECT_EQ(column(screen->rgrGolf, u"COME_DATE"_s), QStringList{u"20300705"_s});
}

TEST_P(AllocationTest, ConfirmingAGolfWishBooksItsSlot)
{
    ASSERT_NO_FATAL_FAILURE(setFirstWish(u"RSV_YN"_s, u"Y"_s));
    prompter.answers = {true};
    screen->bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    const QString rsvNo = scalar("SELECT RSV_NO FROM CC032DT WHERE WAIT_SEQ = 1");
    ASSERT_FALSE(rsvNo.isEmpty());
    EXPECT_EQ(
        testDb().scalar(u"SELECT MEMBER_NO || COME_TIME || COURSE_CODE FROM CA020MS WHERE RSV_NO = '%1'"_s.arg(rsvNo)),
        u"10000001010700IC"_s);
    EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CX032MS WHERE TEE_TIME = '0700' AND COURSE_CODE = 'IC'"), u"RR"_s);
    EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CC030MS WHERE WAIT_SEQ = 1"), u"RF"_s);
    EXPECT_EQ(column(screen->rgrGolf, u"RSV_NO"_s), QStringList{rsvNo.mid(2)}) << "shown as booked";
    EXPECT_FALSE(screen->rgrGolf->isEditable());

    // The confirmed application stays listed beside the changed one, each under its status's name.
    screen->bbtSearch->click();
    EXPECT_EQ(column(screen->rgrGrid, u"WAIT_SEQ"_s), (QStringList{u"2"_s, u"1"_s}));
    EXPECT_EQ(column(screen->rgrGrid, u"STATUS_NAME"_s), (QStringList{u"변경"_s, u"확정"_s}));

    // The other application wanting the same slot is refused and nothing of its save stays.
    screen->cdsGrid->locate({u"WAIT_SEQ"_s}, {2});
    screen->cdsGolf->edit();
    screen->cdsGolf->fieldByName(u"RSV_YN"_s).setValue(u"Y"_s);
    screen->cdsGolf->fieldByName(u"REMARKS"_s).setValue(u"남은자리"_s);
    screen->cdsGolf->post();
    prompter.clear();
    prompter.answers = {true};
    screen->bbtSave->click();
    ASSERT_FALSE(prompter.texts(u"error"_s).isEmpty());
    EXPECT_TRUE(prompter.texts(u"error"_s).first().contains(u"이미 예약된 시간입니다"_s))
        << prompter.texts(u"error"_s).join(u'|').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CA020MS"), u"1"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC032DT WHERE WAIT_SEQ = 2 AND RSV_NO IS NULL AND REMARKS IS NULL"), u"1"_s);
}

// A wish's date and time hold a real day and time: anything else typed into
// the cell is refused by the column's title, and no application or wish is
// stored, the good edits beside it neither.
TEST_P(AllocationTest, AnImpossibleDateOrTimeInAWishIsRefusedByTheColumnsTitle)
{
    show();
    const std::pair<const char *, const char *> cases[] = {
        {"COME_DATE", "20260230"}, {"COME_DATE", "2026-02-30"}, {"COME_TIME", "%_\\;"}, {"COME_TIME", "0760"}};
    const QString before = scalar("SELECT COUNT(*) || MAX(COME_DATE || COME_TIME) || COALESCE(MAX(REMARKS), '') FROM "
                                  "CC032DT WHERE WAIT_SEQ = 1");
    for (const auto &[field, text] : cases) {
        SCOPED_TRACE(text);
        screen->bbtSearch->click();
        screen->cdsGrid->locate({u"WAIT_SEQ"_s}, {1});
        ASSERT_EQ(screen->cdsGolf->recordCount(), 1);
        widgets::Grid *golf = screen->rgrGolf;
        const auto typeCell = [golf](const QString &name, const QString &value) {
            const int c = golf->columnIndex(name);
            golf->setCurrentCell(0, c);
            golf->model()->setData(golf->model()->index(0, c), value, Qt::EditRole);
        };
        typeCell(u"REMARKS"_s, u"바뀐참고"_s);
        typeCell(QString::fromLatin1(field), QString::fromLatin1(text));
        prompter.clear();
        prompter.answers = {true};
        screen->bbtSave->click();
        const QString title = golf->column(golf->columnIndex(QString::fromLatin1(field))).title;
        EXPECT_EQ(prompter.texts(u"error"_s), QStringList{title + u"을(를) 정확히 입력하십시오."_s});
        EXPECT_EQ(prompter.texts(u"question"_s), QStringList{}) << "refused before the save is asked for";
        EXPECT_EQ(prompter.texts(u"info"_s), QStringList{});
        EXPECT_EQ(scalar("SELECT COUNT(*) || MAX(COME_DATE || COME_TIME) || COALESCE(MAX(REMARKS), '') FROM CC032DT "
                         "WHERE WAIT_SEQ = 1"),
                  before);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CA020MS"), u"0"_s);
        screen->cdsGolf->cancelUpdates();
    }
}

// A day that is none, typed into the wish's record, is refused once by the
// column's title and nothing is stored.
TEST_P(AllocationTest, AnImpossibleWishDateIsRefusedOnceByItsTitleAndNothingIsStored)
{
    ASSERT_NO_FATAL_FAILURE(setFirstWish(u"COME_DATE"_s, u"2026-02-30"_s));
    prompter.answers = {true};
    screen->bbtSave->click();
    QCoreApplication::processEvents();
    const QStringList errors = prompter.texts(u"error"_s);
    ASSERT_EQ(errors.size(), 1) << errors.join(u'|').toStdString();
    EXPECT_EQ(prompter.texts(u"question"_s), QStringList{});
    EXPECT_TRUE(errors.at(0).contains(u"내장일자"_s)) << errors.at(0).toStdString();
    EXPECT_FALSE(errors.at(0).contains(u"COME_DATE"_s)) << errors.at(0).toStdString();
    EXPECT_EQ(scalar("SELECT COME_DATE FROM CC032DT WHERE WAIT_SEQ = 1"), u"20300705"_s);
}

// A wish moved to a weekday is no wish of a round: confirming it is refused
// by name, nothing is booked and the wish stays where it was.
TEST_P(AllocationTest, AWishMovedToAWeekdayIsRefusedByName)
{
    exec({"INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) VALUES "
          "('20300702', 'IC', '1', '0700', 'RP')"});
    ASSERT_NO_FATAL_FAILURE(setFirstWish(u"COME_DATE"_s, u"20300702"_s));
    screen->cdsGolf->edit();
    screen->cdsGolf->fieldByName(u"RSV_YN"_s).setValue(u"Y"_s);
    screen->cdsGolf->post();
    prompter.answers = {true};
    screen->bbtSave->click();
    const QStringList errors = prompter.texts(u"error"_s);
    ASSERT_EQ(errors.size(), 1) << prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(errors.at(0).contains(u"내장일자 2030-07-02은(는) 주말(공휴일)이 아닙니다."_s))
        << errors.at(0).toStdString();
    EXPECT_EQ(scalar("SELECT COME_DATE || COALESCE(RSV_NO, '-') FROM CC032DT WHERE WAIT_SEQ = 1"), u"20300705-"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CA020MS"), u"0"_s);
    EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '20300702'"), u"RP"_s);
}

// Clerks allocate in list order: an unscored application comes first on
// both engines, before the highest score and before a negative one (the
// restrictions subtract).
TEST_P(AllocationTest, AnUnscoredApplicationIsListedBeforeTheScoredOnes)
{
    addApplication(u"20300601"_s, 3, u"3000000100"_s, u"RW"_s, {{u"20300706"_s, u"0800"_s, u"IC"_s}});
    exec({"UPDATE CC030MS SET LOT_SCORE = -5 WHERE WAIT_SEQ = 1"});
    show();
    screen->bbtSearch->click();
    EXPECT_EQ(column(screen->rgrGrid, u"WAIT_SEQ"_s), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
}

// A wish booked at another workstation after this list was read: ticking
// it here is refused as a taken slot, not answered as if it were booked.
TEST_P(AllocationTest, AWishBookedElsewhereMeanwhileIsRefused)
{
    show();
    screen->bbtSearch->click();
    screen->cdsGrid->moveTo(1); // application 1
    ASSERT_EQ(screen->cdsGolf->recordCount(), 1);
    confirm(db(), 1);
    screen->cdsGolf->edit();
    screen->cdsGolf->fieldByName(u"RSV_YN"_s).setValue(u"Y"_s);
    screen->cdsGolf->fieldByName(u"COURSE_CODE"_s).setValue(u"OC"_s);
    screen->cdsGolf->fieldByName(u"REMARKS"_s).setValue(u"늦은확정"_s);
    screen->cdsGolf->post();
    prompter.answers = {true};
    screen->bbtSave->click();
    const QStringList errors = prompter.texts(u"error"_s);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().contains(u"이미 예약된 시간입니다"_s)) << errors.first().toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CA020MS"), u"1"_s);
    EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CX032MS WHERE COURSE_CODE = 'OC'"), u"RP"_s);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC032DT WHERE WAIT_SEQ = 1 AND REMARKS IS NULL"), u"1"_s);
}

// The hotel wish asked to be booked after another workstation booked it is
// refused the same way, with the hotel's reason.
TEST_P(AllocationTest, AHotelWishBookedElsewhereMeanwhileIsRefused)
{
    exec({"INSERT INTO CC031DT (WAIT_DATE, WAIT_SEQ, KEY_SEQ, UPJANG_CODE, CHECKIN_DATE, NIGHTS, ROOM_TYPE, "
          "ROOM_CNT, RSV_NO) VALUES ('20300601', 1, 1, '1002', '20300704', 2, 'G', 1, '9987654321')"});
    db::StoredProc p(db(), u"PR_CCI032_02"_s);
    for (const auto &[name, value] : {std::pair{"AWAIT_DATE", "20300601"},
                                      {"AWAIT_SEQ", "1"},
                                      {"AKEY_SEQ", "1"},
                                      {"ARSV_YN", "Y"},
                                      {"ACHECKIN_DATE", "20300704"},
                                      {"ANIGHTS", "2"},
                                      {"AROOM_CNT", "1"},
                                      {"AUPJANG_CODE", "1002"},
                                      {"AROOM_TYPE", "G"},
                                      {"AREMARKS", "늦은확정"},
                                      {"AU_EMP_NO", "R1001"},
                                      {"AEDITSTATUS", "1"}})
        p.setParam(QString::fromLatin1(name), QString::fromUtf8(value));
    try {
        p.execProc();
        ADD_FAILURE() << "answered as if it had booked the wish";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(u"이미 확정된 희망입니다"_s)) << e.text().toStdString();
    }
}

TEST_P(AllocationTest, LeavingAnApplicationWithWishEditsAsksFirst)
{
    show();
    screen->bbtSearch->click();
    screen->cdsGolf->edit();
    screen->cdsGolf->fieldByName(u"REMARKS"_s).setValue(u"창가"_s);
    screen->cdsGolf->post();
    prompter.answers = {true, true}; // save them? yes; the save question: yes
    screen->cdsGrid->moveTo(1);
    EXPECT_EQ(prompter.shown.front().text, u"변경된 자료가 있습니다. 저장 하시겠습니까?"_s);
    EXPECT_EQ(scalar("SELECT REMARKS FROM CC032DT WHERE WAIT_SEQ = 2"), u"창가"_s);
    EXPECT_EQ(screen->cdsGrid->findField(u"WAIT_SEQ"_s).asString(), u"1"_s) << "the chosen application stays chosen";
}

TEST_P(AllocationTest, ApplicationsPerPartCountAWishUnderItsOwnCourseOnly)
{
    // A withdrawn application counts nowhere.
    addApplication(u"20300602"_s, 3, u"3000000100"_s, u"RC"_s, {{u"20300705"_s, u"0700"_s, u"IC"_s}});
    TfrmCCH005 popup;
    popup.LotCnt = u"1"_s;
    popup.BgnDate = u"20300701"_s;
    popup.EndDate = u"20300731"_s;
    ASSERT_TRUE(showActive(&popup));
    ASSERT_EQ(popup.rgrGrid->rowCount(), 1);
    EXPECT_EQ(column(popup.rgrGrid, u"BU1_IC"_s), QStringList{u"2"_s});
    EXPECT_EQ(column(popup.rgrGrid, u"BU1_OC"_s), QStringList{u"0"_s});
}

TEST_P(AllocationTest, TheCallLogStartsWithARowReadyAndSavesIt)
{
    TfrmCCH007 log;
    log.WaitDate = u"20300601"_s;
    log.WaitSeq = u"1"_s;
    ASSERT_TRUE(showActive(&log));
    ASSERT_EQ(log.rgrGrid->rowCount(), 1);
    log.rgrGrid->setCurrentCell(0, log.rgrGrid->columnIndex(u"CONFIRM_NAME"_s));
    log.rgrGrid->setValue(0, log.rgrGrid->columnIndex(u"CONFIRM_NAME"_s), u"본인"_s);
    log.rgrGrid->post();
    prompter.answers = {true};
    log.bbtSave->click();
    EXPECT_EQ(prompter.texts(u"error"_s), QStringList{});
    EXPECT_EQ(log.ModalResult, int(QDialog::Accepted));
    EXPECT_EQ(scalar("SELECT CONFIRM_NAME || U_EMP_NO FROM CC033DT WHERE WAIT_SEQ = 1"), u"본인R1001"_s);
}

TEST_P(AllocationTest, TwoWorkstationsConfirmingTheLastSlotLeaveOneBooking)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    const db::ConnectionSettings settings = db().settings();
    for (int round = 0; round < 10; ++round) {
        exec({"DELETE FROM CA020MS", "UPDATE CX032MS SET STATUS_CODE = 'RP' WHERE TEE_TIME = '0700'",
              "UPDATE CC032DT SET RSV_NO = NULL", "UPDATE CC030MS SET STATUS_CODE = 'RW'"});
        const QStringList errors =
            runWorkstations(settings, 2, [&](db::Database &conn, int w) { confirm(conn, w + 1); });
        SCOPED_TRACE(round);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CA020MS WHERE COME_TIME = '0700' AND COURSE_CODE = 'IC'"), u"1"_s);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CC032DT WHERE RSV_NO IS NOT NULL"), u"1"_s);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors.first().contains(u"이미 예약된 시간입니다"_s)) << errors.first().toStdString();
    }
}

// A member withdraws while a desk confirms the wish: whichever comes first,
// the withdrawn application ends holding no booking and the slot is free.
TEST_P(AllocationTest, AWithdrawalAndAConfirmationAtOnceLeaveNoBookingBehind)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    const db::ConnectionSettings settings = db().settings();
    const auto withdraw = [](db::Database &conn) {
        db::StoredProc p(conn, u"PR_CCI030_01"_s);
        for (const auto &[name, value] : {std::pair{"AWAIT_DATE", "20300601"},
                                          {"AWAIT_SEQ", "1"},
                                          {"ASTATUS_CODE", "RC"},
                                          {"AACCEPT_NAME", "신청1"},
                                          {"AACCEPT_TEL_NO", "010-1111-2222"},
                                          {"AU_EMP_NO", "R1002"}})
            p.setParam(QString::fromLatin1(name), QString::fromLatin1(value));
        runAlone(conn, p);
    };
    int booked = 0;
    for (int round = 0; round < 10; ++round) {
        exec({"DELETE FROM CA020MS", "UPDATE CX032MS SET STATUS_CODE = 'RP' WHERE TEE_TIME = '0700'",
              "UPDATE CC032DT SET RSV_NO = NULL", "UPDATE CC030MS SET STATUS_CODE = 'RW'"});
        const QStringList errors = runWorkstations(settings, 2, [&](db::Database &conn, int w) {
            if (w == 0)
                confirm(conn, 1);
            else
                withdraw(conn);
        });
        SCOPED_TRACE(round);
        EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CC030MS WHERE WAIT_SEQ = 1"), u"RC"_s);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CA020MS WHERE STATUS_CODE <> 'RC'"), u"0"_s);
        EXPECT_EQ(scalar("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '20300705' AND COURSE_CODE = 'IC' AND "
                         "TEE_TIME = '0700'"),
                  u"RP"_s);
        // Only the confirmation may be refused, and only for the withdrawal.
        for (const QString &e : errors)
            EXPECT_TRUE(e.contains(u"취소되었거나 없는 신청입니다"_s)) << e.toStdString();
        booked += scalar("SELECT COUNT(*) FROM CA020MS").toInt();
    }
    RecordProperty("confirmed before the withdrawal", booked);
}

NUVE_DB_TEST(AllocationTest);

} // namespace
