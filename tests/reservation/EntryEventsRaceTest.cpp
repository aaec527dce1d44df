/*
 * Runs four connections at once against one PostgreSQL server, round after round, mixing
 * event-block conversions with ordinary desk saves, then checks what was stored. saveAlone wraps
 * each stored procedure call in its own transaction and reports whether it was kept. conversion
 * builds the parameters that pick one block of RaceEvent. EventRoomRace races sixteen three-room
 * blocks, two per round, against two-room bookings. EventTeeRace races tee blocks against golf
 * bookings of one slot per round. Both fixtures skip on SQLite.
 */
#include "tests/support/GolfFixture.h"
#include "tests/support/HotelBookingFixture.h"

#include "platform/db/Database.h"
#include "tests/support/Workstations.h"

#include <atomic>

// Desks turning event blocks into reservations while other desks book the
// same rooms or tee time through the entry's own saves, all at once on one
// server: nothing is ever sold beyond what there is.
namespace
{

// Serves as the event number, as the event's member number in addEvent, and in the tee test as the
// ACCEPT_NO of bookings made from its blocks.
const QString RaceEvent = QStringLiteral("4100230000");
// Sixteen blocks are seeded, two per round, and the tee test takes one of its eight times per
// round, so Rounds cannot exceed eight there.
constexpr int Rounds = 8;

using Params = QList<std::pair<QString, QString>>;

// One save in its own transaction, as the screens run it: kept on "0000",
// rolled back on a refusal. True when it was kept.
bool saveAlone(db::Database &conn, const QString &proc, const Params &params)
{
    // The whole call runs inside this guard, so a refused save leaves nothing behind once it is
    // rolled back.
    db::TransactionGuard tx(conn);
    db::StoredProc p(conn, proc);
    for (const auto &[name, value] : params)
        p.setParam(name, value);
    p.execProc();
    // Any message code other than 0000 counts as a refusal.
    if (p.asString(QStringLiteral("AMSGCODE")) != QLatin1String("0000")) {
        tx.rollback();
        return false;
    }
    tx.commit();
    return true;
}

// Keys follow 2*round+1+w: in round 3, desk 0 converts block 7 and desk 1 converts block 8, so no
// block is asked for twice.
Params conversion(int keySeq, int w)
{
    return {{QStringLiteral("AEVENT_NO"), RaceEvent},
            {QStringLiteral("AKEY_SEQ"), QString::number(keySeq)},
            {QStringLiteral("AU_EMP_NO"), QStringLiteral("D%1").arg(w)},
            {QStringLiteral("AEDITSTATUS"), QStringLiteral("2")}};
}

void addEvent(db::Database &db)
{
    // The event number doubles as its member number.
    db::Query q(db, QStringLiteral("INSERT INTO FA010MS (EVENT_NO, MEMBER_NO, EVENT_NAME, CUST_NAME) VALUES (:E, :E, "
                                   "'가을 웨딩', '행사담당')"));
    q.setParam(QStringLiteral("E"), RaceEvent);
    q.execSql();
}

class EventRoomRace : public HotelBookingTest
{
protected:
    void SetUp() override
    {
        HotelBookingTest::SetUp();
        if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite lets one writer through at a time";
    }
};

// Four rooms a night; each round two desks convert three-room blocks and two
// book two rooms, all for the same two nights.
TEST_P(EventRoomRace, BlocksAndDeskBookingsNeverSellMoreRoomsThanThereAre)
{
    // At four G rooms a night, one block (3) or both desk bookings (2+2) fit, but never a block
    // alongside anything else.
    setRooms(4);
    addEvent(db());
    for (int key = 1; key <= 2 * Rounds; ++key) {
        db::Query q(db(),
                    QStringLiteral("INSERT INTO FA011MS (EVENT_NO, KEY_SEQ, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, "
                                   "NIGHTS, ROOM_CNT, SALE_AMT, SALE_AMT_WEEKEND, STATUS_CODE) VALUES (:E, :K, "
                                   "'1002', 'G', :D, 2, 3, 100000, 130000, 'Y')"));
        q.setParam(QStringLiteral("E"), RaceEvent);
        q.setParam(QStringLiteral("K"), key);
        // Keys 1 and 2 start on day 1, keys 3 and 4 on day 3, and so on. Each round's pair of
        // blocks sits on its own two nights, the same nights that round's desks book.
        q.setParam(QStringLiteral("D"), date(1 + 2 * ((key - 1) / 2)));
        q.execSql();
    }
    for (int round = 0; round < Rounds; ++round) {
        const int first = 1 + 2 * round;
        // Incremented from four threads at once, hence atomic.
        std::atomic<int> kept = 0;
        const QStringList errors = runWorkstations(testDb().settings(), 4, [&](db::Database &conn, int w) {
            // Desks 0 and 1 convert the round's two blocks, while desks 2 and 3 book two rooms
            // each for member 0012345600 through the entry's save.
            const bool ok = w < 2 ? saveAlone(conn, QStringLiteral("PR_CAI010_10"), conversion(2 * round + 1 + w, w))
                                  : saveAlone(conn, QStringLiteral("PR_CAI010_01"),
                                              {{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                                               {QStringLiteral("AMEMBER_NO"), QStringLiteral("0012345600")},
                                               {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                               {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                                               {QStringLiteral("ACHECKIN_DATE"), date(first)},
                                               {QStringLiteral("ANIGHTS"), QStringLiteral("2")},
                                               {QStringLiteral("AROOM_CNT"), QStringLiteral("2")},
                                               {QStringLiteral("AGUEST_TYPE"), QStringLiteral("100")},
                                               {QStringLiteral("AGUEST_NAME"), QStringLiteral("손님")},
                                               {QStringLiteral("AU_EMP_NO"), QStringLiteral("D%1").arg(w)}});
            if (ok) ++kept;
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Any one of the four saves fits the four rooms on its own, so at least one must be kept
        // each round.
        EXPECT_GT(kept.load(), 0) << "round " << round;
        for (int d : {first, first + 1}) {
            // Sold on the night: what the live reservations' nights hold.
            const int sold = scalar(QStringLiteral("SELECT COALESCE(SUM(C.ROOM_CNT), 0) FROM CA011DT N JOIN CA010MS C "
                                                   "ON C.RSV_NO = N.RSV_NO WHERE N.USE_DATE = '%1' AND C.STATUS_CODE "
                                                   "IN ('R', 'U')")
                                        .arg(date(d)))
                                 .toInt();
            // Only the live statuses R and U are summed. The sum must stay within the four rooms
            // and agree with the fixture's booked(d).
            EXPECT_LE(sold, 4) << "round " << round;
            EXPECT_EQ(booked(d), sold) << "round " << round;
        }
    }
    // The recount finds what the bookings took.
    const QString held = scalar(QStringLiteral("SELECT STRING_AGG(USE_DATE || '=' || INVENTORY_CNT, ',' ORDER BY "
                                               "USE_DATE) FROM CX020MS"));
    // The recount over days 0 to 20 for hotel 1002 must leave every INVENTORY_CNT as the racing
    // saves left it; held is the snapshot taken before it ran.
    db::StoredProc recount(db(), QStringLiteral("PR_CXI021_02"));
    recount.setParam(QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002"));
    recount.setParam(QStringLiteral("AFROM_DATE"), date(0));
    recount.setParam(QStringLiteral("ATO_DATE"), date(20));
    recount.execProc();
    EXPECT_EQ(scalar(QStringLiteral("SELECT STRING_AGG(USE_DATE || '=' || INVENTORY_CNT, ',' ORDER BY USE_DATE) FROM "
                                    "CX020MS")),
              held);
}

NUVE_DB_TEST(EventRoomRace);

class EventTeeRace : public GolfFixture
{
protected:
    void SetUp() override
    {
        GolfFixture::SetUp();
        if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite lets one writer through at a time";
    }
};

// Each round two desks convert blocks onto one tee time while two book it
// through the golf save: one booking holds the slot.
TEST_P(EventTeeRace, BlocksAndDeskBookingsOfOneSlotMakeOneBooking)
{
    // Every round uses day 7; only the tee time changes between rounds.
    const QString day = date(7);
    addEvent(db());
    // Each block stores 0600, but the conversions below pass the round's date, time and course as
    // parameters.
    for (int key = 1; key <= 2 * Rounds; ++key) {
        db::Query q(db(), QStringLiteral("INSERT INTO FA014MS (EVENT_NO, KEY_SEQ, COME_DATE, COME_TIME, COURSE_CODE, "
                                         "CHARGE_GUBUN, RATE_GUBUN, GREEN_FEE, STATUS_CODE) VALUES (:E, :K, :D, "
                                         "'0600', 'IC', '10', '00', 150000, 'Y')"));
        q.setParam(QStringLiteral("E"), RaceEvent);
        q.setParam(QStringLiteral("K"), key);
        q.setParam(QStringLiteral("D"), day);
        q.execSql();
    }
    // Gives one slot per round, so each round starts from a tee time no earlier round touched.
    const QStringList times = QStringLiteral("0600 0610 0620 0630 0640 0650 0700 0710").split(u' ');
    for (int round = 0; round < Rounds; ++round) {
        const QString time = times.at(round);
        std::atomic<int> kept = 0;
        const QStringList errors = together(4, [&](db::Database &conn, int w) {
            bool ok = false;
            if (w < 2) {
                Params p = conversion(2 * round + 1 + w, w);
                p += {{QStringLiteral("ACOME_DATE"), day},
                      {QStringLiteral("ACOME_TIME"), time},
                      {QStringLiteral("ACOURSE_CODE"), QStringLiteral("IC")}};
                ok = saveAlone(conn, QStringLiteral("PR_CAI020_10"), p);
            } else {
                // An empty reservation number counts as refused.
                ok = !book(conn, day, time, QStringLiteral("0012345600")).isEmpty();
            }
            if (ok) ++kept;
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // One slot holds one booking, so exactly one of the four saves may be kept.
        EXPECT_EQ(kept.load(), 1) << time.toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS WHERE COME_DATE = '%1' AND COME_TIME = '%2' AND "
                                        "COURSE_CODE = 'IC' AND STATUS_CODE = 'RR'")
                             .arg(day, time)),
                  QStringLiteral("1"))
            << time.toStdString();
        // The slot row itself must carry the RR status of the booking that holds it.
        EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE FROM CX032MS WHERE USE_DATE = '%1' AND TEE_TIME = '%2' "
                                        "AND COURSE_CODE = 'IC'")
                             .arg(day, time)),
                  QStringLiteral("RR"));
    }
    // Compares the blocks carrying a reservation number with the bookings accepted under the
    // event. A block marked by a conversion that was then rolled back would make the first count
    // larger.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM FA014MS WHERE RSV_NO IS NOT NULL")),
              scalar(QStringLiteral("SELECT COUNT(*) FROM CA020MS WHERE ACCEPT_NO = '%1'").arg(RaceEvent)))
        << "a block is marked exactly when its booking stays";
}

NUVE_DB_TEST(EventTeeRace);

} // namespace
