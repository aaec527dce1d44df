/*
 * Database-backed, parameterized tests of the room status screens: the inventory forecast
 * TfrmCXS020, the daily and monthly bookings by guest group TfrmCXS021 and TfrmCXS022, and the
 * daily counts TfrmCXI066. StatusTest seeds CX020MS through inventory(), which inserts a row by
 * its key and then applies a SET list. It reads the grid named rgrGrid by field name through
 * cell() and rows(). BookingStatusTest adds guest groups, guest type assignments and a calendar in
 * SetUp before each test. Tests set the period fields, press F3 to list, and compare grid cells,
 * prompter errors and status messages.
 */
#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "server/Schema.h"
#include "setup/status/CXI066.h"
#include "setup/status/CXS020.h"
#include "setup/status/CXS021.h"
#include "setup/status/CXS022.h"
#include "tests/setup/usage/UsageFixture.h"
#include "tests/support/NoRealDay.h"
#include "tests/support/PeriodEnds.h"

#include <QDate>
#include <QFile>

#include <functional>
#include <memory>

namespace
{

// Adds inventory seeding and grid reading to UsageScreenTest for the status screens.
class StatusTest : public UsageScreenTest
{
protected:
    // Hides the fixture's open<Screen>(), so every screen the tests open here gets 1400 passed
    // through.
    template <class Screen> Screen *open() { return UsageScreenTest::open<Screen>(1400); }
    // One inventory row; the counts a test does not name are 0.
    void inventory(const char *date, const char *hotel, const char *type, const char *view, const char *exclusive,
                   const char *assignments)
    {
        // The insert names only the key columns, so each count starts at its column default. The
        // UPDATE then applies the test's SET list, spliced into the SQL as written, to the same
        // key.
        db().exec(QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE) "
                                 "VALUES ('%1', '%2', '%3', '%4', '%5')")
                      .arg(QString::fromLatin1(date), QString::fromLatin1(hotel), QString::fromLatin1(type),
                           QString::fromLatin1(view), QString::fromLatin1(exclusive)));
        db().exec(QStringLiteral("UPDATE CX020MS SET %1 WHERE USE_DATE = '%2' AND UPJANG_CODE = '%3' AND ROOM_TYPE = "
                                 "'%4' AND ROOM_VIEW = '%5' AND EXCLUSIVE_CODE = '%6'")
                      .arg(QString::fromLatin1(assignments), QString::fromLatin1(date), QString::fromLatin1(hotel),
                           QString::fromLatin1(type), QString::fromLatin1(view), QString::fromLatin1(exclusive)));
    }
    // Looks up the grid by name on the fixture's screen at each call, and the column by field
    // name, so tests need no column indexes.
    QString cell(int row, const char *field) const
    {
        auto *grid = screen->findChild<widgets::Grid *>(QStringLiteral("rgrGrid"));
        return grid->text(row, grid->columnIndex(QString::fromLatin1(field)));
    }
    // Counts the same grid's rows, subtotal and total rows included.
    int rows() const { return screen->findChild<widgets::Grid *>(QStringLiteral("rgrGrid"))->rowCount(); }
};

