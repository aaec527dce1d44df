/*
 * A grid screen that edits database rows in place. EditableDataGrid keeps a ClientDataSet and a
 * Grid in step both ways: dataset signals rewrite grid rows, and grid edits and row moves are
 * written into the dataset. While one side updates the other, Flag sets m_syncing, which stops
 * each change from echoing back. TfrmCZI050 opens the dataset on search, binds grid columns to its
 * fields on the first search after showing, stamps who changed a record when it posts, and saves
 * the change log in one transaction. A title click rewrites the statement's last line, which
 * prepareOrderSlot reserves, and fetches the rows again.
 */
#include "framework/CZI050.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/Actions.h"
#include "framework/CZH001.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;

namespace
{

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Restores a flag when the scope ends, however it ends.
struct Flag {
    // The previous value is kept rather than false, so a nested Flag on the same variable leaves
    // it true until the outer one ends.
    explicit Flag(bool &flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~Flag() { m_flag = m_was; }
    bool &m_flag;
    bool m_was;
};

QString withLastLine(const QString &sql, const QString &line)
{
    // Example: "SELECT A\n FROM T\n " with the line " order by A" keeps everything up to the last
    // newline and gives "SELECT A\n FROM T\n order by A"; a statement with no newline is replaced
    // whole.
    const qsizetype cut = sql.lastIndexOf(u'\n');
    return cut < 0 ? line : sql.left(cut + 1) + line;
}

const QString NoRows = QStringLiteral("조회할 내용이 없습니다.");
const QString SearchFailed = QStringLiteral("자료를 조회하지 못했습니다.\r\r");
// SearchFailed and SaveFailed are shown with the error text appended after them.
const QString SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// Sets a stamp field when the dataset has it, also when a screen shows it read-only.
void stamp(data::ClientDataSet &dataSet, const char *name, const QVariant &value)
{
    data::Field field = dataSet.findField(QString::fromLatin1(name));
    if (!field.isValid()) return;
    // The field's own read-only setting is put back afterwards, so the user still cannot type into
    // a stamped column.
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
    // A reset, an insertion or a removal rebuilds the whole grid; a changed row rewrites only that
    // row; the current-row signals keep both sides on the same record.
    connect(dataSet, &ClientDataSet::rowsReset, this, &EditableDataGrid::reload);
    connect(dataSet, &ClientDataSet::rowInserted, this, &EditableDataGrid::reload);
    connect(dataSet, &ClientDataSet::rowRemoved, this, &EditableDataGrid::reload);
    connect(dataSet, &ClientDataSet::rowChanged, this, &EditableDataGrid::updateRow);
    connect(dataSet, &ClientDataSet::currentRowChanged, this, &EditableDataGrid::followDataSet);
    // The grid handlers are wrapped in runAction; the dataset handlers are connected directly.
    connect(grid, &widgets::Grid::currentRowChanged, this, [this](int row) { runAction([&] { followGrid(row); }); });
    connect(grid, &widgets::Grid::valueChanged, this,
            [this](int row, int column) { runAction([&] { cellEdited(row, column); }); });
    connect(grid, &widgets::Grid::rowPosted, this, [this](int row) { runAction([&] { rowPosted(row); }); });
    connect(grid, &widgets::Grid::keyDown, this,
            [this](int key, Qt::KeyboardModifiers modifiers) { runAction([&] { keyDown(key, modifiers); }); });
    m_grid->setEditable(true);
    // EnablePanel must not empty a grid that only shows its dataset.
    m_grid->setProperty("dataBound", true);
}

int EditableDataGrid::fieldOfColumn(int column) const
{
    // The result is -1 when there is no dataset, the dataset is closed, the column is out of range
    // or the column has no field name; otherwise the dataset resolves the name.
    if (!m_ds || !m_ds->isActive() || column < 0 || column >= m_grid->columnCount()) return -1;
    const QString name = m_grid->column(column).fieldName;
    return name.isEmpty() ? -1 : m_ds->fieldIndex(name);
}

void EditableDataGrid::reload()
{
    if (!m_ds || !m_grid) return;
    const int columns = m_grid->columnCount();
    QList<int> fields(columns);
    // Field indexes are resolved once per column; a column without a field stays an empty QVariant
    // in every row.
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
    {
        // The grid's own current-row signal during setRows is ignored, so refilling the grid does
        // not move the dataset.
        Flag syncing(m_syncing);
        m_grid->setRows(rows);
    }
    // This call comes after the flag is released, because followDataSet does nothing while
    // m_syncing is set.
    if (m_ds->isActive() && m_ds->currentRow() >= 0) followDataSet(m_ds->currentRow());
}

void EditableDataGrid::commitEditor()
{
    if (m_grid) m_grid->post();
}

void EditableDataGrid::updateRow(int row)
{
    if (!m_ds || !m_grid || row < 0 || row >= m_grid->rowCount()) return;
    // Writing the model under the flag keeps the grid's valueChanged from reaching cellEdited and
    // writing the same values back.
    Flag syncing(m_syncing);
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        const int f = fieldOfColumn(c);
        if (f >= 0) m_grid->gridModel()->setValue(row, c, m_ds->value(row, f));
    }
    // The row is marked unchanged because its cells now match the record.
    m_grid->setRowState(row, widgets::RowState::Unchanged);
}

void EditableDataGrid::followDataSet(int row)
{
    // Nothing happens when the grid is already on that row, or when the dataset moved only because
    // the grid asked it to.
    if (!m_grid || m_syncing || row < 0 || row == m_grid->currentRow()) return;
    Flag syncing(m_syncing);
    m_grid->setCurrentRow(row);
}

void EditableDataGrid::followGrid(int row)
{
    // A move the grid made while following the dataset is not sent back to the dataset.
    if (!m_ds || m_syncing || row < 0 || !m_ds->isActive() || row == m_ds->currentRow()) return;
    Flag syncing(m_syncing);
    // Leaving a record posts it (or drops an untouched new one), as the platform's grids do.
    m_ds->moveTo(row);
}

void EditableDataGrid::cellEdited(int row, int column)
{
    if (!m_ds || m_syncing || !m_ds->isActive()) return;
    const int field = fieldOfColumn(column);
    // A cell that cannot take the value is rewritten from its record, which undoes the typed text
    // in the grid.
    if (field < 0 || m_grid->column(column).readOnly || m_ds->readOnly()) {
        updateRow(row);
        return;
    }
    QVariant value = m_grid->value(row, column);
    if (m_grid->column(column).checkColumn)
        value = m_grid->gridModel()->isChecked(row, column) ? QStringLiteral("Y") : QStringLiteral("N");
    // The record id is taken before moving, because the row number may name a different record
    // once the dataset posts or drops a record along the way.
    const quint64 id = m_ds->rowId(row);
    try {
        Flag syncing(m_syncing);
        if (!m_ds->gotoRowId(id)) {
            // The record is gone, so the grid is rebuilt from the dataset instead.
            reload();
            return;
        }
        // Edit mode is entered only once, so later cells of the same record join the same edit.
        if (!m_ds->isEditing()) m_ds->edit();
        m_ds->field(field).setValue(value);
    } catch (...) {
        // The cell shows what the record holds, not the text it refused.
        const int at = m_ds->rowOfId(id);
        if (at >= 0) updateRow(at);
        // The error is passed on after the row has been put right.
        throw;
    }
}

void EditableDataGrid::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Down on the last row appends a record, as the platform's data-bound grid does.
    if (key != Qt::Key_Down || (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier) return;
    // Nothing is appended to a closed or read-only dataset, to a grid that is not editable, or
    // from any row but the last.
    if (!m_ds || !m_ds->isActive() || m_ds->readOnly() || !m_grid->isEditable()) return;
    if (m_grid->currentRow() != m_grid->rowCount() - 1) return;
    // An untouched new record at the end stays the only one.
    if (m_ds->state() == data::DataSetState::Insert && !m_ds->modified()) return;
    m_ds->append();
}

void EditableDataGrid::rowPosted(int row)
{
    if (!m_ds || m_syncing || !m_ds->isEditing()) return;
    // A post of a row other than the dataset's current record is left alone.
    if (m_ds->rowId(row) != m_ds->currentRowId()) return;
    Flag syncing(m_syncing);
    // checkBrowseMode posts the record being edited, and that post runs the stamps in beforePost.
    m_ds->checkBrowseMode();
}

// ---------------------------------------------------------------- TfrmCZI050

TfrmCZI050::TfrmCZI050(QWidget *parent) : TfrmCZI000(parent), dspGrid(qryQuery.database())
{
    // dspGrid, which saves the rows, works on the same database as qryQuery.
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
    rgrGrid->setEnterMovesToNextCell(true);
    rgrGrid->setTitlesClickable(false);
    panelLayout->addWidget(rgrGrid);

    cdsGrid = new data::ClientDataSet(this);
    cdsGrid->setObjectName(QStringLiteral("cdsGrid"));
    cdsGrid->setQuery(&qryQuery);
    // BindPostEvents installs the stamping and the modified flag for this dataset; any other
    // dataset the screen opens can be bound the same way.
    BindPostEvents(*cdsGrid);
    dspGrid.setUpdateMode(data::UpdateMode::WhereChanged);
    // The link is a child of the screen, so linkOf finds it for cdsGrid.
    dtsGrid = new EditableDataGrid(cdsGrid, rgrGrid, this);
    dtsGrid->setObjectName(QStringLiteral("dtsGrid"));

    sbtFirst = addSpeedButton(QStringLiteral("sbtFirst"), QStringLiteral("처음 자료"), [this] { sbtFirstClick(); });
    sbtPrior = addSpeedButton(QStringLiteral("sbtPrior"), QStringLiteral("앞 자료"), [this] { sbtPriorClick(); });
    sbtNext = addSpeedButton(QStringLiteral("sbtNext"), QStringLiteral("다음 자료"), [this] { sbtNextClick(); });
    sbtLast = addSpeedButton(QStringLiteral("sbtLast"), QStringLiteral("마지막 자료"), [this] { sbtLastClick(); });
    bbtAdd = addButton(QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"), [this] { bbtAddClick(); });
    bbtDelete = addButton(QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"), [this] { bbtDeleteClick(); });
    // F4 and F9 reach the same handlers as the two buttons.
    addHotKey(QStringLiteral("신규"), QKeySequence(Qt::Key_F4), [this] { bbtAddClick(); });
    addHotKey(QStringLiteral("삭제"), QKeySequence(Qt::Key_F9), [this] { bbtDeleteClick(); });

    connect(rgrGrid, &widgets::Grid::titleClicked, this,
            [this](int column) { runAction([&] { rgrGridColumnTitleClick(column); }); });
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
    TfrmCZI000::FormShow();
    // After each show, the first search binds the columns again.
    FirstSearch = true;
    IsModified = false;
    setBackgroundColor(rgrGrid, QColor(0xF5, 0xF5, 0xF5));
    rgrGrid->setTitlesClickable(false);
    styleColumns(*rgrGrid);
}

void TfrmCZI050::BindPostEvents(data::ClientDataSet &dataSet)
{
    dataSet.beforePost = [this](data::ClientDataSet &ds) { cdsGridBeforePost(ds); };
    dataSet.afterPost = [this](data::ClientDataSet &ds) { cdsGridAfterPost(ds); };
}

void TfrmCZI050::styleColumns(widgets::Grid &grid)
{
    for (int c = 0; c < grid.columnCount(); ++c) {
        widgets::GridColumn column = grid.column(c);
        // Vertical centring is added to whatever horizontal alignment the column already has.
        column.alignment |= Qt::AlignVCenter;
        grid.gridModel()->setColumn(c, column);
    }
}

void TfrmCZI050::prepareOrderSlot()
{
    // The last line of the statement holds the ORDER BY. A statement the
    // screen has set anew since the slot was written keeps its own last line.
    if (!m_sqlWithSlot.isEmpty() && qryQuery.sql() == m_sqlWithSlot)
        qryQuery.setSql(withLastLine(qryQuery.sql(), QStringLiteral(" ")));
    else
        qryQuery.addLine(QStringLiteral(" "));
    // The text with the slot is remembered. Example: the screen sets "SELECT A\n FROM T", and the
    // first search appends a blank line. A second search on the same text blanks that line again,
    // which clears the old order by instead of adding a further line.
    m_sqlWithSlot = qryQuery.sql();
}

void TfrmCZI050::setOrderSlot(const QString &text)
{
    // When the screen has set a new statement, the slot is added first, so the order by never
    // overwrites the screen's own last line.
    if (qryQuery.sql() != m_sqlWithSlot) prepareOrderSlot();
    qryQuery.setSql(withLastLine(qryQuery.sql(), text));
    m_sqlWithSlot = qryQuery.sql();
}

void TfrmCZI050::bindColumnsToFields(data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    QStringList names;
    // Local fields are left out, so the names cover only fields the statement returns.
    for (const data::FieldDef &f : dataSet.fieldDefs())
        if (!f.local) names << f.name;
    // A grid without columns shows every field under its own name.
    if (grid.columnCount() == 0) {
        for (const QString &name : std::as_const(names)) {
            widgets::GridColumn column;
            column.title = name;
            column.fieldName = name;
            grid.addColumn(column);
        }
        return;
    }
    // Columns and fields pair by position: with five fields and three columns, fields four and
    // five are not shown, and extra columns keep whatever field they had.
    for (int i = 0; i < names.size() && i < grid.columnCount(); ++i) {
        widgets::GridColumn column = grid.column(i);
        column.fieldName = names.at(i);
        grid.gridModel()->setColumn(i, column);
    }
}

void TfrmCZI050::applyFieldMasks(data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    for (int c = 0; c < grid.columnCount(); ++c) {
        const int f = dataSet.fieldIndex(grid.column(c).fieldName);
        if (f < 0) continue;
        data::Field field = dataSet.field(f);
        // Bcd fields get the "0," edit mask, and their column gets it as display format unless it
        // has one of its own; every other field takes its column's display format as its edit
        // mask.
        if (field.kind() == data::FieldKind::Bcd) {
            field.setEditMask(QStringLiteral("0,"));
            if (grid.column(c).displayFormat.isEmpty()) {
                widgets::GridColumn column = grid.column(c);
                column.displayFormat = QStringLiteral("0,");
                grid.gridModel()->setColumn(c, column);
            }
        } else {
            field.setEditMask(grid.column(c).displayFormat);
        }
    }
}

void TfrmCZI050::bbtSearchClick()
{
    // The base search runs first.
    TfrmCZI000::bbtSearchClick();

    // A new search starts unsorted: the sort marks, the three sort lists and the order-by line are
    // all reset.
    rgrGrid->clearSortMarks();
    rgrGrid->setTitlesClickable(true);
    SortFields.clear();
    SortTitles.clear();
    SortColumns.clear();
    prepareOrderSlot();

    WaitCursor wait;
    cdsGrid->close();
    try {
        cdsGrid->open();
        // Only the first search after showing records FieldNames and binds the columns; later
        // searches keep that binding.
        if (FirstSearch) {
            FieldNames.clear();
            for (const data::FieldDef &f : cdsGrid->fieldDefs())
                if (!f.local) FieldNames << f.name;
            bindColumnsToFields(*cdsGrid, *rgrGrid);
            FirstSearch = false;
        }
        applyFieldMasks(*cdsGrid, *rgrGrid);
        // The grid is refilled once the dataset is open and its masks are set.
        dtsGrid->reload();
        if (cdsGrid->isEmpty()) {
            if (QWidget *first = firstFocusable(panMain)) first->setFocus(Qt::OtherFocusReason);
            ShowStatusMessage(NoRows);
        } else {
            rgrGrid->setFocus(Qt::OtherFocusReason);
        }
    } catch (const db::DbError &e) {
        // A failed search leaves the dataset closed and is reported here rather than rethrown.
        cdsGrid->close();
        ShowErrorBox(SearchFailed + e.text());
    }
    // This is also reset after a failed search, so a cancel does not ask about changes.
    IsModified = false;
}

void TfrmCZI050::bbtAddClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtAdd)) Abort();
    if (!cdsGrid->isActive()) return;
    // Cell text still being edited is committed before a new record is appended.
    dtsGrid->commitEditor();
    cdsGrid->append();
    rgrGrid->setFocus(Qt::OtherFocusReason);
}

