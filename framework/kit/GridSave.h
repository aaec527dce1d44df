#pragma once

#include "framework/kit/Actions.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/TypedGrid.h"

#include <QList>
#include <QStringList>

#include <functional>

class TfrmZZI000;

namespace data
{
class ClientDataSet;
}
namespace widgets
{
class Grid;
struct GridColumn;
} // namespace widgets

namespace framework
{

// One pending change of a grid row: the row's cell texts when it was
// recorded, its state, and the row id that ties it to its grid row.
struct ShadowRow {
    QStringList cells;
    widgets::RowState state = widgets::RowState::Unchanged;
    int rowId = 0;
};

// The changed, added and deleted rows of an edited grid, in the order they
// are sent. Column k is titled "A" + the query field that fills grid column
// k (untitled beyond the query's fields), so a procedure parameter of that
// name receives the cell.
class ShadowGrid
{
public:
    QStringList titles;
    QStringList captions; // the grid column titles the clerk sees, by the same column
    QList<ShadowRow> rows;

    bool isPrepared() const { return !titles.isEmpty(); }
    bool isEmpty() const { return rows.isEmpty(); }
    int rowCount() const { return int(rows.size()); }
    int indexOf(int rowId) const; // -1 when no entry has that row id
    void clear() { rows.clear(); }
};

// The save convention the grid and panel screens share.
namespace gridsave
{

// The abort of a save the user declined at its question: as silent as any
// abort, yet a screen that goes on after its save step can tell it apart.
struct SaveDeclined : SilentAbort {
};

inline const QString RowIdTitle = QStringLiteral("RowID");
inline const QString SaveQuestion = QStringLiteral("저장 하시겠습니까?");

int rowIdColumn(const widgets::Grid *grid);
int rowIdOf(const widgets::Grid *grid, int row); // 0 when the row has none
// The visible row of a row id (CurRowID in an ExecuteRow override); -1 when gone.
int rowOfRowId(const widgets::Grid *grid, int rowId);
// Writes a cell without the change events and without touching the row's state.
void setCellQuietly(widgets::Grid *grid, int row, int column, const QVariant &value);
template <widgets::ColumnEnum E>
void setCellQuietly(const widgets::TypedGrid<E> &grid, int row, E column, const QVariant &value)
{
    setCellQuietly(grid.grid(), row, grid.index(column), value);
}
// The row's cells as text, in column order.
QStringList rowTexts(const widgets::Grid *grid, int row);

// Appends the hidden RowID column to the grid and titles the shadow after
// the query's fields; fills fieldNames.
void prepareShadowGrid(QStringList &fieldNames, const db::Query &query, ShadowGrid &shadow, widgets::Grid *grid);
// Loads the open query's records into the emptied grid, numbering them from
// rowCounter; the rows get `state`. The query stays open.
void loadRows(db::Query &query, widgets::Grid *grid, int &rowCounter, widgets::RowState state);

// A posted row: a never-recorded row with no text at all is dropped from the
// grid; a recorded row's entry is overwritten in place; any other row gets a
// new entry (and a row id when it has none).
void recordPostedRow(widgets::Grid *grid, int row, ShadowGrid &shadow, int &rowCounter);

// After a commit: every row is saved, except rows never recorded, which stay new.
void acceptSaved(widgets::Grid *grid);

// Binds one entry: every parameter named like a shadow title gets the cell
// (and its column's caption, which a refusal of the value names);
// AU_EMP_NO, AU_IP and AEDITSTATUS where the procedure declares them (a row
// without a state is new: "2"). Other parameters keep their values.
void bindShadowRow(const ShadowGrid &shadow, const ShadowRow &row, db::StoredProc &proc);

// Reopens a search query; one without SQL is refused (name says which).
void reopenQuery(db::Query &query, const QString &name);
// The search of one edited grid: reopens the query, prepares the shadow on the
// first search, then reloads the emptied grid. The query stays open.
void searchGrid(db::Query &query, const QString &name, QStringList &fieldNames, ShadowGrid &shadow, widgets::Grid *grid,
                int &rowCounter, widgets::RowState state);

// Before a row leaves the grid: a new row's entry is dropped, as the server
// never had it. True when the row was new (there is no deletion to send).
bool forgetNewRow(const widgets::Grid *grid, int row, ShadowGrid &shadow);

// Sends the entries in order: each is bound, curRowId names it, then execute
// runs the call. Entries are copied first: an execute override may write
// into the grid.
void sendRows(const ShadowGrid &shadow, db::StoredProc &proc, int &curRowId, const std::function<void()> &execute);

// The name a message gives a column: its title as the clerk reads it, under
// the band of its group when it has one ("예약방법 코드" where five columns are
// titled "코드"); empty for a column without either.
QString columnCaption(const widgets::GridColumn &column);
// Whether a cell's text is what its column's kind allows (widgets::CellKind);
// a lookup runs on the database.
bool cellFits(const widgets::GridColumn &column, const QString &text, db::Database &database);
// Before a save: every changed or added row holds in each column what the
// column allows. The first cell that does not is made current, named by its
// column's caption ("<caption>을(를) 정확히 입력하십시오.") and the save aborted,
// so nothing is stored until every row passes.
void checkRows(widgets::Grid *grid, const ShadowGrid &shadow, db::Database &database);
// The same over the changes of a client dataset the grid shows.
void checkRows(widgets::Grid *grid, data::ClientDataSet &dataSet, db::Database &database);

// An edited grid and its pending changes, checked by runSave.
struct EditedGrid {
    widgets::Grid *grid;
    const ShadowGrid *shadow;
};

// What one 저장 of an edited grid screen works on; see runSave.
struct SaveRun {
    db::Database &database;
    bool &isModified;
    bool &isSaved;
    int &curRowId;
    const QString &nothingChanged;
    const QString &saved;
    std::function<void()> send;   // the calls, inside the save's transaction
    std::function<void()> accept; // after the commit: the sent changes are no longer pending
    // What send may write into the screen (grids, keys, procedures), kept
    // just before the save and put back whenever it is undone.
    std::function<void(SaveSnapshot &)> keep = {};
    QList<EditedGrid> grids = {}; // checked before the question
};

// 저장 after the grids were posted: refuses when nothing changed, checks the
// grids' rows, asks, sends
// through saveInTransaction, then accepts and says so. A failure shows the
// driver's text and aborts with every change still pending and the screen
// as it was before the save.
void runSave(TfrmZZI000 &screen, const SaveRun &run);

} // namespace gridsave
} // namespace framework