TEST_P(StatusTest, InventoryRollsUpPerDayAndTypeWithOccupancy)
{
    // The seed orders the family hotel's types S, then G.
    // 30 rooms of G over two views with 16 left: (30 + 2) - (1 + 2 + 0 + 10 + 1 + 2) = 16.
    inventory("20260301", "1002", "G", "01", "01",
              "USE_CNT = 20, DEFECT_CNT = 1, INVENTORY_CNT = 2, STAY_CNT = 6, STAY_TYPE_PLAN_CNT = 1, "
              "IN_TYPE_PLAN_CNT = 2, OUT_TYPE_PLAN_CNT = 2, TODAY_IN_CNT = 3");
    // A second view of G on the same day; its rooms add to the type's 30 on the 1st.
    inventory("20260301", "1002", "G", "02", "01", "USE_CNT = 10, STAY_CNT = 4");
    // No rooms at all: no rate, and the search goes on.
    inventory("20260301", "1002", "S", "01", "01", "USE_CNT = 0");
    // G on the 2nd, with 5 rooms, gives the second day its row.
    inventory("20260302", "1002", "G", "01", "01", "USE_CNT = 5, STAY_CNT = 5");
    // Another hotel's inventory, outside the hotel chosen below; the total of 35 = 30 + 5 leaves
    // out its 50.
    inventory("20260301", "1003", "NA", "01", "01", "USE_CNT = 50");
    auto *s = open<TfrmCXS020>();
    s->wmeFrom->setText(QStringLiteral("20260301"));
    s->wmeTo->setText(QStringLiteral("20260302"));
    s->wcbUpjangCode->setCode(QStringLiteral("1002"));
    press(s, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // The 1st has S, G and a Sub Tot; the 2nd has only G and a Sub Tot; then the Total.
    ASSERT_EQ(rows(), 6);
    // The seed orders the family hotel's types S, then G.
    const QStringList types{QStringLiteral("S"), QStringLiteral("G"), QString(),
                            QStringLiteral("G"), QString(),           QString()};
    const QStringList days{QStringLiteral("일요일"), QStringLiteral("일요일"),  QStringLiteral("Sub Tot"),
                           QStringLiteral("월요일"), QStringLiteral("Sub Tot"), QStringLiteral("Total")};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(cell(r, "ROOM_TYPE"), types[r]) << r;
        EXPECT_EQ(cell(r, "YOIL_NAME"), days[r]) << r;
    }
    EXPECT_EQ(cell(1, "ROOMS"), QStringLiteral("30"));
    // Sellable 27 = 30 rooms - 1 defect - 2 inventory.
    EXPECT_EQ(cell(1, "SELLABLE"), QStringLiteral("27"));
    EXPECT_EQ(cell(1, "ROOMS_LEFT"), QStringLiteral("16"));
    // 46.67 matches (30 - 16) / 30 rooms.
    EXPECT_EQ(cell(1, "OCC_RATE"), QStringLiteral("46.67"));
    EXPECT_EQ(cell(0, "OCC_RATE"), QString());
    // The 1st's subtotal keeps 46.67, since S adds no rooms.
    EXPECT_EQ(cell(2, "OCC_RATE"), QStringLiteral("46.67"));
    // The total sums both days' rooms with no date shown, and its 3 arrivals come from the 1st
    // alone.
    EXPECT_EQ(cell(5, "ROOMS"), QStringLiteral("35"));
    EXPECT_EQ(cell(5, "DISP_DATE"), QString());
    EXPECT_EQ(cell(5, "TODAY_IN"), QStringLiteral("3"));
    auto *grid = s->rgrGrid;
    // Column 3 colours subtotal rows apart from detail rows, and the total apart from subtotals.
    EXPECT_NE(grid->cellColour(2, 3), grid->cellColour(0, 3));
    EXPECT_NE(grid->cellColour(5, 3), grid->cellColour(2, 3));
}

