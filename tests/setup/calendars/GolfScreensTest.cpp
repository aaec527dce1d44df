/*
 * Drives the golf calendar screens against the calendar fixture's database. The screens are the
 * tee sheet TfrmCXI030, with its day list, gap rules and tee-off grid; TfrmCXH004, which adds
 * single times; and TfrmCXH003, which copies one day's layout to other days. Each test seeds a
 * base day, opens a screen and edits its datasets or grid the way typing does. It then runs the
 * screen's handlers through framework::runAction and reads back both the prompter's messages and
 * the rows stored in CX030MS, CX031MS and CX032MS. ProcSwap wraps a stored procedure to count or
 * record its calls while the procedure still runs. The prompter's queued answers reply to the
 * screens' questions in order, so each test queues exactly as many as the questions it expects.
 */
#include "tests/support/CalendarFixture.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/calendars/CXH003.h"
#include "setup/calendars/CXH004.h"
#include "setup/calendars/CXI030.h"
#include "setup/calendars/RecountPopup.h"
#include "setup/calendars/TeeSheet.h"
#include "tests/support/GridColumn.h"

#include <memory>

namespace
{

namespace ts = setup::calendars;

// The refusal that 시간생성 must show for an unusable gap list. It is compared whole, so the wording
// must match exactly.
const QString GapRefused = QStringLiteral("시간간격을(를) 정확히 입력하십시오.");
// The refusal TfrmCXH004 must show when a new time is already on its course in any part, or
// appears twice among the new rows.
const QString Duplicate = QStringLiteral("시간이 중복되었습니다.");

class GolfScreens : public CalendarTest
{
protected:
    // Opens a tee sheet listing days date(fromDay) to date(toDay) and runs its search, which loads
    // the first listed day into the tee-off grid. WA_DeleteOnClose is cleared so the returned
    // unique_ptr, not a close, ends the sheet's life.
    std::unique_ptr<TfrmCXI030> openSheet(int fromDay, int toDay)
    {
        auto s = std::make_unique<TfrmCXI030>();
        s->setAttribute(Qt::WA_DeleteOnClose, false);
        s->resize(1400, 800);
        EXPECT_TRUE(showActive(s.get()));
        s->wmeBgnDate->setText(date(fromDay));
        s->wmeEndDate->setText(date(toDay));
        framework::runAction([&] { s->bbtSearchClick(); });
        return s;
    }
    // Sets a rule of the gap list the way typing it does.
    void setRule(TfrmCXI030 &s, const char *course, const char *part, const char *bgn, const char *end,
                 const char *gaps)
    {
        // Scans the gap rules from the first record and stops on the matching course and part. The
        // loop tests found before moving again, so the cursor stays on that row for edit; with no
        // match, a new row is appended and keyed. All three values are written as text and then
        // posted.
        data::ClientDataSet &ds = *s.cdsGap;
        bool found = false;
        for (int r = 0; r < ds.recordCount() && !found; ++r) {
            ds.moveTo(r);
            found = ds.fieldByName(QStringLiteral("COURSE_CODE")).asString() == QLatin1String(course) &&
                    ds.fieldByName(QStringLiteral("BU_CODE")).asString() == QLatin1String(part);
        }
        if (found)
            ds.edit();
        else {
            ds.append();
            ds.fieldByName(QStringLiteral("COURSE_CODE")).setAsString(QString::fromLatin1(course));
            ds.fieldByName(QStringLiteral("BU_CODE")).setAsString(QString::fromLatin1(part));
        }
        ds.fieldByName(QStringLiteral("BGN_TIME")).setAsString(QString::fromLatin1(bgn));
        ds.fieldByName(QStringLiteral("END_TIME")).setAsString(QString::fromLatin1(end));
        ds.fieldByName(QStringLiteral("GAP_TIME")).setAsString(QString::fromLatin1(gaps));
        ds.post();
    }
    QStringList column(TfrmCXI030 &s, const char *course, const char *part)
    {
        // pairOf's result is dereferenced unchecked, so course and part must name a pair the sheet
        // has a column pair for.
        const ts::Pair pair = *ts::pairOf(QString::fromLatin1(course), QString::fromLatin1(part));
        return gridColumn(*s.rgrTeeOff, pair.timeColumn());
    }
    QString stored(const QString &day, const char *course, const char *part)
    {
        // Returns the stored slots of one course and part as "TEE_TIME=STATUS" words in time
        // order, such as "0600=RP 0607=RR". This reads the database, not the grid, so it shows
        // what a save actually wrote.
        db::Query q(db(), QStringLiteral("SELECT TEE_TIME, STATUS_CODE FROM CX032MS WHERE USE_DATE = :D AND "
                                         "COURSE_CODE = :C AND BU_CODE = :B ORDER BY TEE_TIME"));
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("C"), QString::fromLatin1(course));
        q.setParam(QStringLiteral("B"), QString::fromLatin1(part));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("TEE_TIME")) + u'=' + q.asString(QStringLiteral("STATUS_CODE"));
        return out.join(u' ');
    }
};

