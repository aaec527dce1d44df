/*
 * Binds an editable grid to a client dataset and builds the editable grid screen on that link.
 * EditableDataGrid listens to the dataset's row signals to refill or repaint the grid, and to the
 * grid's signals to move the dataset, write edited cells into the record and post a row the grid
 * leaves. m_syncing stops each side's echo from being sent back to the other. TfrmCZI050 opens
 * cdsGrid from qryQuery on search and binds columns on the first search only. Each posted record
 * is stamped through BindPostEvents. Save posts and checks, asks, applies the change log through
 * dspGrid in a transaction, then merges and refreshes.
 */
#include "framework/bases/CZI050.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/GridSave.h"
#include "framework/kit/SaveRun.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

using namespace framework;

namespace
{

// Start of the search error box; the database error's text is added after the two breaks.
const QString SearchFailed = QStringLiteral("자료를 조회하지 못했습니다.\r\r");

// Sets a stamp field when the dataset has it, also when a screen shows it read-only.
void stamp(data::ClientDataSet &dataSet, const char *name, const QVariant &value)
{
    data::Field field = dataSet.findField(QString::fromLatin1(name));
    // A dataset without this column posts unchanged.
    if (!field.isValid()) return;
    // The field's own read-only flag is kept and put back, so only this write gets past it.
    const bool readOnly = field.def().readOnly;
    field.setReadOnly(false);
    field.setValue(value);
    field.setReadOnly(readOnly);
}

} // namespace

// ---------------------------------------------------------------- EditableDataGrid

EditableDataGrid::EditableDataGrid(data::ClientDataSet *dataSet, widgets::Grid *grid, QObject *parent)
    : QObject(parent), m_ds(dataSet), m_grid(grid)
{
    using data::ClientDataSet;
    // Reset, insert and remove shift row positions, so each refills the whole grid; a changed row
    // only repaints itself.
    connect(dataSet, &ClientDataSet::rowsReset, this, &EditableDataGrid::reload);
    connect(dataSet, &ClientDataSet::rowInserted, this, &EditableDataGrid::reload);
    connect(dataSet, &ClientDataSet::rowRemoved, this, &EditableDataGrid::reload);
    connect(dataSet, &ClientDataSet::rowChanged, this, &EditableDataGrid::updateRow);
    connect(dataSet, &ClientDataSet::currentRowChanged, this, &EditableDataGrid::followDataSet);
    onSignal(grid, &widgets::Grid::currentRowChanged, this, [this](int row) { followGrid(row); });
    onSignal(grid, &widgets::Grid::valueChanged, this, [this](int row, int column) { cellEdited(row, column); });
    onSignal(grid, &widgets::Grid::rowPosted, this, [this](int row) { rowPosted(row); });
    onSignal(grid, &widgets::Grid::keyDown, this,
             [this](int key, Qt::KeyboardModifiers modifiers) { keyDown(key, modifiers); });
    m_grid->setEditable(true);
    // EnablePanel must not empty a grid that only shows its dataset.
    m_grid->setProperty("dataBound", true);
}

int EditableDataGrid::fieldOfColumn(int column) const
{
    // Without a grid no column maps to a field.
    return m_grid ? boundgrid::fieldOfColumn(m_ds, *m_grid, column) : -1;
}

void EditableDataGrid::reload()
{
    if (!m_ds || !m_grid) return;
    {
        // Filling the grid fires its own row and value signals; with m_syncing set they are not
        // sent back into the dataset. The rollback clears the flag even when fill throws.
        const QScopedValueRollback syncing(m_syncing, true);
        boundgrid::fill(*m_ds, *m_grid);
    }
    // Filling moves the grid's current row, so it is set back to the dataset's.
    if (m_ds->isActive() && m_ds->currentRow() >= 0) followDataSet(m_ds->currentRow());
}

bool EditableDataGrid::commitEditor()
{
    // rowPosted sets m_postRefused before checkBrowseMode and clears it only after, so a post that
    // fails leaves it true once post() returns.
    m_postRefused = false;
    if (m_grid) m_grid->post();
    // The return value reports the refusal, so the row id kept for cellEdited is not needed past
    // this call.
    m_refusedRowId = 0;
    return !m_postRefused;
}