void TfrmCZI050::bbtDeleteClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtDelete)) Abort();
    if (!cdsGrid->isActive() || cdsGrid->isEmpty()) return;
    // The pending edit is committed first, so the delete applies to the record as it was last
    // typed.
    dtsGrid->commitEditor();
    cdsGrid->deleteRecord();
}

void TfrmCZI050::bbtSaveClick()
{
    // The base save handler runs before the user is asked to confirm.
    TfrmCZI000::bbtSaveClick();
    if (!AskYesNo(QStringLiteral("저장 하시겠습니까?"))) return;

    db::Database &database = qryQuery.database();
    WaitCursor wait;
    IsSaved = false;
    data::ApplyResult result;
    try {
        if (!database.isOpen()) database.open();
        // Inside a transaction someone else opened, its owner commits.
        db::TransactionGuard transaction(database);
        if (cdsGrid->isActive()) {
            dtsGrid->commitEditor();
            cdsGrid->checkBrowseMode(); // stamps the record being edited
            if (cdsGrid->changeCount() > 0) {
                result = dspGrid.applyUpdates(*cdsGrid, 0);
                // A refused row is no saved row: the whole save fails.
                if (result.errorCount() > 0)
                    throw db::DbError(result.errors.first().message, QStringLiteral("dspGrid"),
                                      result.errors.first().nativeCode);
            }
        }
        // The commit comes only after every changed row has been accepted.
        transaction.commit();
    } catch (const db::DbError &e) {
        ShowErrorBox(SaveFailed + e.text());
        // Each failure is shown and then rethrown with IsSaved still false; since commit was never
        // reached, the guard leaves the transaction uncommitted.
        throw;
    } catch (const std::exception &e) {
        ShowErrorBox(SaveFailed + QString::fromUtf8(e.what()));
        throw;
    }
    // The change log is merged only once the rows are committed.
    IsSaved = true;
    IsModified = false;
    if (cdsGrid->isActive()) {
        cdsGrid->mergeChangeLog(result);
        try {
            // A failed refetch is only reported, because the rows are already saved.
            cdsGrid->refresh();
        } catch (const db::DbError &e) {
            ShowErrorBox(SearchFailed + e.text());
        }
    }
    ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
}

