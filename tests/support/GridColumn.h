#pragma once

#include "platform/widgets/TypedGrid.h"

#include <QStringList>
#include <QStyledItemDelegate>

// A grid column's texts from the top row down, by field name or column number.
inline QStringList gridColumn(const widgets::Grid &grid, const QString &field)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r)
        out << grid.text(r, field);
    return out;
}

inline QStringList gridColumn(const widgets::Grid &grid, int col)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r)
        out << grid.text(r, col);
    return out;
}

template <widgets::ColumnEnum E> QStringList gridColumn(const widgets::TypedGrid<E> &grid, E col)
{
    return gridColumn(*grid.grid(), grid.index(col));
}

// A column's texts as the grid shows them: through the display format, or the
// names of a code list put on the column.
inline QStringList shownColumn(const widgets::Grid &grid, const QString &field)
{
    QStringList out;
    const int col = grid.columnIndex(field);
    const auto *list = qobject_cast<const QStyledItemDelegate *>(grid.itemDelegateForColumn(col));
    for (int r = 0; r < grid.rowCount(); ++r)
        out << (list ? list->displayText(grid.text(r, col), grid.locale()) : grid.displayText(r, col));
    return out;
}

// The same in text order, where the order of the rows is not what is tested.
template <class Grid, class Column> QStringList sortedGridColumn(const Grid &grid, const Column &column)
{
    QStringList out = gridColumn(grid, column);
    out.sort();
    return out;
}
