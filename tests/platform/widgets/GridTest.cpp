/*
 * Widget tests of Grid, driven through real key presses and mouse clicks, signal spies and grabbed
 * pixels. Most tests build the Shown fixture, a shown, active and focused grid of five columns and
 * three stored rows, whose titlePoint and cellPoint give click positions. The tests cover title
 * clicks and sort marks, the footer and its counters, editing and posting rows on leaving them,
 * the check column, the current row and selection, painted colours, bold text, margins and lines,
 * title and row header sizes, and grids filled before or after they are shown.
 */
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "tests/platform/widgets/Columns.h"
#include "tests/support/EditorWarnings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <functional>

using namespace widgets;

namespace
{

// A shown, active grid of reservations: number, name, amount (summed), a
// read-only note and a use flag.
struct Shown {
    Grid grid;
    // The grid must be the active window and hold the focus, or key clicks would not reach it; AMT
    // sums in the footer, NOTE is read-only and USE_YN is a check column with "N" as its default
    // for new rows.
    Shown()
    {
        grid.setObjectName("rgrGrid");
        GridColumn amt = column("AMT", "금액");
        amt.alignment = Qt::AlignRight | Qt::AlignVCenter;
        amt.displayFormat = "0,";
        amt.footer = FooterKind::Sum;
        GridColumn note = column("NOTE", "비고");
        note.readOnly = true;
        GridColumn use = column("USE_YN", "사용");
        use.checkColumn = true;
        use.defaultValue = "N";
        grid.setColumns({column("RSV_NO", "예약번호"), column("NAME", "성명"), amt, note, use});
        grid.loadRow({"10001", "김철수", 1000, "메모", "N"});
        grid.loadRow({"10002", "이영희", 2000, "", "Y"});
        grid.loadRow({"10003", "박민수", 3000, "", "N"});
        grid.resize(600, 300);
        grid.show();
        QApplication::setActiveWindow(&grid);
        grid.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid));
    }
    // A point in header viewport coordinates: the middle of the column's section across, five
    // pixels above the header's bottom edge.
    QPoint titlePoint(int col) const
    {
        QHeaderView *h = grid.horizontalHeader();
        return {h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() - 5};
    }
    // The centre of a cell in viewport coordinates, where QTest mouse events sent to viewport()
    // land.
    QPoint cellPoint(int row, int col) const { return grid.visualRect(grid.model()->index(row, col)).center(); }
};

} // namespace

TEST(Grid, TitleClickSignalsOnlyWhileTitlesAreClickable)
{
    Shown s;
    QSignalSpy clicked(&s.grid, &Grid::titleClicked);
    // A click on the AMT title emits titleClicked with the column index 2.
    QTest::mouseClick(s.grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, s.titlePoint(2));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.first().first().toInt(), 2);

    s.grid.setTitlesClickable(false);
    // With titles not clickable, the click on column 1 emits nothing and the count stays at 1.
    QTest::mouseClick(s.grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, s.titlePoint(1));
    EXPECT_EQ(clicked.size(), 1);
    // The grid never reorders rows by itself on a title click.
    EXPECT_EQ(s.grid.text(0, "NAME"), "김철수");
}

TEST(Grid, SortMarksAndOwnSortKeepTheCurrentRow)
{
    Shown s;
    s.grid.setCurrentCell(0, 1); // 김철수
    // setSortMark only marks the title; it does not reorder rows.
    s.grid.setSortMark(2, SortMark::Descending);
    EXPECT_EQ(s.grid.model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "금액 ▼");
    // Amounts 1000, 2000, 3000 sorted descending become 3000, 2000, 1000, so the first row moves
    // from row 0 to row 2; the current row follows it and the column stays 1.
    s.grid.sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(s.grid.text(0, "NAME"), "박민수");
    EXPECT_EQ(s.grid.currentRow(), 2);
    EXPECT_EQ(s.grid.text(s.grid.currentRow(), "NAME"), "김철수");
    EXPECT_EQ(s.grid.currentColumn(), 1);
}

// The counter's title widens the indicator column and the column keeps its
// width when the title goes: the cells do not move on every search.
TEST(Grid, FooterTitleWidensTheIndicatorColumnOnce)
{
    Shown s;
    s.grid.setFooterVisible(true);
    QHeaderView *rows = s.grid.verticalHeader();
    // The vertical header's minimum width before any footer title, to compare against.
    const int narrow = rows->minimumWidth();
    s.grid.setFooterTitle("Cnt: 1,234,567");
    const int wide = rows->minimumWidth();
    EXPECT_GT(wide, narrow);
    // Clearing the title, then setting a shorter one, keeps the widened width.
    s.grid.setFooterTitle(QString());
    EXPECT_EQ(rows->minimumWidth(), wide);
    s.grid.setFooterTitle("Cnt: ");
    EXPECT_EQ(rows->minimumWidth(), wide);
    EXPECT_EQ(s.grid.footerTitle(), "Cnt: ");
}

TEST(Grid, FooterShowsSumsCountsAndTexts)
{
    Shown s;
    GridColumn cnt = column("CNT", "건수");
    cnt.footer = FooterKind::Count;
    // addColumn returns the new column's index, used to read its footer.
    const int cntCol = s.grid.addColumn(cnt);
    GridColumn label = column("LBL", "구분");
    label.footer = FooterKind::Text;
    label.footerText = "합계";
    const int lblCol = s.grid.addColumn(label);

    QSignalSpy calculated(&s.grid, &Grid::footersCalculated);
    // Showing the footer calculates it at least once: AMT sums 1000 + 2000 + 3000 to "6,000", the
    // count column counts three rows and the text column shows its fixed text.
    s.grid.setFooterVisible(true);
    EXPECT_GE(calculated.size(), 1);
    EXPECT_EQ(s.grid.footerText(2), "6,000");
    EXPECT_EQ(s.grid.footerText(cntCol), "3");
    EXPECT_EQ(s.grid.footerText(lblCol), "합계");

    // A screen writes the counter of a list itself; recalculation leaves it.
    s.grid.setFooterTitle("Cnt: ");
    // Column 0 has no footer kind, so its text is the screen's own and must survive recalculation.
    s.grid.setFooterText(0, "3");
    EXPECT_EQ(s.grid.footerTitle(), "Cnt: ");

    // 4,000,000,000 + 2,000 + 3,000 = 4,000,005,000, beyond 32 bits.
    s.grid.setValue(0, "AMT", QVariant(qint64(4000000000LL)));
    EXPECT_EQ(s.grid.footerText(2), "4,000,005,000");
    // The new count is read only after processEvents lets queued work run.
    s.grid.appendRow();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.grid.footerText(cntCol), "4");
    EXPECT_EQ(s.grid.footerText(0), "3");
    // Deleting the large row leaves 2000 + 3000 plus the appended row's empty amount: "5,000".
    s.grid.deleteRow(0);
    s.grid.recalcFooters();
    EXPECT_EQ(s.grid.footerText(2), "5,000");
}