// Every view and stock of the hotel counts: the rooms left are the
// inventory's, as the entry's forecast shows them, the arrivals the open
// bookings arriving that day (of the stock their first night came from),
// not the planned counts the inventory was given.
TEST_P(StatusTest, EveryViewAndStockCountsAndTheArrivalsAreTheBookings)
{
    // Makes stocks '01' and '02' active; ON CONFLICT leaves them as they are if the seed already
    // has them.
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0014', '01', '회원일반', 'Y'), "
         "('C0014', '02', '회원전용', 'Y') ON CONFLICT (HEAD, DETAIL) DO NOTHING");
    // Each day: DX view 01 and view 02 in stock '01' with 10 rooms each, and view 01 in stock '02'
    // with 4, which makes 24 rooms a day.
    for (const char *day : {"20260301", "20260302"}) {
        inventory(day, "1001", "DX", "01", "01", "USE_CNT = 10");
        inventory(day, "1001", "DX", "02", "01", "USE_CNT = 10");
        inventory(day, "1001", "DX", "01", "02", "USE_CNT = 4");
    }
    // Four planned arrivals on the 1st in stock '01', view 02; they lower the rooms left but are
    // not counted as arrivals.
    exec("UPDATE CX020MS SET IN_TYPE_PLAN_CNT = 4 WHERE USE_DATE = '20260301' AND ROOM_VIEW = '02'");
    // A stay whose nights came from two views, an owner's stay, and a cancelled one.
    const auto booking = [this](const char *rsvNo, const char *status, const char *stock, int rooms,
                                QList<std::pair<const char *, const char *>> nights) {
        // Books from the 1st for as many nights as pairs given, checking out the day after the
        // last night. The view is the first night's. The first arg fills %1 to %4, then nights,
        // check-out digit and rooms fill %5, %6 and %7. The day is a single digit after '2026030'.
        db().exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
                                 "ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
                                 "ROOM_CNT, GUEST_NAME, CHECKIN_YN) VALUES ('%1', '%2', '1234567801', '002', '1001', "
                                 "'DX', '%3', '%4', '20260301', %5, '2026030%6', %7, '김가족', 'N')")
                      .arg(QString::fromLatin1(rsvNo), QString::fromLatin1(status),
                           QString::fromLatin1(nights.first().first), QString::fromLatin1(stock))
                      .arg(nights.size())
                      .arg(nights.size() + 1)
                      .arg(rooms));
        // One CA011DT row per night, recording the view and stock that night was taken from.
        for (int i = 0; i < nights.size(); ++i)
            db().exec(QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, USE_AMT, TAKEN_VIEW, "
                                     "TAKEN_EXCLUSIVE) VALUES ('%1', '2026030%2', 'DX', 100000, '%3', '%4')")
                          .arg(QString::fromLatin1(rsvNo))
                          .arg(i + 1)
                          .arg(QString::fromLatin1(nights[i].first), QString::fromLatin1(nights[i].second)));
    };
    // Two rooms in stock '01' (the 1st from view 01, the 2nd from view 02), one room in stock '02'
    // for one night, and a cancelled 5 rooms that no count may include.
    booking("9900000011", "R", "01", 2, {{"01", "01"}, {"02", "01"}});
    booking("9900000012", "U", "02", 1, {{"01", "02"}});
    booking("9900000013", "C", "01", 5, {{"01", "01"}});
    // The recount puts the bookings' nights on the rows they came from.
    db::StoredProc recount(db(), QStringLiteral("PR_CXI021_02"));
    recount.setParam(QStringLiteral("AUPJANG_CODE"), QStringLiteral("1001"));
    recount.setParam(QStringLiteral("AFROM_DATE"), QStringLiteral("20260301"));
    recount.setParam(QStringLiteral("ATO_DATE"), QStringLiteral("20260302"));
    recount.execProc();

    auto *s = open<TfrmCXS020>();
    s->wmeFrom->setText(QStringLiteral("20260301"));
    s->wmeTo->setText(QStringLiteral("20260302"));
    s->wcbUpjangCode->setCode(QStringLiteral("1001"));
    struct Case {
        const char *exclusive;
        const char *rooms, *arrivals, *left1, *rate1, *left2;
    };
    // The 1st: 4 planned and 3 booked of 24 rooms; the 2nd: 2 booked.
    for (const Case &c : {Case{"", "24", "3", "17", "29.17", "22"}, Case{"01", "20", "2", "14", "30.00", "18"},
                          Case{"02", "4", "1", "3", "25.00", "4"}}) {
        SCOPED_TRACE(std::string("stock ") + c.exclusive);
        // All stocks: 17 = 24 - 4 planned - 3 booked, rate 7 / 24 = 29.17, and 22 = 24 - 2 on the
        // 2nd. Stock '01': 20 - 4 - 2 = 14, rate 6 / 20 = 30.00, 18 on the 2nd. Stock '02': 4 - 1
        // = 3, rate 1 / 4 = 25.00, all 4 free on the 2nd.
        s->wcbExclusiveCode->setCode(QString::fromLatin1(c.exclusive));
        press(s, Qt::Key_F3);
        ASSERT_EQ(rows(), 5);
        EXPECT_EQ(cell(0, "ROOMS"), QString::fromLatin1(c.rooms));
        EXPECT_EQ(cell(0, "ARRIVALS"), QString::fromLatin1(c.arrivals));
        EXPECT_EQ(cell(0, "ROOMS_LEFT"), QString::fromLatin1(c.left1));
        EXPECT_EQ(cell(0, "OCC_RATE"), QString::fromLatin1(c.rate1));
        // Arrivals on the 2nd are 0: the two-night booking arrives only on the 1st.
        EXPECT_EQ(cell(2, "ARRIVALS"), QStringLiteral("0"));
        EXPECT_EQ(cell(2, "ROOMS_LEFT"), QString::fromLatin1(c.left2));
        // The total's arrivals equal the 1st's, since the 2nd adds none.
        EXPECT_EQ(cell(4, "ARRIVALS"), QString::fromLatin1(c.arrivals)) << "the total";
    }
    // The rooms left are those the entry's forecast counts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SUM((USE_CNT + OUT_TYPE_PLAN_CNT) - (DEFECT_CNT + INVENTORY_CNT + "
                                    "RINVENTORY_CNT + STAY_CNT + STAY_TYPE_PLAN_CNT + IN_TYPE_PLAN_CNT)) FROM CX020MS "
                                    "WHERE USE_DATE = '20260301' AND EXCLUSIVE_CODE = '02'")),
              QStringLiteral("3"));
}

