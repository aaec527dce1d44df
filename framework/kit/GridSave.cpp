/*
 * Keeps a grid's posted rows in a shadow list keyed by a hidden RowID column, so the entries
 * outlive new searches and are sent one by one to a stored procedure on save. The first search
 * binds the columns to the query's fields and adds the RowID column, and every load numbers its
 * rows from a counter the caller owns. Posting a row records or updates its entry; checkRows
 * validates pending values by column kind; runSave asks, sends in a transaction and accepts the
 * grid's changes only on success. A refusal or failure ends through Abort or a thrown error, and
 * the entries stay pending.
 */
#include "framework/kit/GridSave.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/KeyHandling.h"
#include "framework/kit/SaveRun.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QRegularExpression>
#include <QSignalBlocker>

namespace framework
{

// A linear search that gives -1 when no entry holds the id, so callers check before indexing rows.
int ShadowGrid::indexOf(int rowId) const
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).rowId == rowId) return i;
    return -1;
}

namespace gridsave
{

namespace
{
// The query field each grid column shows (-1: none, the RowID column among
// them): the field at the column's position when it has the column's name,
// so a positional grid over fields of the same name keeps its order, else
// the field of that name.
QList<int> sourceFields(const db::Query &query, const widgets::Grid &grid)
{
    const QStringList &fields = query.fieldNames();
    QList<int> sources;
    // With fields [NAME, CODE] and columns NAME, CODE, NAME, the first two take positions 0 and 1,
    // and the third, with no match at position 2, takes fieldIndex("NAME").
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString &name = grid.column(c).fieldName;
        if (name.isEmpty() || name == RowIdTitle)
            sources << -1;
        else if (c < fields.size() && fields.at(c).compare(name, Qt::CaseInsensitive) == 0)
            sources << c;
        else
            sources << query.fieldIndex(name);
    }
    return sources;
}
} // namespace

int rowIdColumn(const widgets::Grid *grid)
{
    return grid ? grid->columnIndex(RowIdTitle) : -1;
}

int rowIdOf(const widgets::Grid *grid, int row)
{
    const int col = rowIdColumn(grid);
    if (col < 0 || row < 0 || row >= grid->rowCount()) return 0;
    // The id is read as text and then as a double, since the RowID column is typed Float; an empty
    // or non-numeric cell gives 0, the id of a row not yet recorded.
    return int(db::variantText(grid->value(row, col)).toDouble());
}

int rowOfRowId(const widgets::Grid *grid, int rowId)
{
    // 0 belongs to every unrecorded row, so it maps to no row rather than to the first such row.
    if (rowId == 0) return -1;
    for (int row = 0; grid && row < grid->rowCount(); ++row)
        if (rowIdOf(grid, row) == rowId) return row;
    return -1;
}

void setCellQuietly(widgets::Grid *grid, int row, int column, const QVariant &value)
{
    widgets::GridModel *model = grid->gridModel();
    const widgets::RowState state = model->rowState(row);
    {
        // Signals are blocked so the write reports no edit, and the saved state is restored so
        // that writing the RowID never marks the row changed; only this one cell is repainted
        // afterwards, because the blocked signals asked for no repaint.
        const QSignalBlocker quiet(model);
        model->setValue(row, column, value);
        model->setRowState(row, state);
    }
    grid->update(model->index(row, column));
}

QStringList rowTexts(const widgets::Grid *grid, int row)
{
    QStringList out;
    out.reserve(grid->columnCount());
    for (int c = 0; c < grid->columnCount(); ++c)
        out << db::variantText(grid->value(row, c));
    return out;
}

void prepareShadowGrid(QStringList &fieldNames, const db::Query &query, ShadowGrid &shadow, widgets::Grid *grid)
{
    const QStringList &fields = query.fieldNames();
    // Columns beyond the query's fields are the screen's own entry columns.
    boundgrid::bindColumns(fields, *grid, true);
    // RowID is appended after every other column, hidden; sourceFields maps it to -1, so no load
    // overwrites it from the query.
    grid->addColumn(
        {.title = RowIdTitle, .fieldName = RowIdTitle, .visible = false, .type = widgets::ColumnType::Float});

    fieldNames = fields;
    // Titles and captions cover every grid column, and an empty title marks a column that is not
    // sent; a sent column's parameter is "A" plus its field, so field CODE binds ACODE.
    shadow.titles = QStringList(grid->columnCount(), QString());
    shadow.captions = QStringList(grid->columnCount(), QString());
    const QList<int> sources = sourceFields(query, *grid);
    for (int c = 0; c < sources.size(); ++c) {
        if (sources.at(c) < 0) continue;
        shadow.titles[c] = QStringLiteral("A") + fields.at(sources.at(c));
        shadow.captions[c] = columnCaption(grid->column(c));
    }
}