TEST(Grid, FooterSitsUnderTheRowsWithoutHidingTheLastOne)
{
    // Rows loaded before and after the grid is shown take different layout paths.
    for (const bool loadFirst : {true, false}) {
        Grid grid;
        grid.setColumns({column("RSV_NO", "예약번호"), column("NAME", "성명")});
        auto load = [&] {
            // 43 rows overflow the 300-pixel-high grid, so the view has to scroll.
            for (int i = 0; i < 43; ++i)
                grid.loadRow({QString::number(20000 + i), "x"});
        };
        if (loadFirst) load();
        grid.resize(600, 300);
        grid.show();
        QCoreApplication::processEvents();
        grid.setFooterVisible(true);
        if (!loadFirst) load();
        QCoreApplication::processEvents();

        const QRect viewport = grid.viewport()->geometry();
        QWidget *footer = nullptr;
        // The footer is found as the visible direct child whose top sits one pixel below the
        // viewport's bottom.
        for (QWidget *w : grid.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->geometry().top() == viewport.bottom() + 1) footer = w;
        ASSERT_NE(footer, nullptr) << loadFirst;
        EXPECT_EQ(footer->height(), 20);

        for (const auto mode : {QAbstractItemView::ScrollPerPixel, QAbstractItemView::ScrollPerItem}) {
            grid.setVerticalScrollMode(mode); // a screen may prefer whole rows
            // Scrolled to the end, the last row's rect must lie wholly inside the viewport in both
            // scroll modes, so the footer does not cover it.
            grid.scrollToBottom();
            QCoreApplication::processEvents();
            const QRect last = grid.visualRect(grid.model()->index(grid.rowCount() - 1, 0));
            EXPECT_LE(last.bottom(), grid.viewport()->height()) << loadFirst << " mode " << mode;
            EXPECT_GE(last.top(), 0);
        }

        // Hiding the footer must give its height back to the viewport.
        grid.setFooterVisible(false);
        QCoreApplication::processEvents();
        // The rows take the room back (no horizontal scroll bar at this width).
        EXPECT_EQ(grid.viewport()->geometry().bottom(), grid.contentsRect().bottom());
    }
}

TEST(Grid, EditingByKeysChangesTheRowAndPostsItOnLeaving)
{
    Shown s;
    QSignalSpy posted(&s.grid, &Grid::rowPosted);
    QSignalSpy rowChanged(&s.grid, &Grid::currentRowChanged);
    s.grid.setCurrentCell(0, 1);
    // F2 opens a QLineEdit editor inside the viewport on the current cell.
    QTest::keyClick(&s.grid, Qt::Key_F2);
    auto *editor = s.grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("최지우");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits through a queued call
    EXPECT_EQ(s.grid.text(0, "NAME"), "최지우");
    EXPECT_EQ(s.grid.rowState(0), RowState::Changed);
    EXPECT_TRUE(posted.isEmpty()); // still on the row

    QTest::keyClick(&s.grid, Qt::Key_Right);
    EXPECT_TRUE(posted.isEmpty()); // same row, other cell
    // Down leaves row 0, which posts it once with its index, then moves the current row to 1.
    QTest::keyClick(&s.grid, Qt::Key_Down);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().first().toInt(), 0);
    ASSERT_FALSE(rowChanged.isEmpty());
    EXPECT_EQ(rowChanged.last().first().toInt(), 1);
}

TEST(Grid, PostCommitsAnOpenEditor)
{
    Shown s;
    QSignalSpy posted(&s.grid, &Grid::rowPosted);
    s.grid.setCurrentCell(1, 0);
    QTest::keyClick(&s.grid, Qt::Key_F2);
    auto *editor = s.grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("99999");
    // post() stores the open editor's text and posts the current row without moving to another
    // row.
    s.grid.post();
    EXPECT_EQ(s.grid.text(1, 0), "99999");
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.first().first().toInt(), 1);
    EXPECT_EQ(s.grid.currentRow(), 1);
}

TEST(Grid, ReadOnlyColumnsAndReadOnlyGridsRefuseEditing)
{
    Shown s;
    // Column 3 (NOTE) is read-only, so F2 opens no editor.
    s.grid.setCurrentCell(0, 3);
    QTest::keyClick(&s.grid, Qt::Key_F2);
    EXPECT_EQ(s.grid.viewport()->findChild<QLineEdit *>(), nullptr);
    // With the grid not editable even the name column opens no editor, and nothing reaches the
    // change log.
    s.grid.setEditable(false);
    s.grid.setCurrentCell(0, 1);
    QTest::keyClick(&s.grid, Qt::Key_F2);
    EXPECT_EQ(s.grid.viewport()->findChild<QLineEdit *>(), nullptr);
    EXPECT_EQ(s.grid.gridModel()->changes().size(), 0);
}

TEST(Grid, CheckColumnTicksBySpaceAndClick)
{
    Shown s;
    s.grid.setCurrentCell(0, 4);
    // Space on the check column toggles the cell between "N" and "Y".
    QTest::keyClick(&s.grid, Qt::Key_Space);
    EXPECT_EQ(s.grid.text(0, "USE_YN"), "Y");
    QTest::keyClick(&s.grid, Qt::Key_Space);
    EXPECT_EQ(s.grid.text(0, "USE_YN"), "N");
    EXPECT_EQ(s.grid.rowState(0), RowState::Changed); // ticked and unticked is still a touched row

    // A click on the box of another row ticks it.
    const QRect cell = s.grid.visualRect(s.grid.model()->index(2, 4));
    QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(s.grid.text(2, "USE_YN"), "Y");
    EXPECT_EQ(s.grid.rowState(2), RowState::Changed);
}

