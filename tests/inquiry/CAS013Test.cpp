/*
 * Tests the arrivals list screen. SetUp seeds a non-member group lookup and four reservations,
 * opens the screen and sets a two-day arrival range. Each test searches with F3 and then checks
 * one of: the grid and its room footers, the rate-change button, the deposit panel, or LMS notices
 * sent through a substitute notice queue. Tests that install a popup hook or a queue must undo it:
 * TearDown clears the popup, and each notice test puts the previous queue back itself.
 */
#include "inquiry/CAS013.h"
#include "common/Globals.h"
#include "common/Jumps.h"
#include "notices/BatchNotice.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/ListFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

namespace
{

class CAS013Test : public DbTest
{
protected:
    QStringList seeds() const override { return {QStringLiteral("framework"), QStringLiteral("lookups")}; }
    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("R1001");
        // Non-members count as group "99".
        db().exec(QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('B0001', '99', '비회원', 'Y')"));
        // Reservation 1 arrives on the first day of the range with two rooms, and reservation 2
        // arrives on the last day with three rooms.
        addReservation(db(), {.rsvNo = QStringLiteral("9900000001"),
                              .checkin = QStringLiteral("20240710"),
                              .checkout = QStringLiteral("20240712"),
                              .roomCnt = 2});
        addReservation(db(), {.rsvNo = QStringLiteral("9900000002"),
                              .checkin = QStringLiteral("20240711"),
                              .checkout = QStringLiteral("20240713"),
                              .roomCnt = 3});
        // Reservation 3 arrives the day before the range, so the list leaves it out even though
        // the guest is still staying during the range.
        addReservation(db(), {.rsvNo = QStringLiteral("9900000003"),
                              .checkin = QStringLiteral("20240709"),
                              .checkout = QStringLiteral("20240712")});
        // A guest type without a name is never listed.
        addReservation(db(), {.rsvNo = QStringLiteral("9900000004"), .checkin = QStringLiteral("20240711")});
        db().exec(QStringLiteral("UPDATE CA010MS SET GUEST_TYPE = '777' WHERE RSV_NO = '9900000004'"));
        // One room of reservation 2 is marked as checked in; this is the only value feeding the
        // checked-in footer.
        db().exec(QStringLiteral("UPDATE CA010MS SET CHECKIN_ROOM_CNT = 1 WHERE RSV_NO = '9900000002'"));
        screen = new TfrmCAS013;
        ASSERT_TRUE(showActive(screen));
        screen->wmeCheckDateFrom->setText(QStringLiteral("20240710"));
        screen->wmeCheckDateTo->setText(QStringLiteral("20240711"));
    }
    void TearDown() override
    {
        // The hook installed by a test captures that test's local list by reference, so it must be
        // cleared before the next test runs.
        RateChangePopup() = nullptr;
        delete screen;
        DbTest::TearDown();
    }
    // Grid order is not fixed, so rows are found by a linear scan of the short number. Returns the
    // first match, or -1 when the number is not listed.
    int rowOf(const QString &rsvNo)
    {
        for (int r = 0; r < screen->rgrGrid->rowCount(); ++r)
            if (screen->rgrGrid->text(r, QStringLiteral("RSV_NO")) == rsvNo) return r;
        return -1;
    }
    ScriptedPrompter prompter;
    TfrmCAS013 *screen = nullptr;
};

TEST_P(CAS013Test, ListsArrivalsOfTheRangeWithTheirTotals)
{
    press(screen, Qt::Key_F3);
    EXPECT_EQ(sortedGridColumn(*screen->rgrGrid, QStringLiteral("RSV_NO")),
              (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")}));
    // Room footer: 2 rooms from reservation 1 plus 3 from reservation 2 gives 5. Reservation 4 is
    // excluded because its guest type has no name.
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS013::FooterCol::RoomCnt), QStringLiteral("5"));
    EXPECT_EQ(screen->rgrGridFooters.footerText(TfrmCAS013::FooterCol::CheckinRoomCnt), QStringLiteral("1"));
}

TEST_P(CAS013Test, RateChangeOpensOnTheSelectedRow)
{
    // The charge button stays disabled until a search has filled the grid.
    EXPECT_FALSE(screen->bbtCharge->isEnabled());
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(screen->bbtCharge->isEnabled());
    // Without a popup installed the button says so.
    screen->bbtCharge->click();
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("요금변경 화면을 열 수 없습니다."));