TEST_P(GolfScreens, GeneratedSlotsAreSavedPairByPairAndBookedOnesStay)
{
    const QString day = date(2);
    seedBaseDay(day);
    // An extra slot at 06:07 is added and then booked, so that regeneration has a booked time it
    // must keep.
    addSlot(day, "IC", "1", QStringLiteral("0607"), "RP");
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0607")), QStringLiteral("0000"));
    auto s = openSheet(2, 2);
    ASSERT_EQ(s->CurrentDay, day);
    // trimmed drops the trailing spaces that come from joining the column's blank cells on rows
    // where IC 1부 has no time.
    EXPECT_EQ(column(*s, "IC", "1").join(u' ').trimmed(), QStringLiteral("0600 0607 0610 0620"));

    // The gaps 7 and 8 alternate. From 06:00 they give 06:07, 06:15, 06:22, 06:30, 06:37, 06:45,
    // 06:52 and 07:00, so the first step lands on the booked 06:07.
    setRule(*s, "IC", "1", "0600", "0700", "7,8");
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    // Two info messages in order: the generation notice, then a list of the booked times left in
    // place, after a carriage return.
    EXPECT_EQ(prompter.texts(QStringLiteral("info")),
              (QStringList{QStringLiteral("기존 티업 시간 설정은 무시됩니다..."),
                           QStringLiteral("예약된 티업 시간은 그대로 둡니다:\rIC 1부 06:07")}));
    // OC 2's column is checked too, so a relayout of IC 1 is seen to leave other pairs alone.
    EXPECT_EQ(column(*s, "IC", "1").join(u' '), QStringLiteral("0600 0607 0615 0622 0630 0637 0645 0652 0700"));
    EXPECT_EQ(column(*s, "OC", "2").join(u' ').trimmed(), QStringLiteral("1100 1110"));

    QStringList calls;
    // Records course plus part for each call whose AEDITSTATUS is 4, then runs the real procedure.
    // The list therefore shows the order in which parts are saved: parts 1 to 3, IC before OC in
    // each.
    ProcSwap record(QStringLiteral("PR_CXI030_02"), [&](db::ProcCall &c, const db::ProcBody &body) {
        if (c.in(QStringLiteral("AEDITSTATUS")) == QLatin1String("4"))
            calls << c.in(QStringLiteral("ACOURSE_CODE")) + c.in(QStringLiteral("ABU_CODE"));
        body(c);
    });
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(calls, (QStringList{"IC1", "OC1", "IC2", "OC2", "IC3", "OC3"}));
    // The booked 06:07 keeps RR, and every newly laid-out time is stored open as RP.
    EXPECT_EQ(stored(day, "IC", "1"), QStringLiteral("0600=RP 0607=RR 0615=RP 0622=RP 0630=RP 0637=RP 0645=RP "
                                                     "0652=RP 0700=RP"));
    EXPECT_EQ(stored(day, "OC", "2"), QStringLiteral("1100=RP 1110=RP"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT GAP_TIME FROM CX031MS WHERE USE_DATE = '%1' AND COURSE_CODE = 'IC'").arg(day)),
        QStringLiteral("7,8"));
    // A successful save clears SheetChanged and puts the saved message in the status bar.
    EXPECT_FALSE(s->SheetChanged);
    EXPECT_EQ(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));
}

// One course laid out again at another interval: every slot stands on the
// row of its own time (a course blank where it has no such time), the box
// names every booked time the database holds, and the saved sheet shows them.
TEST_P(GolfScreens, ARegeneratedCourseKeepsEverySlotOnItsOwnTimesRow)
{
    const QString day = date(2);
    seedBaseDay(day);
    auto s = openSheet(2, 2);
    // IC is first laid out every 15 minutes and OC every 10, and both are saved, so the two
    // courses hold different times.
    setRule(*s, "IC", "1", "0600", "0700", "15");
    setRule(*s, "OC", "1", "0600", "0700", "10");
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    // Booked at the entry while the sheet stays open.
    for (const char *time : {"0615", "0630"})
        ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QString::fromLatin1(time)), QStringLiteral("0000"));

    // Relaying IC every 10 minutes gives 06:00, 06:10 and so on, while the booked 06:15 and 06:30
    // stay. The second info message must name both of them.
    setRule(*s, "IC", "1", "0600", "0700", "10");
    prompter.clear();
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("info")).value(1),
              QStringLiteral("예약된 티업 시간은 그대로 둡니다:\rIC 1부 06:15, IC 1부 06:30"));
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    ASSERT_EQ(bookSlot(day, QStringLiteral("OC"), QStringLiteral("0700")), QStringLiteral("0000"));
    // LoadDay re-reads the day, so the grid shows OC's 07:00, which was booked at the entry after
    // the save.
    s->LoadDay();

    const ts::Pair ic = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"));
    const ts::Pair oc = *ts::pairOf(QStringLiteral("OC"), QStringLiteral("1"));
    QStringList rows;
    for (int r = 0; r < s->rgrTeeOff->rowCount(); ++r) {
        // A blank time cell shows as "-". For example, 06:15 exists only on IC, so OC's cell on
        // that row is blank.
        const auto cell = [&](const ts::Pair &p) {
            const QString time = s->rgrTeeOff->text(r, p.timeColumn());
            return time.isEmpty() ? QStringLiteral("-") : time + u'=' + s->rgrTeeOff->text(r, p.statusColumn());
        };
        rows << cell(ic) + u' ' + cell(oc);
    }
    // Rows follow time order across both courses: each row holds one time, and OC's booked 07:00
    // shows RR beside IC's open 07:00.
    EXPECT_EQ(rows, (QStringList{"0600=RP 0600=RP", "0610=RP 0610=RP", "0615=RR -", "0620=RP 0620=RP",
                                 "0630=RR 0630=RP", "0640=RP 0640=RP", "0650=RP 0650=RP", "0700=RP 0700=RR"}));
    EXPECT_TRUE(s->rgrTeeOff->isColumnVisible(oc.timeColumn())) << "the Out time stands beside its status";
}

// A part of the day that ends before it starts is refused, naming it, when
// laid out and when saved; nothing of it is stored.
TEST_P(GolfScreens, APartEndingBeforeItStartsIsRefusedByName)
{
    const QString day = date(2);
    seedBaseDay(day);
    auto s = openSheet(2, 2);
    // The end, 12:50, is before the start, 13:00. Laying out must refuse the rule without marking
    // the sheet changed, and the save must refuse it again before it asks its question.
    setRule(*s, "IC", "2", "1300", "1250", "10");
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    const QString refused = QStringLiteral("IC 2부의 종료시(12:50)가 시작시(13:00)보다 빠릅니다.");
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{refused});
    EXPECT_FALSE(s->SheetChanged);
    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{refused});
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << "refused before the save is asked for";
    // No CX031MS row for IC 2부 exists afterwards, so the refused rule was never stored.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX031MS WHERE USE_DATE = '%1' AND BU_CODE = '2' AND "
                                    "COURSE_CODE = 'IC'")
                         .arg(day)),
              0);
}