// However a row comes to change, the row changed before it is posted first,
// while it still holds what the clerk left: ticks by click alone, a cell
// written by code, and a row whose post handler writes into it.
TEST(Grid, ARowChangedBeforeIsPostedWhenAnotherRowChanges)
{
    Shown s;
    QStringList order; // "posted <row> <tick>" and "changed <row>" as they happen
    // Each post records the row and its tick, then writes NOTE into that row as a post handler
    // would; only USE_YN changes are recorded, so the NOTE write shows only in its result.
    QObject::connect(&s.grid, &Grid::rowPosted, [&](int row) {
        order << QStringLiteral("posted %1 %2").arg(row).arg(s.grid.text(row, "USE_YN"));
        s.grid.setValue(row, "NOTE", "확인"); // the row's own handler writes into it
    });
    QObject::connect(&s.grid, &Grid::valueChanged, [&](int row, int col) {
        if (col == 4) order << QStringLiteral("changed %1").arg(row);
    });
    // Row 1 starts current but untouched, so moving off it posts nothing.
    s.grid.setCurrentCell(1, 1);
    const auto clickTick = [&](int row) {
        QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, {}, s.cellPoint(row, 4));
    };
    clickTick(0);
    clickTick(2);
    clickTick(0); // unticked again
    s.grid.setValue(1, "USE_YN", "N");
    s.grid.post();
    // Traced: ticking row 0 changes it; ticking row 2 first posts row 0 with Y; ticking row 0
    // again posts row 2 before row 0 changes to N; writing row 1 by code first posts row 0 with N;
    // post() then posts row 1 with its new N.
    EXPECT_EQ(order, (QStringList{"changed 0", "posted 0 Y", "changed 2", "posted 2 Y", "changed 0", "posted 0 N",
                                  "changed 1", "posted 1 N"}));
    // The handler's write into the posted row is kept.
    EXPECT_EQ(s.grid.text(0, "NOTE"), "확인");
}

TEST(Grid, DownOnTheLastRowAppendsWhenInsertingIsAllowed)
{
    Shown s;
    QSignalSpy keys(&s.grid, &Grid::keyDown);
    QSignalSpy inserted(&s.grid, &Grid::rowInserted);
    s.grid.setCurrentCell(1, 1);
    // From row 1 the first Down is a plain move to row 2, the last row.
    QTest::keyClick(&s.grid, Qt::Key_Down);
    EXPECT_EQ(s.grid.rowCount(), 3); // not on the last row: a plain move
    QTest::keyClick(&s.grid, Qt::Key_Down);
    EXPECT_EQ(s.grid.rowCount(), 3); // inserting not allowed
    s.grid.setInsertOnDown(true);
    // Ctrl+Down on the last row with inserting allowed appends an Inserted row with its defaults,
    // moves the cursor there in the same column and emits rowInserted; keyDown still reports the
    // key and its modifiers.
    QTest::keyClick(&s.grid, Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(s.grid.rowCount(), 4);
    EXPECT_EQ(s.grid.currentRow(), 3);
    EXPECT_EQ(s.grid.currentColumn(), 1);
    EXPECT_EQ(s.grid.rowState(3), RowState::Inserted);
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(s.grid.text(3, "USE_YN"), "N"); // the column default
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(keys.last().at(0).toInt(), int(Qt::Key_Down));
    EXPECT_EQ(keys.last().at(1).value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
}

TEST(Grid, CurrentRowFollowsLoadingDeletingAndClearing)
{
    Grid grid;
    grid.setColumns({column("A", "A")});
    QSignalSpy rowChanged(&grid, &Grid::currentRowChanged);
    // setRows makes row 0 current.
    grid.setRows({{"1"}, {"2"}, {"3"}});
    EXPECT_EQ(grid.currentRow(), 0);
    grid.setCurrentRow(2);
    // Deleting the current last row moves the current row up to the new last row and emits
    // currentRowChanged with it.
    grid.deleteRow(2);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(rowChanged.last().first().toInt(), 1);
    grid.setCurrentRow(0);
    // Deleting the current row 0 keeps row 0 current, and it now holds the next value.
    grid.deleteRow(0);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.text(0, 0), "2");
    // clear leaves no current row and reports -1.
    grid.clear();
    EXPECT_EQ(grid.currentRow(), -1);
    EXPECT_EQ(rowChanged.last().first().toInt(), -1);
    grid.deleteRow(0); // nothing to delete: no effect
    EXPECT_EQ(grid.rowCount(), 0);
}

TEST(Grid, MultiSelectGivesTheChosenRows)
{
    Shown s;
    // In single selection the selected rows are just the current row.
    EXPECT_EQ(s.grid.selectedRows(), QList<int>({0}));
    s.grid.setMultiSelect(true);
    QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, {}, s.cellPoint(0, 1));
    // Ctrl+click adds row 2; a plain click afterwards replaces the selection with row 1.
    QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, Qt::ControlModifier, s.cellPoint(2, 1));
    EXPECT_EQ(s.grid.selectedRows(), QList<int>({0, 2}));
    QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, {}, s.cellPoint(1, 1));
    EXPECT_EQ(s.grid.selectedRows(), QList<int>({1}));
}

TEST(Grid, HiddenColumnsLeaveTheShownOrder)
{
    Shown s;
    s.grid.setColumnVisible(0, false);
    s.grid.setColumnVisible(3, false);
    EXPECT_TRUE(s.grid.isColumnHidden(0));
    EXPECT_FALSE(s.grid.isColumnVisible(3));
    EXPECT_EQ(s.grid.visibleColumnsInOrder(), QList<int>({1, 2, 4}));
    EXPECT_EQ(s.grid.firstVisibleColumn(), 1);
    // moveSection works on visual positions: the section at position 4 moves to position 1, after
    // hidden column 0, so the shown order becomes 4, 1, 2.
    s.grid.horizontalHeader()->moveSection(4, 1); // the user drags 사용 to the front
    EXPECT_EQ(s.grid.visibleColumnsInOrder(), QList<int>({4, 1, 2}));
    s.grid.setColumnVisible(0, true);
    // A column shown again comes back 80 wide rather than at zero.
    EXPECT_EQ(s.grid.columnWidth(0), 80);
}