// The room types offered are the hotel's in its room table under DA009, in
// their display order, whether or not the dates shown have inventory rows.
TEST_P(StatusTest, RoomTypesAreTheHotelsKnownTypesNotThoseWithInventory)
{
    // Room table rows: G under two views, S and ZZ for 1002, and DX for 1001.
    exec("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1002', 'G', '01'), ('1002', 'G', '02'), "
         "('1002', 'S', '01'), ('1002', 'ZZ', '01'), ('1001', 'DX', '01')");
    inventory("20260301", "1002", "G", "01", "01", "USE_CNT = 10");
    inventory("20260301", "1002", "ZZ", "01", "01", "USE_CNT = 10");
    auto *s = open<TfrmCXS020>();
    s->wcbUpjangCode->setCode(QStringLiteral("1002"));
    // An empty code for all types comes first, then S and G; ZZ is not offered even though it has
    // inventory on the 1st.
    EXPECT_EQ(s->wcbRoomType->codes(), (QStringList{QString(), QStringLiteral("S"), QStringLiteral("G")}));
    EXPECT_EQ(s->wcbRoomType->names().value(0), QStringLiteral("전체"));
    EXPECT_EQ(s->wcbRoomType->code(), QString());
    // The dates do not change the list.
    s->wmeFrom->setText(QStringLiteral("20260301"));
    s->wmeTo->setText(QStringLiteral("20260301"));
    s->wcbUpjangCode->setCode(QStringLiteral("1001"));
    // Switching hotel away and back rebuilds the list with the dates now set.
    s->wcbUpjangCode->setCode(QStringLiteral("1002"));
    EXPECT_EQ(s->wcbRoomType->codes(), (QStringList{QString(), QStringLiteral("S"), QStringLiteral("G")}));
}

TEST_P(StatusTest, InventoryDatesAreChecked)
{
    auto *s = open<TfrmCXS020>();
    struct Case {
        const char *from, *to, *message;
    };
    // A start too short to be a date, then a start after the end; each gives exactly one error on
    // F3.
    for (const Case &c : {Case{"2026", "20260301", "관리일자을(를) 정확히 입력하십시오."},
                          Case{"20260302", "20260301", "일자 기간을 정확히 입력하십시오."}}) {
        prompter.clear();
        s->wmeFrom->setText(QString::fromLatin1(c.from));
        s->wmeTo->setText(QString::fromLatin1(c.to));
        press(s, Qt::Key_F3);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)});
    }
}