// A part that overlaps another part of its course is refused, naming both,
// when laid out and when saved; a time another part still holds from a rule
// not laid out again is refused as a double. No time is stored twice.
TEST_P(GolfScreens, AnOverlappingPartIsRefusedByNameAndNoTimeIsLaidOutTwice)
{
    const QString day = date(2);
    seedBaseDay(day);
    auto s = openSheet(2, 2);
    // IC 1's stored slots are kept, so later steps can show that refused layouts left them as they
    // were.
    const QString slotsBefore = stored(day, "IC", "1");
    // 2부 from 06:50 overlaps 1부's rule span of 06:00 to 07:00 by ten minutes, and the message
    // names both spans.
    setRule(*s, "IC", "2", "0650", "0800", "10");
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    const QString overlap = QStringLiteral("IC 1부(06:00~07:00)와 2부(06:50~08:00)의 티업 시간이 겹칩니다.");
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{overlap});
    EXPECT_TRUE(prompter.texts(QStringLiteral("info")).isEmpty());
    EXPECT_FALSE(s->SheetChanged);
    // The refused part gets no times in the grid, and the gap cursor is left on the refused rule's
    // row.
    EXPECT_TRUE(column(*s, "IC", "2").join(QString()).isEmpty());
    EXPECT_EQ(s->cdsGap->fieldByName(QStringLiteral("BU_CODE")).asString(), QStringLiteral("2")) << "on its row";
    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{overlap});
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << "refused before the save is asked for";
    // Only the base day's one IC rule is stored after the refused save.
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(*) FROM CX031MS WHERE USE_DATE = '%1' AND COURSE_CODE = 'IC'").arg(day)),
        1);

    // A 1부 shortened without laying it out again (as a day may have been
    // stored before such a rule was refused) keeps 06:10 and 06:20: a 2부
    // from 06:10 would lay them out twice.
    exec(QStringLiteral("UPDATE CX031MS SET END_TIME = '0605' WHERE USE_DATE = '%1' AND COURSE_CODE = 'IC'").arg(day));
    // cancelUpdates drops the pending 2부 rule, and LoadDay re-reads the now shortened 1부 rule. The
    // 1부 slots at 06:10 and 06:20 are still stored.
    s->cdsGap->cancelUpdates();
    s->LoadDay();
    setRule(*s, "IC", "2", "0610", "0700", "10");
    prompter.clear();
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    // The clash is now a single time: 06:10, still held by 1부 and laid out again by 2부. Nothing is
    // stored for 2부, and 1부's slots are unchanged.
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("IC 06:10 티업 시간이 1부와 2부에 중복되었습니다.")});
    EXPECT_FALSE(s->SheetChanged);
    EXPECT_EQ(stored(day, "IC", "1"), slotsBefore);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX032MS WHERE USE_DATE = '%1' AND BU_CODE = '2' AND "
                                    "COURSE_CODE = 'IC'")
                         .arg(day)),
              0);

    // Laid out again, 1부 gives its times up and 2부 takes them in one save.
    setRule(*s, "IC", "1", "0600", "0600", "10");
    prompter.clear();
    // 1부, shrunk to the single time 06:00, gives up 06:10 and 06:20. The relayout therefore has no
    // clash, and one save moves those times to 2부.
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(stored(day, "IC", "1"), QStringLiteral("0600=RP"));
    EXPECT_EQ(stored(day, "IC", "2"), QStringLiteral("0610=RP 0620=RP 0630=RP 0640=RP 0650=RP 0700=RP"));
}

// Laying a part out again keeps each time's internet flag; a new time takes
// the flag its part had, so a part off the internet stays off it.
TEST_P(GolfScreens, ARegenerationKeepsEachTimesInternetFlag)
{
    const QString day = date(2);
    seedBaseDay(day);
    // Four more IC 1 slots are added, up to 07:00, so the part's slots reach to the end of its
    // rule.
    for (const char *t : {"0630", "0640", "0650", "0700"})
        addSlot(day, "IC", "1", QString::fromLatin1(t), "RP");
    // 06:30 and every OC slot are taken off the internet, and 07:00 is then booked.
    exec(QStringLiteral("UPDATE CX032MS SET INT_RSV_YN = 'N' WHERE USE_DATE = '%1' AND (TEE_TIME = '0630' OR "
                        "COURSE_CODE = 'OC')")
             .arg(day));
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0700")), QStringLiteral("0000"));
    const auto flags = [&](const char *course, const char *part) {
        db::Query q(db(), QStringLiteral("SELECT TEE_TIME, INT_RSV_YN FROM CX032MS WHERE USE_DATE = :D AND "
                                         "COURSE_CODE = :C AND BU_CODE = :B ORDER BY TEE_TIME"));
        q.setParam(QStringLiteral("D"), day);
        q.setParam(QStringLiteral("C"), QString::fromLatin1(course));
        q.setParam(QStringLiteral("B"), QString::fromLatin1(part));
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0) + u'=' + q.asString(1);
        return out.join(u' ');
    };
    auto s = openSheet(2, 2);
    // Laid out every 15 minutes, then every 10. At 15 the times 06:10, 06:20, 06:40 and 06:50 are
    // dropped, and at 10 they return as new times with the part's Y. 06:30 survives both layouts,
    // so it keeps its N.
    for (const char *gaps : {"15", "10"}) {
        prompter.clear();
        setRule(*s, "IC", "1", "0600", "0700", gaps);
        framework::runAction([&] { s->bbtMakeTimeClick(); });
        prompter.answers.push_back(true);
        framework::runAction([&] { s->bbtSaveClick(); });
        ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    }
    EXPECT_EQ(flags("IC", "1"), QStringLiteral("0600=Y 0610=Y 0620=Y 0630=N 0640=Y 0650=Y 0700=Y"));

    // Every OC 2 slot is N, so the new 11:20 and 11:30 that gaps of 10 and 10 add after 11:10 take
    // N as well.
    setRule(*s, "OC", "2", "1100", "1130", "10,10");
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(flags("OC", "2"), QStringLiteral("1100=N 1110=N 1120=N 1130=N"));
}