TEST(Grid, CellColoursComeFromTheCallbackThenTheColumn)
{
    Shown s;
    // The callback returns an invalid QColor for cells it does not colour, which leaves them to
    // the column: read-only NOTE takes the grey, the others the palette's Base.
    s.grid.setCellColour([](int row, int col) { return row == 1 && col == 1 ? QColor(Qt::red) : QColor(); });
    EXPECT_EQ(s.grid.cellColour(1, 1), QColor(Qt::red));
    EXPECT_EQ(s.grid.cellColour(1, 3), QColor(0xEC, 0xEC, 0xEC));
    EXPECT_EQ(s.grid.cellColour(0, 1), s.grid.palette().color(QPalette::Base));

    // The current cell is set to (0,0) so its highlight covers none of the sampled cells; samples
    // are taken 3 pixels inside each rect, clear of the lines.
    s.grid.setCurrentCell(0, 0);
    const QImage shot = s.grid.viewport()->grab().toImage();
    const QRect red = s.grid.visualRect(s.grid.model()->index(1, 1));
    const QRect grey = s.grid.visualRect(s.grid.model()->index(2, 3));
    EXPECT_EQ(shot.pixelColor(red.topLeft() + QPoint(3, 3)), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(grey.topLeft() + QPoint(3, 3)), QColor(0xEC, 0xEC, 0xEC));
}

// Bold cells are written with more ink than the same text in a plain cell,
// with and without a text margin.
TEST(Grid, BoldCellsAreWrittenBold)
{
    Shown s;
    // Both cells hold the same text, so only the weight can change the ink count.
    s.grid.setValue(0, 0, QStringLiteral("WWWW"));
    s.grid.setValue(1, 0, QStringLiteral("WWWW"));
    s.grid.setCellBold([](int row, int col) { return row == 1 && col == 0; });
    EXPECT_TRUE(s.grid.cellBold(1, 0));
    EXPECT_FALSE(s.grid.cellBold(0, 0));
    s.grid.setCurrentCell(2, 2);
    // Counts pixels darker than lightness 128 inside a cell of column 0.
    const auto ink = [&](int row) {
        const QImage shot = s.grid.viewport()->grab().toImage();
        const QRect cell = s.grid.visualRect(s.grid.model()->index(row, 0));
        int dark = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (shot.pixelColor(x, y).lightness() < 128) ++dark;
        return dark;
    };
    // Both margins are tried because a text margin makes the grid paint plain cells itself.
    for (const int margin : {0, 4}) {
        s.grid.setCellTextMargin(margin);
        const int plain = ink(0), bold = ink(1);
        EXPECT_GT(plain, 0) << margin;
        EXPECT_GT(bold, plain) << margin;
    }
}

// With a text margin the grid paints plain cells itself: their background
// must still cover the whole cell in the colour the style would give it.
TEST(Grid, CellsWithATextMarginKeepTheirBackgrounds)
{
    Shown s;
    s.grid.setCellTextMargin(4);
    s.grid.setCellColour([](int row, int col) { return row == 1 && col == 1 ? QColor(Qt::red) : QColor(); });
    s.grid.setCurrentCell(0, 0);
    const QImage shot = s.grid.viewport()->grab().toImage();
    struct Case {
        int row, col;
        QColor colour;
    };
    const Case cases[] = {
        {1, 1, QColor(Qt::red)},
        {2, 3, QColor(0xEC, 0xEC, 0xEC)},
        {2, 1, s.grid.palette().color(QPalette::Base)},
    };
    for (const Case &c : cases) {
        const QRect cell = s.grid.visualRect(s.grid.model()->index(c.row, c.col));
        // Corners, the middle of the top edge and a point just inside the left edge must all show
        // the cell's colour, so the margin leaves no strip in another colour.
        for (const QPoint &at : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight(),
                                 QPoint(cell.center().x(), cell.top()), QPoint(cell.left() + 1, cell.center().y())})
            EXPECT_EQ(shot.pixelColor(at), c.colour) << c.row << "," << c.col << " at " << at.x() << "," << at.y();
    }
}

TEST(Grid, ColumnGroupsDoubleTheTitleRow)
{
    Shown s;
    // The header's height before any group title, to compare against its doubled height.
    const int plain = s.grid.horizontalHeader()->sizeHint().height();
    EXPECT_FALSE(s.grid.hasColumnGroups());
    GridColumn a = s.grid.column(1), b = s.grid.column(2);
    a.groupTitle = b.groupTitle = "투숙객";
    // Two adjacent columns sharing a group title add a band above their titles.
    s.grid.gridModel()->setColumn(1, a);
    s.grid.gridModel()->setColumn(2, b);
    EXPECT_TRUE(s.grid.hasColumnGroups());
    EXPECT_EQ(s.grid.horizontalHeader()->sizeHint().height(), plain * 2);
    s.grid.horizontalHeader()->grab(); // paints the band without trouble
    // A designed height holds when the two title lines fit in it; a lower
    // one would cut the band and the titles, so the titles' need wins.
    for (const int designed : {plain, plain * 2 + 10}) {
        SCOPED_TRACE(designed);
        // A designed height is kept when it is at least twice the plain height, and otherwise
        // raised to that.
        s.grid.setHeaderHeight(designed);
        QCoreApplication::processEvents();
        EXPECT_EQ(s.grid.horizontalHeader()->height(), std::max(designed, plain * 2));
    }
}

TEST(Grid, AColumnIsNeverNarrowerThanItsTitle)
{
    Grid grid;
    GridColumn hidden = column("ROW_ID", "RowID");
    // A width of 0 keeps the column out of sight and is not widened to its title.
    hidden.width = 0;
    GridColumn narrow = column("STATUS_CODE", "STATUS_CODE");
    narrow.width = 10;
    GridColumn wide = column("NAME", "성명");
    wide.width = 300;
    grid.setColumns({hidden, narrow, wide});
    const QFontMetrics fm = grid.horizontalHeader()->fontMetrics();
    // The style's header margin on both sides plus the title's text advance is the least width a
    // titled column gets; a width of 10 is raised to it.
    const int margins = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
    EXPECT_EQ(grid.columnWidth(0), 0); // kept out of sight
    EXPECT_GE(grid.columnWidth(1), fm.horizontalAdvance("STATUS_CODE") + margins);
    // scaledWidth from Scale.h applies to a designed width that already fits its title.
    EXPECT_EQ(grid.columnWidth(2), scaledWidth(300)); // as designed when the title fits
}

