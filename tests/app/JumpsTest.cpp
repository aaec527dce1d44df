/*
 * Checks the jump functions against a main window whose screens are probes: each jump must open
 * exactly its target as the only tab, give it the pending values it needs, and leave the shared
 * pending values as each case lists. The two helpers read the six pending globals and the six
 * values a probe saw in one fixed order, so a single six-element list describes either. Further
 * cases cover a target already open, which is replaced by a new tab at the end, jumps refused for
 * empty input or a missing right, and a jump made while no main window exists.
 */
#include "tests/app/AppFixture.h"

#include "common/Jumps.h"

// Jumps open their targets through the menu of the signed-in employee.
class JumpsTest : public MainWindowTest
{
protected:
    // The order is RsvNo, LotCnt, WaitDate, KeySeq, DateFrom, DateTo; it must match seen() and the
    // lists written in the cases.
    QStringList pending() const
    {
        return {shared::PendingRsvNo,  shared::PendingLotCnt,   shared::PendingWaitDate,
                shared::PendingKeySeq, shared::PendingDateFrom, shared::PendingDateTo};
    }
    static QStringList seen(const ProbeScreen *s)
    {
        return {s->seenRsvNo, s->seenLotCnt, s->seenWaitDate, s->seenKeySeq, s->seenDateFrom, s->seenDateTo};
    }
};