// A status chosen for a booked slot is refused, naming the booking; a block
// the sheet holds on a slot booked since it was read is refused at the save,
// which stores nothing.
TEST_P(GolfScreens, BlockingABookedSlotIsRefusedNamingTheBooking)
{
    const QString day = date(2);
    seedBaseDay(day);
    // 06:10 is booked before the sheet reads the day, so row 1 already shows it as RR.
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0610")), QStringLiteral("0000"));
    auto s = openSheet(2, 2);
    const ts::Pair ic1 = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"));
    ASSERT_EQ(s->rgrTeeOff->text(1, ic1.timeColumn()), QStringLiteral("0610"));
    // The refusal names the time and the newest reservation number found in CA020MS.
    const auto named = [&](const QString &time) {
        return QStringLiteral("예약된 티업 시간은 상태를 바꿀 수 없습니다. (IC 1부 %1, 예약 %2 골퍼)")
            .arg(time, scalar(QStringLiteral("SELECT MAX(RSV_NO) FROM CA020MS")));
    };
    s->rgrTeeOff->setCurrentCell(1, ic1.statusColumn());
    // Choosing RB from the status menu on the booked cell is refused at once. The cell keeps RR
    // and the sheet is not marked changed.
    framework::runAction([&] { s->popStatusClick(QStringLiteral("RB")); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{named(QStringLiteral("06:10"))});
    EXPECT_EQ(s->rgrTeeOff->text(1, ic1.statusColumn()), QStringLiteral("RR"));
    EXPECT_FALSE(s->SheetChanged);

    // 06:20 is booked after the sheet read the day. Setting BA on row 2 then edits a time that the
    // sheet still shows as open.
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0620")), QStringLiteral("0000"));
    s->rgrTeeOff->setValue(2, ic1.statusColumn(), QStringLiteral("BA")); // the sheet still shows it open
    ASSERT_TRUE(s->SheetChanged);
    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{named(QStringLiteral("06:20"))});
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << "refused before the save is asked for";
    EXPECT_NE(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    EXPECT_EQ(s->rgrTeeOff->currentRow(), 2);
    // MIN and MAX of STATUS_CODE plus INT_RSV_YN over both times are both RRY, so the refused save
    // changed neither booked slot.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MIN(STATUS_CODE || INT_RSV_YN) || MAX(STATUS_CODE || INT_RSV_YN) FROM "
                                    "CX032MS WHERE USE_DATE = '%1' AND TEE_TIME IN ('0610', '0620')")
                         .arg(day)),
              QStringLiteral("RRYRRY"));
}

// A rule and its sheet never disagree: a new or changed rule is saved only
// as 시간생성 laid it out, so a day copy or a booking never meets a rule the
// sheet does not show.
TEST_P(GolfScreens, AChangedRuleIsSavedOnlyAsItsTimesWereLaidOut)
{
    const QString day = date(2);
    seedBaseDay(day);
    auto s = openSheet(2, 2);
    const QString notLaidOut =
        QStringLiteral("IC 1부의 시간간격이 변경되었습니다.\r시간생성(F6)으로 티업 시간을 만든 후 저장하십시오.");
    // Summarises IC's stored rules as MIN gap, MAX gap and count. For example, "10101" reads as
    // 10, 10 and one rule.
    const QString rules = QStringLiteral("SELECT MIN(GAP_TIME) || MAX(GAP_TIME) || COUNT(*) FROM CX031MS WHERE "
                                         "USE_DATE = '%1' AND COURSE_CODE = 'IC'")
                              .arg(day);
    // Each save first clears earlier messages and queues a single yes for the save question.
    const auto save = [&] {
        prompter.clear();
        prompter.answers = {true};
        framework::runAction([&] { s->bbtSaveClick(); });
    };

    // A gap change without 시간생성 is refused. The cursor moves to the GAP_TIME cell, and the stored
    // rule stays the base day's single 10-minute rule.
    setRule(*s, "IC", "1", "0600", "0700", "15");
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{notLaidOut});
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << "refused before the save is asked for";
    EXPECT_EQ(s->rgrGap->currentColumn(), s->rgrGap->columnIndex(QStringLiteral("GAP_TIME")));
    EXPECT_EQ(scalar(rules), QStringLiteral("10101"));

    // Laid out, then changed again: refused until laid out as it now reads.
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    // Laid out at 15, then changed to 20, the rule is refused. Setting it back to 15 matches the
    // layout, so the save goes through and stores slots every 15 minutes.
    setRule(*s, "IC", "1", "0600", "0700", "20");
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{notLaidOut});
    setRule(*s, "IC", "1", "0600", "0700", "15");
    save();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(scalar(rules), QStringLiteral("15151"));
    EXPECT_EQ(stored(day, "IC", "1"), QStringLiteral("0600=RP 0615=RP 0630=RP 0645=RP 0700=RP"));

    // A new part's rule likewise; a rule deleted lays nothing out.
    setRule(*s, "IC", "3", "1500", "1530", "10");
    // A new 3부 rule that was not laid out is refused, and the message names 3부 instead of 1부.
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QString(notLaidOut).replace(QStringLiteral("1부"), QStringLiteral("3부"))});
    // With pending edits dropped, deleting 2부's rule needs no layout. The save stores it, leaving
    // one rule on the day.
    s->cdsGap->cancelUpdates();
    ASSERT_TRUE(s->cdsGap->locate({QStringLiteral("BU_CODE")}, {QStringLiteral("2")}));
    s->cdsGap->deleteRecord();
    save();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX031MS WHERE USE_DATE = '%1'").arg(day)), 1);
}