    QStringList opened;
    // The hook records each number it is asked to open.
    RateChangePopup() = [&](const QString &rsvNo) { opened << rsvNo; };
    // The deposit panel showed one row, then it was hidden and another row chosen.
    screen->ckbRsvAmtYn->click();
    screen->rgrGrid->setCurrentRow(rowOf(QStringLiteral("00000001")));
    screen->ckbRsvAmtYn->click();
    screen->rgrGrid->setCurrentRow(rowOf(QStringLiteral("00000002")));
    screen->bbtCharge->click();
    // The popup receives the full ten-digit number of the current row. Toggling the deposit panel
    // on one row does not pin the button to that row.
    EXPECT_EQ(opened, QStringList{QStringLiteral("9900000002")});
}

TEST_P(CAS013Test, DepositPanelListsDepositsAndTheConfirmedTotal)
{
    // Two deposits for reservation 1: 50000 confirmed and 30000 not confirmed.
    db().exec(QStringLiteral("INSERT INTO CB010MS (RSV_NO, KEY_SEQ, APP_DATE, PAY_CODE, RSV_AMT, IPGUM_YN) VALUES "
                             "('9900000001', 1, '20240701', '01', 50000, 'Y')"));
    db().exec(QStringLiteral("INSERT INTO CB010MS (RSV_NO, KEY_SEQ, APP_DATE, PAY_CODE, RSV_AMT, IPGUM_YN) VALUES "
                             "('9900000001', 2, '20240705', '01', 30000, 'N')"));
    press(screen, Qt::Key_F3);
    screen->rgrGrid->setCurrentRow(rowOf(QStringLiteral("00000001")));
    screen->ckbRsvAmtYn->click();
    EXPECT_TRUE(screen->panInfo->isVisible());
    // One row per deposit plus a trailing total row. The total counts only the confirmed 50000,
    // and the main grid's deposit column shows the same figure.
    ASSERT_EQ(screen->rgrSub->rowCount(), 3);
    EXPECT_EQ(screen->rgrSub->text(2, 1), QStringLiteral("총입금액(확정) : "));
    EXPECT_EQ(screen->rgrSub->text(2, 2).toDouble(), 50000);
    EXPECT_EQ(screen->rgrGrid->text(rowOf(QStringLiteral("00000001")), QStringLiteral("IPGUM_AMT")).toDouble(), 50000);
    // The panel's own captions, the date and the thousands as a clerk reads them.
    QStringList titles, shown;
    // Hidden columns are skipped, so the titles and texts match only what the clerk sees.
    for (int c = 0; c < screen->rgrSub->columnCount(); ++c) {
        if (screen->rgrSub->isColumnHidden(c)) continue;
        titles << screen->rgrSub->column(c).title;
        shown << screen->rgrSub->displayText(0, c);
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("입금일자"), QStringLiteral("입금방법"), QStringLiteral("입금액"),
                                   QStringLiteral("입금")}));
    // The stored eight-digit date is shown with dashes, and amounts are shown with thousands
    // separators.
    EXPECT_EQ(shown.value(0), QStringLiteral("2024-07-01"));
    EXPECT_EQ(shown.value(2), QStringLiteral("50,000"));
    EXPECT_EQ(shown.value(3), QStringLiteral("Y"));
    EXPECT_EQ(screen->rgrSub->displayText(2, 2), QStringLiteral("50,000"));
}

