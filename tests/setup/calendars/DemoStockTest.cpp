// The demo's room inventory shares each room of the calendar out to one
// stock: whatever exclusive codes a type has, on no night do they offer
// more rooms than the hotel has of it.
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "tests/support/TestDb.h"

#include <QHash>

namespace
{

// Per night, place and type: the rooms of every view and stock together.
QHash<QString, qint64> roomsByTypeAndNight(db::Database &db, const QString &offered)
{
    QHash<QString, qint64> rooms;
    db::Query q(db, QStringLiteral("SELECT USE_DATE || '/' || UPJANG_CODE || '/' || ROOM_TYPE AS K, SUM(%1) AS N "
                                   "FROM CX020MS GROUP BY USE_DATE, UPJANG_CODE, ROOM_TYPE")
                        .arg(offered));
    for (q.open(); !q.eof(); q.next())
        rooms.insert(q.asString(QStringLiteral("K")), q.asInt(QStringLiteral("N")));
    return rooms;
}

class DemoStockTest : public DbTest
{
protected:
    QStringList seeds() const override { return server::seedNames(); }
    void SetUp() override
    {
        // The hotel's rooms are what the calendar lays out, before any stock
        // is shared out of them; read first, as one database is open at a time.
        {
            TestDatabase calendar(GetParam(), {QStringLiteral("framework"), QStringLiteral("members"),
                                               QStringLiteral("calendar"), QStringLiteral("lookups")});
            hotel = roomsByTypeAndNight(calendar.db(), QStringLiteral("USE_CNT"));
        }
        DbTest::SetUp();
    }
    QHash<QString, qint64> hotel;
};

TEST_P(DemoStockTest, NoRoomIsOfferedByTwoStocks)
{
    ASSERT_FALSE(hotel.isEmpty());

    // What the stocks offer: their rooms, with those leaving in the morning
    // sold again.
    const QHash<QString, qint64> stocks = roomsByTypeAndNight(db(), QStringLiteral("USE_CNT + OUT_TYPE_PLAN_CNT"));
    int over = 0;
    for (auto it = stocks.cbegin(); it != stocks.cend(); ++it) {
        ASSERT_TRUE(hotel.contains(it.key())) << it.key().toStdString();
        if (it.value() > hotel.value(it.key()) && ++over <= 3)
            ADD_FAILURE() << it.key().toStdString() << ": the stocks offer " << it.value() << " of "
                          << hotel.value(it.key()) << " rooms";
    }
    EXPECT_EQ(over, 0);
    // Nor does a stock hold more bookings than its rooms.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CX020MS S WHERE (S.USE_CNT + S.OUT_TYPE_PLAN_CNT) - "
                                    "(S.DEFECT_CNT + S.INVENTORY_CNT + S.RINVENTORY_CNT + S.STAY_CNT + "
                                    "S.STAY_TYPE_PLAN_CNT + S.IN_TYPE_PLAN_CNT) < 0")),
              QStringLiteral("0"));
    // The members' stock, which the desk sells from, has rooms to sell.
    EXPECT_GT(scalar(QStringLiteral("SELECT SUM(USE_CNT) FROM CX020MS WHERE EXCLUSIVE_CODE = '01'")).toLongLong(), 0);
}

// The booked rooms the demo's inventory holds are those its open bookings
// took, each on the stock its nights name: the recount finds every stock as
// the demo left it.
TEST_P(DemoStockTest, EveryStockHoldsWhatItsBookingsTook)
{
    const QString stock = QStringLiteral("SELECT UPJANG_CODE || USE_DATE || ROOM_TYPE || ROOM_VIEW || EXCLUSIVE_CODE "
                                         "|| '=' || INVENTORY_CNT FROM CX020MS WHERE INVENTORY_CNT <> 0 ORDER BY "
                                         "UPJANG_CODE, USE_DATE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE");
    const auto listed = [&] {
        QStringList rows;
        db::Query q(db(), stock);
        for (q.open(); !q.eof(); q.next())
            rows << q.asString(0);
        return rows;
    };
    const QStringList before = listed();
    ASSERT_FALSE(before.isEmpty());
    const QString from = scalar(QStringLiteral("SELECT MIN(USE_DATE) FROM CX020MS"));
    const QString to = scalar(QStringLiteral("SELECT MAX(USE_DATE) FROM CX020MS"));
    for (const char *place : {"1001", "1002", "1003", "1004"}) {
        db::TransactionGuard tx(db());
        db::StoredProc recount(db(), QStringLiteral("PR_CXI021_02"));
        recount.setParam(QStringLiteral("AUPJANG_CODE"), QString::fromLatin1(place));
        recount.setParam(QStringLiteral("AFROM_DATE"), from);
        recount.setParam(QStringLiteral("ATO_DATE"), to);
        recount.execProc();
        tx.commit();
    }
    EXPECT_EQ(listed(), before);
}

// What the demo's screens read from the code table is there: the arrivals
// list names walk-ins by the group "99", the usage list paints every use
// code's dates in a colour, and the penalties name their kind.
TEST_P(DemoStockTest, TheCodesTheScreensReadAreThere)
{
    const struct {
        const char *what, *sql, *expected;
    } checks[] = {
        {"walk-ins' group", "SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'B0001' AND DETAIL = '99'", "비회원"},
        {"use codes", "SELECT CAST(COUNT(*) AS VARCHAR(10)) FROM ZX010MS WHERE HEAD = 'C0013' AND DETAIL <> ' '", "4"},
        {"use codes without a colour",
         "SELECT CAST(COUNT(*) AS VARCHAR(10)) FROM ZX010MS WHERE HEAD = 'C0013' AND COALESCE(TRIM(ITEM4), '') = ''",
         "0"},
        {"penalty kinds' head", "SELECT DETAIL_NAME FROM ZX010MS WHERE HEAD = 'C0203' AND DETAIL = ' '", "추첨구분"},
        {"penalties without a kind's name",
         "SELECT CAST(COUNT(*) AS VARCHAR(10)) FROM CA030MS P WHERE NOT EXISTS (SELECT 1 FROM ZX010MS Z "
         "WHERE Z.HEAD = 'C0203' AND Z.DETAIL = P.LOT_CODE)",
         "0"},
    };
    for (const auto &c : checks)
        EXPECT_EQ(scalar(QString::fromUtf8(c.sql)), QString::fromUtf8(c.expected)) << c.what;
    EXPECT_NE(scalar(QStringLiteral("SELECT CAST(COUNT(*) AS VARCHAR(10)) FROM CA030MS")), QStringLiteral("0"));
}

// Every arrival the inventory plans has a booking arriving that night in
// that stock, so the occupancy the status screen shows is stays and bookings.
TEST_P(DemoStockTest, PlannedArrivalsAreBookingsArriving)
{
    const QString unbacked = scalar(QStringLiteral(
        "SELECT CAST(COUNT(*) AS VARCHAR(10)) FROM CX020MS S WHERE S.IN_TYPE_PLAN_CNT > COALESCE((SELECT "
        "SUM(C.ROOM_CNT) FROM CA010MS C WHERE C.CHECKIN_DATE = S.USE_DATE AND C.UPJANG_CODE = S.UPJANG_CODE "
        "AND C.ROOM_TYPE = S.ROOM_TYPE AND C.ROOM_VIEW = S.ROOM_VIEW AND C.EXCLUSIVE_CODE = S.EXCLUSIVE_CODE "
        "AND C.STATUS_CODE IN ('R', 'U')), 0)"));
    EXPECT_EQ(unbacked, QStringLiteral("0"));
}

NUVE_DB_TEST(DemoStockTest);

} // namespace
