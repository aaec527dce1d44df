/*
 * Drives the hotel calendar screens through their buttons against a test database, then checks
 * what each screen shows, what it asks or reports through prompter, and which rows end up in the
 * tables. Generation covers the yearly calendar generation of TfrmCXI070, Forecast the room
 * forecast grid of TfrmCXI020, HotelDays the day calendar of TfrmCXI010, HotelCells the per-cell
 * checks made by a save, and Placeholders the batch booking of TfrmCXI071. Each fixture builds on
 * CalendarTest and seeds days with seedBaseDay. Answers to a screen's questions must be queued in
 * prompter.answers before the action that asks them. Results are read back with rows, number,
 * scalar or the screen's own grid.
 */
#include "tests/support/CalendarFixture.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/calendars/CXI010.h"
#include "setup/calendars/CXI020.h"
#include "setup/calendars/CXI030.h"
#include "setup/calendars/CXI070.h"
#include "setup/calendars/CXI071.h"
#include "setup/calendars/RecountPopup.h"
#include "tests/support/GridColumn.h"
#include "tests/support/NoRealDay.h"
#include "tests/support/PeriodEnds.h"

#include <QDate>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace
{

// Builds a screen, gives it a fixed size and shows it active. A failure to show is recorded with
// EXPECT, so the test still goes on with the screen it gets back.
template <class Screen> std::unique_ptr<Screen> openScreen()
{
    auto s = std::make_unique<Screen>();
    // The unique_ptr is the screen's only owner, so closing the window must not delete it as well.
    s->setAttribute(Qt::WA_DeleteOnClose, false);
    s->resize(1400, 800);
    EXPECT_TRUE(showActive(s.get()));
    return s;
}

class Generation : public CalendarTest
{
protected:
    // Counts the rows of a table whose USE_DATE starts with the given text. "2025" counts a whole
    // year, while "20241231" counts one day.
    int rows(const char *table, const char *year)
    {
        return number(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE USE_DATE LIKE '%2%'")
                          .arg(QString::fromLatin1(table), QString::fromLatin1(year)));
    }
};

TEST_P(Generation, TickedRangesRunFromTheDayAfterEachTablesLastDay)
{
    // Every table's last day is 20241231 except CX030MS, which is reset to end a year earlier, on
    // 20231231. Each ticked range should start the day after its own table's last day: 2025 for
    // season and forecast, 2024 for tee-off.
    seedBaseDay(QStringLiteral("20241231"));
    exec("DELETE FROM CX030MS");
    exec("INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE) VALUES ('20231231', '01', '01')");
    auto s = openScreen<TfrmCXI070>();
    framework::runAction([&] { s->bbtSearchClick(); });
    // Clicking, rather than setting the state, lets each check box fill in its own range.
    for (widgets::CheckBox *box : {s->ckbSeason, s->ckbForeCast, s->ckbTeeOff})
        box->click();
    EXPECT_EQ(s->wmeSeasonFrom->unmaskedText() + u'-' + s->wmeSeasonTo->unmaskedText(),
              QStringLiteral("20250101-20251231"));
    EXPECT_EQ(s->wmeForeCastFrom->unmaskedText() + u'-' + s->wmeForeCastTo->unmaskedText(),
              QStringLiteral("20250101-20251231"));
    // A leap year is covered whole, to its last day.
    EXPECT_EQ(s->wmeTeeOffFrom->unmaskedText() + u'-' + s->wmeTeeOffTo->unmaskedText(),
              QStringLiteral("20240101-20241231"));
    // The start comes from the table's last day, so it is locked, while the end can still be
    // changed.
    EXPECT_FALSE(s->wmeSeasonFrom->isEnabled());
    EXPECT_TRUE(s->wmeSeasonTo->isEnabled());

    // The single queued true answers the confirmation that the save asks before it generates.
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("월력 생성이 완료되었습니다...")});
    // 4 × 365 season rows and 2 × 365 forecast rows for 2025. CX030MS gets 366 rows for the leap
    // year 2024, and 20241231 only once, since the table was cleared after seeding.
    EXPECT_EQ(rows("CX011MS", "2025"), 4 * 365);
    EXPECT_EQ(rows("CX020MS", "2025"), 2 * 365);
    EXPECT_EQ(rows("CX030MS", "2024"), 366);
    EXPECT_EQ(rows("CX030MS", "20241231"), 1);
    // A finished generation clears the ticks, the range and the progress label.
    EXPECT_FALSE(s->ckbSeason->isChecked());
    EXPECT_TRUE(s->wmeSeasonFrom->unmaskedText().isEmpty());
    EXPECT_TRUE(s->wlbMsg->text().isEmpty());
}

