#pragma once

#include "platform/widgets/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

#include <functional>

namespace widgets
{

// State of a row in an in-memory grid, as the save convention sends it.
enum class RowState { Unchanged = 0, Changed = 1, Inserted = 2, Deleted = 3 };
QString rowStateText(RowState state); // "0".."3"

// One entry of the change log: a row that must be sent on save.
struct RowChange {
    int key = 0; // the row's key, see GridModel::rowKey
    RowState state = RowState::Unchanged;
    QVariantList cells; // in column order; for a deleted row, the cells it had
};

// Rows of QVariant cells under a list of columns, with per-row states and a
// change log.
//
// Row states: rows given by loadRow/setRows are Unchanged; a row added with
// insertRow/appendRow is Inserted; a change of any cell of an Unchanged row
// (by editing or by setValue) makes it Changed; an Inserted row stays
// Inserted. setRowState overrides the state.
//
// Change log (changes()): one entry per row, in the order the rows first
// changed; an edited row appears once however often it was edited, with its
// current cells. Deleting an Inserted row drops its entry, so it is never
// sent. Deleting any other row appends a Deleted entry with its last cells;
// an earlier Changed entry of the same row stays before it, so the update is
// sent before the delete. acceptChanges() (after a save) empties the log and
// makes every row Unchanged; clear() drops rows and log.
//
// Every row has a key, a number given once and never reused in this model
// (the screens' "RowID"), so a log entry can be tied to its row after sorting.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridModel(QObject *parent = nullptr);

    // Columns. setColumns and addColumn take declarations, filled with their
    // kind's defaults (withKindDefaults); setColumn puts back a column as given.
    void setColumns(const QList<GridColumn> &columns);
    int addColumn(const GridColumn &column); // index of the new column; rows get its default
    const QList<GridColumn> &columns() const { return m_columns; }
    const GridColumn &column(int col) const { return m_columns.at(col); }
    void setColumn(int col, const GridColumn &column);
    void setColumnTitle(int col, const QString &title); // the title alone: no relayout
    int columnIndex(const QString &fieldName) const;    // -1 when absent; case ignored
    int columnCount() const { return m_columns.size(); }
    void setColumnVisible(int col, bool visible);
    void setSortMark(int col, SortMark mark);
    SortMark sortMark(int col) const;
    void clearSortMarks(int exceptCol = -1);
    void setTitlesClickable(bool clickable) { m_titlesClickable = clickable; }
    bool titlesClickable() const { return m_titlesClickable; }
    bool hasColumnGroups() const;

    // Rows.
    int rowCount() const { return m_rows.size(); }
    int insertRow(int row); // new row before `row` (at the end when row >= rowCount); returns its index
    int appendRow();
    int appendRow(const QVariantList &values);     // an Inserted row with these cells
    int loadRow(const QVariantList &values);       // an Unchanged row, not logged
    void setRows(const QList<QVariantList> &rows); // replaces everything with Unchanged rows
    // The same, each row asked for in turn: no list of them all beside the model's.
    void setRows(qsizetype count, const std::function<QVariantList(qsizetype)> &rowAt);
    void deleteRow(int row);
    void clear();                   // rows and change log
    bool isRowEmpty(int row) const; // every cell null or empty text

    // Cells.
    QVariant value(int row, int col) const;
    QVariant value(int row, const QString &fieldName) const; // throws std::out_of_range on an unknown field
    QString text(int row, int col) const;                    // the cell as plain text, no display format
    QString text(int row, const QString &fieldName) const;
    QString displayText(int row, int col) const; // with the column's display format
    void setValue(int row, int col, const QVariant &value);
    void setValue(int row, const QString &fieldName, const QVariant &value);
    QVariantList rowValues(int row) const;
    bool isChecked(int row, int col) const; // check column: "Y" or true

    // Row states and the change log.
    RowState rowState(int row) const;
    void setRowState(int row, RowState state); // logs the row when it becomes Changed/Inserted
    int rowKey(int row) const;
    int rowOfKey(int key) const; // -1 when no such row
    QList<RowChange> changes() const;
    bool hasChanges() const { return !m_log.isEmpty(); }
    void acceptChanges();

    // Stable sort of whole rows; states and keys travel with them.
    void sortByColumn(int col, Qt::SortOrder order);

    // Column sums for the footer (whole numbers; text that is no number counts 0).
    qint64 columnSum(int col) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent) const override;
    int columnCount(const QModelIndex &parent) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override { sortByColumn(column, order); }

    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    // A list that is not edited still ticks its check columns that are not
    // read-only: the ticks choose rows.
    void setTicksRows(bool ticks) { m_ticksRows = ticks; }

signals:
    // A cell's value changed through editing or setValue.
    void valueChanged(int row, int col);
    void columnsChanged();

private:
    struct Row {
        QVariantList cells;
        RowState state = RowState::Unchanged;
        int key = 0;
    };
    struct LogEntry {
        int key = 0;
        RowState state = RowState::Unchanged;
        QVariantList deletedCells; // filled once the row is gone
        bool gone = false;
    };

    Row newRow(RowState state);
    void logRow(int key, RowState state);
    void changeCell(int row, int col, const QVariant &value);
    QVariant checkValue(const QVariant &old, bool ticked) const;

    QList<GridColumn> m_columns;
    QList<SortMark> m_marks;
    QList<Row> m_rows;
    QList<LogEntry> m_log;
    int m_lastKey = 0;
    bool m_editable = true;
    bool m_ticksRows = false;
    bool m_titlesClickable = true;
};

} // namespace widgets