void loadRows(db::Query &query, widgets::Grid *grid, int &rowCounter, widgets::RowState state)
{
    const int idColumn = rowIdColumn(grid);
    QVariantList defaults;
    for (int c = 0; c < grid->columnCount(); ++c)
        defaults << grid->column(c).defaultValue;
    const QList<int> sources = sourceFields(query, *grid);
    for (; !query.eof(); query.next()) {
        // Each row starts from the column defaults, so entry columns absent from the query keep
        // their default; the counter only rises, so ids taken from the same counter never repeat.
        QVariantList values = defaults;
        for (int c = 0; c < sources.size(); ++c)
            if (sources.at(c) >= 0) values[c] = db::variantText(query.value(sources.at(c)));
        values[idColumn] = ++rowCounter;
        const int row = grid->loadRow(values);
        // Loaded rows stay unchanged unless the caller asks for another state, such as Inserted to
        // have every loaded row sent.
        if (state != widgets::RowState::Unchanged) grid->setRowState(row, state);
    }
}

void recordPostedRow(widgets::Grid *grid, int row, ShadowGrid &shadow, int &rowCounter)
{
    if (!grid || row < 0 || row >= grid->rowCount()) return;
    const int idColumn = rowIdColumn(grid);
    if (idColumn < 0) return; // nothing was searched: there is no shadow to record into
    const int rowId = rowIdOf(grid, row);
    // A row that was never recorded and is left empty is dropped rather than recorded.
    if (rowId == 0 && grid->gridModel()->isRowEmpty(row)) {
        grid->gridModel()->deleteRow(row);
        return;
    }
    if (rowId != 0) {
        const int at = shadow.indexOf(rowId);
        // A known id updates its entry in place, so posting the same row twice leaves one entry
        // with its latest texts and state.
        if (at >= 0) {
            shadow.rows[at].cells = rowTexts(grid, row);
            shadow.rows[at].state = grid->rowState(row);
            return;
        }
    }
    ShadowRow entry;
    entry.state = grid->rowState(row);
    entry.rowId = rowId;
    // A new row's id is written quietly into its hidden cell, so the row keeps the state it was
    // posted with and the next post finds its entry.
    if (rowId == 0) {
        entry.rowId = ++rowCounter;
        setCellQuietly(grid, row, idColumn, entry.rowId);
    }
    entry.cells = rowTexts(grid, row);
    shadow.rows.append(entry);
}

void acceptSaved(widgets::Grid *grid)
{
    // Inserted rows with id 0 have no entry and so are not sent; after acceptChanges they are set
    // back to Inserted, so they still count as new.
    QList<int> unsent;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->rowState(row) == widgets::RowState::Inserted && rowIdOf(grid, row) == 0) unsent << row;
    grid->gridModel()->acceptChanges();
    for (int row : unsent)
        grid->setRowState(row, widgets::RowState::Inserted);
}

void bindShadowRow(const ShadowGrid &shadow, const ShadowRow &row, db::StoredProc &proc)
{
    // Only columns whose title the procedure declares are bound, and a column with a caption also
    // gives its parameter that label.
    for (int c = 0; c < shadow.titles.size() && c < row.cells.size(); ++c) {
        const QString &title = shadow.titles.at(c);
        if (title.isEmpty() || !proc.hasParam(title)) continue;
        proc.setParam(title, row.cells.at(c));
        if (!shadow.captions.value(c).isEmpty()) proc.setParamLabel(title, shadow.captions.at(c));
    }
    if (proc.hasParam(QStringLiteral("AU_EMP_NO"))) proc.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
    if (proc.hasParam(QStringLiteral("AU_IP"))) proc.setParam(QStringLiteral("AU_IP"), shared::LocalIP);
    if (proc.hasParam(QStringLiteral("AEDITSTATUS"))) {
        // An entry recorded while unchanged is sent as inserted, so a loaded row that was posted
        // without edits goes as an insert.
        const int state = row.state == widgets::RowState::Unchanged ? int(widgets::RowState::Inserted) : int(row.state);
        proc.setParam(QStringLiteral("AEDITSTATUS"), EditStatusText(state));
    }
}