// The calendar dates of a new year carry their weekday ("1" Sunday .. "7")
// as the seed's do, made by the season or by the golf generation alone.
TEST_P(Generation, TheNewCalendarDatesCarryTheirWeekdays)
{
    seedBaseDay(QStringLiteral("20241231"));
    exec("DELETE FROM CX030MS");
    // ZX020MS is emptied, so every row read back below comes from this generation.
    exec("DELETE FROM ZX020MS");
    exec("INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE) VALUES ('20231231', '01', '01')");
    auto s = openScreen<TfrmCXI070>();
    framework::runAction([&] { s->bbtSearchClick(); });
    s->ckbSeason->click();
    s->ckbTeeOff->click();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    ASSERT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("월력 생성이 완료되었습니다...")});
    QStringList expected, made;
    // Covers 2024, made by tee-off, and 2025, made by the season. Qt numbers Monday 1 to Sunday 7,
    // and % 7 + 1 turns that into Sunday 1 to Saturday 7. For example Saturday 2025-01-04 has
    // dayOfWeek 6, which gives "7".
    for (QDate d(2024, 1, 1); d.year() <= 2025; d = d.addDays(1))
        expected << d.toString(QStringLiteral("yyyyMMdd")) + u'=' + QString::number(d.dayOfWeek() % 7 + 1) + u'N';
    // COALESCE keeps a missing weekday or holiday flag visible as '-'. Without it, the SQL
    // concatenation would turn the whole row into NULL.
    db::Query q(db(), QStringLiteral("SELECT USE_DATE || '=' || COALESCE(YOIL_CODE, '-') || COALESCE(HOLIDAY_YN, '-') "
                                     "FROM ZX020MS ORDER BY USE_DATE"));
    for (q.open(); !q.eof(); q.next())
        made << q.asString(0);
    // 366 days of 2024 plus 365 days of 2025.
    EXPECT_EQ(made.size(), 366 + 365);
    EXPECT_EQ(made, expected);
    EXPECT_TRUE(made.contains(QStringLiteral("20250104=7N"))) << "a Saturday";
}

TEST_P(Generation, AFailureInTheThirdHotelUndoesTheWholeGeneration)
{
    seedBaseDay(QStringLiteral("20241231"));
    QStringList progress;
    auto s = openScreen<TfrmCXI070>();
    // Wraps the per-hotel procedure: each call first records the progress label, and the call for
    // hotel code 1003 raises the error.
    ProcSwap fail(QStringLiteral("PR_CXI070_02"), [&](db::ProcCall &c, const db::ProcBody &body) {
        progress << s->wlbMsg->text();
        if (c.in(QStringLiteral("AUPJANG_CODE")) == QLatin1String("1003")) c.raise(QStringLiteral("디스크 가득 참"));
        body(c);
    });
    framework::runAction([&] { s->bbtSearchClick(); });
    for (widgets::CheckBox *box : {s->ckbSeason, s->ckbForeCast, s->ckbTeeOff})
        box->click();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    // Only three calls happen, so the generation goes no further than the hotel that failed.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("   Helvo호텔 포캐스팅 생성 중..."),
                                     QStringLiteral("   가족호텔 포캐스팅 생성 중..."),
                                     QStringLiteral("   국민호텔 포캐스팅 생성 중...")}));
    // Shown by the save, then once more by the action as the error travels up.
    ASSERT_FALSE(prompter.texts(QStringLiteral("error")).isEmpty());
    // The error starts with the save's fixed prefix and carries the procedure's own text after it.
    EXPECT_TRUE(prompter.texts(QStringLiteral("error"))
                    .first()
                    .startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).first().contains(QStringLiteral("디스크 가득 참")));
    // No table holds 2025 rows, so the rows made for the hotels before the failure were undone as
    // well.
    EXPECT_EQ(rows("CX011MS", "2025"), 0);
    EXPECT_EQ(rows("CX020MS", "2025"), 0);
    EXPECT_EQ(rows("CX030MS", "2025"), 0);
    EXPECT_EQ(rows("ZX020MS", "2025"), 0);
    // Unlike a successful run, a failed one keeps the ticks and range, so the clerk can save
    // again.
    EXPECT_TRUE(s->ckbSeason->isChecked()) << "the choice stays for another try";
    EXPECT_TRUE(s->wlbMsg->text().isEmpty());
}

