/*
 * Binds grid columns to dataset fields by each column's fieldName and copies dataset rows into the
 * grid. DataGridLink keeps a read-only grid in step with its dataset: a change in the number of
 * rows reloads the whole grid, a changed row refreshes that row, the current row is followed in
 * both directions, and a tick in a check column is written back and posted. m_syncing is the
 * shared flag that stops each side's change signals from echoing back to the other while a copy is
 * running.
 */
#include "framework/kit/DataGrid.h"

#include "framework/kit/Actions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"

#include <QScopeGuard>

namespace framework
{

int boundgrid::fieldOfColumn(const data::ClientDataSet *dataSet, const widgets::Grid &grid, int column)
{
    // Gives -1 for a null or inactive dataset, a column out of range, or a column with no field
    // name.
    if (!dataSet || !dataSet->isActive() || column < 0 || column >= grid.columnCount()) return -1;
    const QString name = grid.column(column).fieldName;
    return name.isEmpty() ? -1 : dataSet->fieldIndex(name);
}

namespace
{

// The grid row of each dataset row.
std::function<QVariantList(qsizetype)> gridRowOf(const data::ClientDataSet &dataSet, const widgets::Grid &grid)
{
    const int columns = grid.columnCount();
    QList<int> fields(columns);
    for (int c = 0; c < columns; ++c)
        fields[c] = boundgrid::fieldOfColumn(&dataSet, grid, c);
    // Columns that are the fields in order share the dataset's rows.
    bool sameOrder = columns == dataSet.fieldCount();
    // With 3 fields bound as 0,1,2, each grid row is the dataset's rowValues; a grid bound as 0,2
    // takes the per-cell path instead.
    for (int c = 0; c < columns && sameOrder; ++c)
        sameOrder = fields[c] == c;
    // Both lambdas hold dataSet by reference, so they must not outlive it.
    if (sameOrder) return [&dataSet](qsizetype r) { return dataSet.rowValues(int(r)); };
    return [&dataSet, fields](qsizetype r) {
        QVariantList cells(fields.size());
        for (qsizetype c = 0; c < fields.size(); ++c)
            if (fields[c] >= 0) cells[c] = dataSet.value(int(r), fields[c]);
        return cells;
    };
}

} // namespace

QList<QVariantList> boundgrid::rows(const data::ClientDataSet &dataSet, const widgets::Grid &grid)
{
    QList<QVariantList> rows;
    if (!dataSet.isActive()) return rows;
    const int count = dataSet.recordCount();
    const auto rowOf = gridRowOf(dataSet, grid);
    rows.reserve(count);
    for (int r = 0; r < count; ++r)
        rows.append(rowOf(r));
    return rows;
}

void boundgrid::fill(const data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    // An inactive dataset leaves the grid with no rows.
    const int count = dataSet.isActive() ? dataSet.recordCount() : 0;
    grid.setRows(count, gridRowOf(dataSet, grid));
}

void boundgrid::showRow(const data::ClientDataSet &dataSet, widgets::Grid &grid, int row)
{
    for (int c = 0; c < grid.columnCount(); ++c) {
        const int f = fieldOfColumn(&dataSet, grid, c);
        // Only bound cells are overwritten; the row is then marked Unchanged because its values
        // now match the dataset.
        if (f >= 0) grid.gridModel()->setValue(row, c, dataSet.value(row, f));
    }
    grid.setRowState(row, widgets::RowState::Unchanged);
}

void boundgrid::bindColumns(const QStringList &names, widgets::Grid &grid, bool unnamedBeyondFields)
{
    // A grid with no columns gets one per name, with the name as both title and field.
    if (grid.columnCount() == 0) {
        for (const QString &name : names)
            grid.addColumn({.title = name, .fieldName = name});
        return;
    }
    // Throws ColumnBindError naming the grid, the 1-based column number, its title and the reason.
    const auto refuse = [&](int c, const QString &why) {
        const QString title = grid.column(c).title;
        throw ColumnBindError(QStringLiteral("그리드 %1의 %2번째 컬럼 '%3': %4")
                                  .arg(grid.objectName())
                                  .arg(c + 1)
                                  .arg(title, why)
                                  .toStdString());
    };
    QStringList bound;
    // All bindings are decided before any column is changed, so a refused column leaves the grid
    // as it was.
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString &declared = grid.column(c).fieldName;
        if (!declared.isEmpty()) {
            // A declared name is matched without regard to case and kept as it was written.
            if (!names.contains(declared, Qt::CaseInsensitive))
                refuse(c, QStringLiteral("조회 결과에 필드 %1이(가) 없습니다.").arg(declared));
            bound << declared;
        } else if (c < names.size()) {
            bound << names.at(c);
        } else if (unnamedBeyondFields) {
            // An empty field name leaves the column unbound, so fieldOfColumn gives -1 for it.
            bound << QString();
        } else {
            refuse(c,
                   QStringLiteral("조회 결과의 필드는 %1개뿐이라 이 컬럼에 맞는 필드가 없습니다.").arg(names.size()));
        }
    }
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (grid.column(c).fieldName == bound.at(c)) continue;
        widgets::GridColumn column = grid.column(c);
        column.fieldName = bound.at(c);
        grid.gridModel()->setColumn(c, column);
    }
}