// A save refused for a time booked meanwhile shows the sheet as stored where
// a booking came since it was read (the blocked time and another one booked
// meanwhile), and keeps the clerk's other edits for the next save.
TEST_P(GolfScreens, ASaveRefusedForABookingShowsTheBookedTimesAsStored)
{
    const QString day = date(2);
    seedBaseDay(day);
    auto s = openSheet(2, 2);
    const ts::Pair ic1 = *ts::pairOf(QStringLiteral("IC"), QStringLiteral("1"));
    const ts::Pair oc2 = *ts::pairOf(QStringLiteral("OC"), QStringLiteral("2"));
    // Row 2 of IC 1 is 06:20 before anything is changed, and the status edits are made against
    // that row.
    ASSERT_EQ(s->rgrTeeOff->text(2, ic1.timeColumn()), QStringLiteral("0620"));
    // IC 1's 06:20 is set to BA and OC 2's first row to RB. Then 06:10 and 06:20 are booked after
    // the sheet read them.
    s->rgrTeeOff->setValue(2, ic1.statusColumn(), QStringLiteral("BA"));
    s->rgrTeeOff->setValue(0, oc2.statusColumn(), QStringLiteral("RB"));
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0610")), QStringLiteral("0000"));
    ASSERT_EQ(bookSlot(day, QStringLiteral("IC"), QStringLiteral("0620")), QStringLiteral("0000"));
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).first().contains(QStringLiteral("(IC 1부 06:20, 예약 ")))
        << prompter.last().toStdString();
    // Reads IC 1's first three status cells and OC 2's first, in the form "a b c/d".
    const auto statuses = [&] {
        QStringList out;
        for (int r = 0; r < 3; ++r)
            out << s->rgrTeeOff->text(r, ic1.statusColumn());
        return out.join(u' ') + u'/' + s->rgrTeeOff->text(0, oc2.statusColumn());
    };
    // After the refusal, both booked times show RR as stored and 06:00 is untouched. OC 2's RB
    // edit is kept, so SheetChanged stays true and the next save stores it.
    EXPECT_EQ(statuses(), QStringLiteral("RP RR RR/RB"));
    EXPECT_TRUE(s->SheetChanged);

    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(stored(day, "IC", "1"), QStringLiteral("0600=RP 0610=RR 0620=RR"));
    EXPECT_EQ(stored(day, "OC", "2"), QStringLiteral("1100=RB 1110=RP"));
}

TEST_P(GolfScreens, ABadIntervalIsRefusedBeforeTheSheetChanges)
{
    const QString day = date(2);
    seedBaseDay(day);
    auto s = openSheet(2, 2);
    // Each list is refused: a zero step, a fraction, an empty list and a lone zero. No info
    // message may appear, OC 2's column must keep 11:00 and 11:10, and nothing may be marked
    // changed.
    for (const char *gaps : {"10,0", "7.5", "", "0"}) {
        prompter.clear();
        setRule(*s, "OC", "2", "1100", "1130", gaps);
        framework::runAction([&] { s->bbtMakeTimeClick(); });
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{GapRefused}) << '"' << gaps << '"';
        EXPECT_TRUE(prompter.texts(QStringLiteral("info")).isEmpty()) << gaps;
        EXPECT_EQ(column(*s, "OC", "2").join(u' ').trimmed(), QStringLiteral("1100 1110")) << gaps;
        EXPECT_FALSE(s->SheetChanged);
    }
    prompter.clear();
    prompter.answers.push_back(true);
    // cancelUpdates drops the last rejected rule edit, so 시간생성 finds no pending rule change and
    // shows only its info message.
    s->cdsGap->cancelUpdates();
    framework::runAction([&] { s->bbtMakeTimeClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("변경된 자료가 없습니다.")});
}

TEST_P(GolfScreens, LeavingADayWithUnsavedSlotsAsksFirst)
{
    seedBaseDay(date(2));
    seedBaseDay(date(3));
    auto s = openSheet(2, 3);
    ASSERT_EQ(s->CurrentDay, date(2));
    // Row 0, column 1 is a status cell whose stored RP is checked later. Choosing RB there marks
    // the sheet changed.
    s->rgrTeeOff->setCurrentCell(0, 1);
    framework::runAction([&] { s->popStatusClick(QStringLiteral("RB")); });
    ASSERT_TRUE(s->SheetChanged);

    // Moving the day list's cursor asks a question first. The answer false keeps date(2) and its
    // edit; the answer true drops the edit and loads date(3).
    prompter.answers.push_back(false);
    s->cdsGrid->moveTo(1);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")).size(), 1);
    EXPECT_EQ(s->CurrentDay, date(2));
    EXPECT_EQ(s->rgrTeeOff->text(0, 1), QStringLiteral("RB")) << "the change is still there";

    prompter.answers.push_back(true);
    s->cdsGrid->moveTo(1);
    EXPECT_EQ(s->CurrentDay, date(3));
    EXPECT_EQ(s->rgrTeeOff->text(0, 1), QStringLiteral("RP"));
    EXPECT_FALSE(s->SheetChanged);
}

TEST_P(GolfScreens, TheInternetTitleSwitchesEveryDayListed)
{
    seedBaseDay(date(2));
    seedBaseDay(date(3));
    auto s = openSheet(2, 3);
    // Clicking the INT_RSV_YN title changes every listed day without leaving the current one, so
    // no question is asked. The save then stores N on both days.
    const int column = s->rgrGrid->columnIndex(QStringLiteral("INT_RSV_YN"));
    ASSERT_GE(column, 0);
    framework::runAction([&] { s->rgrGridColumnTitleClick(column); });
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << "no day is left";
    EXPECT_EQ(s->CurrentDay, date(2));
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX030MS WHERE INT_RSV_YN = 'N'")), 2);
}