TEST_P(Generation, NothingChosenOrABadRangeIsRefusedBeforeTheQuestion)
{
    seedBaseDay(QStringLiteral("20241231"));
    auto s = openScreen<TfrmCXI070>();
    framework::runAction([&] { s->bbtSearchClick(); });
    // With nothing ticked, the save refuses at once with the selection message.
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("생성할 항목을 선택하십시오.")});
    s->ckbSeason->click();
    // The season starts at 20250101. Cases: an end before the start fails the period check,
    // 20251340 is no real date, 30251231 is far past a year, and 20260101 is one day past
    // 20251231, the last allowed end.
    struct Case {
        const char *to, *message;
    } cases[] = {{"20241231", "일자 기간을 정확히 입력하십시오."},
                 {"20251340", "호텔 시즌 종료일자을(를) 정확히 입력하십시오."},
                 {"30251231", "호텔 시즌 종료일자는 시작일자로부터 1년을 넘을 수 없습니다."},
                 {"20260101", "호텔 시즌 종료일자는 시작일자로부터 1년을 넘을 수 없습니다."}};
    for (const Case &c : cases) {
        // Cleared for each case, so the texts belong to this save alone.
        prompter.clear();
        s->wmeSeasonTo->setText(QString::fromLatin1(c.to));
        framework::runAction([&] { s->bbtSaveClick(); });
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)}) << c.to;
        EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << c.to;
        // Focus goes back to the end field, and no question is reached for any case.
        EXPECT_TRUE(s->wmeSeasonTo->hasFocus()) << c.to;
    }
    EXPECT_EQ(rows("CX011MS", "2025"), 0);
}

// A range is named by the check box that chooses it: a day that does not
// exist, left in either of its dates, is refused by that name and nothing is
// generated.
TEST_P(Generation, ADayThatDoesNotExistIsRefusedByTheRangesName)
{
    seedBaseDay(QStringLiteral("20241231"));
    // With no last day, the season start is enabled, as asserted below.
    exec("DELETE FROM CX011MS"); // no last day: the start is the clerk's to type
    auto s = openScreen<TfrmCXI070>();
    framework::runAction([&] { s->bbtSearchClick(); });
    s->ckbSeason->click();
    ASSERT_TRUE(s->wmeSeasonFrom->isEnabled());
    for (const char *field : {"wmeSeasonFrom", "wmeSeasonTo"}) {
        SCOPED_TRACE(field);
        // The message names the range, not the field. Each field is then given a real date, so the
        // next pass fails on the next field only.
        const LeftWithNoRealDay left = leaveWithNoRealDay(*s, field, prompter);
        EXPECT_EQ(left.said, QStringList{QStringLiteral("호텔 시즌을(를) 정확히 입력하십시오.")});
        EXPECT_TRUE(left.keptFocus);
        named<widgets::MaskEdit>(*s, field)->setText(QStringLiteral("20250101"));
    }
    // Neither refusal reached the confirmation, and no season row was written.
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());
    EXPECT_EQ(rows("CX011MS", "2025"), 0);
}

class Forecast : public CalendarTest
{
protected:
    // Seeds three days and gives day 1's room type G known counts. SellableAndLeftRoomsOfARow
    // reads its figures off these.
    void SetUp() override
    {
        CalendarTest::SetUp();
        for (int d = 0; d < 3; ++d)
            seedBaseDay(date(d));
        exec(QStringLiteral("UPDATE CX020MS SET USE_CNT = 30, DEFECT_CNT = 1, INVENTORY_CNT = 2, RINVENTORY_CNT = 1, "
                            "STAY_CNT = 5, STAY_TYPE_PLAN_CNT = 3, IN_TYPE_PLAN_CNT = 4, OUT_TYPE_PLAN_CNT = 2 "
                            "WHERE USE_DATE = '%1' AND ROOM_TYPE = 'G'")
                 .arg(date(1)));
    }
    // Opens the forecast for one hotel and exclusive code 01 over date(from)..date(to), and runs
    // the search.
    std::unique_ptr<TfrmCXI020> search(const char *hotel, int from, int to)
    {
        auto s = openScreen<TfrmCXI020>();
        s->wcbUpjangCode->setCode(QString::fromLatin1(hotel));
        s->wcbExclusiveCode->setCode(QStringLiteral("01"));
        s->wmeFromDate->setText(date(from));
        s->wmeToDate->setText(date(to));
        framework::runAction([&] { s->bbtSearchClick(); });
        return s;
    }
    // Scans the grid for the row with this date and room type, and returns -1 when none matches.
    int rowOf(TfrmCXI020 &s, const QString &day, const char *type)
    {
        for (int r = 0; r < s.rgrGrid->rowCount(); ++r)
            if (s.rgrGrid->text(r, QStringLiteral("use_date")) == day &&
                s.rgrGrid->text(r, QStringLiteral("room_type")) == QLatin1String(type))
                return r;
        return -1;
    }
};

