#pragma once

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"

#include <QObject>
#include <QPointer>

namespace framework
{

// Binds a grid to a client dataset (the screens' data source): the grid
// shows the dataset's rows under its columns, matched by field name, and the
// two current rows move together. The grid only shows; edits go through the
// dataset.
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

    QPointer<data::ClientDataSet> m_ds;
    QPointer<widgets::Grid> m_grid;
    bool m_syncing = false;
};

} // namespace framework