void EditableDataGrid::updateRow(int row)
{
    // A signal for a row the grid does not hold is ignored.
    if (!m_ds || !m_grid || row < 0 || row >= m_grid->rowCount()) return;
    const QScopedValueRollback syncing(m_syncing, true);
    boundgrid::showRow(*m_ds, *m_grid, row);
}

void EditableDataGrid::followDataSet(int row)
{
    // setCurrentRow emits the grid's currentRowChanged; followGrid then sees m_syncing and does
    // not move the dataset again.
    if (!m_grid || m_syncing || row < 0 || row == m_grid->currentRow()) return;
    const QScopedValueRollback syncing(m_syncing, true);
    m_grid->setCurrentRow(row);
}

void EditableDataGrid::followGrid(int row)
{
    // Moving to another row ends the short window in which a refusal is remembered.
    m_refusedRowId = 0;
    if (!m_ds || m_syncing || row < 0 || !m_ds->isActive() || row == m_ds->currentRow()) return;
    {
        const QScopedValueRollback syncing(m_syncing, true);
        // Leaving a record posts it (or drops an untouched new one), as the platform's grids do.
        m_ds->moveTo(row);
    }
    // Dropping a new record reloads the grid onto its first row while the
    // dataset goes on to the chosen one: the grid follows it afterwards.
    if (m_ds->isActive() && m_ds->currentRow() >= 0) followDataSet(m_ds->currentRow());
}

void EditableDataGrid::cellEdited(int row, int column)
{
    // Read and cleared in one step, so the refused id serves only the first cell change after the
    // refusal.
    const quint64 refused = std::exchange(m_refusedRowId, 0);
    if (!m_ds || m_syncing || !m_ds->isActive()) return;
    // The grid posted the record changed before as this cell changed, and the
    // screen refused it and said so: that record stays in edit, and this cell
    // shows its own record again without the refusal told twice.
    if (refused != 0 && m_ds->isEditing() && m_ds->currentRowId() == refused && m_ds->rowId(row) != refused) {
        updateRow(row);
        return;
    }
    const int field = fieldOfColumn(column);
    // A cell with no field, in a read-only column or over a read-only dataset is repainted from
    // its record, undoing what was typed.
    if (field < 0 || m_grid->column(column).readOnly || m_ds->readOnly()) {
        updateRow(row);
        return;
    }
    QVariant value = m_grid->value(row, column);
    // Check columns store Y or N, not the cell's value: a ticked cell writes Y.
    if (m_grid->column(column).checkColumn)
        value = m_grid->gridModel()->isChecked(row, column) ? QStringLiteral("Y") : QStringLiteral("N");
    // The record is found by id, not by position; when it is gone the grid is refilled instead of
    // writing into another row.
    const quint64 id = m_ds->rowId(row);
    try {
        const QScopedValueRollback syncing(m_syncing, true);
        if (!m_ds->gotoRowId(id)) {
            reload();
            return;
        }
        // A record already in edit keeps its pending changes; only a browsing one is put into
        // edit.
        if (!m_ds->isEditing()) m_ds->edit();
        m_ds->field(field).setValue(value);
    } catch (...) {
        // The cell shows what the record holds, not the text it refused.
        const int at = m_ds->rowOfId(id);
        if (at >= 0) updateRow(at);
        // The error still reaches the screen, which shows it.
        throw;
    }
}

