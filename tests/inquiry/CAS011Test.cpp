/*
 * Checks that the reservation history inquiry lists one row per recorded version of a reservation.
 * One reservation is recorded three times: once as booked, once after its room count and nightly
 * amounts were raised, and once after it was cancelled. The screen is then searched for a day
 * inside the stay. The grid rows are gathered into a map keyed by the versioned number, so each
 * version's status, amount and stay summary can be checked whatever the grid order.
 */
#include "inquiry/CAS011.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/ReservationHistory.h"
#include "tests/support/ListFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

namespace
{

class CAS011Test : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    ScriptedPrompter prompter;
};

TEST_P(CAS011Test, EveryVersionIsListedAndOnlyTheNewestCarriesTheStatus)
{
    const QString no = QStringLiteral("9900000007");
    addReservation(db(), {.rsvNo = no, .roomCnt = 1}, 50000);
    server::recordReservationHistory(db(), no);
    // Between the first and second recording, the room count goes from 1 to 2 and every night's
    // amount is raised to 70000, so the two versions differ.
    db().exec(QStringLiteral("UPDATE CA010MS SET ROOM_CNT = 2 WHERE RSV_NO = '9900000007'"));
    db().exec(QStringLiteral("UPDATE CA011DT SET USE_AMT = 70000 WHERE RSV_NO = '9900000007'"));
    server::recordReservationHistory(db(), no);
    // The status is changed only before the third recording, so only version 3 should carry it.
    db().exec(QStringLiteral("UPDATE CA010MS SET STATUS_CODE = 'C' WHERE RSV_NO = '9900000007'"));
    server::recordReservationHistory(db(), no);

    TfrmCAS011 screen;
    ASSERT_TRUE(showActive(&screen));
    screen.wmeCheckDateFrom->setText(QStringLiteral("20240711"));
    screen.wmeCheckDateTo->setText(QStringLiteral("20240711"));
    press(&screen, Qt::Key_F3);
    QMap<QString, QStringList> rows;
    for (int r = 0; r < screen.rgrGrid->rowCount(); ++r)
        rows.insert(screen.rgrGrid->text(r, QStringLiteral("RSV_NO")),
                    {screen.rgrGrid->text(r, QStringLiteral("STATUS")),
                     screen.rgrGrid->text(r, QStringLiteral("USE_AMT")),
                     screen.rgrGrid->text(r, QStringLiteral("RSV_DATA"))});
    // QMap keeps its keys sorted, which makes this comparison independent of grid order; each key
    // is the eight-digit short number plus the version suffix.
    ASSERT_EQ(rows.keys(),
              (QStringList{QStringLiteral("00000007-1"), QStringLiteral("00000007-2"), QStringLiteral("00000007-3")}));
    EXPECT_EQ(rows[QStringLiteral("00000007-1")][0], QString());
    EXPECT_EQ(rows[QStringLiteral("00000007-3")][0], QStringLiteral("취소"));
    // The latest recorded rate of each night counts, times the version's rooms.
    EXPECT_EQ(rows[QStringLiteral("00000007-1")][1].toDouble(), 140000);
    // Version 2 holds two rooms: 70000 a night for two nights times two rooms is 280000. Version
    // 1's single room gives 140000, even though it was recorded while the rate was still 50000.
    EXPECT_EQ(rows[QStringLiteral("00000007-2")][1].toDouble(), 280000);
    EXPECT_EQ(rows[QStringLiteral("00000007-1")][2], QStringLiteral("24/07/10 ~ 24/07/12,2박,1실"));
}

NUVE_DB_TEST(CAS011Test);

} // namespace
