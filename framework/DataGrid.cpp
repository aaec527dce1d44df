/*
 * Mirrors a client dataset into a grid. A reset, insert or remove reloads the whole grid, a
 * changed row refreshes only that row, and the current row is copied both ways. Grid columns get
 * their values through fieldOfColumn, by field name. m_syncing is raised around every write the
 * link makes, so the signal that write causes is not echoed back to the other side.
 */
#include "framework/DataGrid.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"

namespace framework
{

DataGridLink::DataGridLink(data::ClientDataSet *dataSet, widgets::Grid *grid, QObject *parent)
    : QObject(parent), m_ds(dataSet), m_grid(grid)
{
    using data::ClientDataSet;
    connect(dataSet, &ClientDataSet::rowsReset, this, &DataGridLink::reload);
    connect(dataSet, &ClientDataSet::rowInserted, this, &DataGridLink::reload);
    connect(dataSet, &ClientDataSet::rowRemoved, this, &DataGridLink::reload);
    connect(dataSet, &ClientDataSet::rowChanged, this, &DataGridLink::updateRow);
    connect(dataSet, &ClientDataSet::currentRowChanged, this, &DataGridLink::followDataSet);
    connect(grid, &widgets::Grid::currentRowChanged, this, &DataGridLink::followGrid);
    m_grid->setEditable(false);
    m_grid->setProperty("dataBound", true);
}

int DataGridLink::fieldOfColumn(int column) const
{
    if (!m_ds || !m_ds->isActive() || column < 0 || column >= m_grid->columnCount()) return -1;
    const QString name = m_grid->column(column).fieldName;
    return name.isEmpty() ? -1 : m_ds->fieldIndex(name);
}

void DataGridLink::reload()
{
    if (!m_ds || !m_grid) return;
    const int columns = m_grid->columnCount();
    // Each column's field index is worked out once per reload. For example, columns bound to
    // fields 2, none and 0 give [2, -1, 0], and the cells of the middle column stay null
    // QVariants.
    QList<int> fields(columns);
    for (int c = 0; c < columns; ++c)
        fields[c] = fieldOfColumn(c);
    QList<QVariantList> rows;
    if (m_ds->isActive()) {
        const int count = m_ds->recordCount();
        rows.reserve(count);
        for (int r = 0; r < count; ++r) {
            QVariantList cells(columns);
            for (int c = 0; c < columns; ++c)
                if (fields[c] >= 0) cells[c] = m_ds->value(r, fields[c]);
            rows.append(std::move(cells));
        }
    }
    // Raised so that a current-row change the grid reports while its rows are replaced does not
    // move the dataset.
    m_syncing = true;
    m_grid->setRows(rows);
    m_syncing = false;
    // Once the rows are replaced, the grid's current row is set again from the dataset.
    if (m_ds->isActive() && m_ds->currentRow() >= 0) followDataSet(m_ds->currentRow());
}

void DataGridLink::updateRow(int row)
{
    // Treats dataset row indices as grid row indices, which is how reload lays the rows out.
    if (!m_ds || !m_grid || row < 0 || row >= m_grid->rowCount()) return;
    m_syncing = true;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        const int f = fieldOfColumn(c);
        if (f >= 0) m_grid->gridModel()->setValue(row, c, m_ds->value(row, f));
    }
    m_grid->setRowState(row, widgets::RowState::Unchanged);
    m_syncing = false;
}

void DataGridLink::followDataSet(int row)
{
    // Returns while m_syncing is set, so a dataset move started by followGrid does not come back
    // here.
    if (!m_grid || m_syncing || row < 0 || row == m_grid->currentRow()) return;
    m_syncing = true;
    m_grid->setCurrentRow(row);
    m_syncing = false;
}

void DataGridLink::followGrid(int row)
{
    if (!m_ds || m_syncing || row < 0 || !m_ds->isActive() || row == m_ds->currentRow()) return;
    m_syncing = true;
    m_ds->moveTo(row);
    m_syncing = false;
}

} // namespace framework
