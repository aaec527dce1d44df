/*
 * Checks a grid that draws each record on two lines, where a column with `line` 1 is placed under
 * the first-line column whose field it names. `TwoLines` builds a six-column grid with three
 * loaded rows, shows it and makes it active, and each test then uses `cell` to find on-screen
 * rectangles. The tests cover layout and header height, painting, mouse hits, key moves, in-place
 * editing, header clicks and sorting. The last test covers a column placed under a field no column
 * has.
 */
#include "platform/widgets/Grid.h"
#include "tests/platform/widgets/Columns.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace widgets;

namespace
{

// Takes the column by value and returns it moved to the second line under the field `above`, so a
// `column(...)` result can be wrapped inline.
GridColumn under(GridColumn c, const QString &above)
{
    c.line = 1;
    c.under = above;
    return c;
}

// Refund records on two lines: the request above (number, name, amount) and
// the refund under it (bank under the number, refund under the amount);
// the hidden key sits between them.
struct TwoLines {
    // These values must follow the order of the `setColumns` list below, since the tests use them
    // as model column numbers.
    enum { RsvNo, Name, Amt, Key, Bank, Refund };
    Grid grid;
    TwoLines()
    {
        GridColumn key = column("KEY_SEQ", "순번");
        key.visible = false;
        GridColumn bank = under(column("BANK", "환불은행", 120), "RSV_NO");
        bank.readOnly = false;
        grid.setColumns({column("RSV_NO", "예약번호"), column("NAME", "성명"), column("AMT", "예약금"), key, bank,
                         under(column("REFUND", "환불금"), "amt")});
        grid.loadRow({"10001", "김철수", 1000, 1, "국민", 900});
        grid.loadRow({"10002", "이영희", 2000, 2, "신한", 1800});
        grid.loadRow({"10003", "박민수", 3000, 3, "우리", 2700});
        grid.resize(600, 300);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
        // Key clicks and mouse clicks in the tests need the grid to be the active window with
        // focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
    }
    // Uses the view's rectangle for the model cell, so a second-line column returns its place
    // under its first-line column.
    QRect cell(int row, int col) const { return grid.visualRect(grid.model()->index(row, col)); }
};

} // namespace

TEST(RecordLines, LaterLinesAreDrawnUnderTheirColumnInTheRecordsRow)
{
    TwoLines t;
    EXPECT_EQ(t.grid.recordLines(), 2);
    EXPECT_EQ(t.grid.columnUnder(TwoLines::RsvNo, 1), TwoLines::Bank);
    EXPECT_EQ(t.grid.columnUnder(TwoLines::Name, 1), -1);
    // The line argument asks for the column under a first-line column, so a second-line column has
    // nothing under itself.
    EXPECT_EQ(t.grid.columnUnder(TwoLines::Bank, 0), -1); // not a first-line column

    // The first line's column takes the width of the widest cell under it.
    EXPECT_GT(t.grid.columnWidth(TwoLines::RsvNo), t.grid.columnWidth(TwoLines::Name));
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QRect top = t.cell(row, TwoLines::Amt), bottom = t.cell(row, TwoLines::Refund);
        EXPECT_EQ(bottom.left(), top.left());
        EXPECT_EQ(bottom.width(), top.width());
        // `QRect::bottom()` is inclusive, so the second line starts on the pixel right after the
        // first line ends.
        EXPECT_EQ(bottom.top(), top.bottom() + 1);
        // The hit test has to resolve both halves of the same record band to different model
        // columns.
        EXPECT_EQ(t.grid.indexAt(bottom.center()), t.grid.model()->index(row, TwoLines::Refund));
        EXPECT_EQ(t.grid.indexAt(top.center()), t.grid.model()->index(row, TwoLines::Amt));
    }
    // The titles stack likewise.
    t.grid.horizontalHeader()->grab();
    Grid single;
    single.setColumns({column("RSV_NO", "예약번호")});
    // Two title rows are expected, so the header must be exactly twice the height of a one-line
    // header.
    EXPECT_EQ(t.grid.horizontalHeader()->sizeHint().height(), single.horizontalHeader()->sizeHint().height() * 2);

    // What is painted in a second-line place is that record's own cell.
    t.grid.setCellColour(
        [](int row, int col) { return row == 1 && col == TwoLines::Refund ? QColor(Qt::red) : QColor(); });
    const QImage shot = t.grid.viewport()->grab().toImage();
    auto at = [&](int row, int col) {
        // Samples 2 px inside the top-left corner, clear of any grid line drawn on the cell edge.
        return shot.pixelColor(t.cell(row, col).left() + 2, t.cell(row, col).top() + 2);
    };
    EXPECT_EQ(at(1, TwoLines::Refund), QColor(Qt::red));
    EXPECT_NE(at(1, TwoLines::Amt), QColor(Qt::red));
    EXPECT_NE(at(0, TwoLines::Refund), QColor(Qt::red));
    EXPECT_NE(at(2, TwoLines::Refund), QColor(Qt::red));
}

