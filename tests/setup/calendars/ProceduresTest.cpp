/*
 * Google Test suite, parameterised by database engine, that runs the calendar's stored procedures
 * and then checks the rows they leave behind. Each test seeds days through the CalendarTest
 * fixture (seedBaseDay, addSlot, addRule, bookSlot, bookRoom) and drives a procedure through a
 * db::StoredProc and call(). It then reads back the tables with scalar(), number(), slotStatus(),
 * booked() or the slotsOf() summary defined here. All procedure calls and reads share the
 * fixture's db() connection; only the concurrency test opens extra connections. The expectations
 * read the seeded day's sheet as IC1 0600, 0610, 0620 and OC2 1100, 1110.
 */
#include "tests/support/CalendarFixture.h"

#include "platform/db/DbError.h"
#include "server/Schema.h"

#include <QFile>

#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

// Fixture adding three wrappers around CalendarTest: one writes a single sheet row, one renders a
// day's tee sheet as one comparable string, and one runs a generation procedure.
class CalendarProcs : public CalendarTest
{
protected:
    // Writes one tee-sheet row through PR_CXI030_02, always as employee D0001 from a fixed IP with
    // the internet flag "N". The tests pass state "1" to write a pair's slot, "2" to add a time to
    // the day, "3" to remove a slot, and "4" with empty time and status to clear the pair's open
    // slots. A refusal surfaces as db::DbError from call().
    void slotSave(const QString &day, const char *course, const char *part, const char *time, const char *status,
                  const char *state)
    {
        db::StoredProc proc(db(), QStringLiteral("PR_CXI030_02"));
        call(proc, {{QStringLiteral("AUSE_DATE"), day},
                    {QStringLiteral("ACOURSE_CODE"), QString::fromLatin1(course)},
                    {QStringLiteral("ABU_CODE"), QString::fromLatin1(part)},
                    {QStringLiteral("ATEE_TIME"), QString::fromLatin1(time)},
                    {QStringLiteral("ASTATUS_CODE"), QString::fromLatin1(status)},
                    {QStringLiteral("AINT_RSV_YN"), QStringLiteral("N")},
                    {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                    {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")},
                    {QStringLiteral("AEDITSTATUS"), QString::fromLatin1(state)}});
    }
    // Renders every CX032MS row of the day as course+part, a space, the time, "=", then the
    // status, ordered by course, part and time and joined by ", ". For example, course IC, part 1,
    // time 0630, status RR gives "IC1 0630=RR". A day with no rows yields an empty string.
    QString slotsOf(const QString &day)
    {
        db::Query q(db(), QStringLiteral("SELECT COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE FROM CX032MS WHERE "
                                         "USE_DATE = :D ORDER BY COURSE_CODE, BU_CODE, TEE_TIME"));
        q.setParam(QStringLiteral("D"), day);
        QStringList out;
        // The loop only advances the cursor; each row is appended in the body on the following
        // statement.
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("COURSE_CODE")) + q.asString(QStringLiteral("BU_CODE")) + u' ' +
                       q.asString(QStringLiteral("TEE_TIME")) + u'=' + q.asString(QStringLiteral("STATUS_CODE"));
        return out.join(u", ");
    }
    // Shared caller for the PR_CXI070_0x procedures. AUPJANG_CODE is appended only when upjang is
    // non-empty, so PR_CXI070_03, which the tests call with an empty QString, receives no such
    // parameter at all.
    void generate(const char *proc, const QString &upjang, const QString &from, const QString &to)
    {
        db::StoredProc p(db(), QString::fromLatin1(proc));
        QList<std::pair<QString, QString>> params{{QStringLiteral("AFROM_DATE"), from},
                                                  {QStringLiteral("ATO_DATE"), to},
                                                  {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                                                  {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")}};
        if (!upjang.isEmpty()) params.push_back({QStringLiteral("AUPJANG_CODE"), upjang});
        call(p, params);
    }
};

// Covers clearing a pair ("4"), writing ("1") and removing ("3") slots, and checks that a booked
// slot survives each of them.
TEST_P(CalendarProcs, ClearingAndWritingTheSheetNeverTouchesABookedSlot)
{
    const QString day = date(3);
    seedBaseDay(day);
    // A booked 0630 slot that the clear and the remove below must leave in place.
    addSlot(day, "IC", "1", QStringLiteral("0630"), "RR");
    // Empty time and status with state "4" clear IC part 1. Only the booked 0630 remains, while
    // OC2's slots are untouched.
    slotSave(day, "IC", "1", "", "", "4");
    EXPECT_EQ(slotsOf(day), QStringLiteral("IC1 0630=RR, OC2 1100=RP, OC2 1110=RP")) << "the pair's open slots go";
    slotSave(day, "IC", "1", "0630", "RP", "1");
    slotSave(day, "IC", "1", "0640", "BA", "1");
    EXPECT_EQ(slotsOf(day), QStringLiteral("IC1 0630=RR, IC1 0640=BA, OC2 1100=RP, OC2 1110=RP"));
    // Removing the RR slot throws. The next line removes the open BA slot, so the refusal depends
    // on the status, not on the state "3" itself.
    EXPECT_THROW(slotSave(day, "IC", "1", "0630", "RP", "3"), db::DbError) << "a booked slot cannot be removed";
    slotSave(day, "IC", "1", "0640", "BA", "3");
    EXPECT_EQ(slotsOf(day), QStringLiteral("IC1 0630=RR, OC2 1100=RP, OC2 1110=RP"));
    // Two further writes that must be refused: course "XX" with part "1", and course "IC" with
    // part "4".
    for (const char *bad : {"XX", "IC"}) {
        // Chooses the part per course: "IC" gets "4", anything else gets "1".
        const char *part = QByteArray(bad) == "IC" ? "4" : "1";
        EXPECT_THROW(slotSave(day, bad, part, "0700", "RP", "1"), db::DbError) << bad << " part " << part;
    }
}

// The sheet stores a code of the slot-status table only, and a booked
// status only on a slot a live reservation holds.
TEST_P(CalendarProcs, TheSheetStoresKnownStatusesAndBookedOnesOnlyUnderAReservation)
{
    // Runs one write per case, in order, on IC part 1, so a later case sees what the earlier ones
    // stored.
    const QString day = date(3);
    seedBaseDay(day);
    // Books 0610, which is the only time where storing RR is accepted below. "0000" is the success
    // code that bookSlot returns.
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0610")), QStringLiteral("0000"));
    struct Case {
        // A null stored marks a case that must throw and leave the slot as it was. Otherwise
        // stored is the status expected after the write: "rb" comes back as "RB" and an empty
        // status comes back as "RP".
        const char *time, *status, *stored; // stored: nullptr when refused
    } cases[] = {
        {"0630", "ZZ", nullptr}, {"0630", "RR", nullptr}, {"0620", "RU", nullptr}, {"0610", "RR", "RR"},
        {"0640", "rb", "RB"},    {"0650", "", "RP"},      {"0620", "BS", "BS"},
    };
    for (const Case &c : cases) {
        // Status read before the write, so a refused write can be shown to change nothing. For a
        // time with no row this is the empty string that slotStatus returns.
        const QString before = slotStatus(day, QStringLiteral("IC"), QStringLiteral("1"), QString::fromLatin1(c.time));
        if (c.stored) {
            EXPECT_NO_THROW(slotSave(day, "IC", "1", c.time, c.status, "1")) << c.time << ' ' << c.status;
            EXPECT_EQ(slotStatus(day, QStringLiteral("IC"), QStringLiteral("1"), QString::fromLatin1(c.time)),
                      QString::fromLatin1(c.stored))
                << c.time << ' ' << c.status;
        } else {
            EXPECT_THROW(slotSave(day, "IC", "1", c.time, c.status, "1"), db::DbError) << c.time << ' ' << c.status;
            EXPECT_EQ(slotStatus(day, QStringLiteral("IC"), QStringLiteral("1"), QString::fromLatin1(c.time)), before)
                << c.time << ' ' << c.status;
        }
    }
}

// Copies one day's layout onto another with PR_CXI030_01, first with AAPP_YN "N" and then "Y", and
// finally tries to copy the day onto itself.
TEST_P(CalendarProcs, DayCopyBringsRulesAndEverySourceTimeOpenAndKeepsTheTargetsBookings)
{
    const QString source = date(3), target = date(4);
    seedBaseDay(source);
    // Source extras: a booked 0630 on the seeded grid, plus the off-grid 0607 and 0900 that the
    // comment below describes.
    addSlot(source, "IC", "1", QStringLiteral("0630"), "RR");
    // Times the source's sheet shows beyond its rules: a booking kept off its
    // grid, a time added by hand.
    addSlot(source, "IC", "1", QStringLiteral("0607"), "RR");
    addSlot(source, "IC", "1", QStringLiteral("0900"), "RP");
    // Sets source 0620 to BA. The expected target below shows that this blocked status is carried
    // over as-is, while the source's RR times arrive as RP.
    exec(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'BA' WHERE USE_DATE = '%1' AND TEE_TIME = '0620'")
             .arg(source));
    // Target's own rule and open OC3 1500 slot. After the "Y" copy both are gone: only one OC row
    // survives, and CX031MS holds the source's two rules.
    addRule(target, "OC", "3", "1500", "1600", "30");
    addSlot(target, "OC", "3", QStringLiteral("1500"), "RP");
    // A booking already on the target at 0610, which the copy must keep as RR.
    addSlot(target, "IC", "1", QStringLiteral("0610"), "RR");
    db::StoredProc copy(db(), QStringLiteral("PR_CXI030_01"));
    // Lambda that reuses one StoredProc for each call, passing only the target day and the apply
    // flag. ASEL_DATE is always the source day.
    const auto run = [&](const QString &day, const char *yn) {
        call(copy, {{QStringLiteral("ASEL_DATE"), source},
                    {QStringLiteral("AUSE_DATE"), day},
                    {QStringLiteral("AAPP_YN"), QString::fromLatin1(yn)},
                    {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                    {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")},
                    {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
    };
    // With "N" nothing is written, so the target still shows exactly its two pre-existing slots.
    run(target, "N");
    EXPECT_EQ(slotsOf(target), QStringLiteral("IC1 0610=RR, OC3 1500=RP")) << "an unticked day stays";
    run(target, "Y");
    EXPECT_EQ(slotsOf(target), QStringLiteral("IC1 0600=RP, IC1 0607=RP, IC1 0610=RR, IC1 0620=BA, IC1 0630=RP, "
                                              "IC1 0900=RP, OC2 1100=RP, OC2 1110=RP"));
    EXPECT_EQ(
        scalar(
            QStringLiteral("SELECT INT_RSV_YN FROM CX032MS WHERE USE_DATE = '%1' AND TEE_TIME = '0620'").arg(target)),
        QStringLiteral("N"))
        << "a blocked slot is not offered on the internet";
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM CX031MS WHERE USE_DATE = '%1'").arg(target)),
              QStringLiteral("2"));
    // The source day as its own target is refused with DbError.
    EXPECT_THROW(run(source, "Y"), db::DbError);
}

// A booking takes a tee time by course and time in any part, so no road
// leaves one course's time in two parts: the sheet's write names the part
// that holds it, the day copy and the yearly generation refuse a layout
// whose parts overlap, and the table takes no double at all.
TEST_P(CalendarProcs, NoRoadLaysOneCourseTimeOutInTwoParts)
{
    // last is the base day that the yearly generation continues from. The 2030 range asked for
    // below starts right after it.
    const QString source = date(3), target = date(4), last = QStringLiteral("20291231");
    seedBaseDay(source);
    // Snapshot of the source sheet, used to show that both refused writes below leave it
    // unchanged.
    const QString sourceSlots = slotsOf(source);
    try {
        // Writing IC 0610 into part 2 is refused, and the message names part 1, which already
        // holds that time.
        slotSave(source, "IC", "2", "0610", "RP", "1");
        ADD_FAILURE() << "06:10 laid out in a second part";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("IC 06:10 티업 시간은 이미 1부에 있습니다.")))
            << e.text().toStdString();
    }
    // addSlot inserts directly, bypassing the procedure. The refusal therefore comes from the
    // table itself; the upgrade test later drops the index UX_CX032MS_01 to permit doubles.
    EXPECT_THROW(addSlot(source, "IC", "3", QStringLiteral("0620"), "RP"), db::DbError) << "the table's own guard";
    EXPECT_EQ(slotsOf(source), sourceSlots);

    db::StoredProc copy(db(), QStringLiteral("PR_CXI030_01"));
    const auto copyTo = [&](const QString &day) {
        call(copy, {{QStringLiteral("ASEL_DATE"), source},
                    {QStringLiteral("AUSE_DATE"), day},
                    {QStringLiteral("AAPP_YN"), QStringLiteral("Y")},
                    {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                    {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")},
                    {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
    };
    // Overlap message for IC part 1's 06:00~07:00 against part 2's 06:50~08:00. The part 2 span
    // comes from the rule added on the next line.
    const QString overlap = QStringLiteral("IC 1부(06:00~07:00)와 2부(06:50~08:00)의 티업 시간이 겹칩니다.");
    // This rule overlaps part 1's span from 06:50 to 07:00, which makes the source layout invalid
    // for copying.
    addRule(source, "IC", "2", "0650", "0800", "10");
    addRule(target, "OC", "3", "1500", "1600", "30");
    addSlot(target, "OC", "3", QStringLiteral("1500"), "RP");
    try {
        copyTo(target);
        ADD_FAILURE() << "overlapping parts copied";
    } catch (const db::DbError &e) {
        // The copy error is prefixed with the source day rewritten from yyyyMMdd to yyyy-MM-dd
        // (20250103 becomes 2025-01-03), followed by ": " and the overlap text.
        EXPECT_TRUE(e.text().contains(QStringLiteral("기준일자 ") + source.left(4) + u'-' + source.mid(4, 2) + u'-' +
                                      source.right(2) + QStringLiteral(": ") + overlap))
            << e.text().toStdString();
    }
    // The refused copy leaves the target's pre-existing OC3 slot alone, so the whole copy is
    // rejected rather than applied in part.
    EXPECT_EQ(slotsOf(target), QStringLiteral("OC3 1500=RP")) << "the target stays as it was";

    // A time the target keeps for a booking in another part stays the booking's.
    exec(QStringLiteral("DELETE FROM CX031MS WHERE USE_DATE = '%1' AND BU_CODE = '2' AND COURSE_CODE = 'IC'")
             .arg(source));
    addSlot(target, "IC", "2", QStringLiteral("0610"), "RR");
    copyTo(target);
    // IC1 0610 is missing from the copied layout because the target's IC2 0610 booking keeps that
    // time. The OC3 1500 slot is replaced as in the previous test.
    EXPECT_EQ(slotsOf(target), QStringLiteral("IC1 0600=RP, IC1 0620=RP, IC2 0610=RR, OC2 1100=RP, OC2 1110=RP"));

    // The yearly generation continues the last day's layout.
    seedBaseDay(last);
    // Gives the base day the same overlapping part 2 rule, so generation continuing from it must
    // refuse.
    addRule(last, "IC", "2", "0650", "0800", "10");
    db::StoredProc generation(db(), QStringLiteral("PR_CXI070_03"));
    try {
        // Ten days of 2030, generated from the 20291231 layout.
        call(generation, {{QStringLiteral("AFROM_DATE"), QStringLiteral("20300101")},
                          {QStringLiteral("ATO_DATE"), QStringLiteral("20300110")},
                          {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                          {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")}});
        ADD_FAILURE() << "overlapping parts generated";
    } catch (const db::DbError &e) {
        // The generation error is prefixed with the base day in yyyy-MM-dd form.
        EXPECT_TRUE(e.text().contains(QStringLiteral("2029-12-31: ") + overlap)) << e.text().toStdString();
    }
    // No CX030MS rows after the base day, so the refused generation created nothing at all.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX030MS WHERE USE_DATE > '%1'").arg(last)), 0);
}

// A time added to the day ("2") keeps its part's span out of the course's
// other parts, whatever the screen checked before; the sheet writing its
// pairs again ("1") lays each out from its own rule and is not asked.
TEST_P(CalendarProcs, AnAddedTimeInsideAnotherPartsSpanIsRefusedByName)
{
    // Part 3 exists here only through its 1600 slot, and part 2 receives 1550 through an add
    // ("2").
    const QString day = date(3);
    seedBaseDay(day);
    addSlot(day, "IC", "3", QStringLiteral("1600"), "RP");
    // Adding 1550 to part 2 is accepted on this seeded day.
    ASSERT_NO_THROW(slotSave(day, "IC", "2", "1550", "RP", "2"));
    try {
        // Adding 1530 to part 3 would widen its span to 15:30~16:00. That span covers part 2's
        // 15:50, so the add is refused with a message naming both parts.
        slotSave(day, "IC", "3", "1530", "RP", "2");
        ADD_FAILURE() << "3부 run back over 2부's 15:50";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("IC 2부(15:50)와 3부(15:30~16:00)의 티업 시간이 겹칩니다.")))
            << e.text().toStdString();
    }
    // The refused time was never stored; slotStatus returns an empty string for a missing row.
    EXPECT_EQ(slotStatus(day, QStringLiteral("IC"), QStringLiteral("3"), QStringLiteral("1530")), QString());
    // A state "1" write to part 2 at 1610 is accepted.
    EXPECT_NO_THROW(slotSave(day, "IC", "2", "1610", "RP", "1")) << "the sheet's own write";
}

// A booked slot is its reservation's: blocking it is refused, naming the
// booking, and leaves its status and internet flag as they were.
TEST_P(CalendarProcs, BlockingABookedSlotIsRefusedNamingTheBooking)
{
    const QString day = date(3);
    seedBaseDay(day);
    // The single booking makes CA020MS hold exactly one row, so the unfiltered SELECT on the next
    // line reads its RSV_NO.
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0610")), QStringLiteral("0000"));
    const QString rsvNo = scalar(QStringLiteral("SELECT RSV_NO FROM CA020MS"));
    // The refusal must quote the course, part, time, reservation number and guest name, so the
    // expected text embeds rsvNo.
    const QString named =
        QStringLiteral("예약된 티업 시간은 상태를 바꿀 수 없습니다. (IC 1부 06:10, 예약 %1 골퍼)").arg(rsvNo);
    // Every blocking status is tried on the booked 0610. After each attempt the slot must still
    // read "RR" with internet flag "Y", concatenated as "RRY".
    for (const char *block : {"RB", "BA", "BB", "BS"}) {
        try {
            slotSave(day, "IC", "1", "0610", block, "1");
            ADD_FAILURE() << block << " stored on a booked slot";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.text().contains(named)) << e.text().toStdString();
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT STATUS_CODE || INT_RSV_YN FROM CX032MS WHERE USE_DATE = '%1' AND "
                                        "COURSE_CODE = 'IC' AND TEE_TIME = '0610'")
                             .arg(day)),
                  QStringLiteral("RRY"))
            << block;
    }
    // The same RB write on the open 0620 is accepted, which shows the refusals above depend on the
    // booking.
    slotSave(day, "IC", "1", "0620", "RB", "1");
    EXPECT_EQ(slotStatus(day, QStringLiteral("IC"), QStringLiteral("1"), QStringLiteral("0620")), QStringLiteral("RB"))
        << "an open slot is blocked";
}

// The day copy brings the copied layout's internet flags, also onto a time
// the target keeps for a booking in the same part.
TEST_P(CalendarProcs, DayCopyBringsTheLayoutsInternetFlags)
{
    const QString source = date(3), target = date(4);
    seedBaseDay(source);
    // Clears the internet flag on the source's 0600 and 0620 and on every OC slot, leaving IC 0610
    // as the only "Y".
    exec(QStringLiteral("UPDATE CX032MS SET INT_RSV_YN = 'N' WHERE USE_DATE = '%1' AND (TEE_TIME IN ('0600', "
                        "'0620') OR COURSE_CODE = 'OC')")
             .arg(source));
    // A target booking at IC1 0620, the same part as the copied 0620. It keeps RR but takes the
    // layout's "N" flag.
    addSlot(target, "IC", "1", QStringLiteral("0620"), "RR");
    db::StoredProc copy(db(), QStringLiteral("PR_CXI030_01"));
    call(copy, {{QStringLiteral("ASEL_DATE"), source},
                {QStringLiteral("AUSE_DATE"), target},
                {QStringLiteral("AAPP_YN"), QStringLiteral("Y")},
                {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")},
                {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
    QStringList flags;
    // Concatenating in SQL gives one comparable string per row, with the flag appended after the
    // status, for example "IC1 0620=RRN".
    db::Query q(db(), QStringLiteral("SELECT COURSE_CODE || BU_CODE || ' ' || TEE_TIME || '=' || STATUS_CODE || "
                                     "INT_RSV_YN FROM CX032MS WHERE USE_DATE = :D ORDER BY COURSE_CODE, BU_CODE, "
                                     "TEE_TIME"));
    q.setParam(QStringLiteral("D"), target);
    for (q.open(); !q.eof(); q.next())
        flags << q.asString(0);
    EXPECT_EQ(flags, (QStringList{"IC1 0600=RPN", "IC1 0610=RPY", "IC1 0620=RRN", "OC2 1100=RPN", "OC2 1110=RPN"}));
}

// The upgrade that makes a course's time one slot: of a double the booked
// slot stays, else the earlier part's; and dates the generation made without
// a weekday get theirs.
TEST_P(CalendarProcs, TheUpgradeLeavesOneSlotPerCourseTimeAndGivesDatesTheirWeekday)
{
    const QString day = date(3);
    seedBaseDay(day);
    // Drops the unique index so the doubles below can be inserted. The upgrade script is expected
    // to leave one slot per course and time and to restore the index.
    db().exec(QStringLiteral("DROP INDEX UX_CX032MS_01"));
    // IC 0610 in parts 1 and 2, both open: only part 1's slot is expected to remain.
    addSlot(day, "IC", "2", QStringLiteral("0610"), "RP"); // after an open 1부 slot
    addSlot(day, "IC", "2", QStringLiteral("0630"), "RR"); // a booked 2부 slot ...
    addSlot(day, "IC", "1", QStringLiteral("0630"), "RB"); // ... over a blocked 1부 one
    // IC 0630 then exists in parts 1 (RB), 2 (RR) and 3 (RP). Only the booked part 2 slot is
    // expected to remain.
    addSlot(day, "IC", "3", QStringLiteral("0630"), "RP");
    addSlot(day, "OC", "3", QStringLiteral("1100"), "RR"); // two booked: the earlier part's stays
    // Makes OC2 1100 booked to match the booked OC3 1100, so both duplicates are RR and the
    // earlier part (OC2) must win.
    exec(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'RR' WHERE USE_DATE = '%1' AND COURSE_CODE = 'OC' AND "
                        "BU_CODE = '2' AND TEE_TIME = '1100'")
             .arg(day));
    // Calendar dates, two without YOIL_CODE and one with "9". The weekday script must fill the
    // first two and keep the third.
    exec({"INSERT INTO ZX020MS (USE_DATE) VALUES ('20280101')", "INSERT INTO ZX020MS (USE_DATE) VALUES ('20280105')",
          "INSERT INTO ZX020MS (USE_DATE, YOIL_CODE) VALUES ('20280106', '9')"});
    // Engine selects the weekday script variant: ".pg" for Postgres, ".sqlite" otherwise.
    const bool pg = GetParam() == db::Engine::Postgres;
    for (const QString &path : {QStringLiteral(":/server/schema/190_one_tee_slot_per_time.sql"),
                                QStringLiteral(":/server/schema/191_calendar_weekdays%1.sql")
                                    .arg(pg ? QStringLiteral(".pg") : QStringLiteral(".sqlite"))}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // Each script runs inside its own transaction and is committed before the next one is
        // read.
        db::TransactionGuard tx(db());
        server::runScript(db(), QString::fromUtf8(file.readAll()), path);
        tx.commit();
    }
    EXPECT_EQ(slotsOf(day), QStringLiteral("IC1 0600=RP, IC1 0610=RP, IC1 0620=RP, IC2 0630=RR, OC2 1100=RR, "
                                           "OC2 1110=RP"));
    // A new IC3 0600 next to IC1 0600 is refused again, so the upgrade put a unique guard back in
    // place.
    EXPECT_THROW(addSlot(day, "IC", "3", QStringLiteral("0600"), "RP"), db::DbError) << "the index stands";
    QStringList weekdays;
    db::Query q(db(), QStringLiteral("SELECT USE_DATE || '=' || YOIL_CODE FROM ZX020MS WHERE USE_DATE LIKE '2028%' "
                                     "ORDER BY USE_DATE"));
    for (q.open(); !q.eof(); q.next())
        weekdays << q.asString(0);
    // 20280101 and 20280105 receive the script's values, and 20280106 keeps the "9" it already
    // had.
    EXPECT_EQ(weekdays, (QStringList{"20280101=7", "20280105=4", "20280106=9"})) << "a weekday set stays";
}

// A slot the calendar blocks is not offered on the internet, and a booking
// of it is refused as blocked rather than as booked.
TEST_P(CalendarProcs, ABlockedSlotIsNotOfferedOnTheInternetAndItsBookingIsRefusedAsBlocked)
{
    const QString day = date(3);
    seedBaseDay(day);
    db::StoredProc sheet(db(), QStringLiteral("PR_CXI030_02"));
    // Three sheet writes on IC part 1, all asking for internet flag "Y": two blocking statuses and
    // one open.
    for (const auto &[time, status] : {std::pair{"0600", "RB"}, {"0610", "BA"}, {"0620", "RP"}})
        call(sheet, {{QStringLiteral("AUSE_DATE"), day},
                     {QStringLiteral("ACOURSE_CODE"), QStringLiteral("IC")},
                     {QStringLiteral("ABU_CODE"), QStringLiteral("1")},
                     {QStringLiteral("ATEE_TIME"), QString::fromLatin1(time)},
                     {QStringLiteral("ASTATUS_CODE"), QString::fromLatin1(status)},
                     {QStringLiteral("AINT_RSV_YN"), QStringLiteral("Y")},
                     {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                     {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")},
                     {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
    // MIN, MAX and COUNT concatenated: "060006102" means the flag-"N" rows run from 0600 to 0610
    // and number 2. Both blocked slots lost their "Y", and the open 0620 kept it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(TEE_TIME) || MAX(TEE_TIME) || COUNT(*) FROM CX032MS WHERE "
                                    "USE_DATE = '%1' AND COURSE_CODE = 'IC' AND INT_RSV_YN = 'N'")
                         .arg(day)),
              QStringLiteral("060006102"));
    EXPECT_EQ(slotStatus(day, QStringLiteral("IC"), QStringLiteral("1"), QStringLiteral("0620")), QStringLiteral("RP"));

    db::StoredProc booking(db(), QStringLiteral("PR_CAI020_01"));
    // Books through PR_CAI020_01 and returns the output AMSGCODE, a space, and AMSG. Refusals come
    // back as code 2005 rather than as a DbError.
    const auto book = [&](const char *time) {
        call(booking, {{QStringLiteral("AEDITSTATUS"), QStringLiteral("2")},
                       {QStringLiteral("ACOME_DATE"), day},
                       {QStringLiteral("ACOURSE_CODE"), QStringLiteral("IC")},
                       {QStringLiteral("ACOME_TIME"), QString::fromLatin1(time)},
                       {QStringLiteral("APERSON_CNT"), QStringLiteral("4")},
                       {QStringLiteral("AGUEST_NAME"), QStringLiteral("골퍼")},
                       {QStringLiteral("ACHARGE_GUBUN"), QStringLiteral("10")},
                       {QStringLiteral("ARATE_GUBUN"), QStringLiteral("00")},
                       {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")}});
        return booking.asString(QStringLiteral("AMSGCODE")) + u' ' + booking.asString(QStringLiteral("AMSG"));
    };
    // The two blocked times are refused with different messages, one per blocking status.
    EXPECT_EQ(book("0600"), QStringLiteral("2005 블록 처리된 시간입니다. 다른 시간을 선택하십시오."));
    EXPECT_EQ(book("0610"), QStringLiteral("2005 A_Blk 처리된 시간입니다. 다른 시간을 선택하십시오."));
    // The first booking of the open 0620 succeeds with code 0000. The repeat on the next line is
    // refused as already booked.
    EXPECT_EQ(book("0620").left(4), QStringLiteral("0000"));
    EXPECT_EQ(book("0620"), QStringLiteral("2005 이미 예약된 시간입니다. 다른 시간을 선택하십시오."));
    EXPECT_EQ(slotStatus(day, QStringLiteral("IC"), QStringLiteral("1"), QStringLiteral("0600")), QStringLiteral("RB"));
    // Of the four booking attempts, only one row reached CA020MS.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA020MS")), 1);
}

// PR_CXI030_03 resets slot statuses from the live bookings for a date range.
TEST_P(CalendarProcs, TeeRecountFollowsTheLiveGolfBookings)
{
    const QString day = date(5);
    seedBaseDay(day);
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0610")), QStringLiteral("0000"));
    // Puts the sheet out of step with the bookings: the booked 0610 is marked open and the
    // unbooked 0620 is marked booked. The recount must swap both back.
    exec(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'RP' WHERE USE_DATE = '%1' AND TEE_TIME = '0610'").arg(day));
    exec(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'RR' WHERE USE_DATE = '%1' AND TEE_TIME = '0620'").arg(day));
    // A booked slot on date(9), outside the recount's date(1)..date(8), that must keep RR.
    addSlot(date(9), "IC", "1", QStringLiteral("0600"), "RR"); // outside the range
    db::StoredProc recount(db(), QStringLiteral("PR_CXI030_03"));
    call(recount, {{QStringLiteral("ABGN_DATE"), date(1)}, {QStringLiteral("AEND_DATE"), date(8)}});
    EXPECT_EQ(slotsOf(day), QStringLiteral("IC1 0600=RP, IC1 0610=RR, IC1 0620=RP, OC2 1100=RP, OC2 1110=RP"));
    EXPECT_EQ(slotStatus(date(9), QStringLiteral("IC"), QStringLiteral("1"), QStringLiteral("0600")),
              QStringLiteral("RR"));
    // A range whose begin date lies after its end date is refused with DbError.
    EXPECT_THROW(call(recount, {{QStringLiteral("ABGN_DATE"), date(8)}, {QStringLiteral("AEND_DATE"), date(1)}}),
                 db::DbError);
}

TEST_P(CalendarProcs, InventoryRecountCountsOpenReservationsOnTheRowsTheyTook)
{
    // Seeds days 0..5, so the unseen edges (days 0 and 5) can show that the recount stays inside
    // date(1)..date(4).
    for (int d = 0; d < 6; ++d)
        seedBaseDay(date(d));
    // Day 1 for 3 nights with 2 rooms adds 2 to days 1, 2 and 3.
    ASSERT_EQ(bookRoom(date(1), 3, 2), QStringLiteral("0000")); // days 1..3, 2 rooms
    // One room on day 2 only, bringing day 2 to 3.
    ASSERT_EQ(bookRoom(date(2), 1, 1), QStringLiteral("0000")); // day 2, 1 room
    // An S-type stay that the next statement cancels, so the recount must not count it.
    ASSERT_EQ(bookRoom(date(2), 2, 1, QStringLiteral("S")), QStringLiteral("0000"));
    // A cancelled stay and a reservation changed by hand are not what the rows say.
    exec(QStringLiteral("UPDATE CA010MS SET STATUS_CODE = 'C' WHERE ROOM_TYPE = 'S'"));
    // Overwrites every counter with 9, so any day the recount does not reach keeps that value.
    exec("UPDATE CX020MS SET INVENTORY_CNT = 9");
    db::StoredProc recount(db(), QStringLiteral("PR_CXI021_02"));
    call(recount, {{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                   {QStringLiteral("AFROM_DATE"), date(1)},
                   {QStringLiteral("ATO_DATE"), date(4)}});
    // Expected booked count per day 0..5: 9 is untouched, then day 1 = 2, day 2 = 2 + 1 = 3, day 3
    // = 2, and day 4 = 0 because nothing is booked there.
    const int expected[] = {9, 2, 3, 2, 0, 9};
    for (int d = 0; d < 6; ++d) {
        EXPECT_EQ(booked(date(d)), expected[d]) << "day " << d;
        // For type S, every recounted day drops to 0 because its only stay is cancelled. Days
        // outside the range keep 9.
        EXPECT_EQ(booked(date(d), QStringLiteral("S")), d >= 1 && d <= 4 ? 0 : 9) << "day " << d;
    }
    // A dash-separated date is refused with DbError instead of being read as yyyyMMdd.
    EXPECT_THROW(call(recount, {{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                                {QStringLiteral("AFROM_DATE"), QStringLiteral("2025-01-01")},
                                {QStringLiteral("ATO_DATE"), date(4)}}),
                 db::DbError);
}

TEST_P(CalendarProcs, GenerationContinuesEachTableWithoutDuplicates)
{
    const QString base = QStringLiteral("20241231");
    seedBaseDay(base);
    // Marks hotel 1002's existing days as season 03 peak, so a generated day that models on them
    // can be recognised.
    exec("UPDATE CX011MS SET SEASON_CODE = '03', PEAK_YN = 'Y' WHERE UPJANG_CODE = '1002'");
    // A 2025 day that exists before generation. Its season 04 must survive both rounds.
    exec("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, WEEK_CODE) VALUES "
         "('20250103', '1002', '04', '02', '2')"); // a day that exists already
    // The second round reruns every generation over the same range. The counts below must not
    // change, which shows that reruns add no duplicates.
    for (int round = 0; round < 2; ++round) {
        for (const char *hotel : {"1001", "1002", "1003", "1004"}) {
            generate("PR_CXI070_01", QString::fromLatin1(hotel), QStringLiteral("20250101"),
                     QStringLiteral("20251231"));
            generate("PR_CXI070_02", QString::fromLatin1(hotel), QStringLiteral("20250101"),
                     QStringLiteral("20251231"));
        }
        generate("PR_CXI070_03", QString(), QStringLiteral("20250101"), QStringLiteral("20251231"));
    }
    // Four hotels times 365 days of 2025: one CX011MS row per hotel and day, despite the
    // pre-inserted day and the second round.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX011MS WHERE USE_DATE LIKE '2025%'")), 4 * 365);
    // 20251230 is 364 days (52 weeks) after the 20241231 base, so it copies that day's 03/Y.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SEASON_CODE || PEAK_YN FROM CX011MS WHERE UPJANG_CODE = '1002' AND "
                                    "USE_DATE = '20251230'")),
              QStringLiteral("03Y"))
        << "52 weeks after a day it takes that day's settings";
    EXPECT_EQ(scalar(QStringLiteral("SELECT SEASON_CODE FROM CX011MS WHERE UPJANG_CODE = '1002' AND USE_DATE = "
                                    "'20250103'")),
              QStringLiteral("04"))
        << "an existing day is kept";
    EXPECT_EQ(scalar(QStringLiteral("SELECT USE_CODE || WEEK_CODE FROM CX011MS WHERE UPJANG_CODE = '1001' AND "
                                    "USE_DATE = '20250104'")),
              QStringLiteral("022"))
        << "a Saturday night without a model day is a weekend day";
    // Counted only under those column values, so this checks both how many CX020MS rows there are
    // and how they are initialised.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX020MS WHERE USE_DATE LIKE '2025%' AND USE_CNT = 5 AND "
                                    "INVENTORY_CNT = 0 AND INT_RSV_YN = 'Y'")),
              2 * 365);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX030MS WHERE USE_DATE LIKE '2025%'")), 365);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX031MS WHERE USE_DATE LIKE '2025%'")), 2 * 365);
    // 06:00..07:00 every 10 minutes and 11:00..11:30: 7 + 4 slots a day.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX032MS WHERE USE_DATE LIKE '2025%'")), 11 * 365);
    // The expected value is "02" for 20250104, the Saturday named in the message above.
    EXPECT_EQ(scalar(QStringLiteral("SELECT BUSI_CODE FROM CX030MS WHERE USE_DATE = '20250104'")),
              QStringLiteral("02"));
}

// One run makes one year at most: a whole leap year passes, a day more does not.
TEST_P(CalendarProcs, GenerationRefusesARangeLongerThanAYear)
{
    // A seeded base day right before the range, so every generation below has a day to continue
    // from.
    seedBaseDay(QStringLiteral("20231231"));
    // A null-free case table: when made is false the run must throw the one-year message and write
    // nothing. When true it must cover all 366 days of 2024.
    struct Case {
        const char *proc, *hotel, *to;
        bool made;
    } cases[] = {
        {"PR_CXI070_01", "1002", "20250101", false}, {"PR_CXI070_02", "1002", "30241231", false},
        {"PR_CXI070_03", "", "20250101", false},     {"PR_CXI070_01", "1002", "20241231", true},
        {"PR_CXI070_03", "", "20241231", true},
    };
    for (const Case &c : cases) {
        // Picks the table each procedure fills from the last digit of its name: 3 gives CX030MS, 2
        // gives CX020MS, anything else gives CX011MS.
        const QString table = QByteArray(c.proc).endsWith("3")   ? QStringLiteral("CX030MS")
                              : QByteArray(c.proc).endsWith("2") ? QStringLiteral("CX020MS")
                                                                 : QStringLiteral("CX011MS");
        if (c.made) {
            generate(c.proc, QString::fromLatin1(c.hotel), QStringLiteral("20240101"), QString::fromLatin1(c.to));
            EXPECT_EQ(
                number(
                    QStringLiteral("SELECT COUNT(DISTINCT USE_DATE) FROM %1 WHERE USE_DATE LIKE '2024%'").arg(table)),
                366)
                << c.proc;
            continue;
        }
        try {
            generate(c.proc, QString::fromLatin1(c.hotel), QStringLiteral("20240101"), QString::fromLatin1(c.to));
            ADD_FAILURE() << c.proc << " to " << c.to << " was run";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("종료일자는 시작일자로부터 1년을 넘을 수 없습니다.")))
                << e.text().toStdString();
        }
        // Nothing after the 20231231 base day, so a refused run left no partial year.
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE USE_DATE > '20231231'").arg(table)), 0)
            << c.proc << " to " << c.to;
    }
}

// The server holds a day's rate to what a night can give: none of its charge
// to all of it, whatever the screen let through.
TEST_P(CalendarProcs, ADaysRateIsRefusedByNameOutsideNoneToAll)
{
    seedBaseDay(date(0));
    // Rates above 100 or below 0 are refused; 100 and 0, both ends of the range, are stored.
    for (const auto &[rate, stored] : {std::pair{"150", false}, {"-1", false}, {"100", true}, {"0", true}}) {
        SCOPED_TRACE(rate);
        db::StoredProc proc(db(), QStringLiteral("PR_CXI010_01"));
        const auto save = [&] {
            call(proc, {{QStringLiteral("AUSE_DATE"), date(0)},
                        {QStringLiteral("ASEASON_CODE"), QStringLiteral("01")},
                        {QStringLiteral("AUSE_CODE"), QStringLiteral("01")},
                        {QStringLiteral("AMOM_OVER_YN"), QStringLiteral("Y")},
                        {QStringLiteral("AHALIN_RATE"), QString::fromLatin1(rate)},
                        {QStringLiteral("AWEEK_CODE"), QStringLiteral("1")},
                        {QStringLiteral("APEAK_YN"), QStringLiteral("N")},
                        {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                        {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                        {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")},
                        {QStringLiteral("AEDITSTATUS"), QStringLiteral("1")}});
        };
        // Resets the rate to 7 before each case, so a refusal shows up as 7 remaining on the check
        // below.
        exec("UPDATE CX011MS SET HALIN_RATE = 7");
        if (stored) {
            save();
        } else {
            try {
                save();
                ADD_FAILURE() << "stored";
            } catch (const db::DbError &e) {
                // The whole error text is compared exactly, not with contains().
                EXPECT_EQ(e.text(), QStringLiteral("할증율을(를) 정확히 입력하십시오."));
            }
        }
        // Reads back hotel 1002's rate as an integer: the case's rate if it was stored, otherwise
        // the 7 set above.
        EXPECT_EQ(number(QStringLiteral("SELECT CAST(HALIN_RATE AS INTEGER) FROM CX011MS WHERE UPJANG_CODE = '1002'")),
                  stored ? QString::fromLatin1(rate).toInt() : 7);
    }
}

TEST_P(CalendarProcs, APlaceholderBatchIsCreatedWholeOrNotAtAll)
{
    for (int d = 0; d < 3; ++d)
        seedBaseDay(date(d));
    db::StoredProc batch(db(), QStringLiteral("PR_CXI071_01"));
    // Runs PR_CXI071_01 for count bookings of one G room each from date(1) for the given nights.
    // An empty AREMARKS means success, and a refusal comes back as text in AREMARKS.
    const auto run = [&](const char *count, const char *nights) {
        return call(batch, {{QStringLiteral("ARSV_CNT"), QString::fromLatin1(count)},
                            {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                            {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                            {QStringLiteral("ACHECKIN_DATE"), date(1)},
                            {QStringLiteral("ANIGHTS"), QString::fromLatin1(nights)},
                            {QStringLiteral("AROOM_CNT"), QStringLiteral("1")},
                            {QStringLiteral("AGUEST_TYPE"), QStringLiteral("201")},
                            {QStringLiteral("AGUEST_NAME"), QStringLiteral("예약할당")},
                            {QStringLiteral("AGUEST_TEL_NO"), QStringLiteral("033-610-1000")},
                            {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                            {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")}})
            .asString(QStringLiteral("AREMARKS"));
    };
    // Three bookings of two nights take 3 rooms on both date(1) and date(2).
    EXPECT_EQ(run("3", "2"), QString());
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(*) FROM CA010MS WHERE GUEST_NAME = '예약할당' AND STATUS_CODE = 'R'")), 3);
    EXPECT_EQ(booked(date(1)), 3);
    EXPECT_EQ(booked(date(2)), 3);
    // The batch names no stock: each booking names the one its rooms came
    // from, so a copy or a change of it sells from the same.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA010MS WHERE ROOM_VIEW = '00' AND EXCLUSIVE_CODE = '01'")),
              3);

    // Three more would need three rooms of the two left: none is made, and
    // the refusal names the counts of the whole batch.
    const QString shown = QDate::fromString(date(1), QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
    // Three more would leave date(1) short: 2 remain after the 3 taken. The message gives the
    // yyyy-MM-dd date and both counts.
    EXPECT_EQ(run("3", "1"), shown + QStringLiteral(" 일자 G 객실이 부족합니다. (잔여 2실, 요청 3실)"));
    // Still the first batch's 3 bookings and 3 rooms, so the refused batch made none of its 3.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), 3);
    EXPECT_EQ(booked(date(1)), 3);
    // Two more use exactly the 2 left, bringing date(1) to 5 taken.
    EXPECT_EQ(run("2", "1"), QString()) << "two fit exactly";
    EXPECT_EQ(booked(date(1)), 5);
    // Zero nights and zero bookings are both refused with a non-empty remark.
    EXPECT_FALSE(run("1", "0").isEmpty()) << "a stay needs a night";
    EXPECT_FALSE(run("0", "1").isEmpty());
}

// A batch names no stock: it sells the members' rooms of every view, never
// the owners' ("02") though they come first by view, and asks for more than
// the members' have is refused whole with the members' count.
TEST_P(CalendarProcs, APlaceholderBatchNeverTakesTheOwnersRooms)
{
    seedBaseDay(date(1));
    // Adds 5 owners' G rooms (view 00, stock 02) for each existing G row.
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) SELECT USE_DATE, "
         "UPJANG_CODE, ROOM_TYPE, '00', '02', 5 FROM CX020MS WHERE ROOM_TYPE = 'G'");
    // Adds 2 members' G rooms in view 01. The filter on stock 01 keeps the owners' rows just
    // inserted from being copied too.
    exec("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) SELECT USE_DATE, "
         "UPJANG_CODE, ROOM_TYPE, '01', '01', 2 FROM CX020MS WHERE ROOM_TYPE = 'G' AND EXCLUSIVE_CODE = '01'");
    db::StoredProc batch(db(), QStringLiteral("PR_CXI071_01"));
    const auto run = [&](const char *count) {
        return call(batch, {{QStringLiteral("ARSV_CNT"), QString::fromLatin1(count)},
                            {QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                            {QStringLiteral("AROOM_TYPE"), QStringLiteral("G")},
                            {QStringLiteral("ACHECKIN_DATE"), date(1)},
                            {QStringLiteral("ANIGHTS"), QStringLiteral("1")},
                            {QStringLiteral("AROOM_CNT"), QStringLiteral("1")},
                            {QStringLiteral("AGUEST_TYPE"), QStringLiteral("201")},
                            {QStringLiteral("AGUEST_NAME"), QStringLiteral("예약할당")},
                            {QStringLiteral("AGUEST_TEL_NO"), QStringLiteral("033-610-1000")},
                            {QStringLiteral("AU_EMP_NO"), QStringLiteral("D0001")},
                            {QStringLiteral("AU_IP"), QStringLiteral("10.0.0.7")}})
            .asString(QStringLiteral("AREMARKS"));
    };
    const auto taken = [&](const char *view, const char *stock) {
        return number(QStringLiteral("SELECT INVENTORY_CNT FROM CX020MS WHERE USE_DATE = '%1' AND ROOM_TYPE = 'G' "
                                     "AND ROOM_VIEW = '%2' AND EXCLUSIVE_CODE = '%3'")
                          .arg(date(1), QString::fromLatin1(view), QString::fromLatin1(stock)));
    };
    // Seven bookings use exactly the members' 5 + 2 rooms. The owners' 5 stay untaken, and no
    // CA011DT row names stock 02.
    EXPECT_EQ(run("7"), QString());
    EXPECT_EQ(taken("00", "01"), 5);
    EXPECT_EQ(taken("01", "01"), 2);
    EXPECT_EQ(taken("00", "02"), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA011DT WHERE TAKEN_EXCLUSIVE = '02'")), 0);

    const QString shown = QDate::fromString(date(1), QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd"));
    // Even one more is refused: the members' stock reads 0 left, although the owners' 5 are still
    // free.
    EXPECT_EQ(run("1"), shown + QStringLiteral(" 일자 G 객실이 부족합니다. (잔여 0실, 요청 1실)"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), 7);
    EXPECT_EQ(taken("00", "02"), 0);
}

// Three workstations hold back two rooms each at the same moment on a day
// with five: two batches are made whole, the third is refused whole, and a
// recount afterwards finds what the batches took.
TEST_P(CalendarProcs, PlaceholderBatchesAtOnceNeverSplitOrOversell)
{
    // Only Postgres runs this test; on SQLite it is skipped.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    seedBaseDay(date(1));
    // Fifteen rounds give the three batches repeated chances to interleave differently.
    for (int round = 0; round < 15; ++round) {
        // Clears the bookings and zeroes the counters so every round starts from the same stock on
        // date(1).
        exec("DELETE FROM CA011DT");
        exec("DELETE FROM CA010MS");
        exec("UPDATE CX020MS SET INVENTORY_CNT = 0");
        // The latch holds all three threads until each has its connection and parameters ready.
        // Only execProc then runs at the same moment.
        std::latch start(3);
        // Guards remarks and errors, which all three threads append to.
        std::mutex guard;
        QStringList remarks, errors;
        std::vector<std::thread> threads;
        for (int w = 0; w < 3; ++w)
            threads.emplace_back([&, w] {
                try {
                    // Each worker needs its own connection, given a unique name from round and
                    // worker, so the three batches run as separate sessions.
                    auto conn = testDb().openSecond(QStringLiteral("batch-%1-%2").arg(round).arg(w));
                    db::StoredProc batch(*conn, QStringLiteral("PR_CXI071_01"));
                    const std::pair<const char *, QString> params[] = {
                        {"ARSV_CNT", QStringLiteral("2")},        {"AUPJANG_CODE", QStringLiteral("1002")},
                        {"AROOM_TYPE", QStringLiteral("G")},      {"ACHECKIN_DATE", date(1)},
                        {"ANIGHTS", QStringLiteral("1")},         {"AROOM_CNT", QStringLiteral("1")},
                        {"AGUEST_TYPE", QStringLiteral("201")},   {"AGUEST_NAME", QStringLiteral("예약할당")},
                        {"AGUEST_TEL_NO", QStringLiteral("033")}, {"AU_EMP_NO", QStringLiteral("D0001")},
                        {"AU_IP", QStringLiteral("10.0.0.7")}};
                    for (const auto &[name, value] : params)
                        batch.setParam(QString::fromLatin1(name), value);
                    // Blocks until all three workers arrive, then releases them together.
                    start.arrive_and_wait();
                    batch.execProc();
                    std::lock_guard lock(guard);
                    remarks << batch.asString(QStringLiteral("AREMARKS"));
                } catch (const std::exception &e) {
                    std::lock_guard lock(guard);
                    errors << QString::fromUtf8(e.what());
                }
            });
        for (std::thread &t : threads)
            t.join();
        // No exception is allowed: the refused batch must report through AREMARKS, as in the
        // single-connection tests.
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        // Exactly two empty remarks means two batches were made whole. Their 2 × 2 = 4 rooms fit
        // within the day's stock, and a third batch would go beyond it.
        EXPECT_EQ(remarks.count(QString()), 2) << "round " << round;
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), 4) << "round " << round;
        EXPECT_EQ(booked(date(1)), 4) << "round " << round;
        // Recounting from the bookings must reproduce the same 4, so the counters that the
        // concurrent batches wrote agree with the bookings they made.
        db::StoredProc recount(db(), QStringLiteral("PR_CXI021_02"));
        call(recount, {{QStringLiteral("AUPJANG_CODE"), QStringLiteral("1002")},
                       {QStringLiteral("AFROM_DATE"), date(1)},
                       {QStringLiteral("ATO_DATE"), date(1)}});
        EXPECT_EQ(booked(date(1)), 4) << "round " << round;
    }
}

NUVE_DB_TEST(CalendarProcs);

} // namespace
