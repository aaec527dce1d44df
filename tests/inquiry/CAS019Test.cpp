/*
 * Tests the dealer reservations list. Four reservations differ only in member number, stay dates
 * or status. Only the one held by a dealer, still booked, and with a stay overlapping the period
 * should be listed, with its package, status name, remarks and update stamp. On opening, the print
 * and Excel buttons are hidden and the package choice starts on its all-packages entry.
 */
#include "inquiry/CAS019.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ListFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QComboBox>
#include <QPushButton>

namespace
{

class CAS019Test : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    ScriptedPrompter prompter;
};

TEST_P(CAS019Test, ListsLiveDealerReservationsWhoseStayTouchesThePeriod)
{
    const auto add = [&](const char *no, const char *member, const char *in, const char *out, const char *status) {
        addReservation(db(), {.rsvNo = QString::fromLatin1(no),
                              .checkin = QString::fromLatin1(in),
                              .checkout = QString::fromLatin1(out),
                              .status = QString::fromLatin1(status),
                              .accept = QStringLiteral("봄패키지"),
                              .memberNo = QString::fromLatin1(member)});
    };
    add("9900000001", "2300000100", "20240710", "20240712", "R");
    add("9900000002", "3200000100", "20240710", "20240712", "R"); // not a dealer
    // A stay that ends on the from-day does not touch the period on this screen.
    add("9900000003", "2300000100", "20240708", "20240710", "R"); // leaves on the from-day
    add("9900000004", "2300000100", "20240710", "20240712", "C"); // cancelled
    // There is no WHERE clause, so every seeded reservation gets the same package number.
    db().exec(QStringLiteral("UPDATE CA010MS SET ACCEPT_NO = 'PKG01'"));

    TfrmCAS019 screen;
    ASSERT_TRUE(showActive(&screen));
    EXPECT_FALSE(screen.bbtPrint->isVisible());
    EXPECT_FALSE(screen.bbtExcel->isVisible());
    EXPECT_EQ(screen.cmbPkg->currentText(), QStringLiteral("전체"));
    screen.wmeCheckDateFrom->setText(QStringLiteral("20240710"));
    screen.wmeCheckDateTo->setText(QStringLiteral("20240711"));
    press(&screen, Qt::Key_F3);
    ASSERT_EQ(screen.rgrGrid->rowCount(), 1);
    // The grid shows the eight-digit short form of the reservation number.
    EXPECT_EQ(screen.rgrGrid->text(0, QStringLiteral("RSV_NO")), QStringLiteral("00000001"));
    EXPECT_EQ(screen.rgrGrid->text(0, QStringLiteral("ACCEPT_NO")), QStringLiteral("PKG01"));
    EXPECT_EQ(screen.rgrGrid->text(0, QStringLiteral("ACCEPT_NAME")), QStringLiteral("봄패키지"));
    EXPECT_EQ(screen.rgrGrid->text(0, QStringLiteral("STATUS_NAME")), QStringLiteral("예약"));
    EXPECT_EQ(screen.rgrGrid->text(0, QStringLiteral("REMARKS")), QStringLiteral("첫줄 둘째줄"));
    // The update column starts with the yy/mm/dd hh:mm stamp, followed by a comma.
    EXPECT_TRUE(screen.rgrGrid->text(0, QStringLiteral("U_DATE")).startsWith(QStringLiteral("24/07/01 09:30, ")));
    // A successful search raises no prompt at all.
    EXPECT_TRUE(prompter.shown.empty());
}

NUVE_DB_TEST(CAS019Test);

} // namespace
