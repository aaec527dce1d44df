/*
 * Tests the usage allowance screens TfrmCDI010 and TfrmCDI060, and checks that their figures agree
 * with the usage history screen TfrmCDS010 and the PR_CAI010_20 procedure. Each test seeds rows
 * through the fixture helpers (allowances, stay, reservation, exec), opens a screen and enters a
 * member with enterMember. It then drives the screen with function keys: F3 searches, F2 saves, F8
 * cancels and F10 recounts. Questions are answered by queuing replies in prompter.answers before
 * the key is pressed, and messages are read back from prompter by kind. Some tests replace
 * PR_CDI012_01 with a scripted procedure, which is why TearDown registers the usage procedures
 * again.
 */
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "server/procedures/Procedures.h"
#include "setup/usage/CDI010.h"
#include "setup/usage/CDI060.h"
#include "setup/usage/CDS010.h"
#include "tests/setup/usage/UsageFixture.h"
#include "tests/support/GridTyping.h"

#include <QGroupBox>
#include <QPushButton>

#include <memory>

namespace
{

// Columns of the allowance and summary grids, in the order the tests address them. The total
// column is the sum of the four kinds of day: 10 + 5 + 3 + 2 gives the 20 of the seeded row.
enum class Col { Label, Total, Weekday, Weekend, Summer, Winter };
// Wraps a grid so that its cells are addressed by Col instead of by column number. It is used on
// both rgrGrid and rgrUseDay.
widgets::TypedGrid<Col> allowanceCells(widgets::Grid *grid)
{
    return widgets::TypedGrid<Col>(grid);
}

class AllowancesTest : public UsageScreenTest
{
protected:
    // The screen is destroyed first, before the procedures are registered again and before the
    // base fixture tears down.
    void TearDown() override
    {
        screen.reset();
        // A test may have put a stand-in of its own in place of a procedure.
        server::procedures::registerUsage();
        UsageScreenTest::TearDown();
    }
    // Types the member and leaves the field, as the clerk does.
    static void enterMember(TfrmCDI010 *s, const QString &text)
    {
        // Moving the focus on to the year box is what makes the screen look the member up. The
        // tests read wlbMember right after this call.
        s->wedMember->setFocus();
        s->wedMember->setText(text);
        s->wcbAnnual->setFocus();
    }
};

// PR_CDI012_01 is replaced by a scripted procedure with 36 outputs declared from Z35 down to Z00.
// Output i carries "v" followed by i, and the summary grid must show output 6*r + c at row r,
// column c. A null first output must hide the summary.
TEST_P(AllowancesTest, SummaryCellRowColumnIsOutputSixRowsPlusColumnAndHidesWhenTheFirstIsEmpty)
{
    // Declared under names whose order is not their alphabetical one: the
    // grid follows the declaration.
    QList<db::ProcParamDecl> params;
    // Names are padded to two digits by arg(…, 2, 10, '0'): i = 0 gives "Z35" and i = 35 gives
    // "Z00".
    for (int i = 0; i < 36; ++i)
        params.push_back({QStringLiteral("Z%1").arg(35 - i, 2, 10, QLatin1Char('0')), db::ParamDir::Out, 0});
    params.push_back({QStringLiteral("AMEMBER_NO"), db::ParamDir::In, 10});
    params.push_back({QStringLiteral("AANNUAL"), db::ParamDir::In, 4});
    QString askedFor;
    bool empty = false;
    // The lambda captures askedFor and empty by reference. This lets the test read the member
    // number that was sent, and switch the first output to null between two searches.
    db::procedures::add({QStringLiteral("PR_CDI012_01"), params, [&](db::ProcCall &call) {
                             askedFor = call.in(QStringLiteral("AMEMBER_NO"));
                             // Each output i gets "v<i>", except output 0 while empty is set,
                             // which gets a null QString.
                             for (int i = 0; i < 36; ++i)
                                 call.out(QStringLiteral("Z%1").arg(35 - i, 2, 10, QLatin1Char('0')),
                                          empty && i == 0 ? QString() : QStringLiteral("v%1").arg(i));
                         }});
    // Only the summary is scripted here. The allowance grid still comes from the seeded rows,
    // which is why row 0 reads 20, 10, 5, 3, 2.
    allowances();
    auto *s = open<TfrmCDI010>();
    enterMember(s, QStringLiteral("1234567801"));
    ASSERT_EQ(s->wlbMember->text(), QStringLiteral("김가족"));
    press(s, Qt::Key_F3);
    // Allowed days by the main member, summary by the member's own number.
    EXPECT_EQ(rowTexts(s->rgrGrid, 0).mid(0, 6),
              (QStringList{QStringLiteral("규정일수"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("5"),
                           QStringLiteral("3"), QStringLiteral("2")}));
    EXPECT_EQ(askedFor, QStringLiteral("1234567801"));
    ASSERT_TRUE(s->rgrUseDay->isVisible());
    // Declaration order fills the grid, not name order. For example, row 1, column 2 must hold v8,
    // the ninth declared output (Z27).
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(s->rgrUseDay->text(r, c), QStringLiteral("v%1").arg(6 * r + c)) << r << ',' << c;
    // In the summary, only row 4's total cell is bold; row 3's total cell is not.
    EXPECT_TRUE(s->rgrUseDay->cellBold(4, 1));
    EXPECT_FALSE(s->rgrUseDay->cellBold(3, 1));

    // From the next search on, the first output is null. F8 and then F3 search again with it.
    empty = true;
    press(s, Qt::Key_F8);
    press(s, Qt::Key_F3);
    EXPECT_FALSE(s->rgrUseDay->isVisible());
}

// The scripted summary sets one output and then raises an error. The test checks four things: no
// part of that result reaches the summary grid (it is hidden and has zero rows), exactly one error
// is shown, the error carries the raised text, and the allowance grid is still loaded.
TEST_P(AllowancesTest, ASummaryThatFailsIsShownAndLeavesNoHalfTable)
{
    QList<db::ProcParamDecl> params;
    for (int i = 0; i < 36; ++i)
        params.push_back({QStringLiteral("AVAL%1").arg(i), db::ParamDir::Out, 0});
    params.push_back({QStringLiteral("AMEMBER_NO"), db::ParamDir::In, 10});
    params.push_back({QStringLiteral("AANNUAL"), db::ParamDir::In, 4});
    db::procedures::add({QStringLiteral("PR_CDI012_01"), params, [](db::ProcCall &call) {
                             call.out(QStringLiteral("AVAL0"), QStringLiteral("규정일수"));
                             // The error is raised after AVAL0 has been set, so a partial result
                             // already exists when the failure arrives.
                             call.raise(QStringLiteral("집계 테이블 잠김"));
                         }});
    allowances();
    auto *s = open<TfrmCDI010>();
    enterMember(s, QStringLiteral("1234567800"));
    press(s, Qt::Key_F3);
    EXPECT_FALSE(s->rgrUseDay->isVisible());
    EXPECT_EQ(s->rgrUseDay->rowCount(), 0);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error"))[0].contains(QStringLiteral("집계 테이블 잠김")));
    // The allowed days themselves are there to work on.
    EXPECT_EQ(allowanceCells(s->rgrGrid).text(0, Col::Weekday), QStringLiteral("10"));
}

// A full summary from the real procedure. It traces as follows: used days come from stay(); booked
// days are two nights times two rooms, all weekday, giving 4. The used total adds them: 3 + 4 = 7,
// and weekday 2 + 4 = 6. The remaining row subtracts that from the allowance: 20 - 7 = 13, 10 - 6
// = 4, 5 - 1 = 4. The "N" reservation gives the single 노쇼 night, and the "C" reservation counts in
// no row.
TEST_P(AllowancesTest, SummaryCountsUsedBookedAndLeftPerKindOfDayAndShowsTheProduct)
{
    allowances();
    stay();
    reservation("9900000002", "20260309", "20260311", 2);
    reservation("9900000003", "20260302", "20260303", 1, "N");
    reservation("9900000004", "20260303", "20260304", 1, "C");
    // USE_CODE '03' is the summer column. Before F10, the used row shows this stored 9 under both
    // total and summer, which proves the search reads USE_CNT as stored.
    exec("UPDATE CD010MS SET USE_CNT = 9 WHERE USE_CODE = '03'"); // stale until recounted
    auto *s = open<TfrmCDI010>();
    EXPECT_EQ(s->wcbAnnual->code(), QStringLiteral("2026"));
    EXPECT_EQ(s->wlbAnnualFrom->text(), QStringLiteral("2026-01-01 목요일"));
    enterMember(s, QStringLiteral("1234567801"));
    press(s, Qt::Key_F3);
    ASSERT_TRUE(s->rgrUseDay->isVisible());
    EXPECT_EQ(rowTexts(s->rgrUseDay, 1),
              (QStringList{QStringLiteral("사용일수"), QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("9"), QStringLiteral("0")}));

    // F10 asks a question first, and the queued yes answers it.
    prompter.answers.push_back(true);
    press(s, Qt::Key_F10);
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("재집계가 완료되었습니다...")});
    const QList<QStringList> expected{
        {QStringLiteral("규정일수"), QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("5"),
         QStringLiteral("3"), QStringLiteral("2")},
        {QStringLiteral("사용일수"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"),
         QStringLiteral("0")},
        // Two nights of two rooms; the night of the 11th has no calendar day.
        {QStringLiteral("예약일수"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0")},
        {QStringLiteral("사용계"), QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("0"),
         QStringLiteral("0")},
        {QStringLiteral("잔여일수"), QStringLiteral("13"), QStringLiteral("4"), QStringLiteral("4"),
         QStringLiteral("3"), QStringLiteral("2")},
        {QStringLiteral("노쇼일수"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
         QStringLiteral("0")},
    };
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(rowTexts(s->rgrUseDay, r), expected[r]) << r;

    // Each product label is found by its object name inside grpProduct.
    auto label = [&](const char *name) {
        return s->grpProduct->findChild<widgets::Label *>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(label("wlbCancelCode"), QStringLiteral("Y")); // never cancelled
    EXPECT_EQ(label("wlbCommodityType"), QStringLiteral("H"));
    EXPECT_EQ(label("wlbHotelCode"), QStringLiteral("1002"));
}

// A member with no allowance rows searches to a single empty row. Saving it writes four rows under
// the main member 1234567800, one per USE_CODE ('01' weekday, '02' weekend, '04' winter). The
// weekday 12 and the winter 4 are stored, and the untouched weekend is stored as 0.
TEST_P(AllowancesTest, AMemberWithoutRowsIsSavedFromTheEmptyRow)
{
    auto *s = open<TfrmCDI010>();
    enterMember(s, QStringLiteral("1234567801"));
    press(s, Qt::Key_F3);
    ASSERT_EQ(s->rgrGrid->rowCount(), 1);
    EXPECT_EQ(allowanceCells(s->rgrGrid).text(0, Col::Weekday), QString());
    EXPECT_FALSE(s->rgrUseDay->isVisible());
    type(s->rgrGrid, 0, Col::Weekday, QStringLiteral("12"));
    type(s->rgrGrid, 0, Col::Winter, QStringLiteral("4"));
    prompter.answers.push_back(true);
    // F2 asks for confirmation before saving, and the queued yes gives it.
    press(s, Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Keyed by the main member, one row per kind of day.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CD010MS WHERE MEMBER_NO = '1234567800' AND ANNUAL = '2026'"),
              QStringLiteral("4"));
    EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '01'"), QStringLiteral("12"));
    EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '02'"), QStringLiteral("0"));
    EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '04'"), QStringLiteral("4"));
    // Each saved row also has U_EMP_NO filled with U1001.
    EXPECT_EQ(scalar("SELECT U_EMP_NO FROM CD010MS WHERE USE_CODE = '04'"), QStringLiteral("U1001"));
}

// A count is a whole number of days: anything else is named once by its
// column and nothing of the row is written; a whole number is stored.
TEST_P(AllowancesTest, ACountIsRefusedByItsTitleUnlessItIsAWholeNumber)
{
    allowances();
    auto *s = open<TfrmCDI010>();
    enterMember(s, QStringLiteral("1234567800"));
    // Counts the rows of CD010MS and sums their HANDO_CNT. If this value is the same before and
    // after a refused save, nothing was written.
    const QString stored = QStringLiteral("SELECT COUNT(*) || '/' || SUM(HANDO_CNT) FROM CD010MS");
    const QString before = scalar(stored);
    struct Case {
        Col column;
        const char *text;
        const char *title; // nullptr: stored
    };
    // The refused cases are a negative number, trailing letters, a quote with a space, characters
    // with meaning in SQL, and a 19-digit number above the signed 64-bit maximum of
    // 9223372036854775807. The last case, 6, must be stored.
    const Case cases[] = {
        {Col::Weekend, "-1", "주말"},
        {Col::Weekend, "1x", "주말"},
        {Col::Summer, "' ", "하계"},
        {Col::Winter, "%_\\;", "동계"},
        {Col::Weekday, "9999999999999999999", "주중"},
        {Col::Weekend, "6", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Each case searches again; refused cases also press F8 first. So every case starts from
        // the stored row, not from the previous case's edit.
        press(s, Qt::Key_F3);
        type(s->rgrGrid, 0, Col::Weekday, QStringLiteral("7")); // a good change goes nowhere either
        allowanceCells(s->rgrGrid).setCurrentCell(0, c.column);
        allowanceCells(s->rgrGrid).setValue(0, c.column, QString::fromUtf8(c.text)); // pasted whole
        prompter.clear();
        // A refused save shows only the refusal. The save question never appears, so
        // prompter.texts holds exactly the title followed by "을(를) 정확히 입력하십시오.", for example
        // "주말을(를) 정확히 입력하십시오.".
        prompter.answers = {true};
        press(s, Qt::Key_F2);
        if (c.title) {
            EXPECT_EQ(prompter.texts(),
                      QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
            EXPECT_EQ(scalar(stored), before);
            EXPECT_EQ(s->rgrGrid->currentColumn(), widgets::TypedGrid<Col>::index(c.column))
                << "the refused cell is shown";
            // With an edit pending, F8 asks before discarding it, so a yes is queued first.
            prompter.answers = {true};
            press(s, Qt::Key_F8);
        } else {
            EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
            // The accepted case stores both the weekend 6 and the weekday 7 typed into the same
            // row.
            EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '02'"), QString::fromUtf8(c.text));
            EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '01'"), QStringLiteral("7"));
        }
    }
}

// A count refused by F2; the clerk clicks into the refused cell, types the
// right count and presses F2 with its editor still open: it is stored.
TEST_P(AllowancesTest, AfterARefusalF2WithTheCountStillInItsEditorStoresIt)
{
    // typeIntoCell types through the cell's editor. The second F2 comes while that editor is still
    // open with the corrected count.
    allowances();
    auto *s = open<TfrmCDI010>();
    enterMember(s, QStringLiteral("1234567800"));
    press(s, Qt::Key_F3);
    widgets::Grid &grid = *s->rgrGrid;
    const int weekend = widgets::TypedGrid<Col>::index(Col::Weekend);
    grid.setFocus();
    typeIntoCell(grid, 0, weekend, QStringLiteral("1x"));
    prompter.clear();
    prompter.answers = {true};
    // pressKey names no screen. The F2 arrives while the cell's editor has the focus.
    pressKey(Qt::Key_F2);
    ASSERT_EQ(prompter.texts(), QStringList{QStringLiteral("주말을(를) 정확히 입력하십시오.")});
    // Two backspaces remove "1x", and then 6 is typed.
    typeIntoCell(grid, 0, weekend, QStringLiteral("\b\b6"));
    prompter.clear();
    prompter.answers = {true};
    pressKey(Qt::Key_F2);
    // This time the only prompt is the save question: the refusal is not repeated for the old
    // text.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("저장 하시겠습니까?")});
    EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '02'"), QStringLiteral("6"));
}

// Refusing the recount question keeps the unsaved 99 and recounts nothing. Accepting it throws
// away the 99, recounts USE_CNT from stay() (2 weekday, 1 weekend), and reloads the stored
// allowance of 10.
TEST_P(AllowancesTest, RecountDiscardsTheUnsavedEditAndNeedsAYes)
{
    allowances();
    stay();
    auto *s = open<TfrmCDI010>();
    enterMember(s, QStringLiteral("1234567801"));
    press(s, Qt::Key_F3);
    type(s->rgrGrid, 0, Col::Weekday, QStringLiteral("99"));

    prompter.answers.push_back(false);
    press(s, Qt::Key_F10);
    // A USE_CNT of 0 for '01' shows that the refused recount did not run.
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE USE_CODE = '01'"), QStringLiteral("0"));
    EXPECT_EQ(allowanceCells(s->rgrGrid).text(0, Col::Weekday), QStringLiteral("99"));

    prompter.clear();
    prompter.answers.push_back(true);
    press(s, Qt::Key_F10);
    EXPECT_EQ(
        prompter.texts(QStringLiteral("question")),
        QStringList{QStringLiteral("해당회원의 사용일수를 재집계를 하시겠습니까 ?\r현재 수정중인 건은 취소됩니다.")});
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE USE_CODE = '01'"), QStringLiteral("2"))
        << prompter.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar("SELECT USE_CNT FROM CD010MS WHERE USE_CODE = '02'"), QStringLiteral("1"));
    // HANDO_CNT is still 10, so the 99 was never saved by the recount.
    EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD010MS WHERE USE_CODE = '01'"), QStringLiteral("10"));
    EXPECT_EQ(allowanceCells(s->rgrGrid).text(0, Col::Weekday), QStringLiteral("10"));
    EXPECT_EQ(s->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    // Nothing pending: 취소 asks nothing.
    prompter.clear();
    // After the recount there is no pending edit, so F8 asks nothing.
    press(s, Qt::Key_F8);
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());
}

// The allowance a clerk sets is the one every screen and the entry count
// against, and after a recount the entry counts the booked days CDI010 does.
TEST_P(AllowancesTest, OneAllowanceAndOneCountForTheScreensAndTheEntry)
{
    const QString year = db().serverToday().left(4);
    shared::CurrentAnnual = year;
    // Adds calendar days 0309 and 0310 for UPJANG 1002 with USE_CODE '01', unless a row already
    // exists. This makes both booked nights count as weekday nights.
    for (const char *day : {"0309", "0310"})
        db().exec(QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, USE_CODE) SELECT '%1', '1002', '01' "
                                 "WHERE NOT EXISTS (SELECT 1 FROM CX011MS WHERE USE_DATE = '%1' AND UPJANG_CODE = "
                                 "'1002')")
                      .arg(year + QLatin1String(day)));
    // What the entry held before: its own allowance, and no usage night of
    // the family member's two rooms for two nights.
    exec("INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT) "
         "VALUES ('12345678', 20, 10, 5, 5)");
    // Two rooms from the 9th to the 11th, with a CA011DT charge for each of the two nights.
    reservation("9900000002", (year + QStringLiteral("0309")).toLatin1().constData(),
                (year + QStringLiteral("0311")).toLatin1().constData(), 2);
    db().exec(QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, USE_AMT) VALUES ('9900000002', '%1', 90000), "
                             "('9900000002', '%2', 90000)")
                  .arg(year + QStringLiteral("0309"), year + QStringLiteral("0310")));

    auto *s = open<TfrmCDI010>();
    ASSERT_EQ(s->wcbAnnual->code(), year);
    enterMember(s, QStringLiteral("1234567801"));
    press(s, Qt::Key_F3);
    type(s->rgrGrid, 0, Col::Weekday, QStringLiteral("12"));
    type(s->rgrGrid, 0, Col::Weekend, QStringLiteral("6"));
    type(s->rgrGrid, 0, Col::Summer, QStringLiteral("4"));
    type(s->rgrGrid, 0, Col::Winter, QStringLiteral("3"));
    prompter.answers = {true};
    press(s, Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    const QStringList allowed{QStringLiteral("규정일수"), QStringLiteral("25"), QStringLiteral("12"),
                              QStringLiteral("6"),        QStringLiteral("4"),  QStringLiteral("3")};
    // Shown as saved, the total and the summary too, with no new search.
    EXPECT_EQ(rowTexts(s->rgrGrid, 0).mid(0, 6), allowed);
    EXPECT_EQ(rowTexts(s->rgrUseDay, 0), allowed);

    prompter.answers = {true};
    press(s, Qt::Key_F10);
    // After the recount, the booked row is two nights times two rooms: 4, all weekday.
    const QStringList booked = rowTexts(s->rgrUseDay, 2);
    EXPECT_EQ(booked, (QStringList{QStringLiteral("예약일수"), QStringLiteral("4"), QStringLiteral("4"),
                                   QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    // The entry's usage grid, as the entry fills it.
    db::StoredProc entry(db(), QStringLiteral("PR_CAI010_20"));
    entry.setParam(QStringLiteral("AMEMBER_NO"), QStringLiteral("1234567801"));
    entry.execProc();
    // Results are read as a 6 by 6 table. counts takes columns 1 to 5 of a row, skipping the
    // label, to compare with the screen's rows minus their labels. Because QList::value is used, a
    // missing cell compares as an empty string instead of failing.
    const QList<QVariantList> grid = entry.asTable(6, 6);
    const auto counts = [&grid](int row) {
        QStringList out;
        for (int c = 1; c < 6; ++c)
            out << grid.value(row).value(c).toString();
        return out;
    };
    EXPECT_EQ(counts(0), allowed.mid(1));
    EXPECT_EQ(counts(2), booked.mid(1));

    // The usage history screen must show the same allowance row for the member.
    auto *history = open<TfrmCDS010>();
    history->wedMember->setFocus();
    history->wedMember->setText(QStringLiteral("1234567801"));
    history->wcbAnnual->setFocus();
    press(history, Qt::Key_F3);
    EXPECT_EQ(rowTexts(history->rgrUseDay, 0), allowed);
}

// A whole member number typed key by key and searched at once with F3 is
// looked up and found, on the allowances and on the usage history.
TEST_P(AllowancesTest, AWholeMemberNumberTypedWithTheKeysIsSearched)
{
    // keyClicks types the number key by key, and F3 is pressed without leaving the field. Both
    // screens must still find the member and fill in the name.
    allowances();
    const auto typeAndSearch = [this](QWidget *s, widgets::Edit *member, widgets::Label *name) {
        member->setFocus();
        QTest::keyClicks(member, QStringLiteral("1234567801"));
        press(s, Qt::Key_F3);
        EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
        EXPECT_EQ(name->text(), QStringLiteral("김가족"));
    };
    auto *allowed = open<TfrmCDI010>();
    typeAndSearch(allowed, allowed->wedMember, allowed->wlbMember);
    EXPECT_EQ(allowanceCells(allowed->rgrGrid).text(0, Col::Total), QStringLiteral("20"));
    auto *history = open<TfrmCDS010>();
    typeAndSearch(history, history->wedMember, history->wlbMember);
    EXPECT_EQ(allowanceCells(history->rgrUseDay).text(0, Col::Total), QStringLiteral("20"));
}

// A member text that is not a number is refused by F3, and the screen stays in search mode.
TEST_P(AllowancesTest, SearchNeedsAFoundMember)
{
    auto *s = open<TfrmCDI010>();
    s->wedMember->setText(QStringLiteral("없는회원"));
    press(s, Qt::Key_F3);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("회원번호을(를) 정확히 입력하십시오.")});
    EXPECT_TRUE(s->inSearchMode());
}

// TfrmCDI060 works on CD030MS with the annual codes 31 and 30. It shows no recount button and no
// product group, and F10 asks nothing. A summer 8 is saved to CD030MS under USE_CODE '03', and
// CD010MS stays empty.
TEST_P(AllowancesTest, TheSecondMembershipKindKeepsItsOwnTableAndHasNoRecount)
{
    allowances("CD030MS", "31");
    auto *s = open<TfrmCDI060>();
    EXPECT_EQ(s->wcbAnnual->code(), QStringLiteral("31"));
    EXPECT_EQ(s->wcbAnnual->codes(), (QStringList{QStringLiteral("31"), QStringLiteral("30")}));
    EXPECT_FALSE(s->bbtReCalc->isVisible());
    EXPECT_FALSE(s->grpProduct->isVisible());
    enterMember(s, QStringLiteral("1234567801"));
    press(s, Qt::Key_F3);
    EXPECT_EQ(allowanceCells(s->rgrGrid).text(0, Col::Total), QStringLiteral("20"));
    ASSERT_TRUE(s->rgrUseDay->isVisible());
    EXPECT_EQ(allowanceCells(s->rgrUseDay).text(0, Col::Total), QStringLiteral("20"));
    press(s, Qt::Key_F10);
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty());

    type(s->rgrGrid, 0, Col::Summer, QStringLiteral("8"));
    prompter.answers.push_back(true);
    press(s, Qt::Key_F2);
    EXPECT_EQ(scalar("SELECT HANDO_CNT FROM CD030MS WHERE USE_CODE = '03'"), QStringLiteral("8"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CD010MS"), QStringLiteral("0"));
}

NUVE_DB_TEST(AllowancesTest);

} // namespace