void TfrmCZI050::bbtCancelClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtCancel)) Abort();
    if (IsModified && !AskYesNo(QStringLiteral("변경된 자료가 있습니다.\r정말 취소할까요?"))) return;
    cdsGrid->close();
    TfrmCZI000::bbtCancelClick();
}

void TfrmCZI050::cdsGridBeforePost(data::ClientDataSet &dataSet)
{
    // One timestamp serves every stamp field of this post.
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
    // Any posted record marks the screen as changed until a search or a save resets it.
    IsModified = true;
}

void TfrmCZI050::sbtFirstClick()
{
    // The navigation buttons do nothing until a search has opened the dataset.
    if (cdsGrid->isActive()) cdsGrid->first();
}

void TfrmCZI050::sbtPriorClick()
{
    if (cdsGrid->isActive()) cdsGrid->prior();
}

void TfrmCZI050::sbtNextClick()
{
    if (cdsGrid->isActive()) cdsGrid->next();
}

void TfrmCZI050::sbtLastClick()
{
    if (cdsGrid->isActive()) cdsGrid->last();
}

void TfrmCZI050::rgrGridColumnTitleClick(int column)
{
    if (column < 0 || column >= rgrGrid->columnCount()) return;
    int marked = 0;
    for (int c = 0; c < rgrGrid->columnCount(); ++c)
        if (rgrGrid->sortMark(c) != widgets::SortMark::None) ++marked;
    const widgets::SortMark current = rgrGrid->sortMark(column);
    // At most three columns sort at once; when three are marked, changing the direction of a
    // marked column is still allowed.
    if (marked >= 3 && current == widgets::SortMark::None) {
        ShowInfoBox(QStringLiteral("정렬선택은 ") + QString::number(3) + QStringLiteral("개까지 가능합니다."));
        return;
    }

    TfrmCZH001 dialog;
    dialog.lblSort->setText(SortTitles.join(u','));
    // A column without a mark cannot choose none; a marked column starts on its current direction.
    if (current == widgets::SortMark::None)
        dialog.rdbNONE->setEnabled(false);
    else if (current == widgets::SortMark::Ascending)
        dialog.rdbASC->setChecked(true);
    else
        dialog.rdbDESC->setChecked(true);
    const bool cancelled = ExecModal(dialog) == QDialog::Rejected;

    // The choice counts even when cancelled; only the refetch waits.
    QString suffix;
    widgets::SortMark mark = widgets::SortMark::None;
    // With neither radio button checked the mark is none, which removes the column from the sort.
    if (dialog.rdbASC->isChecked()) {
        mark = widgets::SortMark::Ascending;
        suffix = QStringLiteral(" Asc ");
    } else if (dialog.rdbDESC->isChecked()) {
        mark = widgets::SortMark::Descending;
        suffix = QStringLiteral(" Desc ");
    }
    rgrGrid->setSortMark(column, mark);

    // Order terms are field names from the dataset, never typed text.
    const QString field =
        rgrGrid->column(column).fieldName.isEmpty() ? FieldNames.value(column) : rgrGrid->column(column).fieldName;
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // Example: field AMT gives "AMT Asc ". A name that is not a plain identifier is replaced by
    // its 1-based position, so a match at FieldNames index 2 gives "3 Asc ".
    QString term = field;
    if (!plain.match(field).hasMatch()) {
        const int position = FieldNames.indexOf(field.toUpper());
        term = QString::number((position >= 0 ? position : column) + 1);
    }
    const QString key = QString::number(column);
    const QString title = rgrGrid->column(column).title;
    // Entries are keyed by the column index as text, so each column appears at most once in the
    // three lists, in the order it was first chosen.
    const qsizetype at = SortColumns.indexOf(key);
    if (at < 0) {
        if (!suffix.isEmpty()) {
            SortFields << term + suffix;
            SortTitles << title + suffix;
            SortColumns << key;
        }
    } else if (!suffix.isEmpty()) {
        SortFields[at] = term + suffix;
    } else {
        SortFields.removeAt(at);
        SortTitles.removeAt(at);
        SortColumns.removeAt(at);
    }

    // A cancelled dialog keeps the new marks and lists but leaves the statement as it was.
    if (cancelled) return;
    // An empty sort list leaves the last line empty, so the statement runs unsorted.
    setOrderSlot(SortFields.isEmpty() ? QString() : QStringLiteral(" order by ") + SortFields.join(u','));
    if (!cdsGrid->isActive()) return;
    WaitCursor wait;
    // refresh runs the statement again with the new order; the masks and grid rows follow.
    cdsGrid->refresh();
    applyFieldMasks(*cdsGrid, *rgrGrid);
    dtsGrid->reload();
}

EditableDataGrid *TfrmCZI050::linkOf(const data::ClientDataSet &dataSet) const
{
    // Each link is a child EditableDataGrid, found by the dataset it follows.
    const QList<EditableDataGrid *> links = findChildren<EditableDataGrid *>();
    for (EditableDataGrid *link : links)
        if (link->dataSet() == &dataSet) return link;
    return nullptr;
}

void TfrmCZI050::OpenGridQuery(db::Query &query, data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    EditableDataGrid *link = linkOf(dataSet);
    // A dataset without a link gets one here, parented to the screen so that linkOf finds it next
    // time.
    if (!link) link = new EditableDataGrid(&dataSet, &grid, this);
    dataSet.close();
    // Only the first open binds the columns: a grid once bound keeps its fields.
    const bool unbound = grid.columnCount() == 0 || grid.column(0).fieldName.isEmpty();
    dataSet.setQuery(&query);
    dataSet.open();
    if (unbound) bindColumnsToFields(dataSet, grid);
    applyFieldMasks(dataSet, grid);
    styleColumns(grid);
    // The grid is refilled once the columns and masks are in place.
    link->reload();
}
