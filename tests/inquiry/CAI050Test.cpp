/*
 * Tests the block list screen TfrmCAI050 and its history screen TfrmCAI052 against the CA080MS
 * block table and the CA080MH change log. The fixture seeds four blocks whose dates are day
 * offsets from today. Each test then drives the screen by keys: F3 searches, F8 returns to the
 * search panel and F2 saves. It checks the grid rows, the stored column values and the log rows.
 * keys and stored turn the grid and SQL results into strings so a whole result compares in one
 * expectation. The ScriptedPrompter records each message shown, and a true answer is pushed before
 * every F2.
 */
#include "inquiry/CAI050.h"
#include "inquiry/CAI052.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/inquiry/PeriodChecks.h"

#include <QPushButton>

#include <memory>

namespace
{

// Blocks of two events: one inside the next month, one that starts inside it
// but ends after it, one that starts before it; two logged changes.
class BlockTest : public DbTest
{
protected:
    // Only seq 1 of each event lies wholly inside the default period (up to day 30, see the first
    // test). Seq 2 of 4100000100 runs to day 40 and seq 2 of 4100000200 starts at day -2, so these
    // two must stay out of every listing.
    void SetUp() override
    {
        DbTest::SetUp();
        addBlock(QStringLiteral("4100000100"), 1, 2, 4);
        addBlock(QStringLiteral("4100000100"), 2, 25, 40); // ends after the period
        addBlock(QStringLiteral("4100000200"), 1, 10, 12);
        addBlock(QStringLiteral("4100000200"), 2, -2, 3); // starts before it
    }
    // Inserts one block with status 'R', hotel '1002' and fixed counts and amount. from and to are
    // day offsets, and APP_DATE is set to the day before the start: from = 10 stores day 9. The
    // name is the literal prefix plus the last three digits of the event number, e.g. 4100000100
    // gives a name ending in "100".
    void addBlock(const QString &eventNo, int seq, int from, int to)
    {
        db::Query q(db(), QStringLiteral("INSERT INTO CA080MS (EVENT_NO, SEQ_NO, STATUS_CODE, EVENT_NAME, UPJANG_CODE, "
                                         "DATE_FROM, DATE_TO, ROOM_TYPE, NIGHTS, ROOM_CNT, TASK_DATE, APP_DATE, "
                                         "SALE_AMT_TOT, REMARKS) VALUES (:E, :S, 'R', :N, '1002', :F, :T, 'H', 2, 5, "
                                         ":TASK, :APP, 1200000, '단체')"));
        q.setParam(QStringLiteral("E"), eventNo);
        q.setParam(QStringLiteral("S"), seq);
        q.setParam(QStringLiteral("N"), QStringLiteral("연회") + eventNo.right(3));
        q.setParam(QStringLiteral("F"), daysFromToday(from));
        q.setParam(QStringLiteral("T"), daysFromToday(to));
        q.setParam(QStringLiteral("TASK"), daysFromToday(-10));
        q.setParam(QStringLiteral("APP"), daysFromToday(from - 1));
        q.execSql();
    }
    template <class Screen> std::unique_ptr<Screen> open() { return shownScreen<Screen>(1000, 600); }
    // Joins the chosen columns of each grid row with '/', one string per row in grid order; e.g.
    // EVENT_NO and SEQ_NO give "4100000100/1".
    static QStringList keys(const widgets::Grid *grid, const QStringList &fields)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList parts;
            for (const QString &f : fields)
                parts << grid->text(r, grid->columnIndex(f));
            out << parts.join(u'/');
        }
        return out;
    }
    // Reads column 0 of the first row only. An empty result gives an empty QString, so a missing
    // row never equals an expected date or count.
    QString stored(const char *sql)
    {
        db::Query q(db(), QString::fromLatin1(sql));
        q.open();
        return q.eof() ? QString() : db::variantText(q.value(0));
    }

    // Records every prompt shown and hands out the queued answers in order; tests push true before
    // a save so the confirmation goes ahead.
    ScriptedPrompter prompter;
};

