/*
 * Checks, on each database engine the fixture runs, two reservation SQL functions and the
 * reservation history recorder against seeded reservations, stays and room assignments. The first
 * test runs both functions through one query, rebinding its two parameters for each case and
 * closing it between runs. The second saves one reservation twice around direct updates, then
 * reads back the stored versions and their nightly rows.
 */
#include "server/ReservationHistory.h"
#include "tests/support/ListFixture.h"

namespace
{

class ListFunctionsTest : public DbTest
{
};

// FN_CAI010_04 and FN_CAI010_05 (the rooms assigned and those of the stays
// in the house): the C++ bodies SQLite runs and the PostgreSQL schema's
// functions give the same answers.
TEST_P(ListFunctionsTest, ReservationTotalAndRoomNumbersAgreeOnEveryEngine)
{
    // Three nights (0710 to 0713) at 70000 a night: with two rooms that gives 3 × 2 × 70000 =
    // 420000, the first case's total.
    addReservation(db(),
                   {.rsvNo = QStringLiteral("9900000001"),
                    .checkin = QStringLiteral("20240710"),
                    .checkout = QStringLiteral("20240713"),
                    .roomCnt = 2},
                   70000);
    addStay(db(), QStringLiteral("9900000001"), QStringLiteral("M2"), QStringLiteral("00305"));
    addStay(db(), QStringLiteral("9900000001"), QStringLiteral("M1"), QStringLiteral("00102"), QStringLiteral("Y"));
    // Status C marks this stay cancelled, so its room 00999 must stay out of the list.
    addStay(db(), QStringLiteral("9900000001"), QStringLiteral("M3"), QStringLiteral("00999"), QStringLiteral("C"));
    // Rooms assigned (룸지정), one row a night; one of them the stay's own.
    for (const char *row : {"'9900000001', '20240710', '00410'", "'9900000001', '20240710', '00305'",
                            "'9900000002', '20240710', '00501'", "'9900000002', '20240711', '00501'"})
        db().exec(
            QStringLiteral("INSERT INTO DA100MS (RSV_NO, USE_DATE, ROOM_NO) VALUES (%1)").arg(QLatin1String(row)));
    // The inputs and expected outputs of one call; rsvNo and roomCnt are QVariants so that a typed
    // null can be bound.
    struct Case {
        const char *name;
        QVariant rsvNo;
        QVariant roomCnt;
        qint64 total;
        QString rooms; // null: NULL
    };
    // Rooms come sorted and without repeats, so 00305, both a stay and an assignment, is listed
    // once. Reservation 9900000002 has no reservation row, so its total is 0, while its two nights
    // in 00501 give one entry.
    const std::vector<Case> cases{
        {"three nights of two rooms; cancelled stay left out, assigned rooms in", QStringLiteral("9900000001"), 2,
         420000, QStringLiteral("00102,00305,00410")},
        {"the count given, not the stored one", QStringLiteral("9900000001"), 1, 210000,
         QStringLiteral("00102,00305,00410")},
        {"rooms assigned, no stay yet: each room once", QStringLiteral("9900000002"), 1, 0, QStringLiteral("00501")},
        {"no nights, no stays", QStringLiteral("9900000999"), 3, 0, QString()},
        {"null number", QVariant(QMetaType(QMetaType::QString)), 1, 0, QString()},
    };
    db::Query q(db(),
                QStringLiteral("SELECT FN_CAI010_04(:RSV_NO, :ROOM_CNT) AS TOT_AMT, FN_CAI010_05(:RSV_NO) AS ROOM_NO "
                               "FROM ZZ_SCHEMA"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        q.setParam(QStringLiteral("RSV_NO"), c.rsvNo);
        q.setParam(QStringLiteral("ROOM_CNT"), c.roomCnt);
        q.open();
        EXPECT_EQ(q.asInt(QStringLiteral("TOT_AMT")), c.total);
        if (c.rooms.isNull())
            EXPECT_TRUE(q.isNull(QStringLiteral("ROOM_NO")));
        else
            EXPECT_EQ(q.asString(QStringLiteral("ROOM_NO")), c.rooms);
        // Closed after each case so the next open reruns the query with the newly bound values.
        q.close();
    }
}

TEST_P(ListFunctionsTest, EverySaveBecomesTheNextVersionWithItsNights)
{
    const QString no = QStringLiteral("9900000042");
    addReservation(db(), {.rsvNo = no}, 50000);
    // The first save of a reservation returns version 1, and the save after the updates returns 2.
    EXPECT_EQ(server::recordReservationHistory(db(), no), 1);
    db().exec(QStringLiteral("UPDATE CA010MS SET ROOM_CNT = 3, GUEST_TYPE = '002' WHERE RSV_NO = '9900000042'"));
    db().exec(QStringLiteral("UPDATE CA011DT SET USE_AMT = 60000 WHERE RSV_NO = '9900000042'"));
    EXPECT_EQ(server::recordReservationHistory(db(), no), 2);
    // A number with no reservation records nothing and returns 0.
    EXPECT_EQ(server::recordReservationHistory(db(), QStringLiteral("9900000404")), 0);

    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA010MH WHERE RSV_NO = '9900000042'")),
              QStringLiteral("2"));
    // Version 1 still holds the room count of the first save, 1, though the master row now says 3.
    EXPECT_EQ(
        testDb().scalar(QStringLiteral("SELECT ROOM_CNT FROM CA010MH WHERE RSV_NO = '9900000042' AND KEY_SEQ = 1")),
        QStringLiteral("1"));
    // Each version keeps its own rates, hotel and guest type per night.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT SUM(USE_AMT) FROM CA011DH WHERE RSV_NO = '9900000042' "
                                             "AND KEY_SEQ = 2 AND MENU_ITEM2 = '002' AND MENU_ITEM3 = 'G' "
                                             "AND UPJANG_CODE = '1002'")),
              QStringLiteral("120000"));
    // Version 1 keeps the old rate: 100000 is its nights at 50000 each, against 120000 at 60000 in
    // version 2.
    EXPECT_EQ(
        testDb().scalar(QStringLiteral("SELECT SUM(USE_AMT) FROM CA011DH WHERE RSV_NO = '9900000042' AND KEY_SEQ = 1")),
        QStringLiteral("100000"));
    // Recording must leave no transaction open on the connection.
    EXPECT_FALSE(db().inTransaction());
}

NUVE_DB_TEST(ListFunctionsTest);

} // namespace