TEST_P(GolfScreens, TeeRecountAsksBeforeDroppingChangesAndRunsOnlyWithBothDates)
{
    seedBaseDay(date(2));
    auto s = openSheet(2, 2);
    // Counts the calls to PR_CXI030_03 and still runs it, so each step can check whether a recount
    // happened.
    int runs = 0;
    ProcSwap count(QStringLiteral("PR_CXI030_03"), [&](db::ProcCall &c, const db::ProcBody &body) {
        ++runs;
        body(c);
    });
    s->rgrTeeOff->setCurrentCell(0, 1);
    framework::runAction([&] { s->popStatusClick(QStringLiteral("RB")); });
    prompter.answers = {true, false}; // recount yes, drop the change no
    framework::runAction([&] { s->bbtReCalcClick(); });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(prompter.last(), QStringLiteral("재집계가 취소되었습니다..."));
    EXPECT_TRUE(s->SheetChanged);

    prompter.answers = {true, true};
    // A rejected recount popup must not run the procedure.
    prompter.onModal = [](QDialog &) { return int(QDialog::Rejected); };
    framework::runAction([&] { s->bbtReCalcClick(); });
    EXPECT_EQ(runs, 0) << "a popup closed with 종료 does nothing";

    prompter.answers = {true, true};
    QString proposed;
    // Accepts the popup through its OK handler after reading the proposed range, which must be the
    // listed day. The recount then runs once, drops the unsaved change, and returns the cell to
    // RP.
    prompter.onModal = [&](QDialog &d) {
        d.show();
        auto *popup = dynamic_cast<setup::calendars::RecountPopup *>(&d);
        EXPECT_TRUE(popup);
        if (!popup) return int(QDialog::Rejected);
        proposed = popup->wmeReCalcFrom->unmaskedText() + u'-' + popup->wmeReCalcTo->unmaskedText();
        framework::runAction([&] { popup->bbtOKClick(); });
        return d.result();
    };
    framework::runAction([&] { s->bbtReCalcClick(); });
    EXPECT_EQ(proposed, date(2) + u'-' + date(2)) << "the range the screen lists";
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(s->SheetChanged);
    EXPECT_EQ(s->rgrTeeOff->text(0, 1), QStringLiteral("RP"));
}

// The day list, its rules and the single tee times store only what their
// columns hold: a refused cell is named once by its title and nothing of
// the save is written; a value a column can hold is stored as typed.
TEST_P(GolfScreens, ACellIsRefusedByItsTitleUnlessItsColumnCanHoldIt)
{
    const QString day = date(2);
    seedBaseDay(day);
    // One string sums up all three tables, as row count plus the MAX of their concatenated fields,
    // so any write by a refused save shows up as a difference.
    const QString everything = QStringLiteral(
        "SELECT (SELECT COUNT(*) || MAX(BUSI_CODE || USE_CODE || SUNRISE_TIME || SUNSET_TIME) FROM CX030MS) || '|' || "
        "(SELECT COUNT(*) || MAX(COURSE_CODE || BU_CODE || BGN_TIME || END_TIME || GAP_TIME) FROM CX031MS) || '|' || "
        "(SELECT COUNT(*) || MAX(TEE_TIME || STATUS_CODE) FROM CX032MS)");
    enum Where { Day, Rule, Slot };
    struct Case {
        Where where;
        const char *field, *text;
        const char *title;  // nullptr: stored
        const char *stored; // the statement that reads it back
    };
    const Case cases[] = {
        {Day, "BUSI_CODE", "99", "영업코드", nullptr},
        {Day, "USE_CODE", "03", "사용코드", nullptr}, // a hotel kind of day
        {Day, "SUNRISE_TIME", "2460", "일출시", nullptr},
        {Day, "SUNSET_TIME", "%_\\;", "일몰시", nullptr},
        {Day, "SUNRISE_TIME", "0545", nullptr, "SELECT SUNRISE_TIME FROM CX030MS"},
        {Rule, "COURSE_CODE", "XC", "코스", nullptr},
        {Rule, "BU_CODE", "' ", " 부  구분", nullptr},
        {Rule, "BGN_TIME", "6시", "시작시", nullptr},
        {Rule, "END_TIME", "9999999999999999999", "종료시", nullptr},
        {Rule, "GAP_TIME", "7,x", "시간간격", nullptr},
        {Rule, "GAP_TIME", "7,8", nullptr, "SELECT GAP_TIME FROM CX031MS WHERE COURSE_CODE = 'IC'"},
        {Slot, "status_code", "ZZ", "상태", nullptr},
        {Slot, "status_code", "RB", nullptr, "SELECT STATUS_CODE FROM CX032MS WHERE TEE_TIME = '0720'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        const QString before = scalar(everything);
        const QString field = QString::fromLatin1(c.field), text = QString::fromUtf8(c.text);
        prompter.clear();
        prompter.answers = {true};
        widgets::Grid *g = nullptr;
        std::unique_ptr<TfrmZZI000> screen;
        // A slot case adds a row in TfrmCXH004. Columns 0 to 2 take the time, part and course, and
        // the case's field is set by name.
        if (c.where == Slot) {
            auto p = std::make_unique<TfrmCXH004>();
            p->UseDate = day;
            p->setAttribute(Qt::WA_DeleteOnClose, false);
            EXPECT_TRUE(showActive(p.get()));
            g = p->rgrGrid;
            const int row = g->appendRow();
            g->setCurrentCell(row, g->columnIndex(field));
            g->setValue(row, 0, QStringLiteral("0720"));
            g->setValue(row, 1, QStringLiteral("1"));
            g->setValue(row, 2, QStringLiteral("IC"));
            g->setValue(row, field, text);
            g->post();
            // Messages from posting are cleared, so only the save's messages reach the check.
            prompter.clear();
            framework::runAction([&] { p->bbtSaveClick(); });
            screen = std::move(p);
        } else {
            auto s = openSheet(2, 2);
            // Day cases edit the first row of the day list, and Rule cases the first gap rule.
            data::ClientDataSet &ds = c.where == Day ? *s->cdsGrid : *s->cdsGap;
            g = c.where == Day ? s->rgrGrid : s->rgrGap;
            ds.moveTo(0);
            ds.edit();
            ds.fieldByName(field).setAsString(text);
            ds.post();
            // A rule is saved with the times it lays out.
            if (c.where == Rule && !c.title) framework::runAction([&] { s->bbtMakeTimeClick(); });
            prompter.clear();
            framework::runAction([&] { s->bbtSaveClick(); });
            screen = std::move(s);
        }
        expectCellSaved(g, field, text, c.title, c.stored, everything, before);
    }
}

class AddTimes : public CalendarTest
{
protected:
    // Opens TfrmCXH004 for one day. UseDate is set before the popup is shown, and a close does not
    // delete it.
    std::unique_ptr<TfrmCXH004> open(const QString &day)
    {
        auto p = std::make_unique<TfrmCXH004>();
        p->UseDate = day;
        p->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(showActive(p.get()));
        return p;
    }
    // Appends a row, moves the cursor to it, fills time, part and course in columns 0 to 2, and
    // posts. Row checks that fire on post therefore report here.
    void addRow(TfrmCXH004 &p, const char *time, const char *part, const char *course)
    {
        widgets::Grid *g = p.rgrGrid;
        const int row = g->appendRow();
        g->setCurrentRow(row);
        g->setValue(row, 0, QString::fromLatin1(time));
        g->setValue(row, 1, QString::fromLatin1(part));
        g->setValue(row, 2, QString::fromLatin1(course));
        g->post();
    }
    int slotCount(const QString &day)
    {
        return number(QStringLiteral("SELECT COUNT(*) FROM CX032MS WHERE USE_DATE = '%1'").arg(day));
    }
};

TEST_P(AddTimes, ATimeTheCourseHasInAnyPartOrTwiceInTheListIsRefused)
{
    const QString day = date(2);
    seedBaseDay(day);
    // OC 2 holds 07:10, so 07:10 in OC 1 clashes on the course whatever the part. No slot is
    // stored, and no save question is asked.
    addSlot(day, "OC", "2", QStringLiteral("0710"), "RP");
    const int before = slotCount(day);
    {
        auto p = open(day);
        ASSERT_EQ(p->rgrGrid->rowCount(), before);
        addRow(*p, "0710", "1", "OC");
        prompter.answers.push_back(true);
        framework::runAction([&] { p->bbtSaveClick(); });
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{Duplicate});
        EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());
        EXPECT_EQ(slotCount(day), before);
    }
    {
        prompter.clear();
        auto p = open(day);
        addRow(*p, "0900", "1", "IC");
        // The same time twice among the new rows is refused. No answer is queued, because the
        // refusal comes before the question.
        addRow(*p, "0900", "3", "IC");
        framework::runAction([&] { p->bbtSaveClick(); });
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{Duplicate}) << "two new rows alike";
        EXPECT_EQ(slotCount(day), before);
    }
    {
        prompter.clear();
        auto p = open(day);
        addRow(*p, "0710", "1", "IC"); // the other course at that time is free
        prompter.answers.push_back(true);
        framework::runAction([&] { p->bbtSaveClick(); });
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        EXPECT_EQ(prompter.texts(QStringLiteral("info")),
                  QStringList{QStringLiteral("자료를 정상적으로 저장했습니다.")});
        EXPECT_EQ(slotStatus(day, QStringLiteral("IC"), QStringLiteral("1"), QStringLiteral("0710")),
                  QStringLiteral("RP"));
        EXPECT_EQ(slotCount(day), before + 1);
    }
}