// The grid holds texts; the kind of number the database gave a field is kept
// on its column for the export (the first row tells, as a field's type would).
void noteNumericColumns(const db::Query &query, widgets::Grid *grid)
{
    // An empty result teaches nothing; only text columns are retyped, and any other value type
    // leaves the column as it was.
    if (query.eof()) return;
    const QList<int> sources = sourceFields(query, *grid);
    for (int k = 0; k < sources.size(); ++k) {
        widgets::GridColumn column = grid->column(k);
        if (sources.at(k) < 0 || column.type != widgets::ColumnType::Text) continue;
        switch (query.value(sources.at(k)).typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            column.type = widgets::ColumnType::Integer;
            break;
        case QMetaType::Double:
            column.type = widgets::ColumnType::Float;
            break;
        default:
            continue;
        }
        grid->gridModel()->setColumn(k, column);
    }
}

void reopenQuery(db::Query &query, const QString &name)
{
    // An empty statement is reported with the given name, and the action ends before the query is
    // touched.
    if (query.sql().trimmed().isEmpty()) {
        ShowErrorBox(name + QStringLiteral("의 쿼리문이 없습니다."));
        Abort();
    }
    query.close();
    query.open();
}

void searchGrid(db::Query &query, const QString &name, QStringList &fieldNames, ShadowGrid &shadow, widgets::Grid *grid,
                int &rowCounter, widgets::RowState state)
{
    reopenQuery(query, name);
    // Columns are bound and the shadow is prepared only on the first search; fieldNames stays
    // filled afterwards, so later searches reuse that layout.
    if (fieldNames.isEmpty()) prepareShadowGrid(fieldNames, query, shadow, grid);
    noteNumericColumns(query, grid);
    // Pending entries survive a new search: the next save still sends them.
    grid->clear();
    loadRows(query, grid, rowCounter, state);
}

bool forgetNewRow(const widgets::Grid *grid, int row, ShadowGrid &shadow)
{
    // Only inserted rows are forgotten; true tells the caller the row was new, even when it had no
    // entry to remove.
    if (grid->rowState(row) != widgets::RowState::Inserted) return false;
    const int rowId = rowIdOf(grid, row);
    if (const int at = shadow.indexOf(rowId); rowId != 0 && at >= 0) shadow.rows.removeAt(at);
    return true;
}

void sendRows(const ShadowGrid &shadow, db::StoredProc &proc, int &curRowId, const std::function<void()> &execute)
{
    // The entries are copied before the loop, so execute may change the shadow without disturbing
    // the iteration; curRowId tells execute which entry is being sent.
    const QList<ShadowRow> entries = shadow.rows;
    for (const ShadowRow &entry : entries) {
        bindShadowRow(shadow, entry, proc);
        curRowId = entry.rowId;
        execute();
    }
}

QString columnCaption(const widgets::GridColumn &column)
{
    // A grouped column reads as the group title and then the column title, so group "Price" and
    // title "Unit" give "Price Unit"; with a blank title only the group is used.
    if (column.groupTitle.trimmed().isEmpty()) return column.title;
    const QString title = column.title.trimmed(), group = column.groupTitle.trimmed();
    return title.isEmpty() ? group : group + u' ' + title;
}

bool cellFits(const widgets::GridColumn &column, const QString &text, db::Database &database)
{
    using widgets::CellKind;
    // Empty cells always pass; maxLength is compared with characterCount, not with the string's
    // size.
    if (text.isEmpty()) return true;
    if (column.maxLength > 0 && widgets::characterCount(text) > column.maxLength) return false;
    switch (column.kind) {
    case CellKind::Text:
        return true;
    case CellKind::Date:
        return text.size() == 8 && IsAllDigits(text) && IsValidDate8(text);
    case CellKind::Time:
        return IsValidHHMM(text);
    case CellKind::Number:
        // Beyond 18 digits a BIGINT parameter would no longer hold it.
        return IsAllDigits(text) && text.size() <= 18;
    case CellKind::Decimal: {
        // Up to 15 integer digits and 6 decimals with an optional leading minus: "-12.5" passes,
        // while "1." and "+3" do not.
        static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,15}(\\.[0-9]{1,6})?$"));
        return decimal.match(text).hasMatch();
    }
    case CellKind::Code:
        // A code column with a code list is checked against that list; one without a list falls
        // through to the lookup, as a key column does.
        if (!column.codes.isEmpty()) return column.codes.contains(text);
        break;
    case CellKind::Key:
        break;
    }
    // Without a lookup query the value cannot be checked and is refused; with one, it passes when
    // the query, run with "key" set to it, returns a row.
    if (column.lookup.isEmpty()) return false;
    db::Query lookup(database, column.lookup);
    lookup.setParam(QStringLiteral("key"), text);
    lookup.open();
    return !lookup.eof();
}