TEST_P(Forecast, SellableAndLeftRoomsOfARow)
{
    auto s = search("1002", 1, 1);
    const int row = rowOf(*s, date(1), "G");
    ASSERT_GE(row, 0);
    // 27 sellable and 16 left, computed by the screen from the counts seeded in SetUp.
    EXPECT_EQ(s->rgrGrid->text(row, QStringLiteral("sale_cnt")).toInt(), 27);
    EXPECT_EQ(s->rgrGrid->text(row, QStringLiteral("left_cnt")).toInt(), 16);
    EXPECT_TRUE(s->rgrGrid->text(row, QStringLiteral("dy")).endsWith(QStringLiteral("요일")));
    EXPECT_EQ(s->rgrGrid->text(row, QStringLiteral("dy")), GetWeekdayName(date(1)));
    // The second grid stays hidden for hotel 1002, but is shown for 1001 in the next test.
    EXPECT_TRUE(s->rgrSub1->isHidden());
}

TEST_P(Forecast, TheNamedHotelIsKnownByItsCodeAndHiddenCombosDoNotFilter)
{
    // Renaming hotel 1001 shows the screen finds it by code, not by name.
    exec("UPDATE JA010MS SET UPJANG_NAME = '새호텔' WHERE UPJANG_CODE = '1001'");
    exec("INSERT INTO DZ022MS (UPJANG_CODE, ROOM_TYPE, ROOM_VIEW) VALUES ('1001', 'DX', '01'), ('1001', 'DX', 'XX')");
    exec(QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) "
                        "VALUES ('%1', '1001', 'DX', '01', '00', 10), ('%1', '1001', 'DX', 'XX', '00', 10)")
             .arg(date(1)));
    {
        auto s = openScreen<TfrmCXI020>();
        s->wcbUpjangCode->setCode(QStringLiteral("1001"));
        s->ckbUnassigned->setChecked(true);
        s->wcbExclusiveCode->setCode(QStringLiteral("01")); // hidden for this hotel
        s->wmeFromDate->setText(date(1));
        s->wmeToDate->setText(date(1));
        framework::runAction([&] { s->bbtSearchClick(); });
        ASSERT_TRUE(s->wcbExclusiveCode->isHidden());
        // Exclusive code 01 is set but its combo is hidden, so the 00 rows still come through. Of
        // the two views, only 01 is listed.
        ASSERT_EQ(s->rgrGrid->rowCount(), 1) << "view XX is left out, exclusive code 00 is listed";
        EXPECT_EQ(s->rgrGrid->text(0, QStringLiteral("room_view")), QStringLiteral("01"));
        EXPECT_TRUE(s->rgrGrid->text(0, QStringLiteral("unassigned_cnt")).isEmpty());
        EXPECT_FALSE(s->rgrSub1->isHidden());
        EXPECT_EQ(s->rgrSub1->rowCount(), 1);
    }
    {
        auto s = search("1002", 1, 1);
        s->ckbUnassigned->setChecked(true);
        framework::runAction([&] { s->bbtSearchClick(); });
        const int row = rowOf(*s, date(1), "G");
        ASSERT_GE(row, 0);
        // For 1002 the same tick gives "0", where 1001 left the cell empty.
        EXPECT_EQ(s->rgrGrid->text(row, QStringLiteral("unassigned_cnt")), QStringLiteral("0"))
            << "no contract quota and no bond bookings";
    }
}

TEST_P(Forecast, TickingAChannelSendsEveryRowAndTheRecountAsksForUnsavedChanges)
{
    auto s = search("1002", 0, 2);
    // Three days give six grid rows.
    ASSERT_EQ(s->rgrGrid->rowCount(), 6);
    int sent = 0;
    // Counts calls to the row save procedure without changing what it does.
    ProcSwap count(QStringLiteral("PR_CXI020_01"), [&](db::ProcCall &c, const db::ProcBody &body) {
        ++sent;
        body(c);
    });
    s->ckbIntRsvYnMember->click();
    // The recount asks twice. Refusing to drop the pending ticks ends it there, leaving the screen
    // modified.
    prompter.answers = {true, false}; // recount yes, drop the changes no
    framework::runAction([&] { s->bbtReCalcClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("question")).size(), 2);
    EXPECT_TRUE(s->IsModified) << "the ticks are still pending";

    prompter.answers = {true};
    framework::runAction([&] { s->bbtSaveClick(); });
    // One procedure call per row, and all six rows now carry the member channel flag.
    EXPECT_EQ(sent, 6);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CX020MS WHERE INT_RSV_YN_MEMBER = 'Y'")), 6);
}

