/*
 * Seeds one reservation with a single night and its one rate row, registers every screen so that
 * the rate-change hook is set, then calls the hook on that reservation. The scripted prompter
 * catches the modal dialog and reads its caption, the popup's reservation number and its grid's
 * row count while the dialog is open.
 */
#include "app/Registry.h"
#include "common/Jumps.h"
#include "inquiry/CAS013.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"
#include "reservation/CAH007.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDialog>

// The arrivals list's 요금변경 opens the rate popup of the reservation entry
// on the reservation it is given.
class RatePopupTest : public DbTest
{
protected:
    void TearDown() override
    {
        // RateChangePopup() is a reference that registerAllScreens sets; clearing it keeps the
        // next test from finding a hook it did not set itself.
        RateChangePopup() = nullptr;
        DbTest::TearDown();
    }
    ScriptedPrompter prompter;
};

TEST_P(RatePopupTest, TheArrivalsListOpensTheRatePopupOnItsRow)
{
    for (const char *sql :
         {"INSERT INTO CA010MS (RSV_NO, STATUS_CODE, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, "
          "ROOM_CNT) VALUES ('9900000101', 'R', '1001', 'DX', '20250310', 1, '20250311', 1)",
          "INSERT INTO CA011DT (RSV_NO, USE_DATE, MENU_ITEM3, UNIT_AMT, USE_AMT) VALUES ('9900000101', '20250310', "
          "'DX', 100000, 100000)"})
        db::Query(db(), QString::fromUtf8(sql)).execSql();
    registerAllScreens();
    ASSERT_TRUE(RateChangePopup());
    QString caption, rsvNo;
    int nights = -1;
    // The popup is modal, so it can only be inspected from inside this hook; returning Rejected
    // ends its loop so that the call below returns.
    prompter.onModal = [&](QDialog &dialog) {
        EXPECT_TRUE(showActive(&dialog));
        caption = dialog.windowTitle();
        if (auto *popup = dialog.findChild<TfrmCAH007 *>()) {
            rsvNo = popup->RsvNo;
            nights = popup->rgrGrid->rowCount();
        }
        return int(QDialog::Rejected);
    };
    RateChangePopup()(QStringLiteral("9900000101"));
    EXPECT_EQ(caption, QStringLiteral("요금변경"));
    EXPECT_EQ(rsvNo, QStringLiteral("9900000101"));
    // One row, because exactly one CA011DT row was seeded for the single night.
    EXPECT_EQ(nights, 1);
}

NUVE_DB_TEST(RatePopupTest);