TEST(Grid, DeletingTheEditedRowDropsTheOpenEdit)
{
    Shown s;
    QSignalSpy posted(&s.grid, &Grid::rowPosted);
    s.grid.setCurrentCell(1, 1);
    QTest::keyClick(&s.grid, Qt::Key_F2);
    auto *editor = s.grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("지울행");
    QStringList seenBeforeDelete;
    // beforeDeleteRow sees the row still holding its stored name and Unchanged state ("0"), so the
    // editor's typed text was never committed.
    QObject::connect(&s.grid, &Grid::beforeDeleteRow, &s.grid, [&](int row) {
        seenBeforeDelete << s.grid.text(row, "NAME") << rowStateText(s.grid.rowState(row));
    });
    s.grid.deleteRow(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(seenBeforeDelete, QStringList({"이영희", "0"}));
    // The log holds one Deleted entry with the stored name, and no post was sent for the deleted
    // row.
    const QList<RowChange> log = s.grid.gridModel()->changes();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log.first().state, RowState::Deleted);
    EXPECT_EQ(log.first().cells.value(1).toString(), "이영희");
    EXPECT_TRUE(posted.isEmpty());
    // The row below moves up into the deleted row's place.
    EXPECT_EQ(s.grid.rowCount(), 2);
    EXPECT_EQ(s.grid.text(1, "NAME"), "박민수");
}

// A handler of a cell's change may move the cursor (a refusal that goes back
// to the row above, a value copied down every row), which closes the editor
// while it is being committed: whichever key or click ended the edit, the
// value is committed once and the editor closed once.
TEST(Grid, AnEditorClosedWhileItsValueIsCommittedIsClosedOnce)
{
    // Four ways to end the edit: Tab and Return in the editor, a click on another cell, and
    // post(); row is where the cursor ends.
    const struct {
        const char *name;
        std::function<void(Shown &, QWidget *editor)> end;
        int row; // where the cursor ends: the handler's, or the clicked cell's
    } ends[] = {
        {"Tab", [](Shown &, QWidget *editor) { QTest::keyClick(editor, Qt::Key_Tab); }, 0},
        {"Return", [](Shown &, QWidget *editor) { QTest::keyClick(editor, Qt::Key_Return); }, 0},
        {"click",
         [](Shown &s, QWidget *) { QTest::mouseClick(s.grid.viewport(), Qt::LeftButton, {}, s.cellPoint(2, 0)); }, 2},
        {"post", [](Shown &s, QWidget *) { s.grid.post(); }, 0},
    };
    // EditorWarnings collects warnings for the whole loop; it is cleared before each case so each
    // case reports only its own.
    EditorWarnings warnings;
    for (const auto &e : ends) {
        SCOPED_TRACE(e.name);
        warnings.clear();
        Shown s;
        s.grid.setEnterMovesToNextCell(true);
        int changes = 0;
        // Every value change moves the cursor to (0,0), closing the editor while its commit is
        // still under way.
        QObject::connect(&s.grid, &Grid::valueChanged, &s.grid, [&](int, int) {
            ++changes;
            s.grid.setCurrentCell(0, 0);
        });
        s.grid.setCurrentCell(1, 1);
        QTest::keyClick(&s.grid, Qt::Key_F2);
        auto *editor = s.grid.viewport()->findChild<QLineEdit *>();
        ASSERT_NE(editor, nullptr);
        editor->setText("한번만");
        e.end(s, editor);
        QCoreApplication::processEvents();
        EXPECT_EQ(s.grid.text(1, "NAME"), "한번만");
        // One commit means exactly one valueChanged; the click case ends on the clicked row 2, the
        // others on the handler's row 0.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(s.grid.currentRow(), e.row);
        for (const QLineEdit *open : s.grid.viewport()->findChildren<QLineEdit *>())
            EXPECT_FALSE(open->isVisible()) << "no editor left open";
        EXPECT_TRUE(warnings.seen().isEmpty()) << warnings.seen().join('|').toStdString();
    }
}

TEST(Grid, ALongListLoadsWithOneFooterPass)
{
    Grid grid;
    GridColumn amt = column("AMT", "금액");
    amt.footer = FooterKind::Sum;
    grid.setColumns({amt});
    grid.setFooterVisible(true);
    QSignalSpy calculated(&grid, &Grid::footersCalculated);
    // Each of the 1000 loadRow calls changes the sum, yet after the event loop one
    // footersCalculated covers them all: 1 + 2 + … + 1000 = 1000 × 1001 / 2 = 500,500.
    for (int i = 1; i <= 1000; ++i)
        grid.loadRow({i});
    QCoreApplication::processEvents();
    EXPECT_EQ(calculated.size(), 1);
    EXPECT_EQ(grid.footerText(0), "500,500");
}

TEST(Grid, EnterMovesToTheNextShownCellWhenAsked)
{
    Shown s;
    s.grid.setColumnVisible(3, false);
    s.grid.setCurrentCell(0, 2);
    // Without setEnterMovesToNextCell, Return leaves the current column as it is.
    QTest::keyClick(&s.grid, Qt::Key_Return);
    EXPECT_EQ(s.grid.currentColumn(), 2); // off by default

    s.grid.setEnterMovesToNextCell(true);
    // From column 2 the hidden column 3 is skipped to 4; from the row's last shown column the next
    // Return wraps to column 0 of the next row.
    QTest::keyClick(&s.grid, Qt::Key_Return);
    EXPECT_EQ(s.grid.currentColumn(), 4); // the hidden column is skipped
    QTest::keyClick(&s.grid, Qt::Key_Return);
    EXPECT_EQ(s.grid.currentRow(), 1);
    EXPECT_EQ(s.grid.currentColumn(), 0);

    // Enter that closes an editor stores the text and moves on.
    s.grid.setCurrentCell(2, 1);
    QTest::keyClick(&s.grid, Qt::Key_F2);
    auto *editor = s.grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("정우성");
    // Return in the editor commits the name and also moves one cell right, to column 2.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.grid.text(2, 1), "정우성");
    EXPECT_EQ(s.grid.currentRow(), 2);
    EXPECT_EQ(s.grid.currentColumn(), 2);

    s.grid.setCurrentCell(2, 4); // the very last cell stays put
    QTest::keyClick(&s.grid, Qt::Key_Return);
    EXPECT_EQ(s.grid.currentRow(), 2);
    EXPECT_EQ(s.grid.currentColumn(), 4);
}

