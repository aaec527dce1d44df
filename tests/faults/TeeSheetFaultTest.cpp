/*
 * Checks that saving a generated tee sheet, cut off by a lost session partway through its writes,
 * leaves the day's stored slots and gap rules as they were. It also checks that the screen keeps
 * the new sheet unsaved and that a second save writes it whole. stored() lists a day's slots and
 * rules() lists its gap rules, each as one ordered string, so a single comparison covers the whole
 * day. The test searches the day, sets every IC gap to 15 and generates. It pauses inserts of OC
 * slots, saves while a SessionKiller ends the session, compares, lifts the pause and saves again.
 */
#include "tests/faults/FaultKit.h"
#include "tests/faults/SessionKiller.h"
#include "tests/support/CalendarFixture.h"

#include "framework/kit/Actions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ConnectionLoss.h"
#include "platform/widgets/Edits.h"
#include "setup/calendars/CXI030.h"

#include <memory>

namespace
{

class TeeSheetFault : public CalendarTest
{
protected:
    // Each slot reads as course, part and time, for example "IC1 0600", joined by commas in
    // course, part and time order.
    QString stored(const QString &day)
    {
        db::Query q(db(), QStringLiteral("SELECT COURSE_CODE || BU_CODE || ' ' || TEE_TIME FROM CX032MS WHERE "
                                         "USE_DATE = :D ORDER BY COURSE_CODE, BU_CODE, TEE_TIME"));
        q.setParam(QStringLiteral("D"), day);
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0);
        return out.join(u',');
    }
    QString rules(const QString &day)
    {
        // Gap rules are aggregated in course and part order, for example "IC1 15,OC2 10", so
        // before and after compare as plain strings.
        return scalar(QStringLiteral("SELECT STRING_AGG(COURSE_CODE || BU_CODE || ' ' || GAP_TIME, ',' ORDER BY "
                                     "COURSE_CODE, BU_CODE) FROM CX031MS WHERE USE_DATE = '%1'")
                          .arg(day));
    }
};

// The connection goes while the generated sheet is written, after the first
// course's slots were replaced: the day keeps its old sheet and rules, the
// screen keeps the generated one unsaved and says the save failed, and
// saving again once the server is back writes it whole.
TEST_P(TeeSheetFault, ALostConnectionKeepsTheOldSheetAndTheSaveRunsAgain)
{
    // Skipped on other engines, since only a PostgreSQL server session can be ended this way.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "a server session to lose is a PostgreSQL matter";
    const QString day = date(2);
    seedBaseDay(day);
    auto s = std::make_unique<TfrmCXI030>();
    // With delete-on-close off, Qt does not delete the widget when it closes, and the unique_ptr
    // stays its only owner.
    s->setAttribute(Qt::WA_DeleteOnClose, false);
    s->resize(1400, 800);
    ASSERT_TRUE(showActive(s.get()));
    s->wmeBgnDate->setText(day);
    s->wmeEndDate->setText(day);
    framework::runAction([&] { s->bbtSearchClick(); });
    // CurrentDay equal to the day shows the search loaded the day that the edits name.
    ASSERT_EQ(s->CurrentDay, day);

    data::ClientDataSet &gaps = *s->cdsGap;
    // Only rows of course IC get the new gap of 15, while OC keeps its gap of 10, as the final
    // rules show.
    for (int r = 0; r < gaps.recordCount(); ++r) {
        gaps.moveTo(r);
        if (gaps.fieldByName(QStringLiteral("COURSE_CODE")).asString() != QLatin1String("IC")) continue;
        gaps.edit();
        gaps.fieldByName(QStringLiteral("GAP_TIME")).setAsString(QStringLiteral("15"));
        gaps.post();
    }
    // Generating rebuilds the sheet on the screen only and marks it changed; the database still
    // holds the old one.
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    ASSERT_TRUE(s->SheetChanged);
    const QString before = stored(day), rulesBefore = rules(day);
    // The stored sheet is still the old 10-minute one: three IC slots and two OC slots.
    ASSERT_EQ(before, QStringLiteral("IC1 0600,IC1 0610,IC1 0620,OC2 1100,OC2 1110"));

    // Only OC rows sleep, so the save has already written the IC rows when the session dies.
    // Finding the old sheet afterwards shows those writes did not stay.
    SessionKiller::pause(db(), QStringLiteral("CX032MS"), QStringLiteral("NEW.COURSE_CODE = 'OC'"));
    prompter.clear();
    {
        SessionKiller killer(testDb().settings(), db());
        // The true answers the save confirmation.
        prompter.answers.push_back(true);
        framework::runAction([&] { s->bbtSaveClick(); });
        ASSERT_TRUE(killer.killed());
    }
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("자료를 저장하지 못했습니다.")))
        << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains(db::ConnectionLostText)) << errors.first().toStdString();
    expectNoDriverText(prompter.texts());
    // SheetChanged stays set, so the generated sheet is still pending on the screen for a retry.
    EXPECT_TRUE(s->SheetChanged);
    EXPECT_NE(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));

    // Both the slots and the gap rules equal their earlier snapshot; the save left nothing
    // half-written.
    EXPECT_EQ(stored(day), before);
    EXPECT_EQ(rules(day), rulesBefore);
    // Drops the trigger so that the retried save runs without the sleep.
    SessionKiller::resume(db(), QStringLiteral("CX032MS"));

    prompter.clear();
    prompter.answers.push_back(true);
    // The same screen saves again with no new generation; it reuses the sheet it kept.
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    EXPECT_FALSE(s->SheetChanged);
    // IC now has five slots 15 minutes apart, from 0600 to 0700, while OC keeps its two slots at
    // 1100 and 1110.
    EXPECT_EQ(stored(day), QStringLiteral("IC1 0600,IC1 0615,IC1 0630,IC1 0645,IC1 0700,OC2 1100,OC2 1110"));
    EXPECT_EQ(rules(day), QStringLiteral("IC1 15,OC2 10"));
}

} // namespace

NUVE_DB_TEST(TeeSheetFault);