TEST_P(CAS013Test, ArrivalNoticeUsesTheStoredNumber)
{
    // This queue records LMS calls and ignores SMS calls. setNoticeQueue returns the queue it
    // replaces.
    struct Queue : notices::NoticeQueue {
        std::vector<notices::LmsCall> calls;
        void queueSms(db::Database &, const notices::SmsRow &) override {}
        void queueLms(db::Database &, const notices::LmsCall &call) override { calls.push_back(call); }
    } queue;
    notices::NoticeQueue *previous = notices::setNoticeQueue(&queue);
    press(screen, Qt::Key_F3);
    // Once CheckBox1 is clicked, both listed arrivals are sent.
    screen->CheckBox1->click();
    screen->ck_accept->setChecked(true);
    screen->SpeedButton2->click();
    // The previous queue goes back before any ASSERT can return early, so the stack-local queue is
    // never left installed.
    notices::setNoticeQueue(previous);
    ASSERT_EQ(queue.calls.size(), 2u);
    QStringList numbers{queue.calls[0].rsvNo, queue.calls[1].rsvNo};
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("9900000001"), QStringLiteral("9900000002")}));
    // The prefix ends inside the shared part of the short number, so it fits whichever of the two
    // calls was made first.
    EXPECT_TRUE(queue.calls[0].message.startsWith(QStringLiteral("이신청님 Korvel리조트 예약No:0000000")));
    EXPECT_TRUE(queue.calls[0].message.endsWith(QStringLiteral("실 골드 예약확정[NuveKorvel리조트]")));
    EXPECT_EQ(prompter.last(), QStringLiteral("문자 전송이 완료되었습니다"));
}

// LMS with no row ticked is refused and sends nothing; one row's box is
// ticked by a click on it and unticked by Space there, and that row alone is sent.
TEST_P(CAS013Test, TheLmsGoesToTheRowsTickedOneByOneAndToNoneWithoutATick)
{
    struct Queue : notices::NoticeQueue {
        std::vector<notices::LmsCall> calls;
        void queueSms(db::Database &, const notices::SmsRow &) override {}
        void queueLms(db::Database &, const notices::LmsCall &call) override { calls.push_back(call); }
    } queue;
    notices::NoticeQueue *previous = notices::setNoticeQueue(&queue);
    press(screen, Qt::Key_F3);
    screen->ck_accept->setChecked(true);
    screen->SpeedButton2->click();
    // With no row ticked, sending is refused with a single prompt and nothing is queued.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("선택된 예약번호가 없습니다.")});
    EXPECT_TRUE(queue.calls.empty());

    widgets::Grid &grid = *screen->rgrGrid;
    const int first = rowOf(QStringLiteral("00000001")), second = rowOf(QStringLiteral("00000002"));
    const int tick = grid.columnIndex(QStringLiteral("SMS"));
    // Clicking the centre of a row's SMS cell ticks that row.
    for (int row : {first, second})
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row, tick)).center());
    EXPECT_EQ(grid.text(first, tick), QStringLiteral("Y"));
    EXPECT_EQ(grid.text(second, tick), QStringLiteral("Y"));
    grid.setFocus();
    grid.setCurrentCell(second, tick);
    // Space on the current SMS cell unticks it again.
    QTest::keyClick(&grid, Qt::Key_Space);
    EXPECT_EQ(grid.text(second, tick), QStringLiteral("N"));
    // The prompter is cleared so that last() reflects only the second send.
    prompter.clear();
    screen->SpeedButton2->click();
    // The queue is restored before the ASSERT, for the same reason as in the previous test.
    notices::setNoticeQueue(previous);
    ASSERT_EQ(queue.calls.size(), 1u);
    EXPECT_EQ(queue.calls[0].rsvNo, QStringLiteral("9900000001"));
    EXPECT_EQ(prompter.last(), QStringLiteral("문자 전송이 완료되었습니다"));
}

NUVE_DB_TEST(CAS013Test);

} // namespace