namespace
{

bool isInk(const QImage &img, int x, int y)
{
    // A pixel counts as ink when its gray level is below 120, which leaves out white and the
    // lighter greys.
    return qGray(img.pixel(x, y)) < 120;
}

// First and last x inside r (its edge pixels left out) holding dark ink; -1 when none.
std::pair<int, int> inkSpan(const QImage &img, const QRect &r)
{
    // Columns are scanned left to right and each top to bottom; the first ink in a column ends
    // that column's scan, so first is the leftmost inked x and last the rightmost.
    int first = -1, last = -1;
    for (int x = r.left() + 1; x < r.right(); ++x)
        for (int y = r.top() + 1; y < r.bottom(); ++y)
            if (isInk(img, x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST(Grid, CellTextKeepsTheMarginFromItsAlignedEdge)
{
    // Row 2 is neither current nor selected: plain black text on white.
    struct Case {
        int margin;
    };
    const Case cases[] = {{4}, {12}};
    std::map<int, std::pair<int, int>> seen; // margin -> ink gap left (RSV_NO), ink gap right (AMT)
    for (const Case &c : cases) {
        Shown s;
        // Row 0 is made current so that the sampled row 2 has no highlight.
        s.grid.setCurrentCell(0, 1);
        s.grid.setCellTextMargin(c.margin);
        EXPECT_EQ(s.grid.cellTextMargin(), c.margin);
        const QImage shot = s.grid.viewport()->grab().toImage();
        const QRect left = s.grid.visualRect(s.grid.model()->index(2, 0));  // "10003", left-aligned
        const QRect right = s.grid.visualRect(s.grid.model()->index(2, 2)); // "3,000", right-aligned
        const auto [l0, l1] = inkSpan(shot, left);
        const auto [r0, r1] = inkSpan(shot, right);
        ASSERT_GE(l0, 0) << c.margin;
        ASSERT_GE(r1, 0) << c.margin;
        // gapLeft is measured from the left-aligned number's left edge and gapRight from the
        // right-aligned amount's right edge; glyph bearings allow up to 3 extra pixels.
        const int gapLeft = l0 - left.left();
        const int gapRight = right.right() - r1;
        EXPECT_GE(gapLeft, c.margin) << c.margin;
        EXPECT_LE(gapLeft, c.margin + 3) << c.margin;
        EXPECT_GE(gapRight, c.margin) << c.margin;
        EXPECT_LE(gapRight, c.margin + 3) << c.margin;
        seen[c.margin] = {gapLeft, gapRight};
    }
    // The margin moves the text by exactly its difference, on the aligned side.
    EXPECT_EQ(seen[12].first - seen[4].first, 8);
    EXPECT_EQ(seen[12].second - seen[4].second, 8);
}

TEST(Grid, LinesBetweenCellsTakeTheLineColour)
{
    const QColor cases[] = {QColor(0xC0, 0xC0, 0xC0), QColor(Qt::red)};
    for (const QColor &colour : cases) {
        Shown s;
        s.grid.setCurrentCell(0, 0);
        // The pixels one past the cell's right edge and one past its bottom lie on the lines
        // between cells.
        s.grid.setLineColour(colour);
        EXPECT_EQ(s.grid.lineColour(), colour);
        const QImage shot = s.grid.viewport()->grab().toImage();
        const QRect cell = s.grid.visualRect(s.grid.model()->index(1, 1));
        EXPECT_EQ(shot.pixelColor(cell.right() + 1, cell.center().y()), colour) << colour.name().toStdString();
        EXPECT_EQ(shot.pixelColor(cell.center().x(), cell.bottom() + 1), colour) << colour.name().toStdString();
    }
}

TEST(Grid, SelectionKeepsItsColoursWithoutFocus)
{
    const QColor face(0xF0, 0xF0, 0xF0);
    Shown s;
    s.grid.setSelectionColours(face, Qt::black);
    s.grid.setCurrentCell(1, 0);
    QWidget other;
    other.resize(50, 50);
    other.show();
    // Activating another window takes the focus from the grid, so the selection is painted for an
    // unfocused grid.
    QApplication::setActiveWindow(&other);
    other.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(s.grid.hasFocus());
    const QImage shot = s.grid.viewport()->grab().toImage();
    const QRect cell = s.grid.visualRect(s.grid.model()->index(1, 0));
    // A point 3 pixels inside the selected cell's top-right corner must show the chosen face
    // colour.
    EXPECT_EQ(shot.pixelColor(cell.right() - 3, cell.top() + 3), face);
    // The selected text is black, not the style's light selected text.
    const auto [first, last] = inkSpan(shot, cell);
    // inkSpan counts only gray below 120, so finding ink shows the selected text stays dark.
    EXPECT_GE(first, 0);
}

TEST(Grid, FooterCellsFollowTheirLook)
{
    const QColor face(0xE0, 0xE0, 0xE0);
    const QColor dark(Qt::darkGray), light(Qt::white), line(0xC0, 0xC0, 0xC0);
    struct Case {
        FooterCellStyle style;
        QColor topLeftEdge, bottomRightEdge;
    };
    const Case cases[] = {
        {FooterCellStyle::Flat, face, face},
        {FooterCellStyle::Framed, line, line},
        {FooterCellStyle::Raised, light, dark},
        {FooterCellStyle::Sunken, dark, light},
    };
    for (const Case &c : cases) {
        Shown s;
        QPalette p = s.grid.palette();
        // Dark and Light are set on the palette so the raised and sunken edges have known colours.
        p.setColor(QPalette::Dark, dark);
        p.setColor(QPalette::Light, light);
        s.grid.setPalette(p);
        s.grid.setLineColour(line);
        s.grid.setFooterVisible(true);
        s.grid.setFooterColour(QColor(Qt::yellow));
        EXPECT_EQ(s.grid.footerColour(), QColor(Qt::yellow));
        FooterCellLook look;
        look.colour = face;
        look.style = c.style;
        s.grid.setFooterCellLook(1, look);
        // The look set on column 1 must still be in the column after recalcFooters.
        s.grid.recalcFooters(); // the look outlives a recalculation
        EXPECT_EQ(s.grid.column(1).footerLook.style, c.style);
        // The whole grid is grabbed because the footer lies outside the viewport.
        const QImage shot = s.grid.grab().toImage();
        const QRect cell = s.grid.footerCellRect(1);
        ASSERT_FALSE(cell.isEmpty());
        // The style's numeric value labels failures.
        const int why = int(c.style);
        EXPECT_EQ(shot.pixelColor(cell.center()), face) << why;
        // Raised draws light on the top and left edges and dark on the bottom and right, Sunken
        // the reverse; Framed uses the line colour on all four, and Flat shows the face colour
        // right to the edge.
        EXPECT_EQ(shot.pixelColor(cell.left(), cell.center().y()), c.topLeftEdge) << why;
        EXPECT_EQ(shot.pixelColor(cell.center().x(), cell.top()), c.topLeftEdge) << why;
        EXPECT_EQ(shot.pixelColor(cell.right(), cell.center().y()), c.bottomRightEdge) << why;
        EXPECT_EQ(shot.pixelColor(cell.center().x(), cell.bottom()), c.bottomRightEdge) << why;
        // A cell without a look of its own shows the footer's colour.
        const QRect plain = s.grid.footerCellRect(3);
        EXPECT_EQ(shot.pixelColor(plain.center()), QColor(Qt::yellow)) << why;
    }
}

TEST(Grid, FooterTextTakesItsColourAlignmentAndMargins)
{
    struct Case {
        QColor textColour;   // invalid: the default
        Qt::Alignment align; // none: the column's (AMT is right-aligned)
        QMargins margins;
        QColor expectInk;
        bool atLeft;
        int gap;
    };
    // An invalid text colour expects blue ink on the right with a right margin of 3; red keeps the
    // right side with a margin of 2; left alignment overrides the column's right alignment and is
    // measured from the left margin, 3 or 9.
    const Case cases[] = {
        {QColor(), {}, QMargins(3, 0, 3, 0), QColor(Qt::blue), false, 3},
        {QColor(Qt::red), {}, QMargins(3, 0, 2, 0), QColor(Qt::red), false, 2},
        {QColor(Qt::blue), Qt::AlignLeft, QMargins(3, 0, 3, 0), QColor(Qt::blue), true, 3},
        {QColor(Qt::black), Qt::AlignLeft, QMargins(9, 0, 3, 0), QColor(Qt::black), true, 9},
    };
    for (const Case &c : cases) {
        Shown s;
        s.grid.setFooterVisible(true); // AMT sums to "6,000"
        FooterCellLook look;
        look.colour = Qt::white;
        look.style = FooterCellStyle::Flat;
        look.textColour = c.textColour;
        look.alignment = c.align;
        look.margins = c.margins;
        s.grid.setFooterCellLook(2, look);
        const QImage shot = s.grid.grab().toImage();
        const QRect cell = s.grid.footerCellRect(2);
        int first = -1, last = -1;
        bool exactInk = false;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                const QColor px = shot.pixelColor(x, y);
                if (px == c.expectInk) exactInk = true;
                // A pixel counts as text when its gray is below 200, its channels add to less than
                // 600 and it is not white, so coloured ink such as pure red or blue is caught as
                // well as dark grey.
                if (qGray(px.rgb()) < 200 && px.red() + px.green() + px.blue() < 600 && px != QColor(Qt::white)) {
                    if (first < 0) first = x;
                    last = x;
                }
            }
        const std::string why = c.expectInk.name().toStdString() + " gap " + std::to_string(c.gap);
        ASSERT_GE(first, 0) << why;
        EXPECT_TRUE(exactInk) << why;
        const int gap = c.atLeft ? first - cell.left() : cell.right() - last;
        EXPECT_GE(gap, c.gap) << why;
        // Anti-aliasing and glyph bearings allow up to 2 pixels beyond the margin.
        EXPECT_LE(gap, c.gap + 2) << why;
    }
}

// The row header measures one untitled row; it must still ask for exactly
// what measuring every row would, for any number of rows and any font.
TEST(Grid, RowHeaderAsksForTheSizeEveryRowWould)
{
    Grid grid;
    grid.setColumns({column("A", "A"), column("B", "B", 120)});
    QHeaderView *rows = grid.verticalHeader();
    // Compares the grid's size hint with QHeaderView's own, called non-virtually, which measures
    // every row.
    const auto matches = [&](const char *when) { EXPECT_EQ(rows->sizeHint(), rows->QHeaderView::sizeHint()) << when; };
    matches("no rows");
    grid.loadRow({"1", "x"});
    matches("one row");
    QList<QVariantList> many;
    for (int i = 0; i < 450; ++i)
        many.append({QString::number(i), QStringLiteral("행")});
    // 450 rows loaded at once through setRows.
    grid.setRows(many);
    matches("450 rows");
    QFont big = grid.font();
    big.setPixelSize(30);
    // A larger font on the header must change both hints alike.
    rows->setFont(big);
    matches("a larger font");
    grid.resize(500, 300);
    grid.show();
    matches("shown");
    // Widths as laid out: the columns keep the widths asked for.
    EXPECT_EQ(grid.columnWidth(1), scaledWidth(120));
}

// The title row keeps its measured size across column resizes; every change
// that can alter it (titles, their number, which are shown, marks, font)
// must still give what Qt would measure afresh.
TEST(Grid, TitleRowAsksForTheSizeItsTitlesNeed)
{
    Grid grid;
    grid.resize(600, 300);
    grid.show();
    QHeaderView *titles = grid.horizontalHeader();
    const auto matches = [&](const char *when) {
        EXPECT_EQ(titles->sizeHint(), titles->QHeaderView::sizeHint()) << when;
    };
    grid.setColumns({column("A", "예약"), column("B", "성명"), column("C", "금액")});
    matches("set");
    // Resizing a column must leave the title row's size hint as Qt would measure it afresh.
    grid.setColumnWidth(1, 200);
    matches("resized");
    const int oneLine = titles->sizeHint().height();
    // A title with a line break needs a taller title row.
    grid.gridModel()->setColumn(2, column("C", "금액\n(원)"));
    matches("a title of two lines");
    EXPECT_GT(titles->sizeHint().height(), oneLine);
    // Hiding the only tall title brings the row back to one line.
    grid.setColumnVisible(2, false);
    matches("the tall title hidden");
    EXPECT_EQ(titles->sizeHint().height(), oneLine);
    grid.setColumnVisible(2, true);
    grid.setSortMark(0, SortMark::Ascending);
    matches("a sort mark");
    grid.addColumn(column("D", "비고\n첫째\n둘째"));
    matches("a column added");
    QFont big = titles->font();
    big.setPixelSize(28);
    titles->setFont(big);
    matches("a larger font");
    grid.setColumns({column("A", "예약")});
    matches("columns replaced");
    grid.setRows({{"1"}, {"2"}});
    matches("rows loaded");
    grid.setColumns({column("A", "예약\n번호")});
    matches("as many columns, a taller title");
    // Replacing the columns on the model rather than on the grid must also renew the title size.
    grid.gridModel()->setColumns({column("A", "예약")});
    matches("columns replaced on the model");
}

// A grid in a window not yet shown takes its model and lays itself out when
// shown: filled then shown, it must end as one shown first and filled after.
TEST(Grid, FilledWhileHiddenEndsLikeFilledWhileShown)
{
    // Applies the same steps to either grid: a hidden column, a summed footer with a title, a row
    // height, rows, a hide and show of column 3, and a current cell.
    auto fill = [](Grid &g) {
        GridColumn hidden = column("KEY", "키", 300);
        hidden.visible = false;
        GridColumn amt = column("AMT", "금액", 90);
        amt.footer = FooterKind::Sum;
        g.setColumns({column("NO", "번호", 60), hidden, amt, column("NAME", "성명", 120)});
        g.setFooterVisible(true);
        g.setFooterTitle(QStringLiteral("합계"));
        g.setRowHeight(20);
        g.setRows({{"1", "a", "1000", "가"}, {"2", "b", "2500", "나"}, {"3", "c", "4000", "다"}});
        g.setColumnVisible(3, false);
        g.setColumnVisible(3, true);
        g.setCurrentCell(2, 3);
    };
    QWidget early, late;
    for (QWidget *w : {&early, &late})
        w->resize(600, 300);
    auto *shownFirst = new Grid(&early);
    auto *hiddenFirst = new Grid(&late);
    for (Grid *g : {shownFirst, hiddenFirst})
        g->setGeometry(0, 0, 500, 250);
    early.show();
    fill(*shownFirst);
    // The first grid's window is shown before filling and the second's only after, so the same
    // fill runs on one laid-out grid and one never shown.
    fill(*hiddenFirst);
    // While still hidden, the grid already reports its current row and shown order.
    EXPECT_EQ(hiddenFirst->currentRow(), 2) << "a current cell while hidden";
    EXPECT_EQ(hiddenFirst->visibleColumnsInOrder(), (QList<int>{0, 2, 3}));
    late.show();
    QCoreApplication::processEvents();

    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(hiddenFirst->isColumnHidden(col), shownFirst->isColumnHidden(col)) << col;
        EXPECT_EQ(hiddenFirst->columnWidth(col), shownFirst->columnWidth(col)) << col;
    }
    EXPECT_EQ(hiddenFirst->columnWidth(2), scaledWidth(90));
    EXPECT_EQ(hiddenFirst->horizontalHeader()->geometry(), shownFirst->horizontalHeader()->geometry());
    EXPECT_EQ(hiddenFirst->verticalHeader()->geometry(), shownFirst->verticalHeader()->geometry());
    EXPECT_EQ(hiddenFirst->viewport()->geometry(), shownFirst->viewport()->geometry());
    EXPECT_EQ(hiddenFirst->footerCellRect(2), shownFirst->footerCellRect(2));
    EXPECT_FALSE(hiddenFirst->footerCellRect(2).isEmpty());
    // The footer sums 1000 + 2500 + 4000 = 7,500.
    EXPECT_EQ(hiddenFirst->footerText(2), QStringLiteral("7,500"));
    EXPECT_EQ(hiddenFirst->visualRect(hiddenFirst->model()->index(1, 3)),
              shownFirst->visualRect(shownFirst->model()->index(1, 3)));
    EXPECT_EQ(hiddenFirst->currentColumn(), 3);

    // Columns only, no rows: the grid takes its model as it is shown.
    QWidget emptyEarly, emptyLate;
    auto *e1 = new Grid(&emptyEarly);
    auto *e2 = new Grid(&emptyLate);
    emptyEarly.show();
    for (Grid *g : {e1, e2}) {
        // Header and row heights set before the columns and before the window is shown must hold
        // once it is shown.
        g->setHeaderHeight(30);
        g->setRowHeight(19);
        g->setColumns({column("A", "가", 70), column("B", "나", 90)});
        g->setGeometry(0, 0, 400, 200);
    }
    emptyLate.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(e2->horizontalHeader()->isVisible());
    EXPECT_TRUE(e2->verticalHeader()->isVisible());
    EXPECT_EQ(e2->horizontalHeader()->geometry(), e1->horizontalHeader()->geometry());
    EXPECT_EQ(e2->horizontalHeader()->height(), 30);
    EXPECT_EQ(e2->columnWidth(1), e1->columnWidth(1));
    // The row height applies to rows loaded after showing.
    e2->loadRow({"1", "2"});
    e1->loadRow({"1", "2"});
    EXPECT_EQ(e2->rowHeight(0), 19);
    EXPECT_EQ(e2->verticalHeader()->geometry(), e1->verticalHeader()->geometry());
}

// Asking a grid never shown for its model, its widths or a cell's place
// answers as a shown grid would.
TEST(Grid, NeverShownGridAnswersForItsModelAndColumns)
{
    QWidget page;
    auto *grid = new Grid(&page);
    grid->setColumns({column("A", "A", 70), column("B", "B", 110)});
    // Before any row exists there is no current row and no selection.
    EXPECT_EQ(grid->currentRow(), -1);
    EXPECT_TRUE(grid->selectedRows().isEmpty());
    // An explicit width is taken as given, while the designed 70 is scaled.
    grid->setColumnWidth(1, 150);
    EXPECT_EQ(grid->columnWidth(0), scaledWidth(70));
    EXPECT_EQ(grid->columnWidth(1), 150);
    // Loading the first row makes it current, and the selection model agrees even though the grid
    // was never shown.
    grid->loadRow({"x", "y"});
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("y"));
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->selectionModel()->currentIndex().row(), 0);
}
