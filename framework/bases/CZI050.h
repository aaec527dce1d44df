#pragma once

#include "framework/bases/CZI000.h"
#include "framework/bases/RowButtons.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/TitleSort.h"
#include "platform/data/Provider.h"

#include <QPointer>
#include <QStringList>

namespace framework
{

// Binds an editable grid to a client dataset: the grid shows the dataset's
// rows under its columns (matched by field name), the two current rows move
// together, a cell the user changes is written into the dataset's record,
// and leaving an edited row posts it.
class EditableDataGrid : public QObject
{
    Q_OBJECT
public:
    EditableDataGrid(data::ClientDataSet *dataSet, widgets::Grid *grid, QObject *parent = nullptr);

    data::ClientDataSet *dataSet() const { return m_ds; }
    widgets::Grid *grid() const { return m_grid; }
    // The dataset field shown in a grid column; -1 when none.
    int fieldOfColumn(int column) const;
    void reload();
    // Commits the grid's open cell editor into the dataset and posts the row
    // edited in the grid; false when the screen refused that post (and told
    // the clerk so).
    bool commitEditor();

private:
    void updateRow(int row);
    void followDataSet(int row);
    void followGrid(int row);
    void cellEdited(int row, int column);
    void rowPosted(int row);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

    QPointer<data::ClientDataSet> m_ds;
    QPointer<widgets::Grid> m_grid;
    bool m_syncing = false;
    bool m_postRefused = false;
    quint64 m_refusedRowId = 0; // the record whose post was refused just now; 0 none
};

} // namespace framework

// Panel screen with an editable grid over a client dataset. The rows of
// qryQuery are fetched into cdsGrid, edited in rgrGrid and saved in one
// step: the dataset's change log is applied through dspGrid to the table of
// the query, inside one transaction. Every posted record is stamped with the
// user, the time and the workstation.
class TfrmCZI050 : public framework::RowButtons<TfrmCZI000, framework::Record>
{
    Q_OBJECT
public:
    explicit TfrmCZI050(QWidget *parent = nullptr);
    ~TfrmCZI050() override;

    // Descendants set qryQuery's statement and parameters, then call this.
    void bbtSearchClick() override;
    virtual void bbtAddClick();
    virtual void bbtDeleteClick();
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    // The stamps of a record about to be posted; descendants bind their
    // further datasets to these two as well (BindPostEvents).
    virtual void cdsGridBeforePost(data::ClientDataSet &dataSet);
    virtual void cdsGridAfterPost(data::ClientDataSet &dataSet);
    void BindPostEvents(data::ClientDataSet &dataSet);
    // Inside the save's transaction, after the edited record was posted and
    // before the change log is applied (keys the server hands out).
    virtual void BeforeApplyUpdates() {}
    virtual void rgrGridColumnTitleClick(int column);
    // Opens a further dataset for a further grid of a descendant.
    void OpenGridQuery(db::Query &query, data::ClientDataSet &dataSet, widgets::Grid &grid);
    // Before a save's question: posts what the clerk typed into the dataset's
    // grid and the record being edited, with the screen's checks on posting,
    // then checks the changed rows by their columns (gridsave::checkRows).
    // A refusal aborts, so the clerk is never asked to save what cannot be.
    void postAndCheck(data::ClientDataSet &dataSet);

    QWidget *panPanel = nullptr;
    widgets::Grid *rgrGrid = nullptr;
    data::ClientDataSet *cdsGrid = nullptr;
    data::Provider dspGrid;
    framework::EditableDataGrid *dtsGrid = nullptr;
    QPushButton *bbtAdd = nullptr;
    QPushButton *bbtDelete = nullptr;

    // A record was posted since the last 조회 or save.
    bool IsModified = false;
    bool FirstSearch = true;
    QStringList FieldNames;
    // One entry per sorted column, in the order of sorting.
    QStringList SortFields;
    QStringList SortTitles;
    QStringList SortColumns;

protected:
    void FormShow() override;
    void moveThroughRows(framework::Record step) override { framework::moveRecord(cdsGrid, step); }

private:
    void bindColumnsToFields(data::ClientDataSet &dataSet, widgets::Grid &grid);
    void applyFieldMasks(data::ClientDataSet &dataSet, widgets::Grid &grid);
    void styleColumns(widgets::Grid &grid);
    framework::EditableDataGrid *linkOf(const data::ClientDataSet &dataSet) const;

    // The last line of the statement holds the ORDER BY.
    framework::OrderSlot m_orderSlot;
};