TEST_P(Forecast, TheRecountRewritesTheBookedRoomsOfTheHotel)
{
    // "0000" is the result bookRoom returns when the booking succeeds. The inventory is then
    // zeroed, so only a recount can put the booking back.
    ASSERT_EQ(bookRoom(date(0), 2, 2), QStringLiteral("0000"));
    exec("UPDATE CX020MS SET INVENTORY_CNT = 0");
    auto s = search("1002", 0, 2);
    prompter.answers = {true};
    // Rejecting the recount popup cancels it, and day 0 stays at zero booked.
    prompter.onModal = [](QDialog &) { return int(QDialog::Rejected); };
    framework::runAction([&] { s->bbtReCalcClick(); });
    EXPECT_EQ(prompter.last(), QStringLiteral("재집계가 취소되었습니다..."));
    EXPECT_EQ(booked(date(0)), 0);

    prompter.answers = {true};
    // This time the popup is shown and confirmed through its OK handler, and its own result is
    // returned to the screen.
    prompter.onModal = [](QDialog &d) {
        d.show();
        auto *popup = dynamic_cast<setup::calendars::RecountPopup *>(&d);
        if (popup) framework::runAction([&] { popup->bbtOKClick(); });
        return d.result();
    };
    framework::runAction([&] { s->bbtReCalcClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("info")).last(), QStringLiteral("재집계가 완료되었습니다..."))
        << prompter.texts().join(u'|').toStdString();
    // The booking counts on day 0 and day 1 but not on day 2, and the grid was searched again to
    // show it.
    EXPECT_EQ(booked(date(0)), 2);
    EXPECT_EQ(booked(date(1)), 2);
    EXPECT_EQ(booked(date(2)), 0);
    EXPECT_EQ(s->rgrGrid->text(rowOf(*s, date(0), "G"), QStringLiteral("inventory_cnt")), QStringLiteral("2"))
        << "searched again";
}

// The contract rooms left unassigned: the quota of the type less the rooms
// the fully paid bond memberships hold that night, whichever form the
// membership's key has (the demo's ten digits, or the member number's eight).
TEST_P(Forecast, UnassignedIsTheQuotaLessTheContractMembershipsBookings)
{
    // Code rows under head A0041, including a title row with detail '1' whose items are all nines.
    exec("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4) VALUES "
         "('A0041', '11', '솔봉상사', '5', '5', '2', '0'), ('A0041', '12', '은하전자', '3', '1', '1', '1'), "
         "('A0041', '1', '제목', '9', '9', '9', '9')");
    ASSERT_EQ(bookRoom(date(1), 1, 2), QStringLiteral("0000"));
    // The same fully paid bond membership is stored first under a ten-digit key, then under an
    // eight-digit key. Both forms must give the same counts.
    for (const char *key : {"0012345600", "00123456"}) {
        SCOPED_TRACE(key);
        exec("DELETE FROM AA010MS");
        exec(QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, FULL_PAYMENT_CODE, BOND_CODE) VALUES ('%1', 'Y', '04')")
                 .arg(QString::fromLatin1(key)));
        auto s = search("1002", 1, 1);
        s->ckbUnassigned->setChecked(true);
        framework::runAction([&] { s->bbtSearchClick(); });
        EXPECT_EQ(s->rgrGrid->text(rowOf(*s, date(1), "G"), QStringLiteral("unassigned_cnt")), QStringLiteral("4"))
            << "quota 6 less the booking's 2 rooms";
        // Room type S has no booking, so its count is its quota alone.
        EXPECT_EQ(s->rgrGrid->text(rowOf(*s, date(1), "S"), QStringLiteral("unassigned_cnt")), QStringLiteral("8"));
    }
}

class HotelDays : public CalendarTest
{
};

