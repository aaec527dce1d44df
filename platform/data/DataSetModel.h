#pragma once

#include "platform/data/ClientDataSet.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace data
{

// A table model over a dataset's visible rows: one column per field, titled
// by the field name. Editing a cell moves the dataset there, puts it in edit
// state and sets the value; the dataset posts when its cursor moves on.
class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Roles { StatusRole = Qt::UserRole + 1 }; // the row's UpdateStatus as int

    explicit DataSetModel(ClientDataSet *dataSet, QObject *parent = nullptr);

    ClientDataSet *dataSet() const { return m_ds; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void reset();

    QPointer<ClientDataSet> m_ds;
    int m_columns = 0;
};

} // namespace data
