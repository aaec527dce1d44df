#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"

#include <QObject>
#include <QPointer>

#include <stdexcept>

namespace framework
{

// What a grid bound to a dataset shows; the read-only link below and the
// panel screens' editable link share it and differ in how they follow.
namespace boundgrid
{
// The dataset field shown in a grid column; -1 when none.
int fieldOfColumn(const data::ClientDataSet *dataSet, const widgets::Grid &grid, int column);
// The dataset's rows as grid rows, each field under its column; none when closed.
QList<QVariantList> rows(const data::ClientDataSet &dataSet, const widgets::Grid &grid);
// Puts those rows in the grid one by one, without a list of them all on the way.
void fill(const data::ClientDataSet &dataSet, widgets::Grid &grid);
// Writes a dataset row into the grid row of the same number and marks it unchanged.
void showRow(const data::ClientDataSet &dataSet, widgets::Grid &grid, int row);
// A grid's columns and its query do not agree; the text names the column and
// the field.
struct ColumnBindError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Ties each grid column to its query field, once, at the first search: a
// column that names its field keeps it, and the query must have that field;
// a column without a name takes the field at its position, and there must be
// one (unless unnamedBeyondFields, for the editable grids' own extra
// columns). A grid without columns gets one per field, titled with its name.
// Throws ColumnBindError before changing any column.
void bindColumns(const QStringList &names, widgets::Grid &grid, bool unnamedBeyondFields = false);
// A field's edit mask is its column's format; a decimal field gets "0,",
// which its column also shows unless it has a format of its own.
void applyFieldMask(data::Field field, widgets::Grid &grid, int column);
} // namespace boundgrid

// The 처음/앞/다음/마지막 speed buttons over a dataset: nothing while it is closed.
enum class Record { First, Prior, Next, Last };
void moveRecord(data::ClientDataSet *dataSet, Record move);

// Binds a grid to a client dataset (the screens' data source): the grid
// shows the dataset's rows under its columns, matched by field name, and the
// two current rows move together. The grid only shows; edits go through the
// dataset. A tick of a check column that is not read-only chooses the row:
// it goes into the dataset's field.
class DataGridLink : public QObject
{
    Q_OBJECT
public:
    DataGridLink(data::ClientDataSet *dataSet, widgets::Grid *grid, QObject *parent = nullptr);

    data::ClientDataSet *dataSet() const { return m_ds; }
    widgets::Grid *grid() const { return m_grid; }

    // The dataset field shown in a grid column; -1 when none.
    int fieldOfColumn(int column) const;
    // Loads the grid again from the dataset.
    void reload();

private:
    void updateRow(int row);
    void followDataSet(int row);
    void followGrid(int row);
    void takeTick(int row, int column);

    QPointer<data::ClientDataSet> m_ds;
    QPointer<widgets::Grid> m_grid;
    bool m_syncing = false;
};

} // namespace framework
