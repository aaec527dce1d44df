#pragma once

#include "platform/widgets/GridModel.h"

#include <QColor>
#include <QPointer>
#include <QTableView>

#include <functional>

class QStyledItemDelegate;

namespace widgets
{

class GridFooter;
class GroupHeader;
class LineColourStyle;

// The screens' grid: a table over its own GridModel, with a footer row under
// the data, column groups above the titles, sort marks in the titles, cell
// colours by callback and read-only columns shaded #ECECEC.
//
// Editing: cells of editable, non-read-only columns are edited in place when
// the grid is editable (setEditable). A row is "posted" when the current row
// moves to another row after one of its cells changed, when a cell of another
// row changes (a tick box clicked leaves the cursor where it was), or by
// post(); the grid then emits rowPosted. With setInsertOnDown, Down on the last row appends a
// new row. The footer sits inside the grid's frame under the rows, so the
// grid is one widget to lay out. The screen sets the objectName.
class Grid : public QTableView
{
    Q_OBJECT
public:
    using ColourFn = std::function<QColor(int row, int col)>;
    using CellTest = std::function<bool(int row, int col)>;

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    GridModel *gridModel() const { return m_model; }

    // The view takes its model when first shown or asked for something that
    // needs it (a current cell, a column's width, the model itself): most of
    // a screen's grids sit on pages never opened, and attaching is the
    // greater part of a grid's setup. These hide QTableView's own (Qt's
    // own calls of its virtuals need no model while nothing is shown).
    QAbstractItemModel *model() const;
    QItemSelectionModel *selectionModel() const;
    QModelIndex currentIndex() const;
    void setCurrentIndex(const QModelIndex &index);
    QHeaderView *horizontalHeader() const;
    QHeaderView *verticalHeader() const;
    void setColumnWidth(int col, int width);
    int columnWidth(int col) const;
    void setColumnHidden(int col, bool hide);
    bool isColumnHidden(int col) const;
    void selectAll() override;
    QRect visualRect(const QModelIndex &index) const override;
    QModelIndex indexAt(const QPoint &point) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // Columns (forwarded to the model; the view follows widths and visibility).
    void setColumns(const QList<GridColumn> &columns);
    int addColumn(const GridColumn &column);
    const GridColumn &column(int col) const { return m_model->column(col); }
    int columnCount() const { return m_model->columnCount(); }
    int columnIndex(const QString &fieldName) const { return m_model->columnIndex(fieldName); }
    void setColumnVisible(int col, bool visible);
    bool isColumnVisible(int col) const;
    QList<int> visibleColumnsInOrder() const; // as shown, left to right
    int firstVisibleColumn() const;           // -1 when none
    int firstEditableColumn() const;          // the first shown column that takes input; -1 when none
    // Pixels the visible columns need beyond the grid's width (0 when they fit).
    int columnOverflow() const;
    bool hasColumnGroups() const { return m_model->hasColumnGroups(); }
    // Lines each record is drawn on (GridColumn::line, under): the titles
    // stack likewise, a click on any line makes that record current, Up and
    // Down move by record, Left and Right along the line.
    int recordLines() const { return m_lines; }
    // The column drawn on `line` under the first-line column `col`; -1 when none.
    int columnUnder(int col, int line) const;

    // Rows and cells (forwarded to the model).
    int rowCount() const { return m_model->rowCount(); }
    int insertRow(int row);
    int appendRow();
    int appendRow(const QVariantList &values);
    int loadRow(const QVariantList &values);
    void setRows(const QList<QVariantList> &rows);
    void setRows(qsizetype count, const std::function<QVariantList(qsizetype)> &rowAt); // row by row
    void deleteRow(int row);
    void clear();
    QVariant value(int row, int col) const { return m_model->value(row, col); }
    QVariant value(int row, const QString &field) const { return m_model->value(row, field); }
    QString text(int row, int col) const { return m_model->text(row, col); }
    QString text(int row, const QString &field) const { return m_model->text(row, field); }
    QString displayText(int row, int col) const { return m_model->displayText(row, col); }
    void setValue(int row, int col, const QVariant &v) { m_model->setValue(row, col, v); }
    void setValue(int row, const QString &field, const QVariant &v) { m_model->setValue(row, field, v); }
    RowState rowState(int row) const { return m_model->rowState(row); }
    void setRowState(int row, RowState state) { m_model->setRowState(row, state); }

    // Current cell; -1 when the grid has no rows.
    int currentRow() const;
    int currentColumn() const;
    void setCurrentRow(int row);
    void setCurrentColumn(int col);
    void setCurrentCell(int row, int col);

    // Selection: single cell (default), whole rows, or several whole rows.
    void setRowSelect(bool wholeRows);
    void setMultiSelect(bool multi);
    QList<int> selectedRows() const; // ascending; the current row when nothing is selected

