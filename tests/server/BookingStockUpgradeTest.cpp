// The upgrade that names on older hotel bookings the stock their rooms came
// from, so a copy or a change of them sells from the same.
#include "platform/db/Query.h"
#include "server/Schema.h"
#include "tests/support/TestDb.h"

#include <QFile>

namespace
{

class BookingStockUpgradeTest : public DbTest
{
protected:
    void upgrade()
    {
        const QString path = QStringLiteral(":/server/schema/167_booking_stock.sql");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        db::TransactionGuard tx(db());
        server::runScript(db(), QString::fromUtf8(file.readAll()), path);
        tx.commit();
    }
    QString stocks()
    {
        QStringList out;
        db::Query q(db(), QStringLiteral("SELECT RSV_NO || ':' || COALESCE(ROOM_VIEW, '-') || '/' || "
                                         "COALESCE(EXCLUSIVE_CODE, '-') FROM CA010MS ORDER BY RSV_NO"));
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0);
        return out.join(u',');
    }
};

// A transferred booking (no stock on its row, its nights taken from view 02
// of the members' stock), one whose nights name no row, and one that named
// its stock (another than its nights', kept as it is).
TEST_P(BookingStockUpgradeTest, OlderBookingsNameTheStockOfTheirFirstNight)
{
    exec({"INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
          "ROOM_CNT) VALUES ('9900000001', 'R', '1001', 'DX', '20270110', 2, '20270112', 1)",
          "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
          "ROOM_CNT) VALUES ('9900000002', 'R', '1001', 'DX', '20270110', 1, '20270111', 1)",
          "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, "
          "NIGHTS, CHECKOUT_DATE, ROOM_CNT) VALUES ('9900000003', 'R', '1001', 'DX', '01', '01', '20270110', 1, "
          "'20270111', 1)",
          "INSERT INTO CA011DT (RSV_NO, USE_DATE, TAKEN_VIEW, TAKEN_EXCLUSIVE) VALUES ('9900000001', '20270110', "
          "'02', '01')",
          "INSERT INTO CA011DT (RSV_NO, USE_DATE, TAKEN_VIEW, TAKEN_EXCLUSIVE) VALUES ('9900000001', '20270111', "
          "'01', '01')",
          "INSERT INTO CA011DT (RSV_NO, USE_DATE) VALUES ('9900000002', '20270110')",
          "INSERT INTO CA011DT (RSV_NO, USE_DATE, TAKEN_VIEW, TAKEN_EXCLUSIVE) VALUES ('9900000003', '20270110', "
          "'02', '01')"});
    upgrade();
    const QString after = QStringLiteral("9900000001:02/01,9900000002:-/-,9900000003:01/01");
    EXPECT_EQ(stocks(), after);
    upgrade();
    EXPECT_EQ(stocks(), after) << "a second run changes nothing";
}

NUVE_DB_TEST(BookingStockUpgradeTest);

} // namespace