namespace
{

// The first column of the cells its kind refuses; -1 when every cell passes.
int refusedColumn(const widgets::Grid &grid, const QStringList &cells, db::Database &database)
{
    // Stops at whichever is shorter, the columns or the cells, so extra cells are never checked.
    for (int c = 0; c < grid.columnCount() && c < cells.size(); ++c)
        if (!cellFits(grid.column(c), cells.at(c), database)) return c;
    return -1;
}

[[noreturn]] void refuseCell(widgets::Grid *grid, int row, int column)
{
    const widgets::GridColumn &refused = grid->column(column);
    // A row of -1 leaves the current cell where it is; the message uses the column's caption, or
    // its field name when the caption is empty.
    if (row >= 0) grid->setCurrentCell(row, column);
    const QString caption = columnCaption(refused);
    ShowErrorBox((caption.isEmpty() ? refused.fieldName : caption) + EnterCorrectlyText);
    focusAndAbort(grid, column);
}

} // namespace

void checkRows(widgets::Grid *grid, const ShadowGrid &shadow, db::Database &database)
{
    if (!grid) return;
    for (const ShadowRow &entry : shadow.rows) {
        if (entry.state == widgets::RowState::Deleted) continue; // a row going away is not stored
        // Entries are checked in shadow order, so the first refused one is focused; its row is
        // found by id and may no longer be shown after a new search.
        if (const int column = refusedColumn(*grid, entry.cells, database); column >= 0)
            refuseCell(grid, rowOfRowId(grid, entry.rowId), column);
    }
    // The current row, changed but refused by a screen's check when posted,
    // has no entry, yet it is a change of this save: nothing is stored while
    // it holds what its columns cannot. Rows only filled in by the screen
    // keep what the database gave them.
    if (const int row = grid->currentRow(); row >= 0) {
        const widgets::RowState state = grid->rowState(row);
        if (state == widgets::RowState::Inserted || state == widgets::RowState::Changed)
            if (const int column = refusedColumn(*grid, rowTexts(grid, row), database); column >= 0)
                refuseCell(grid, row, column);
    }
}

void checkRows(widgets::Grid *grid, data::ClientDataSet &dataSet, db::Database &database)
{
    if (!grid || !dataSet.isActive()) return;
    // Here the dataset's pending changes are checked instead of a shadow: each column maps to its
    // field through the bound-grid rules, and the dataset moves to the refused row before it is
    // focused.
    for (const data::ChangeEntry &change : dataSet.changes()) {
        if (change.status != data::UpdateStatus::Inserted && change.status != data::UpdateStatus::Modified) continue;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const int field = boundgrid::fieldOfColumn(&dataSet, *grid, c);
            if (field < 0 || field >= change.values.size()) continue;
            if (cellFits(grid->column(c), db::variantText(change.values.at(field)), database)) continue;
            dataSet.gotoRowId(change.rowId);
            refuseCell(grid, dataSet.rowOfId(change.rowId), c);
        }
    }
}

void runSave(TfrmZZI000 &screen, const SaveRun &run)
{
    // With nothing modified, the save ends on the screen's message before any check runs.
    if (!run.isModified) {
        ShowErrorBox(run.nothingChanged);
        Abort();
    }
    for (const EditedGrid &edited : run.grids)
        checkRows(edited.grid, *edited.shadow, run.database);
    // Every row is checked before the question, so a refused cell never reaches it; declining
    // throws SaveDeclined and nothing is sent.
    if (!AskYesNo(SaveQuestion)) throw SaveDeclined{};
    WaitCursor wait;
    run.isSaved = false;
    SaveSnapshot kept;
    // The snapshot holds the current row id and whatever the screen's keep adds, and goes to the
    // transaction with the send.
    kept.keep(run.curRowId);
    if (run.keep) run.keep(kept);
    try {
        saveInTransaction(run.database, run.send, kept);
    } catch (const std::exception &) {
        // Rolled back and shown: every recorded change is still pending and goes with the next save.
        Abort();
    }
    // Only after the transaction succeeds are the changes accepted, the message shown, and the
    // modified flag and current row id reset.
    run.isSaved = true;
    run.accept();
    screen.ShowStatusMessage(run.saved);
    run.isModified = false;
    run.curRowId = 0;
}

} // namespace gridsave
} // namespace framework