// The booking status: guest groups "01" members and "02" general, guest
// types 002 and 100 in them, the family hotel's calendar of March.
class BookingStatusTest : public StatusTest
{
protected:
    void SetUp() override
    {
        // The base seeding runs first, so these rows add to it.
        StatusTest::SetUp();
        // Group '03' is inactive (ITEM1 'N'), and the booking screens below show rows only for
        // '01' and '02'.
        exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0022', '01', '회원', 'Y'), "
             "('C0022', '02', '일반', 'Y'), ('C0022', '03', '폐지', 'N')");
        // Guest types 001 and 002 join group '01', and type 100 joins group '02'.
        exec("UPDATE ZX010MS SET ITEM10 = '01' WHERE HEAD = 'Z0006' AND DETAIL IN ('001', '002')");
        exec("UPDATE ZX010MS SET ITEM10 = '02' WHERE HEAD = 'Z0006' AND DETAIL = '100'");
        // Calendar days 1 to 10 March, zero-padded to two digits, plus 1 April for the month
        // screen.
        for (int d = 1; d <= 10; ++d)
            db().exec(
                QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES ('202603%1')").arg(d, 2, 10, QLatin1Char('0')));
        exec("INSERT INTO ZX020MS (USE_DATE) VALUES ('20260401')");
        exec("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, USE_CODE) VALUES ('20260401', '1002', '01')");
    }
};

