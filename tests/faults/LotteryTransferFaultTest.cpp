/*
 * Checks that a lottery-round transfer cut off by a lost server session leaves no trace in the
 * database and can be run again from the same screen. The fixture's state() folds the round status
 * and the row counts of every table the transfer touches into one string, so a single comparison
 * shows whether anything changed. The test builds and confirms a round and then pauses inserts
 * into CA010MS. It presses F2 while a SessionKiller ends the session, checks the messages and the
 * snapshot, lifts the pause and transfers again. The pause must exist before the killer starts,
 * and the killer's scope must close before anything is read.
 */
#include "tests/faults/FaultKit.h"
#include "tests/faults/SessionKiller.h"
#include "tests/support/LotteryFixture.h"

#include "lottery/CFI060.h"
#include "lottery/Register.h"
#include "platform/db/ConnectionLoss.h"
#include "platform/widgets/Edits.h"

#include <QPushButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class LotteryTransferFault : public LotteryTest
{
protected:
    void SetUp() override
    {
        LotteryTest::SetUp();
        // Registers the lottery screens with a callback that ignores each name and factory, so the
        // registration runs without keeping any screen.
        lottery::registerScreens([](const QString &, std::function<QWidget *()>) {});
    }
    // What the transfer changes, in one line.
    QString state()
    {
        // With no reservations yet, the snapshot starts "05 rsv=0". The "taken", "work" and
        // "linked" parts cover room inventory, the two work tables and the entries tied to a
        // reservation number.
        return scalar(u"SELECT STATUS_CODE FROM CF010MS"_s) + u" rsv="_s + scalar(u"SELECT COUNT(*) FROM CA010MS"_s) +
               u" nights="_s + scalar(u"SELECT COUNT(*) FROM CA011DT"_s) + u" deposits="_s +
               scalar(u"SELECT COUNT(*) FROM CB010MS"_s) + u" taken="_s +
               scalar(u"SELECT COALESCE(SUM(INVENTORY_CNT), 0) FROM CX020MS"_s) + u" work="_s +
               scalar(u"SELECT (SELECT COUNT(*) FROM CF060TM) + (SELECT COUNT(*) FROM CF061TM)"_s) + u" linked="_s +
               scalar(u"SELECT COUNT(*) FROM CF020DT WHERE RSV_NO IS NOT NULL"_s);
    }
};

// The connection goes while the transfer writes the reservations, after it
// took the rooms: nothing of it stays, the screen says the save failed in its
// own words, and once the server is back the same screen transfers the round.
TEST_P(LotteryTransferFault, ALostConnectionUndoesTheTransferAndItRunsAgain)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a server session to lose is a PostgreSQL matter";
    QString lot;
    // A round whose quotas are set up, with two members applied and the draw confirmed, is what
    // the F2 transfer works on.
    ASSERT_NO_FATAL_FAILURE(roundWithQuotas(lot));
    apply(lot, "0020000100", {{12, 2}});
    apply(lot, "0020000200", {{14, 3}});
    ASSERT_NO_FATAL_FAILURE(confirmRound(lot));
    const QString won = scalar(u"SELECT COUNT(*) FROM CF020DT WHERE WIN_YN = 'Y'"_s);
    // At least one entry must have won, otherwise the transfer would write nothing and the pause
    // would never be reached.
    ASSERT_NE(won, u"0"_s);
    const QString before = state();
    // Status "05" with no reservations is the starting point; after a good transfer the status is
    // "04".
    ASSERT_TRUE(before.startsWith(u"05 rsv=0"_s)) << before.toStdString();

    auto s = std::make_unique<TfrmCFI060>();
    s->resize(1200, 800);
    ASSERT_TRUE(showActive(s.get()));
    ASSERT_EQ(s->wedLotCnt->text(), lot);
    // The condition "true" makes every reservation insert sleep, so the first reservation write is
    // where the session dies.
    SessionKiller::pause(db(), u"CA010MS"_s, u"true"_s);
    {
        // The killer reads the screen connection's backend id now, before F2 starts the transfer
        // on that connection.
        SessionKiller killer(testDb().settings(), db());
        prompter.answers = {true};
        // The single true answers the screen's confirmation question, so the transfer goes ahead.
        press(s.get(), Qt::Key_F2);
        // killed() waits for the watcher thread's verdict; leaving the block then joins that
        // thread.
        ASSERT_TRUE(killer.killed());
    }
    const QStringList errors = prompter.texts(u"error"_s);
    ASSERT_FALSE(errors.isEmpty());
    // The error box leads with the screen's own save-failed text and carries the shared
    // connection-lost wording after it.
    EXPECT_TRUE(errors.first().startsWith(u"자료를 저장하지 못했습니다."_s)) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(db::ConnectionLostText)) << errors.first().toStdString();
    expectNoDriverText(prompter.texts());
    // No info box may appear, because that would report a transfer that did not complete.
    EXPECT_TRUE(prompter.texts(u"info"_s).isEmpty());
    EXPECT_NE(s->statusMessage(), u"자료를 저장했습니다."_s);
    // The connection must not be left inside an open transaction after the failure.
    EXPECT_FALSE(db().inTransaction());

    // Read on the screen's own connection: the next statement connects again.
    EXPECT_EQ(state(), before);
    // Drops the trigger so that the rerun's inserts no longer sleep.
    SessionKiller::resume(db(), u"CA010MS"_s);

    // Clearing the prompter means the texts checked below come only from the second transfer.
    prompter.clear();
    prompter.answers = {true};
    press(s.get(), Qt::Key_F2);
    EXPECT_EQ(prompter.texts(u"info"_s), QStringList{u"예약 이관이 정상적으로 처리되었습니다..."_s})
        << prompter.texts().join(u'|').toStdString();
    // Each winning entry now has one reservation and one linked entry, so the rerun wrote the
    // whole round exactly once.
    EXPECT_EQ(scalar(u"SELECT STATUS_CODE FROM CF010MS"_s), u"04"_s);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CA010MS"_s), won);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM CF020DT WHERE RSV_NO IS NOT NULL"_s), won);
}

} // namespace

NUVE_DB_TEST(LotteryTransferFault);