void EditableDataGrid::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Down on the last row appends a record, as the platform's data-bound grid does.
    if (key != Qt::Key_Down || (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return;
    // Shift+Down or Ctrl+Down do nothing; keypad Down counts as plain Down.
    if (!m_ds || !m_ds->isActive() || m_ds->readOnly() || !m_grid->isEditable()) return;
    if (m_grid->currentRow() != m_grid->rowCount() - 1) return;
    // An untouched new record at the end stays the only one.
    if (m_ds->state() == data::DataSetState::Insert && !m_ds->modified()) return;
    m_ds->append();
}

void EditableDataGrid::rowPosted(int row)
{
    m_refusedRowId = 0;
    // Only a post of the dataset's current record has anything pending; posting another grid row
    // does nothing.
    if (!m_ds || m_syncing || !m_ds->isEditing()) return;
    if (m_ds->rowId(row) != m_ds->currentRowId()) return;
    const QScopedValueRollback syncing(m_syncing, true);
    // Both stay set when the post is refused: the refusal ends at the grid's signal.
    m_postRefused = true;
    m_refusedRowId = m_ds->currentRowId();
    // Posts the record, which runs the screen's beforePost stamps; when it throws, the two lines
    // below are skipped and the refusal stays recorded.
    m_ds->checkBrowseMode();
    m_postRefused = false;
    m_refusedRowId = 0;
}

// ---------------------------------------------------------------- TfrmCZI050

TfrmCZI050::TfrmCZI050(QWidget *parent)
    : RowButtons(parent), dspGrid(qryQuery.database()), m_orderSlot(qryQuery, QStringLiteral(" "))
{
    setObjectName(QStringLiteral("frmCZI050"));

    auto *mainLayout = new QVBoxLayout(panMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    panPanel = new QWidget(panMain);
    panPanel->setObjectName(QStringLiteral("panPanel"));
    mainLayout->addWidget(panPanel, 1);
    auto *panelLayout = new QVBoxLayout(panPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = new widgets::Grid(panPanel);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setHeaderHeight(30);
    rgrGrid->setRowHeight(25);
    rgrGrid->setLineColour(QColor(0xC0, 0xC0, 0xC0));
    rgrGrid->setSelectionColours(rgrGrid->palette().color(QPalette::Button), Qt::black);
    rgrGrid->setEnterMovesToNextCell(true);
    rgrGrid->setTitlesClickable(false);
    panelLayout->addWidget(rgrGrid);

    // The dataset reads qryQuery and gets the stamp handlers before the link is made.
    cdsGrid = new data::ClientDataSet(this);
    cdsGrid->setObjectName(QStringLiteral("cdsGrid"));
    cdsGrid->setQuery(&qryQuery);
    BindPostEvents(*cdsGrid);
    dspGrid.setUpdateMode(data::UpdateMode::WhereChanged);
    dtsGrid = new EditableDataGrid(cdsGrid, rgrGrid, this);
    dtsGrid->setObjectName(QStringLiteral("dtsGrid"));

    // Row navigation buttons come before the add and delete buttons.
    addRowButtons();
    bbtAdd = addButton(QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"), [this] { bbtAddClick(); });
    bbtDelete = addButton(QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"), [this] { bbtDeleteClick(); });
    addHotKey(
        QStringLiteral("신규"), QKeySequence(Qt::Key_F4), [this] { bbtAddClick(); }, bbtAdd);
    addHotKey(
        QStringLiteral("삭제"), QKeySequence(Qt::Key_F9), [this] { bbtDeleteClick(); }, bbtDelete);

    onSignal(rgrGrid, &widgets::Grid::titleClicked, this, [this](int column) { rgrGridColumnTitleClick(column); });
    SetSearchMode(true);
}

TfrmCZI050::~TfrmCZI050()
{
    // The link must not follow a dataset that is going away with the screen.
    delete dtsGrid;
    dtsGrid = nullptr;
}

void TfrmCZI050::FormShow()
{
    // FirstSearch is set again so the next search binds the columns anew.
    TfrmCZI000::FormShow();
    FirstSearch = true;
    IsModified = false;
    setBackgroundColour(rgrGrid, QColor(0xF5, 0xF5, 0xF5));
    // Titles stay inert until a search opens the data.
    rgrGrid->setTitlesClickable(false);
    styleColumns(*rgrGrid);
}

void TfrmCZI050::BindPostEvents(data::ClientDataSet &dataSet)
{
    // Assignment replaces any handlers the dataset had; calling this for a further dataset gives
    // it the same stamps.
    dataSet.beforePost = [this](data::ClientDataSet &ds) { cdsGridBeforePost(ds); };
    dataSet.afterPost = [this](data::ClientDataSet &ds) { cdsGridAfterPost(ds); };
}

void TfrmCZI050::styleColumns(widgets::Grid &grid)
{
    grid.setCellTextMargin(4); // from the left or right edge, as the column is aligned
    for (int c = 0; c < grid.columnCount(); ++c) {
        widgets::GridColumn column = grid.column(c);
        // Each column is copied, given vertical centring on top of its horizontal alignment, and
        // written back.
        column.alignment |= Qt::AlignVCenter;
        grid.gridModel()->setColumn(c, column);
    }
}

void TfrmCZI050::bindColumnsToFields(data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    QStringList names;
    for (const data::FieldDef &f : dataSet.fieldDefs())
        if (!f.local) names << f.name;
    boundgrid::bindColumns(names, grid);
}

void TfrmCZI050::applyFieldMasks(data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    for (int c = 0; c < grid.columnCount(); ++c) {
        // Columns are matched by field name; a column with no such field keeps its format.
        const int f = dataSet.fieldIndex(grid.column(c).fieldName);
        if (f >= 0) boundgrid::applyFieldMask(dataSet.field(f), grid, c);
    }
}

void TfrmCZI050::bbtSearchClick()
{
    TfrmCZI000::bbtSearchClick();

    // A new search drops any title sort and goes back to the statement's own order.
    rgrGrid->clearSortMarks();
    rgrGrid->setTitlesClickable(true);
    SortFields.clear();
    SortTitles.clear();
    SortColumns.clear();
    // The order slot is readied before the open below runs the statement.
    m_orderSlot.prepare();

    WaitCursor wait;
    // Closing first makes open run the query again with the current parameters.
    cdsGrid->close();
    try {
        cdsGrid->open();
        // Field names and columns are taken from the first result only; later searches keep the
        // columns as they are.
        if (FirstSearch) {
            FieldNames.clear();
            for (const data::FieldDef &f : cdsGrid->fieldDefs())
                if (!f.local) FieldNames << f.name;
            bindColumnsToFields(*cdsGrid, *rgrGrid);
            FirstSearch = false;
        }
        applyFieldMasks(*cdsGrid, *rgrGrid);
        dtsGrid->reload();
        if (cdsGrid->isEmpty()) {
            // With no rows, focus goes to the first control of the main panel so the clerk can
            // change the conditions.
            if (QWidget *first = firstFocusable(panMain)) first->setFocus(Qt::OtherFocusReason);
            ShowStatusMessage(NoRowsText);
        } else {
            rgrGrid->setFocus(Qt::OtherFocusReason);
        }
    } catch (const db::DbError &e) {
        // A dataset left closed makes add, delete and save return early.
        cdsGrid->close();
        ShowErrorBox(SearchFailed + e.text());
    }
    // Cleared after every search, failed or not.
    IsModified = false;
}

void TfrmCZI050::bbtAddClick()
{
    if (!cdsGrid->isActive()) return;
    // The cell being typed is posted before the new record is appended.
    dtsGrid->commitEditor();
    cdsGrid->append();
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

void TfrmCZI050::bbtDeleteClick()
{
    // Nothing to delete when the dataset is closed or empty.
    if (!cdsGrid->isActive() || cdsGrid->isEmpty()) return;
    dtsGrid->commitEditor();
    cdsGrid->deleteRecord();
}

void TfrmCZI050::bbtSaveClick()
{
    TfrmCZI000::bbtSaveClick();
    postAndCheck(*cdsGrid); // stamps the record being edited
    if (!AskYesNo(gridsave::SaveQuestion)) return;

    WaitCursor wait;
    // Stays false unless the transaction's body finishes.
    IsSaved = false;
    data::ApplyResult result;
    saveInTransaction(qryQuery.database(), [&] {
        if (!cdsGrid->isActive()) return;
        // Runs inside the transaction, so what it sets is part of the same commit.
        BeforeApplyUpdates();
        // With no changes nothing is applied, and result stays empty for the merge below.
        if (cdsGrid->changeCount() > 0) {
            result = dspGrid.applyUpdates(*cdsGrid, 0);
            // A refused row is no saved row: the whole save fails.
            if (result.errorCount() > 0)
                throw db::DbError(result.errors.first().message, QStringLiteral("dspGrid"),
                                  result.errors.first().nativeCode);
        }
    });
    // The change log is merged only once the rows are committed.
    IsSaved = true;
    IsModified = false;
    // After the merge the rows are read again so values set by the server show; a failed refresh
    // only reports, the save is already committed.
    if (cdsGrid->isActive()) {
        cdsGrid->mergeChangeLog(result);
        try {
            cdsGrid->refresh();
        } catch (const db::DbError &e) {
            ShowErrorBox(SearchFailed + e.text());
        }
    }
    ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
}

void TfrmCZI050::bbtCancelClick()
{
    // Asks only when a record was posted since the last search or save.
    if (IsModified && !AskYesNo(QStringLiteral("변경된 자료가 있습니다.\r정말 취소할까요?"))) return;
    cdsGrid->close();
    TfrmCZI000::bbtCancelClick();
}

void TfrmCZI050::cdsGridBeforePost(data::ClientDataSet &dataSet)
{
    // One time string for every stamp of the record, so a new record's update and creation times
    // match.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    stamp(dataSet, "U_EMP_NO", shared::EmpNo);
    stamp(dataSet, "U_DATE", now);
    stamp(dataSet, "U_IP", shared::LocalIP);
    // Who created a record stays as it was: only a new record gets its creation stamps.
    if (dataSet.state() == data::DataSetState::Insert) {
        stamp(dataSet, "I_EMP_NO", shared::EmpNo);
        stamp(dataSet, "I_DATE", now);
        stamp(dataSet, "I_IP", shared::LocalIP);
    }
}

void TfrmCZI050::cdsGridAfterPost(data::ClientDataSet &)
{
    // Any post marks the screen changed, so cancel asks first.
    IsModified = true;
}

void TfrmCZI050::rgrGridColumnTitleClick(int column)
{
    const auto term = [&] {
        // A column without a field name falls back to the field at its position.
        const QString field =
            rgrGrid->column(column).fieldName.isEmpty() ? FieldNames.value(column) : rgrGrid->column(column).fieldName;
        // The position is looked up with the upper-cased name.
        return orderTerm(field, int(FieldNames.indexOf(field.toUpper())), column);
    };
    // A turned direction leaves the column's shown item as it was.
    if (!chooseColumnSort(*rgrGrid, column, {SortFields, SortTitles, SortColumns}, TurnedTitle::Kept, term)) return;
    // The chosen columns become the statement's ORDER BY line.
    m_orderSlot.set(orderClause(SortFields));
    if (!cdsGrid->isActive()) return;
    WaitCursor wait;
    // Refreshing reruns the statement in the new order; masks and grid contents follow it.
    cdsGrid->refresh();
    applyFieldMasks(*cdsGrid, *rgrGrid);
    dtsGrid->reload();
}

EditableDataGrid *TfrmCZI050::linkOf(const data::ClientDataSet &dataSet) const
{
    // The first link found for the dataset is used.
    const QList<EditableDataGrid *> links = findChildren<EditableDataGrid *>();
    for (EditableDataGrid *link : links)
        if (link->dataSet() == &dataSet) return link;
    return nullptr;
}

void TfrmCZI050::postAndCheck(data::ClientDataSet &dataSet)
{
    if (!dataSet.isActive()) return;
    EditableDataGrid *link = linkOf(dataSet);
    // A refused post was already shown to the clerk; Abort ends the save without asking.
    if (link && !link->commitEditor()) Abort();
    // Posts a record edited through code rather than through the grid.
    dataSet.checkBrowseMode();
    if (link) gridsave::checkRows(link->grid(), dataSet, qryQuery.database());
}

void TfrmCZI050::OpenGridQuery(db::Query &query, data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    EditableDataGrid *link = linkOf(dataSet);
    // A dataset opened here the first time gets its link, owned by the screen.
    if (!link) link = new EditableDataGrid(&dataSet, &grid, this);
    dataSet.close();
    // Only the first open binds the columns: a grid once bound keeps its fields.
    const bool unbound = grid.columnCount() == 0 || grid.column(0).fieldName.isEmpty();
    dataSet.setQuery(&query);
    dataSet.open();
    if (unbound) bindColumnsToFields(dataSet, grid);
    applyFieldMasks(dataSet, grid);
    styleColumns(grid);
    // The link refills the grid from the opened dataset.
    link->reload();
}