TEST_P(BookingStatusTest, AStayCountsOnItsNightsNotOnItsCheckOutDay)
{
    reservation("9900000001", "20260301", "20260303", 2); // S rooms of a member, general
    exec("UPDATE CA010MS SET EXCLUSIVE_CODE = '02' WHERE RSV_NO = '9900000001'");
    reservation("9900000002", "20260302", "20260303", 1, "U", "N", "100"); // general guests
    reservation("9900000003", "20260302", "20260303", 5, "C");             // cancelled
    auto *s = open<TfrmCXS021>();
    s->wmeFrom->setText(QStringLiteral("20260301"));
    s->wmeTo->setText(QStringLiteral("20260303"));
    press(s, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Three days of three rows and their subtotal, then the total.
    ASSERT_EQ(rows(), 13);
    // The member group is split by stock into two rows, followed by the general group and the
    // day's subtotal.
    const QStringList groups{QStringLiteral("회원일반"), QStringLiteral("회원전용"), QStringLiteral("일반"),
                             QStringLiteral("소계")};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(cell(r, "GRP_NAME"), groups[r]) << r;
    EXPECT_EQ(cell(0, "DISP_DATE"), QStringLiteral("20260301"));
    EXPECT_EQ(cell(1, "T1002_S"), QStringLiteral("2")); // 1st, exclusive
    EXPECT_EQ(cell(5, "T1002_S"), QStringLiteral("2")); // 2nd, exclusive
    EXPECT_EQ(cell(6, "T1002_S"), QStringLiteral("1")); // 2nd, general guests
    // The 2nd's subtotal: 2 member rooms + 1 general room, per hotel and over all.
    EXPECT_EQ(cell(7, "S1002"), QStringLiteral("3"));
    EXPECT_EQ(cell(7, "TOT"), QStringLiteral("3"));
    EXPECT_EQ(cell(11, "TOT"), QStringLiteral("0")); // the 3rd: check-out day
    EXPECT_EQ(cell(12, "GRP_NAME"), QStringLiteral("총계"));
    // 5 room-nights in all, 2 on the 1st and 3 on the 2nd; the cancelled 5 rooms are excluded.
    EXPECT_EQ(cell(12, "TOT"), QStringLiteral("5"));
    EXPECT_EQ(cell(12, "T1001_DX"), QStringLiteral("0"));
}

TEST_P(BookingStatusTest, MonthsSumTheirDaysAndKeepTheMembersTogether)
{
    // Two rooms on the nights of the 1st and 2nd make 4 room-nights in March.
    reservation("9900000001", "20260301", "20260303", 2);
    exec("UPDATE CA010MS SET EXCLUSIVE_CODE = '02' WHERE RSV_NO = '9900000001'");
    reservation("9900000002", "20260401", "20260402", 1);
    auto *s = open<TfrmCXS022>();
    s->wmeMonthFrom->setText(QStringLiteral("202603"));
    s->wmeMonthTo->setText(QStringLiteral("202604"));
    press(s, Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Three rows per month plus the total; here the member group is a single row, not split by
    // stock as on the daily screen.
    ASSERT_EQ(rows(), 7);
    EXPECT_EQ(cell(0, "DISP_DATE"), QStringLiteral("2026/03"));
    EXPECT_EQ(cell(0, "GRP_NAME"), QStringLiteral("회원"));
    EXPECT_EQ(cell(0, "T1002_S"), QStringLiteral("4"));
    EXPECT_EQ(cell(3, "DISP_DATE"), QStringLiteral("2026/04"));
    EXPECT_EQ(cell(3, "T1002_S"), QStringLiteral("1"));
    // The total is 5 = March's 4 + April's 1.
    EXPECT_EQ(cell(6, "TOT"), QStringLiteral("5"));
}

TEST_P(StatusTest, DailyCountsListTodayOnOnly)
{
    const QString today = testDb().db().serverToday();
    // Calendar from three days before the server's today to two days after.
    for (int d = -3; d <= 2; ++d)
        db().exec(QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES ('%1')").arg(AddDaysToDate(today, d)));
    // A booking from today for two nights, 3 rooms of hotel 1002 in stock '02'.
    db().exec(QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, EXCLUSIVE_CODE, "
                             "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES "
                             "('9900000001', 'R', '1002', 'G', '02', '%1', 2, '%2', 3)")
                  .arg(today, AddDaysToDate(today, 2)));
    auto *s = open<TfrmCXI066>();
    // The end date defaults to 30 days after the client's today.
    EXPECT_EQ(s->wmeCheckDateTo->unmaskedText(), AddDaysToDate(GetToday(), 30));

    struct Case {
        int from, to;
        QStringList dates;
    };
    // Three days ago to tomorrow lists only today and tomorrow; a range wholly in the past lists
    // nothing and reports so in the status line.
    for (const Case &c : {Case{-3, 1, {today, AddDaysToDate(today, 1)}}, Case{-3, -1, {}}}) {
        SCOPED_TRACE(c.from);
        s->wmeCheckDateFrom->setText(AddDaysToDate(today, c.from));
        s->wmeCheckDateTo->setText(AddDaysToDate(today, c.to));
        press(s, Qt::Key_F3);
        QStringList dates;
        for (int r = 0; r < rows(); ++r)
            dates << cell(r, "USE_DATE");
        EXPECT_EQ(dates, c.dates);
        if (c.dates.isEmpty())
            EXPECT_EQ(s->statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
        else {
            EXPECT_EQ(cell(0, "familyex_rsv"), QStringLiteral("3"));
            // The day's one-letter name, the same on both engines.
            const int weekday = QDate::fromString(today, QStringLiteral("yyyyMMdd")).dayOfWeek();
            // QDate::dayOfWeek counts Monday as 1, so the seven-letter string is indexed from
            // Monday.
            EXPECT_EQ(cell(0, "YOIL_NAME"), QStringLiteral("월화수목금토일").mid(weekday - 1, 1));
        }
    }
    // A new start date carries over to the end.
    s->wmeCheckDateFrom->setText(QStringLiteral("20240501"));
    EXPECT_EQ(s->wmeCheckDateTo->unmaskedText(), QStringLiteral("20240501"));
}

// Golf counts as the golf save books and cancels (its own statuses), on a
// new database and on one that had the view before.
TEST_P(StatusTest, DailyCountsCountTheGolfSavesLiveBookings)
{
    const QString today = testDb().db().serverToday(), tomorrow = AddDaysToDate(today, 1);
    // Both days get a calendar row, a business row, and three tee times on course IC at 07:00,
    // 07:07 and 07:14, all with status 'RP'.
    for (const QString &day : {today, tomorrow}) {
        db().exec(QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES ('%1')").arg(day));
        db().exec(QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE) VALUES ('%1', '1')").arg(day));
        for (const char *time : {"0700", "0707", "0714"})
            db().exec(QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE) "
                                     "VALUES ('%1', 'IC', '1', '%2', 'RP')")
                          .arg(day, QString::fromLatin1(time)));
    }
    // Saves a golf booking through PR_CAI020_01, expects message code '0000', and returns the
    // reservation number the procedure hands back; new bookings pass an empty number.
    const auto save = [&](const QString &editStatus, const QString &rsvNo, const QString &day, const char *time) {
        db::StoredProc p(db(), QStringLiteral("PR_CAI020_01"));
        for (const auto &[name, value] : {std::pair{"ARSV_NO", rsvNo},
                                          {"AEDITSTATUS", editStatus},
                                          {"ACOME_DATE", day},
                                          {"ACOME_TIME", QString::fromLatin1(time)},
                                          {"ACOURSE_CODE", QStringLiteral("IC")},
                                          {"APERSON_CNT", QStringLiteral("4")},
                                          {"AGUEST_NAME", QStringLiteral("골퍼")},
                                          {"ACHARGE_GUBUN", QStringLiteral("10")},
                                          {"ARATE_GUBUN", QStringLiteral("00")},
                                          {"AU_EMP_NO", QStringLiteral("U1001")}})
            p.setParam(QString::fromLatin1(name), value);
        p.execProc();
        EXPECT_EQ(p.asString(QStringLiteral("AMSGCODE")), QStringLiteral("0000"))
            << p.asString(QStringLiteral("AMSG")).toStdString();
        return p.asString(QStringLiteral("ARSV_NO"));
    };
    // Today: 07:00 booked, 07:07 booked and marked arrived below, 07:14 booked and then saved
    // again with edit status 3. Tomorrow: 07:00 booked.
    save(QStringLiteral("2"), QString(), today, "0700");
    const QString arrived = save(QStringLiteral("2"), QString(), today, "0707");
    save(QStringLiteral("3"), save(QStringLiteral("2"), QString(), today, "0714"), today, "0714");
    save(QStringLiteral("2"), QString(), tomorrow, "0700");
    // Arrived at the course (the front's status): still the day's reservation.
    db().exec(QStringLiteral("UPDATE CA020MS SET STATUS_CODE = 'PI' WHERE RSV_NO = '%1'").arg(arrived));

    const auto golfCounts = [&] {
        auto *s = open<TfrmCXI066>();
        s->wmeCheckDateFrom->setText(today);
        s->wmeCheckDateTo->setText(tomorrow);
        press(s, Qt::Key_F3);
        QStringList counts;
        for (int r = 0; r < rows(); ++r)
            counts << cell(r, "golf_rsv");
        return counts;
    };
    // Today counts 2, with the 07:14 booking left out after its second save; tomorrow counts 1.
    EXPECT_EQ(golfCounts(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));

    // A database whose schema stopped before the fix gets the view anew from its upgrade.
    db().exec(QStringLiteral("DROP VIEW CA060VE"));
    db().exec(QStringLiteral("CREATE VIEW CA060VE AS SELECT USE_DATE, 'x' AS YOIL_NAME, 0 AS GOLF_RSV, 0 AS HELVO_RSV, "
                             "0 AS FAMILY_RSV, 0 AS FAMILYEX_RSV, 0 AS NATION_RSV, 0 AS YOUTH_RSV, "
                             "0 AS FAMILY_GOLF_PAKAGE_RSV, 0 AS HELVO_GOLF_PAKAGE_RSV FROM ZX020MS"));
    const QString path = QStringLiteral(":/server/schema/166_golf_daily_counts.sql");
    QFile upgrade(path);
    // The script is read as a Qt resource; if it cannot be opened, the test stops here.
    ASSERT_TRUE(upgrade.open(QIODevice::ReadOnly)) << path.toStdString();
    {
        db::TransactionGuard tx(db());
        server::runScript(db(), QString::fromUtf8(upgrade.readAll()), path);
        tx.commit();
    }
    EXPECT_EQ(golfCounts(), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

TEST_P(StatusTest, DailyCountsCheckTheirDates)
{
    auto *s = open<TfrmCXI066>();
    struct Case {
        const char *from, *to, *message;
    };
    // A short start, a short end, then a reversed period; each gives its own single error.
    for (const Case &c : {Case{"2026", "20260301", "시작일자을(를) 정확히 입력하십시오."},
                          Case{"20260301", "2026", "종료일자을(를) 정확히 입력하십시오."},
                          Case{"20260302", "20260301", "일자 기간을 정확히 입력하십시오."}}) {
        prompter.clear();
        s->wmeCheckDateFrom->setText(QString::fromLatin1(c.from));
        s->wmeCheckDateTo->setText(QString::fromLatin1(c.to));
        press(s, Qt::Key_F3);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)});
    }
}

// The end of a period stands after its "~" (or "∼"): a day there that does
// not exist is refused by the period's caption and nothing is listed.
TEST_P(StatusTest, ADayThatDoesNotExistIsRefusedByThePeriodsCaption)
{
    // Inventory on the 1st, so an empty grid afterwards shows that the listing was refused, not
    // that it had nothing to show.
    inventory("20260301", "1002", "G", "01", "01", "USE_CNT = 20");
    struct Case {
        std::function<QWidget *()> open;
        const char *from, *to, *caption;
    };
    // Each case opens its screen and names the start field, the end field, and the caption the
    // refusal must use.
    const Case cases[] = {
        {[this] { return open<TfrmCXS020>(); }, "wmeFrom", "wmeTo", "관리일자"},
        {[this] { return open<TfrmCXI066>(); }, "wmeCheckDateFrom", "wmeCheckDateTo", "행사일자"},
    };
    for (const Case &c : cases) {
        QWidget *s = c.open();
        SCOPED_TRACE(s->objectName().toStdString());
        named<widgets::MaskEdit>(*s, c.from)->setText(QStringLiteral("20260301"));
        // Exactly one message, naming the caption, with focus kept and no rows listed.
        const LeftWithNoRealDay left = leaveWithNoRealDay(*s, c.to, prompter);
        EXPECT_EQ(left.said, QStringList{QString::fromUtf8(c.caption) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_TRUE(left.keptFocus);
        EXPECT_EQ(rows(), 0);
    }
}

// Leaving a period's start without typing keeps its end; a start typed in is
// copied into the end on the forecast and the daily counts, never on the
// daily bookings by guest group.
TEST_P(StatusTest, AStartIsCarriedIntoTheEndOnlyAsTypedAndOnlyWhereTheScreenSaysSo)
{
    struct Case {
        std::function<QWidget *()> open;
        const char *from, *to;
        const PeriodEnds &ends;
    };
    // The forecast and the daily counts expect CarriedWhenTyped, and the daily guest-group
    // bookings expect NeverCarried. periodEnds reports what it found on the two named fields, and
    // that is compared with the expected constant.
    const Case cases[] = {
        {[this] { return open<TfrmCXS020>(); }, "wmeFrom", "wmeTo", CarriedWhenTyped},
        {[this] { return open<TfrmCXI066>(); }, "wmeCheckDateFrom", "wmeCheckDateTo", CarriedWhenTyped},
        {[this] { return open<TfrmCXS021>(); }, "wmeFrom", "wmeTo", NeverCarried},
    };
    for (const Case &c : cases) {
        QWidget *s = c.open();
        SCOPED_TRACE(s->objectName().toStdString());
        EXPECT_EQ(periodEnds(*s, c.from, c.to), c.ends);
    }
}

// Instantiates both fixtures' TEST_P cases; BookingStatusTest runs its own SetUp on top of
// StatusTest's.
NUVE_DB_TEST(StatusTest);
NUVE_DB_TEST(BookingStatusTest);

} // namespace