TEST_P(HotelDays, PastDaysAreShownOnlyAndCodesMustBeKnown)
{
    // Seeds yesterday through day 2, which gives the four rows asserted below.
    for (int d = -1; d < 3; ++d)
        seedBaseDay(date(d));
    auto s = openScreen<TfrmCXI010>();
    s->wcbUpjangCode->setCode(QStringLiteral("1002"));
    s->wmeFromDate->setText(date(-1));
    s->wmeToDate->setText(date(2));
    framework::runAction([&] { s->bbtSearchClick(); });
    widgets::Grid *g = s->rgrDetail;
    ASSERT_EQ(g->rowCount(), 4);
    // Column 2 of yesterday's row is read-only, while today's row can be edited.
    g->setCurrentCell(0, 2);
    EXPECT_FALSE(g->isEditable()) << "yesterday";
    g->setCurrentCell(1, 2);
    EXPECT_TRUE(g->isEditable()) << "today";

    // An unknown season code leaves the name column empty. Moving to another row is refused, and
    // the cursor stays on row 1.
    g->setValue(1, 2, QStringLiteral("99"));
    EXPECT_TRUE(g->text(1, 3).isEmpty());
    framework::runAction([&] { g->setCurrentCell(2, 2); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("호텔시즌을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(g->currentRow(), 1);

    // A known code fills in its name, and the flag column upper-cases "y".
    g->setValue(1, 2, QStringLiteral("03"));
    EXPECT_EQ(g->text(1, 3), QStringLiteral("성수기"));
    g->setValue(1, 6, QStringLiteral("y"));
    EXPECT_EQ(g->text(1, 6), QStringLiteral("Y"));
    // The rows belong to the hotel searched, whatever the combo shows at the save.
    s->wcbUpjangCode->setCode(QStringLiteral("1003"));
    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Row 1 is date(0), because row 0 is yesterday. Hotel 1003 keeps its seeded season.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SEASON_CODE || MOM_OVER_YN FROM CX011MS WHERE UPJANG_CODE = '1002' AND "
                                    "USE_DATE = '%1'")
                         .arg(date(0))),
              QStringLiteral("03Y"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SEASON_CODE FROM CX011MS WHERE UPJANG_CODE = '1003' AND USE_DATE = '%1'")
                         .arg(date(0))),
              QStringLiteral("01"));

    prompter.clear();
    s->wmeFromDate->setText(date(2));
    // A start after the end is refused by the search.
    s->wmeToDate->setText(date(1));
    framework::runAction([&] { s->bbtSearchClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("일자 기간을 정확히 입력하십시오.")});
}

// The screen opens on a month from today. Leaving the start unchanged, as
// a clerk does who clicks 조회, keeps that month; a changed start carries
// into the end.
TEST_P(HotelDays, TheOpeningMonthStaysUntilTheStartIsChanged)
{
    // Day 31 lies outside the opening range, so the first search lists only days 0 and 30.
    for (int d : {0, 30, 31})
        seedBaseDay(date(d));
    auto s = openScreen<TfrmCXI010>();
    EXPECT_EQ(s->wmeFromDate->unmaskedText(), date(0));
    EXPECT_EQ(s->wmeToDate->unmaskedText(), date(30));
    s->wmeFromDate->setFocus();
    // A real mouse click moves focus off the start field, as a clerk's click would.
    QTest::mouseClick(s->bbtSearch, Qt::LeftButton);
    EXPECT_EQ(s->wmeToDate->unmaskedText(), date(30));
    EXPECT_EQ(gridColumn(*s->rgrDetail, QStringLiteral("use_date")), (QStringList{date(0), date(30)}));

    // Cancel lets the next change of the start be judged on its own.
    framework::runAction([&] { s->bbtCancelClick(); });
    s->wmeFromDate->setFocus();
    s->wmeFromDate->setText(date(31));
    EXPECT_EQ(s->wmeToDate->unmaskedText(), date(31));
    s->wmeFromDate->setText(QStringLiteral("2030"));
    // A partial date such as "2030" is not copied into the end.
    EXPECT_EQ(s->wmeToDate->unmaskedText(), date(31)) << "only a whole date is carried";
}

// The hotel day calendar, the room forecast and the tee sheet: leaving the
// range's start keeps its end, a start typed in becomes the end as well.
TEST_P(HotelDays, EveryCalendarsStartIsCarriedAsTypedNeverByLeavingIt)
{
    // Each screen with the object names of its range's start and end fields, handed to periodEnds.
    struct Case {
        std::function<std::unique_ptr<QWidget>()> open;
        const char *from, *to;
    };
    const Case cases[] = {
        {[] { return openScreen<TfrmCXI010>(); }, "wmeFromDate", "wmeToDate"},
        {[] { return openScreen<TfrmCXI020>(); }, "wmeFromDate", "wmeToDate"},
        {[] { return openScreen<TfrmCXI030>(); }, "wmeBgnDate", "wmeEndDate"},
    };
    for (const Case &c : cases) {
        const std::unique_ptr<QWidget> s = c.open();
        SCOPED_TRACE(s->objectName().toStdString());
        // periodEnds must report CarriedWhenTyped for every screen.
        EXPECT_EQ(periodEnds(*s, c.from, c.to), CarriedWhenTyped);
    }
}

class HotelCells : public CalendarTest
{
};