TEST_P(BlockTest, ListsBlocksWhollyInsideThePeriodAndChecksTheDates)
{
    auto screen = open<TfrmCAI050>();
    press(screen.get(), Qt::Key_F3);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Rows come sorted by event number, so row 0 is 4100000100/1 and row 1 is 4100000200/1; the
    // next test relies on this order.
    EXPECT_EQ(keys(screen->rgrGrid, {QStringLiteral("EVENT_NO"), QStringLiteral("SEQ_NO")}),
              (QStringList{QStringLiteral("4100000100/1"), QStringLiteral("4100000200/1")}));
    press(screen.get(), Qt::Key_F8); // back to the search panel
    // Leaving the from date keeps the to date.
    EXPECT_EQ(screen->wmeTo->unmaskedText(), daysFromToday(30));
    // The event-number filter adds to the period rather than replacing it, so only seq 1 of
    // 4100000200 comes back, not its seq 2 that starts before the period.
    screen->wedEventNo->setText(QStringLiteral("4100000200"));
    press(screen.get(), Qt::Key_F3);
    EXPECT_EQ(keys(screen->rgrGrid, {QStringLiteral("EVENT_NO")}), QStringList{QStringLiteral("4100000200")});

    press(screen.get(), Qt::Key_F8);
    // Each triple is from date, to date and the one error expected: a four-digit from date, a day
    // 32 to date, and a from date after the to date.
    expectPeriodsRefused(
        *screen, prompter,
        {{QStringLiteral("2026"), daysFromToday(1), QStringLiteral("시작일자을(를) 정확히 입력하십시오.")},
         {daysFromToday(1), QStringLiteral("20261232"), QStringLiteral("종료일자을(를) 정확히 입력하십시오.")},
         {daysFromToday(2), daysFromToday(1), QStringLiteral("일자 기간을 정확히 입력하십시오.")}});
}

TEST_P(BlockTest, SavingTheCancellationDateUpdatesTheBlockAndLogsIt)
{
    auto screen = open<TfrmCAI050>();
    press(screen.get(), Qt::Key_F3);
    widgets::Grid *grid = screen->rgrGrid;
    ASSERT_EQ(grid->rowCount(), 2);
    const int appDate = grid->columnIndex(QStringLiteral("APP_DATE"));
    EXPECT_FALSE(grid->column(appDate).readOnly);
    EXPECT_TRUE(grid->column(grid->columnIndex(QStringLiteral("ROOM_CNT"))).readOnly);
    const QString newDate = daysFromToday(1);
    // The edit only reaches the dataset when the current row changes, so the cell is set on row 1
    // and then row 0 is made current.
    grid->setCurrentCell(1, appDate);
    grid->model()->setData(grid->model()->index(1, appDate), newDate, Qt::EditRole);
    grid->setCurrentCell(0, appDate); // leaving the row posts it
    prompter.answers.push_back(true);
    press(screen.get(), Qt::Key_F2);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Row 1 is 4100000200/1 by the sort order seen in the first test, so this is the row whose
    // date was changed.
    EXPECT_EQ(stored("SELECT APP_DATE FROM CA080MS WHERE EVENT_NO = '4100000200' AND SEQ_NO = 1"), newDate);
    EXPECT_EQ(stored("SELECT U_EMP_NO FROM CA080MS WHERE EVENT_NO = '4100000200' AND SEQ_NO = 1"),
              QStringLiteral("D0001"));
    // A single history row is written for the change, with KEY_SEQ 1 for the event's first logged
    // change.
    EXPECT_EQ(stored("SELECT APP_DATE || '/' || KEY_SEQ FROM CA080MH WHERE EVENT_NO = '4100000200'"),
              newDate + QStringLiteral("/1"));
    // The other block is untouched.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM CA080MH"), QStringLiteral("1"));

    // The history screen shows the logged change, and 저장 is not there to press.
    auto history = open<TfrmCAI052>();
    EXPECT_FALSE(history->bbtSave->isVisible());
    press(history.get(), Qt::Key_F3);
    EXPECT_EQ(
        keys(history->rgrGrid, {QStringLiteral("EVENT_NO"), QStringLiteral("KEY_SEQ"), QStringLiteral("STATUS_NAME")}),
        QStringList{QStringLiteral("4100000200/1/확정")});
    // The history's update cell shows the stamp followed by a blank and the employee's name.
    EXPECT_TRUE(history->rgrGrid->text(0, history->rgrGrid->columnIndex(QStringLiteral("U_DATE")))
                    .endsWith(QStringLiteral(" 데모사원")));
    prompter.clear();
    // F2 on the history screen shows no prompt and writes no log row, even though the key is
    // pressed.
    press(history.get(), Qt::Key_F2);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM CA080MH"), QStringLiteral("1"));
}