// A time added to a part that would run its span into another part's on
// that course and day (a part's span is its rule, widened by the slots it
// holds outside it) is refused by name before the save is asked for, and
// nothing is stored; the other course, or a time between the parts, is taken.
TEST_P(AddTimes, ATimeInsideAnotherPartsSpanIsRefusedByName)
{
    const QString day = date(2);
    seedBaseDay(day);
    // IC 3's rule spans 16:00 to 17:00, and the slot added by hand widens it to 17:30.
    addRule(day, "IC", "3", "1600", "1700", "30");
    for (const char *time : {"1600", "1630", "1700"})
        addSlot(day, "IC", "3", QString::fromLatin1(time), "RP");
    addSlot(day, "IC", "3", QStringLiteral("1730"), "RP"); // added by hand after the rule's last time
    struct Case {
        const char *time, *part, *course, *refusal; // nullptr: stored
    } cases[] = {
        {"1605", "2", "IC", "IC 2부(16:05)와 3부(16:00~17:30)의 티업 시간이 겹칩니다."},
        {"1720", "2", "IC", "IC 2부(17:20)와 3부(16:00~17:30)의 티업 시간이 겹칩니다."},
        {"0650", "2", "IC", "IC 1부(06:00~07:00)와 2부(06:50)의 티업 시간이 겹칩니다."},
        {"1120", "1", "OC", "OC 1부(11:20)와 2부(11:00~11:30)의 티업 시간이 겹칩니다."},
        {"1605", "2", "OC", nullptr},
        {"1200", "2", "IC", nullptr},
        // 2부 now holds 12:00: a later one would run it past 3부's start.
        {"1800", "2", "IC", "IC 2부(12:00~18:00)와 3부(16:00~17:30)의 티업 시간이 겹칩니다."},
        {"1000", "1", "IC", nullptr},
    };
    // Each case opens a fresh popup, but stored cases change the spans later cases meet. Order
    // matters: 12:00 must be stored before 18:00 is tried.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.course) + c.part + ' ' + c.time);
        prompter.clear();
        const int before = slotCount(day);
        auto p = open(day);
        addRow(*p, c.time, c.part, c.course);
        prompter.answers.push_back(true);
        framework::runAction([&] { p->bbtSaveClick(); });
        const QString stored =
            slotStatus(day, QString::fromLatin1(c.course), QString::fromLatin1(c.part), QString::fromLatin1(c.time));
        if (c.refusal) {
            EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << "refused before the save is asked for";
            // On refusal the cursor stays on the new, last row and the popup stays open.
            EXPECT_EQ(p->rgrGrid->currentRow(), p->rgrGrid->rowCount() - 1);
            EXPECT_EQ(slotCount(day), before);
            EXPECT_TRUE(p->isVisible()) << "stays open";
        } else {
            EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
            EXPECT_EQ(stored, QStringLiteral("RP"));
        }
    }
}

TEST_P(AddTimes, RowRulesAndDaysBeforeTodayAreRefused)
{
    const QString day = date(2);
    seedBaseDay(day);
    auto p = open(day);
    struct Case {
        const char *time, *part, *course, *message;
    } cases[] = {{"0700", "1", "XC", "코스을(를) 정확히 입력하십시오."},
                 {"0700", "4", "IC", "부구분을(를) 정확히 입력하십시오."},
                 {"2460", "1", "OC", "시간을(를) 정확히 입력하십시오."}};
    for (const Case &c : cases) {
        prompter.clear();
        // The row checks fire when the row is posted, so addRow runs as an action. The refused row
        // is then deleted, so the next case starts from the original rows.
        framework::runAction([&] { addRow(*p, c.time, c.part, c.course); });
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)}) << c.time;
        p->rgrGrid->deleteRow(p->rgrGrid->rowCount() - 1);
    }
    prompter.clear();
    // Searching a day before today is refused.
    p->wmeUseDate->setText(date(-1));
    framework::runAction([&] { p->bbtSearchClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("현일자의 이전일자는 입력할 수 없습니다.")});
}