// The day calendar and the forecast store only what their columns hold: a
// refused cell is named once by its title and no row of the save is
// written; a value a column can hold is stored as typed.
TEST_P(HotelCells, ACellIsRefusedByItsTitleUnlessItsColumnCanHoldIt)
{
    for (int d = 0; d < 2; ++d)
        seedBaseDay(date(d));
    // One string from both tables: row count, largest code string and summed rate of CX011MS, then
    // row count and summed blocks of CX020MS. It is taken before each case and passed to
    // expectCellSaved.
    const QString everything = QStringLiteral(
        "SELECT (SELECT COUNT(*) || '/' || MAX(SEASON_CODE || USE_CODE || WEEK_CODE || MOM_OVER_YN || PEAK_YN) || '/' "
        "|| SUM(HALIN_RATE * 100) FROM CX011MS) || '|' || (SELECT COUNT(*) || '/' || SUM(BLOCK_CNT) FROM CX020MS)");
    // title is the column title a refusal must name, or nullptr when the value must be stored.
    // stored reads the value back.
    struct Case {
        bool forecast; // else the day calendar
        const char *field, *text;
        const char *title;  // nullptr: stored
        const char *stored; // the statement that reads it back
    };
    const Case cases[] = {
        {false, "season_code", "99", "호텔시즌", nullptr},
        {false, "use_code", "' ", " 호텔  사용일", nullptr},
        {false, "week_code", "%_\\;", "주말구분", nullptr},
        {false, "mom_over_yn", "x", "Mom Over Yn", nullptr},
        {false, "halin_rate", "12a", "할증율", nullptr},
        {false, "halin_rate", "1.2.5", "할증율", nullptr},
        {false, "halin_rate", "9999999999999999999", "할증율", nullptr},
        // The rate is taken off a night's charge: none of it to all of it.
        {false, "halin_rate", "-2.5", "할증율", nullptr},
        {false, "halin_rate", "150", "할증율", nullptr},
        {false, "halin_rate", "100", nullptr,
         "SELECT CASE WHEN HALIN_RATE = 100 THEN '100' END FROM CX011MS WHERE UPJANG_CODE = '1002' AND "
         "HALIN_RATE <> 0"},
        {false, "week_code", "2", nullptr,
         "SELECT WEEK_CODE FROM CX011MS WHERE UPJANG_CODE = '1002' AND "
         "WEEK_CODE <> '1'"},
        {true, "block_cnt", "AAA", "Over 블록", nullptr},
        {true, "block_cnt", "-1", "Over 블록", nullptr},
        {true, "block_cnt", "9999999999999999999", "Over 블록", nullptr},
        {true, "block_cnt", "3", nullptr, "SELECT SUM(BLOCK_CNT) FROM CX020MS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        const QString before = scalar(everything);
        // Both screens are held through TfrmZZI010, so one save call serves either branch.
        std::unique_ptr<TfrmZZI010> screen;
        widgets::Grid *g = nullptr;
        if (c.forecast) {
            auto s = openScreen<TfrmCXI020>();
            s->wcbUpjangCode->setCode(QStringLiteral("1002"));
            s->wcbExclusiveCode->setCode(QStringLiteral("01"));
            s->wmeFromDate->setText(date(0));
            s->wmeToDate->setText(date(1));
            framework::runAction([&] { s->bbtSearchClick(); });
            g = s->rgrGrid;
            screen = std::move(s);
        } else {
            auto s = openScreen<TfrmCXI010>();
            s->wcbUpjangCode->setCode(QStringLiteral("1002"));
            s->wmeFromDate->setText(date(0));
            s->wmeToDate->setText(date(1));
            framework::runAction([&] { s->bbtSearchClick(); });
            g = s->rgrDetail;
            screen = std::move(s);
        }
        ASSERT_GT(g->rowCount(), 0);
        const QString field = QString::fromLatin1(c.field), text = QString::fromUtf8(c.text);
        // The edited cell is made current before its value is set, and the save then runs with it.
        g->setCurrentCell(0, g->columnIndex(field));
        g->setValue(0, field, text);
        // Only the prompts of this save are kept, and one yes answers its confirmation.
        prompter.clear();
        prompter.answers = {true};
        framework::runAction([&] { screen->bbtSaveClick(); });
        expectCellSaved(g, field, text, c.title, c.stored, everything, before);
    }
}

class Placeholders : public CalendarTest
{
protected:
    // Seeds three days, with 20 rooms of use on every forecast row.
    void SetUp() override
    {
        CalendarTest::SetUp();
        for (int d = 0; d < 3; ++d)
            seedBaseDay(date(d));
        exec("UPDATE CX020MS SET USE_CNT = 20");
    }
};

TEST_P(Placeholders, TheBatchIsCheckedThenMadeInOneCall)
{
    auto s = openScreen<TfrmCXI071>();
    // The screen opens with ten bookings for hotel 1002, a non-member guest, a phone number, and a
    // check-out on day 1.
    EXPECT_EQ(s->wedRsvCnt->text(), QStringLiteral("10"));
    EXPECT_EQ(s->wcbUpjangCode->code(), QStringLiteral("1002"));
    EXPECT_EQ(s->wlbGuestType->text(), QStringLiteral("비회원"));
    EXPECT_EQ(s->wmeGuestTelNo->text(), QStringLiteral("033-610-1000"));
    EXPECT_EQ(s->wlbCheckOutDate->text(), FormatDate8(date(1)));

    struct Case {
        widgets::Edit *field;
        const char *value, *message;
    } cases[] = {{s->wedGuestName, "1234", "투숙객명을(를) 정확히 입력하십시오."},
                 {s->wedGuestType, "12", "우대구분을(를) 정확히 입력하십시오."},
                 {s->wedRsvCnt, "1a", "* 예약건수을(를) 정확히 입력하십시오."},
                 {s->wedNights, "", "박수을(를) 정확히 입력하십시오."},
                 {s->wmeGuestTelNo, "", "투숙객연락처을(를) 정확히 입력하십시오."}};
    for (const Case &c : cases) {
        const QString kept = c.field->text();
        prompter.clear();
        c.field->setText(QString::fromUtf8(c.value));
        framework::runAction([&] { s->bbtSaveClick(); });
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.message)}) << c.value;
        EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());
        c.field->setText(kept);
        // Pending events run after the guest type is restored, before the next case.
        if (c.field == s->wedGuestType) QCoreApplication::processEvents();
    }
    // The check-out follows the nights: zero nights gives day 0, and two nights are used for the
    // batch.
    s->wedNights->setText(QStringLiteral("0"));
    EXPECT_EQ(s->wlbCheckOutDate->text(), FormatDate8(date(0))) << "no nights: leaves the day it arrives";
    s->wedNights->setText(QStringLiteral("2"));
    s->wcbRoomType->setCode(QStringLiteral("G"));

    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("예약 생성이 완료되었습니다...")});
    // Ten bookings of two nights in G, and day 1 now counts ten booked.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA010MS WHERE ROOM_TYPE = 'G' AND NIGHTS = 2")), 10);
    EXPECT_EQ(booked(date(1)), 10);
    EXPECT_TRUE(s->wedRsvCnt->text().isEmpty()) << "취소 ran";

    // Twenty more would need thirty rooms: the server's reason is shown, nothing is made.
    framework::runAction([&] { s->bbtSearchClick(); });
    // Ten of the twenty rooms are already booked, so a batch of twenty asks for more than the ten
    // left.
    s->wedRsvCnt->setText(QStringLiteral("20"));
    s->wcbRoomType->setCode(QStringLiteral("G"));
    prompter.clear();
    prompter.answers.push_back(true);
    framework::runAction([&] { s->bbtSaveClick(); });
    // Shown by the save, then once more by the action as the error travels up.
    ASSERT_FALSE(prompter.texts(QStringLiteral("error")).isEmpty());
    // The counts of the whole batch: twenty asked, ten left.
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).first(),
              FormatDate8(date(0)) + QStringLiteral(" 일자 G 객실이 부족합니다. (잔여 10실, 요청 20실)"));
    // Still only the first batch's ten rows, so nothing of the refused batch was made.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM CA010MS")), 10);
    EXPECT_EQ(s->wedRsvCnt->text(), QStringLiteral("20")) << "the fields stay";
}

// The counts take digits only as they are typed or pasted.
TEST_P(Placeholders, TheCountsTakeDigitsOnly)
{
    auto s = openScreen<TfrmCXI071>();
    for (widgets::Edit *count : {s->wedRsvCnt, s->wedNights, s->wedRoomCnt}) {
        SCOPED_TRACE(count->objectName().toStdString());
        count->clear();
        count->setFocus();
        // Real key clicks drop the letter, minus and dot, leaving "12" in each count field.
        QTest::keyClicks(count, QStringLiteral("1a-2."));
        EXPECT_EQ(count->text(), QStringLiteral("12"));
    }
}

// TEST_P cases run only once their fixture is instantiated, and each of the five fixtures is named
// here.
NUVE_DB_TEST(Generation);
NUVE_DB_TEST(Forecast);
NUVE_DB_TEST(HotelDays);
NUVE_DB_TEST(HotelCells);
NUVE_DB_TEST(Placeholders);

} // namespace