TEST_P(JumpsTest, EachJumpOpensItsTargetWithThePendingValues)
{
    ProbeScreens screens({"CAI010", "CBI020", "CCI010", "CCI020", "CCI030"});
    const QString rsv = QStringLiteral("9900001234");
    const struct {
        const char *name;
        std::function<void()> jump;
        const char *target;
        QStringList seenOnShow; // RsvNo, LotCnt, WaitDate, KeySeq, DateFrom, DateTo
        // What the pending values hold once the jump returns: the reservation jumps keep the
        // number, the waiting-list jumps keep only the date range, and the weekend golf jump
        // leaves all six empty.
        QStringList after;
    } cases[] = {
        {"reservation entry",
         [&] { OpenRsvEntry(rsv); },
         "CAI010",
         {rsv, "", "", "", "", ""},
         {rsv, "", "", "", "", ""}},
        {"penalty and refund",
         [&] { OpenPenaltyRefund(rsv); },
         "CBI020",
         {rsv, "", "", "", "", ""},
         {rsv, "", "", "", "", ""}},
        {"hotel waiting list",
         [] { OpenHotelWaitList("20261201", "3", "20261201", "20261231"); },
         "CCI010",
         {"", "", "20261201", "3", "20261201", "20261231"},
         {"", "", "", "", "20261201", "20261231"}},
        {"golf waiting list",
         [] { OpenGolfWaitList("20261202", "7", "20261101", "20261130"); },
         "CCI020",
         {"", "", "20261202", "7", "20261101", "20261130"},
         {"", "", "", "", "20261101", "20261130"}},
        {"weekend golf",
         [] { OpenWeekendGolfApps("12", "20261203", "9", "20261001", "20261031"); },
         "CCI030",
         {"", "12", "20261203", "9", "20261001", "20261031"},
         {"", "", "", "", "", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty pending values and a new window, so the single tab and the
        // values seen come from this jump alone.
        clearPending();
        m_main.reset();
        mainWindow().show();
        c.jump();
        // ASSERT ends the case here, so screens.last() below is never read when the target did not
        // open.
        ASSERT_EQ(tabIds(), QStringList{QString::fromUtf8(c.target)});
        EXPECT_EQ(mainWindow().pgcTabs->currentIndex(), 0);
        EXPECT_EQ(seen(screens.last()), c.seenOnShow);
        EXPECT_EQ(pending(), c.after);
    }
}

TEST_P(JumpsTest, AnOpenTargetIsReplacedByAFreshTab)
{
    ProbeScreens screens({"CAI010", "CAS010", "CAS011"});
    TfrmC0Main &w = mainWindow();
    w.show();
    for (const QString id : {"CAI010", "CAS010", "CAS011"})
        w.OpenProgram(id, id);
    struct {
        const char *name;
        int activeBefore;
    } cases[] = {{"target not active", 2}, {"target active", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Looked up each round: the first round moves CAI010 to the end, so the second round finds
        // it at index 2.
        const int at = tabIds().indexOf(QStringLiteral("CAI010"));
        // -1 stands for making the target tab itself current before the jump.
        w.pgcTabs->setCurrentIndex(c.activeBefore >= 0 ? c.activeBefore : at);
        QPointer<QWidget> old = w.tabScreen(at);
        OpenRsvEntry(QStringLiteral("9900000077"));
        EXPECT_EQ(tabIds().count(QStringLiteral("CAI010")), 1);
        EXPECT_EQ(tabIds().last(), QStringLiteral("CAI010"));
        EXPECT_EQ(entryIds(), tabIds());
        EXPECT_EQ(w.pgcTabs->currentIndex(), w.pgcTabs->count() - 1);
        // imlMenuImages[1] is the image the active tab's window entry carries.
        EXPECT_EQ(w.windowEntries().last()->icon().cacheKey(), w.imlMenuImages[1].cacheKey());
        EXPECT_EQ(screens.last()->seenRsvNo, QStringLiteral("9900000077"));
        // The replaced screen is deleted later, so the guarded pointer turns null only once
        // deferred deletes have run.
        flushDeletes();
        EXPECT_TRUE(old.isNull());
    }
}

TEST_P(JumpsTest, JumpsThatCannotBeMadeOpenNothing)
{
    ProbeScreens screens({"CAI010", "CCI010", "CCI030"});
    // One letter per value, so any value a refused jump writes shows up in the comparison.
    const QStringList preset = {"R", "L", "W", "K", "F", "T"};
    auto presetAll = [&] {
        shared::PendingRsvNo = preset[0];
        shared::PendingLotCnt = preset[1];
        shared::PendingWaitDate = preset[2];
        shared::PendingKeySeq = preset[3];
        shared::PendingDateFrom = preset[4];
        shared::PendingDateTo = preset[5];
    };
    const struct {
        const char *name, *emp;
        std::function<void()> jump;
        QStringList after;
    } cases[] = {
        {"empty reservation", "D0001", [] { OpenRsvEntry(QString()); }, preset},
        {"empty wait date", "D0001", [] { OpenHotelWaitList("", "1", "20260101", "20260102"); }, preset},
        {"empty key", "D0001", [] { OpenWeekendGolfApps("5", "20260101", "", "a", "b"); }, preset},
        // Without the right nothing opens; the list values stay for a later open.
        {"no right, reservation", "X9001", [] { OpenRsvEntry("9900000001"); }, preset},
        {"no right, waiting list",
         "X9001",
         [] { OpenHotelWaitList("20260105", "2", "20260101", "20260131"); },
         {"R", "L", "20260105", "2", "20260101", "20260131"}},
        {"no right, weekend golf",
         "X9001",
         [] { OpenWeekendGolfApps("8", "20260106", "4", "a", "b"); },
         {"R", "8", "20260106", "4", "a", "b"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window is rebuilt so that its menu follows this employee.
        shared::EmpNo = QString::fromUtf8(c.emp);
        m_main.reset();
        // Called only to create the window, so a refusal cannot come from a missing window.
        mainWindow();
        presetAll();
        c.jump();
        EXPECT_EQ(mainWindow().pgcTabs->count(), 0);
        // No probe is even constructed, not just left out of the tabs.
        EXPECT_TRUE(screens.created.isEmpty());
        EXPECT_EQ(pending(), c.after);
    }
    // Checked once for all cases: no refusal shows a message.
    EXPECT_TRUE(m_prompter.shown.empty());
}

TEST_P(JumpsTest, WithoutAMainWindowAJumpDoesNothing)
{
    OpenRsvEntry(QStringLiteral("9900000001"));
    // No mainWindow() call comes before the jump, so it runs with no window and must not write the
    // reservation number.
    EXPECT_TRUE(shared::PendingRsvNo.isEmpty());
}

NUVE_DB_TEST(JumpsTest);