TEST(RecordLines, AClickOnEitherLineMakesTheRecordCurrent)
{
    TwoLines t;
    t.grid.setRowSelect(true);
    QSignalSpy rows(&t.grid, &Grid::currentRowChanged);
    // The Bank cell is on the second line, so this click selects record 2 and makes Bank the
    // current column.
    QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, {}, t.cell(2, TwoLines::Bank).center());
    EXPECT_EQ(t.grid.currentRow(), 2);
    EXPECT_EQ(t.grid.currentColumn(), TwoLines::Bank);
    EXPECT_EQ(t.grid.selectedRows(), QList<int>{2});
    QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, {}, t.cell(1, TwoLines::Name).center());
    EXPECT_EQ(t.grid.currentRow(), 1);
    EXPECT_EQ(t.grid.selectedRows(), QList<int>{1});
    // An empty place on the second line belongs to the record as well.
    const QRect name = t.cell(0, TwoLines::Name);
    // Five pixels below the Name cell of row 0 is the empty second-line place under Name, because
    // no column sits there.
    QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, {}, QPoint(name.center().x(), name.bottom() + 5));
    EXPECT_EQ(t.grid.currentRow(), 0);
    // One change per click: rows 2, 1 and then 0.
    EXPECT_EQ(rows.count(), 3);
}

TEST(RecordLines, KeysMoveByRecordUpAndDownAndAlongTheLineSideways)
{
    TwoLines t;
    t.grid.setCurrentCell(0, TwoLines::Bank);
    struct Step {
        Qt::Key key;
        int row;
        int col;
    };
    // Up and Down keep the column and move by record; Left and Right move along the current line
    // and stop at its ends (Bank first, Refund last); PageUp and PageDown reach the first and last
    // of the three rows.
    const Step steps[] = {
        {Qt::Key_Down, 1, TwoLines::Bank},    {Qt::Key_Right, 1, TwoLines::Refund},
        {Qt::Key_Right, 1, TwoLines::Refund}, {Qt::Key_Down, 2, TwoLines::Refund},
        {Qt::Key_Down, 2, TwoLines::Refund},  {Qt::Key_Left, 2, TwoLines::Bank},
        {Qt::Key_Left, 2, TwoLines::Bank},    {Qt::Key_Up, 1, TwoLines::Bank},
        {Qt::Key_PageUp, 0, TwoLines::Bank},  {Qt::Key_PageDown, 2, TwoLines::Bank},
    };
    for (const Step &s : steps) {
        QTest::keyClick(&t.grid, s.key);
        EXPECT_EQ(t.grid.currentRow(), s.row) << QTest::toString(s.key);
        EXPECT_EQ(t.grid.currentColumn(), s.col) << QTest::toString(s.key);
    }
    // The first line moves as any grid does, past the hidden key.
    t.grid.setCurrentCell(0, TwoLines::Name);
    QTest::keyClick(&t.grid, Qt::Key_Right);
    EXPECT_EQ(t.grid.currentColumn(), TwoLines::Amt);
    QTest::keyClick(&t.grid, Qt::Key_Down);
    EXPECT_EQ(t.grid.currentRow(), 1);
}

TEST(RecordLines, ASecondLineCellIsEditedInItsOwnPlace)
{
    TwoLines t;
    t.grid.setCurrentCell(1, TwoLines::Bank);
    QTest::keyClick(&t.grid, Qt::Key_F2);
    auto *editor = t.grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // The editor opens at the Bank cell's own top, not at the top of the record's first line.
    EXPECT_EQ(editor->geometry().top(), t.cell(1, TwoLines::Bank).top());
    editor->setText("하나");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits through a queued call
    EXPECT_EQ(t.grid.text(1, "BANK"), "하나");
    EXPECT_EQ(t.grid.text(1, "RSV_NO"), "10002");
    // Setting BANK on a loaded row makes its state Changed, and the first-line value of that
    // record is left as it was.
    EXPECT_EQ(t.grid.rowState(1), RowState::Changed);
}

TEST(RecordLines, ASecondLineTitleSortsWholeRecords)
{
    TwoLines t;
    QSignalSpy titles(&t.grid, &Grid::titleClicked);
    QHeaderView *h = t.grid.horizontalHeader();
    const int x = h->sectionViewportPosition(TwoLines::Amt) + 5;
    // Three pixels above the header's bottom edge is the second title row, which is REFUND's
    // title.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() - 3));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, 3));
    ASSERT_EQ(titles.count(), 2);
    EXPECT_EQ(titles.at(0).at(0).toInt(), TwoLines::Refund);
    EXPECT_EQ(titles.at(1).at(0).toInt(), TwoLines::Amt);

    t.grid.sortByColumn(TwoLines::Refund, Qt::DescendingOrder);
    // In descending order the refund 2700 comes first, and its record's number and bank move with
    // it.
    EXPECT_EQ(t.grid.text(0, "REFUND"), "2700");
    EXPECT_EQ(t.grid.text(0, "RSV_NO"), "10003");
    EXPECT_EQ(t.grid.text(0, "BANK"), "우리");
}

TEST(RecordLines, AColumnUnderNoFirstLineColumnLeavesOneLine)
{
    Grid grid;
    // Taken before any columns exist, as the height a one-line record has.
    const int plain = grid.verticalHeader()->defaultSectionSize();
    grid.setColumns({column("RSV_NO", "예약번호"), under(column("BANK", "환불은행"), "NO_SUCH_FIELD")});
    EXPECT_EQ(grid.recordLines(), 1);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), plain);
    EXPECT_EQ(grid.columnUnder(0, 1), -1);

    // Under a shown column it makes two lines, each as high as a row was.
    grid.setColumns({column("RSV_NO", "예약번호"), under(column("BANK", "환불은행"), "RSV_NO")});
    EXPECT_EQ(grid.recordLines(), 2);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), plain * 2);
    grid.setRowHeight(20);
    // `setRowHeight` sets the height of one line, so two lines give 40.
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 40);
}