    void setEditable(bool editable);
    bool isEditable() const { return m_model->isEditable(); }
    void setInsertOnDown(bool on) { m_insertOnDown = on; }
    // Enter (and Enter that closes an editor) moves to the next shown cell,
    // on to the first cell of the next row at a row's end.
    void setEnterMovesToNextCell(bool on) { m_enterMoves = on; }
    // Writes an open editor's text into its cell and closes it, as leaving it
    // does; the row is not posted.
    void commitEditor();
    void post(); // commits an open editor and posts the current row when it changed
    using QTableView::edit;
    // An editable grid moves by no typed text: typed keys go into the current cell.
    void keyboardSearch(const QString &search) override;

    // Titles.
    void setSortMark(int col, SortMark mark);
    SortMark sortMark(int col) const { return m_model->sortMark(col); }
    void clearSortMarks(int exceptCol = -1);
    void setTitlesClickable(bool clickable);
    bool titlesClickable() const { return m_model->titlesClickable(); }
    void sortByColumn(int col, Qt::SortOrder order); // the grid's own stable sort
    void setHeaderHeight(int height);
    using QTableView::setRowHeight; // (row, height) stays available
    void setRowHeight(int height);  // every row

    // Footer.
    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    void setFooterTitle(const QString &title); // shown left of the first column
    QString footerTitle() const;
    void setFooterText(int col, const QString &text); // until the next recalculation
    QString footerText(int col) const;
    void recalcFooters(); // emits footersCalculated afterwards
    void setAutoRecalcFooters(bool on) { m_autoFooters = on; }
    void setFooterColour(const QColor &colour); // the footer row's background
    QColor footerColour() const;
    void setFooterCellLook(int col, const FooterCellLook &look); // see GridColumn::footerLook
    QRect footerCellRect(int col) const;                         // in the grid's coordinates; empty when not shown

    // Look.
    // Cell text keeps this gap (px) from the edge it is aligned to: the left
    // edge in left-aligned columns, the right edge in right-aligned ones.
    // 0 (the default) leaves the style's own spacing.
    void setCellTextMargin(int px);
    int cellTextMargin() const { return m_textMargin; }
    void setLineColour(const QColor &colour); // the lines between cells
    QColor lineColour() const;
    // Selected cells in these colours, also while the grid has no focus.
    void setSelectionColours(const QColor &background, const QColor &text);

    // Colours: a callback returning an invalid colour leaves the default.
    void setCellColour(ColourFn fn);
    void setCellTextColour(ColourFn fn);
    QColor cellColour(int row, int col) const; // the colour a cell is painted with
    // Cells the callback names are written in bold.
    void setCellBold(CellTest fn);
    bool cellBold(int row, int col) const;
    void repaintCells();

signals:
    void currentRowChanged(int row);
    void currentCellChanged(int row, int col);
    void titleClicked(int col);
    void valueChanged(int row, int col);
    void rowPosted(int row);
    void rowInserted(int row);     // by insertRow/appendRow() (also Down at the end)
    void beforeDeleteRow(int row); // the row and its cells are still there
    void footersCalculated();
    // Before the grid handles a key, and after it did (for fill-down aids).
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    // A click on the current cell opens its editor at once (no wait for a
    // double click), so keys typed right after it go into that cell.
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class GridFooter;
    void applyColumns();
    void placeLines();                                     // the columns' lines, from GridColumn::line and under
    int slotWidth(int col) const;                          // a first-line column's width: the widest of its stack
    int titleWidth(int col) const;                         // what the column's title needs in the header's font
    void fitHeaderHeight();                                // the designed height, or what the titles need
    QModelIndex slotIndex(const QModelIndex &index) const; // a later line's cell: the first-line cell above
    void attachModel() const;
    void installParts(); // the grid's own headers and delegate, as the model arrives
    void onTitleClicked(int section);
    void onValueChanged(int row, int col);
    void emitPosted(int row);
    void placeFooter();
    void moveToNextCell();

    GridModel *m_model = nullptr;
    GroupHeader *m_header = nullptr; // with the model
    QStyledItemDelegate *m_delegate = nullptr;
    GridFooter *m_footer = nullptr;
    ColourFn m_cellColour;
    ColourFn m_textColour;
    CellTest m_bold;
    QPersistentModelIndex m_editOnRelease; // the clicked current cell, edited once the click is handled
    QPointer<QWidget> m_closedEditor;      // the editor closed last, until it is gone: closed once
    int m_dirtyRow = -1;                   // key of the row changed and not yet posted
    int m_lastRow = -1;
    bool m_insertOnDown = false;
    bool m_enterMoves = false;
    bool m_autoFooters = true;
    bool m_multi = false;
    bool m_inPost = false; // rowPosted is being handled
    bool m_footerOn = false;
    bool m_inGeometry = false;
    bool m_settingColumns = false;
    bool m_footerPending = false;
    bool m_geometryPending = false;
    mutable bool m_attached = false; // the view has its model
    int m_textMargin = 0;
    int m_lines = 1;
    int m_headerHeight = 0; // as designed; 0 when the grid's style decides
    QList<int> m_slotOf;    // per column: the first-line column it is drawn in (itself there); -1 not drawn
    QList<int> m_lineOf;    // per column: its line
    LineColourStyle *m_lineStyle = nullptr; // set with the first setLineColour
};

} // namespace widgets