void moveRecord(data::ClientDataSet *dataSet, Record move)
{
    if (!dataSet || !dataSet->isActive()) return;
    switch (move) {
    case Record::First:
        dataSet->first();
        break;
    case Record::Prior:
        dataSet->prior();
        break;
    case Record::Next:
        dataSet->next();
        break;
    case Record::Last:
        dataSet->last();
        break;
    }
}

// A Bcd field gets the "0," edit mask, and its column gets the same display format unless it
// already has one. Any other field uses the column's display format as its edit mask, even when
// that format is empty.
void boundgrid::applyFieldMask(data::Field field, widgets::Grid &grid, int column)
{
    if (field.kind() == data::FieldKind::Bcd) {
        field.setEditMask(QStringLiteral("0,"));
        if (grid.column(column).displayFormat.isEmpty()) {
            widgets::GridColumn shown = grid.column(column);
            shown.displayFormat = QStringLiteral("0,");
            grid.gridModel()->setColumn(column, shown);
        }
    } else {
        field.setEditMask(grid.column(column).displayFormat);
    }
}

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
    // Goes through onSignal so that an error from the post is shown as the action's error.
    onSignal(grid, &widgets::Grid::valueChanged, this, [this](int row, int column) { takeTick(row, column); });
    m_grid->setEditable(false);
    m_grid->gridModel()->setTicksRows(true);
    // ClearControl reads this property and leaves a bound grid's rows alone.
    m_grid->setProperty("dataBound", true);
}

int DataGridLink::fieldOfColumn(int column) const
{
    return m_grid ? boundgrid::fieldOfColumn(m_ds, *m_grid, column) : -1;
}

void DataGridLink::reload()
{
    if (!m_ds || !m_grid) return;
    // The grid signals it emits while filling must not be written back to the dataset.
    m_syncing = true;
    boundgrid::fill(*m_ds, *m_grid);
    m_syncing = false;
    // After a refill, the grid's cursor is put back on the dataset's current row.
    if (m_ds->isActive() && m_ds->currentRow() >= 0) followDataSet(m_ds->currentRow());
}

void DataGridLink::updateRow(int row)
{
    if (!m_ds || !m_grid || row < 0 || row >= m_grid->rowCount()) return;
    m_syncing = true;
    boundgrid::showRow(*m_ds, *m_grid, row);
    m_syncing = false;
}

void DataGridLink::takeTick(int row, int column)
{
    if (!m_ds || !m_grid || m_syncing || !m_ds->isActive() || !m_grid->column(column).checkColumn) return;
    const int field = fieldOfColumn(column);
    if (field < 0 || row < 0 || row >= m_ds->recordCount()) return;
    m_syncing = true;
    // The scope guard clears the flag even if edit or post throws. The row is made current before
    // edit so that the tick goes into the record that was clicked.
    const auto done = qScopeGuard([this] { m_syncing = false; });
    m_ds->moveTo(row);
    m_ds->edit();
    m_ds->field(field).setValue(m_grid->value(row, column));
    m_ds->post();
}

void DataGridLink::followDataSet(int row)
{
    // The flag and the equal-row test stop the grid's own currentRowChanged from moving the
    // dataset back.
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