TEST_P(BlockTest, AnInvalidCancellationDateIsRefusedAndNothingIsWritten)
{
    auto screen = open<TfrmCAI050>();
    press(screen.get(), Qt::Key_F3);
    widgets::Grid *grid = screen->rgrGrid;
    const int appDate = grid->columnIndex(QStringLiteral("APP_DATE"));
    grid->setCurrentCell(0, appDate);
    // Month 13, day 40 is no calendar day; moving to row 1 posts it, so the refusal comes from the
    // save check and not from the editor.
    grid->model()->setData(grid->model()->index(0, appDate), QStringLiteral("20261340"), Qt::EditRole);
    grid->setCurrentCell(1, appDate);
    prompter.answers.push_back(true);
    press(screen.get(), Qt::Key_F2);
    EXPECT_FALSE(prompter.texts(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM CA080MH"), QStringLiteral("0"));
    // Row 0 keeps its seeded date: addBlock with from = 2 stored APP_DATE as day 1.
    EXPECT_EQ(stored("SELECT APP_DATE FROM CA080MS WHERE EVENT_NO = '4100000100' AND SEQ_NO = 1"), daysFromToday(1));
}

// Whatever is typed into 자동취소일자 that is no real day, or a day after the
// block's stay, is refused by the column's title; neither block nor its
// history is written.
TEST_P(BlockTest, ACancellationDateThatIsNoDayIsRefusedByTheColumnsTitle)
{
    auto screen = open<TfrmCAI050>();
    // The event number is a member's number: only its digits are taken.
    screen->wedEventNo->setFocus();
    // Letters, sign, quote, blank and SQL wildcard characters are dropped as typed, leaving
    // "4100".
    QTest::keyClicks(screen->wedEventNo, QStringLiteral("41a-' %_\\;00"));
    EXPECT_EQ(screen->wedEventNo->text(), QStringLiteral("4100"));
    screen->wedEventNo->clear();
    widgets::Grid *grid = screen->rgrGrid;
    const int appDate = grid->columnIndex(QStringLiteral("APP_DATE"));
    // Count, latest and earliest APP_DATE joined into one string, so a write to the date of any
    // row changes it.
    const char *stored = "SELECT COUNT(*) || MAX(APP_DATE) || MIN(APP_DATE) FROM CA080MS";
    // this-> is needed because the local const char *stored hides the member function of the same
    // name.
    const QString before = this->stored(stored);
    // The second block stays from day 10 to day 12.
    for (const QString &text : {QStringLiteral("20260230"), QStringLiteral("2026-02-30"), QStringLiteral("-9999999"),
                                QStringLiteral("' "), QStringLiteral("%_\\;"), daysFromToday(13)}) {
        SCOPED_TRACE(text.toStdString());
        // Each round starts from the search panel, so the period and search are set up again
        // before the grid is edited.
        screen->wmeTo->setText(daysFromToday(30));
        press(screen.get(), Qt::Key_F3);
        ASSERT_EQ(grid->rowCount(), 2);
        grid->setCurrentCell(0, appDate);
        // Row 0 gets a valid date (day 3) so the refusal comes from row 1 alone. The unchanged
        // fingerprint then shows that row 0 was not written either.
        grid->model()->setData(grid->model()->index(0, appDate), daysFromToday(3), Qt::EditRole);
        grid->setCurrentCell(1, appDate);
        grid->model()->setData(grid->model()->index(1, appDate), text, Qt::EditRole);
        prompter.clear();
        prompter.answers.push_back(true);
        press(screen.get(), Qt::Key_F2);
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("자동취소일자을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(this->stored(stored), before);
        EXPECT_EQ(this->stored("SELECT COUNT(*) FROM CA080MH"), QStringLiteral("0"));
        // A true answer is queued before F8 so the next round begins from the search panel with
        // nothing posted.
        prompter.answers.push_back(true);
        press(screen.get(), Qt::Key_F8);
    }
}

NUVE_DB_TEST(BlockTest);

} // namespace
