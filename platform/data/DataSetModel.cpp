/*
 * Presents a ClientDataSet as a flat Qt table with one column per field. The constructor caches
 * the field count and forwards the dataset's row signals to the model's begin/end insert, remove
 * and dataChanged calls. Cells are read straight from the dataset. Edits move the dataset's cursor
 * to the row and set the field's value. Any db::DbError is turned into a false result.
 */
#include "platform/data/DataSetModel.h"

namespace data
{

DataSetModel::DataSetModel(ClientDataSet *dataSet, QObject *parent) : QAbstractTableModel(parent), m_ds(dataSet)
{
    // The column count is cached here and refreshed only by reset(), so field changes reach views
    // only through rowsReset.
    m_columns = dataSet->fieldCount();
    connect(dataSet, &ClientDataSet::rowsReset, this, &DataSetModel::reset);
    // Each begin call waits for its matching completion signal, so the dataset must emit the
    // about-to-be signal before the done signal for the same single row.
    connect(dataSet, &ClientDataSet::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(dataSet, &ClientDataSet::rowInserted, this, [this](int) { endInsertRows(); });
    connect(dataSet, &ClientDataSet::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataSet, &ClientDataSet::rowRemoved, this, [this](int) { endRemoveRows(); });
    connect(dataSet, &ClientDataSet::rowChanged, this, [this](int row) {
        // With no columns, index(row, -1) would be invalid. For example, with 3 columns, row 5
        // marks cells (5,0) through (5,2).
        if (row >= 0 && m_columns > 0) emit dataChanged(index(row, 0), index(row, m_columns - 1));
    });
}

void DataSetModel::reset()
{
    // The dataset has already changed; views only need to start over.
    beginResetModel();
    // m_ds is a QPointer, so it becomes null once the dataset is destroyed, leaving zero columns.
    m_columns = m_ds ? m_ds->fieldCount() : 0;
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_ds ? 0 : m_ds->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!m_ds || !index.isValid()) return {};
    switch (role) {
    case Qt::DisplayRole:
        // Display gets formatted text, while Edit gets the raw value so editors see its type.
        return db::variantText(m_ds->value(index.row(), index.column()));
    case Qt::EditRole:
        return m_ds->value(index.row(), index.column());
    case StatusRole:
        return int(m_ds->rowStatus(index.row()));
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_ds) return {};
    // Row headers are 1-based, so section 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || section >= m_ds->fieldCount()) return {};
    return m_ds->fieldDefs()[section].name;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_ds || !index.isValid() || role != Qt::EditRole) return false;
    try {
        // The cursor moves only when the row differs, and if the move fails the cell stays
        // unedited.
        if (index.row() != m_ds->currentRow() && !m_ds->moveTo(index.row())) return false;
        m_ds->edit();
        m_ds->field(index.column()).setValue(value);
        return true;
    } catch (const db::DbError &) {
        return false; // refused value or an aborted post; the dataset keeps its state
    }
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    if (!m_ds || !index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (!m_ds->readOnly() && !m_ds->fieldDefs()[index.column()].readOnly) f |= Qt::ItemIsEditable;
    return f;
}

} // namespace data