class CopyDay : public CalendarTest
{
protected:
    // SelDate is the source day, and FromDate to ToDate is the listed range. Both are set before
    // the popup is shown, so the popup lists the days at once.
    std::unique_ptr<TfrmCXH003> open(const QString &source, int from, int to)
    {
        auto p = std::make_unique<TfrmCXH003>();
        p->SelDate = source;
        p->FromDate = date(from);
        p->ToDate = date(to);
        p->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(showActive(p.get()));
        return p;
    }
    // Column 6 is the choose flag. It is set through the model's check-state role, and setData's
    // result is returned.
    bool tick(TfrmCXH003 &p, int row, bool on)
    {
        p.rgrGrid->setCurrentCell(row, 6);
        return p.rgrGrid->model()->setData(p.rgrGrid->model()->index(row, 6), on ? Qt::Checked : Qt::Unchecked,
                                           Qt::CheckStateRole);
    }
};

TEST_P(CopyDay, TheChosenDaysGetTheSourceDaysLayoutAndAnUntickedDayIsSentAsNo)
{
    for (int d = 2; d <= 4; ++d)
        seedBaseDay(date(d));
    // Only the source day keeps slots. Its 06:10 becomes BA, so the test can check that the copy
    // carries a status.
    exec(QStringLiteral("DELETE FROM CX032MS WHERE USE_DATE <> '%1'").arg(date(2)));
    exec(QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'BA' WHERE USE_DATE = '%1' AND TEE_TIME = '0610'")
             .arg(date(2)));
    auto p = open(date(2), 2, 4);
    ASSERT_EQ(p->rgrGrid->rowCount(), 3) << "listed at once";
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(p->rgrGrid->text(r, 6), QStringLiteral("N"));

    // The source day, row 0, cannot be ticked, and its flag stays N.
    tick(*p, 0, true);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("기준일자는 선택할 수 없습니다.")});
    EXPECT_EQ(p->rgrGrid->text(0, 6), QStringLiteral("N"));
    tick(*p, 1, true);
    tick(*p, 2, true);
    // The third day is ticked and then unticked. It must still be sent with AAPP_YN set to N and
    // be left without slots.
    tick(*p, 2, false);
    QStringList sent;
    ProcSwap record(QStringLiteral("PR_CXI030_01"), [&](db::ProcCall &c, const db::ProcBody &body) {
        sent << c.in(QStringLiteral("AUSE_DATE")) + u'=' + c.in(QStringLiteral("AAPP_YN"));
        body(c);
    });
    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { p->bbtSaveClick(); });
    EXPECT_TRUE(sent.contains(date(3) + QStringLiteral("=Y"))) << sent.join(u' ').toStdString();
    EXPECT_TRUE(sent.contains(date(4) + QStringLiteral("=N"))) << sent.join(u' ').toStdString();
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("자료를 정상적으로 저장했습니다.")});
    EXPECT_FALSE(p->isVisible()) << "closed after the save";
    // Five slots: the source's three IC 1 times and two OC 2 times.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX032MS WHERE USE_DATE = '%1'").arg(date(3))), 5);
    EXPECT_EQ(slotStatus(date(3), QStringLiteral("IC"), QStringLiteral("1"), QStringLiteral("0610")),
              QStringLiteral("BA"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX032MS WHERE USE_DATE = '%1'").arg(date(4))), 0);
}

// A rule saved before its times were laid out (the sheet every 10 minutes,
// the rule every 15), a time added by hand and one kept for a booking off
// the grid: each chosen day gets every time the source's sheet shows, the
// booked one open.
TEST_P(CopyDay, EachChosenDayGetsEveryTimeTheSourceShows)
{
    for (int d = 2; d <= 4; ++d)
        seedBaseDay(date(d));
    const QString source = date(2);
    // The rule now reads every 15 minutes, while the stored sheet keeps its 10-minute times. The
    // copy must therefore follow the slots, not the rule.
    exec(QStringLiteral("UPDATE CX031MS SET GAP_TIME = '15' WHERE USE_DATE = '%1' AND COURSE_CODE = 'IC'").arg(source));
    // A booked 06:40 and a 3부 15:00 added by hand. Each copy gets both, with 06:40 open as RP.
    addSlot(source, "IC", "1", QStringLiteral("0640"), "RR");
    addSlot(source, "IC", "3", QStringLiteral("1500"), "RP");
    auto p = open(source, 2, 4);
    ASSERT_EQ(p->rgrGrid->rowCount(), 3);
    tick(*p, 1, true);
    tick(*p, 2, true);
    prompter.answers.push_back(true);
    framework::runAction([&] { p->bbtSaveClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("자료를 정상적으로 저장했습니다.")});
    for (int d : {3, 4}) {
        QStringList held;
        db::Query q(db(), QStringLiteral("SELECT COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE FROM CX032MS WHERE "
                                         "USE_DATE = :D ORDER BY COURSE_CODE, BU_CODE, TEE_TIME"));
        q.setParam(QStringLiteral("D"), date(d));
        for (q.open(); !q.eof(); q.next())
            held << q.asString(0) + q.asString(1) + u' ' + q.asString(2) + u'=' + q.asString(3);
        EXPECT_EQ(held.join(u", "), QStringLiteral("IC1 0600=RP, IC1 0610=RP, IC1 0620=RP, IC1 0640=RP, "
                                                   "IC3 1500=RP, OC2 1100=RP, OC2 1110=RP"))
            << date(d).toStdString();
    }
}

NUVE_DB_TEST(GolfScreens);
NUVE_DB_TEST(CopyDay);
NUVE_DB_TEST(AddTimes);

} // namespace
