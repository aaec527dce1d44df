#pragma once

#include "platform/widgets/Grid.h"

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
template <class Column> QStringList sortedGridColumn(const widgets::Grid &grid, const Column &column)
{
    QStringList out = gridColumn(grid, column);
    out.sort();
    return out;
}
