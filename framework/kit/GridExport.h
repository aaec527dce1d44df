#pragma once

#include "common/ExportXls.h"

#include <QList>

namespace widgets
{
class Grid;
}

namespace framework
{

// Every column of the grid, hidden ones included, in the order shown.
QList<int> columnsInShownOrder(const widgets::Grid *grid);

// The export's view of a grid's columns, in the order shown; the rows come
// from the subclass, which reads them where the screen keeps them.
class GridColumnsTable : public ExportTable
{
public:
    explicit GridColumnsTable(const widgets::Grid *grid);
    int columnCount() const override { return int(m_columns.size()); }
    ExportColumn column(int index) const override;

protected:
    const widgets::Grid *grid() const { return m_grid; }
    // The grid column behind an export column.
    int gridColumn(int index) const { return m_columns.at(index); }

private:
    const widgets::Grid *m_grid;
    QList<int> m_columns;
};

} // namespace framework
