#pragma once

#include "framework/kit/InputAids.h"
#include "framework/bases/ZZI010.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/GridModel.h"

#include <QList>
#include <QStringList>

#include <functional>

class QAction;
class QToolButton;

namespace widgets
{
class Grid;
}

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

inline const QString RowIdTitle = QStringLiteral("RowID");
inline const QString SaveQuestion = QStringLiteral("저장 하시겠습니까?");
inline const QString SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

int rowIdColumn(const widgets::Grid *grid);
int rowIdOf(const widgets::Grid *grid, int row); // 0 when the row has none
// The visible row of a row id (CurRowID in an ExecuteRow override); -1 when gone.
int rowOfRowId(const widgets::Grid *grid, int rowId);
// Writes a cell without the change events and without touching the row's state.
void setCellQuietly(widgets::Grid *grid, int row, int column, const QVariant &value);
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

// Binds one entry: every parameter named like a shadow title gets the cell;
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
};

// 저장 after the grids were posted: refuses when nothing changed, asks, sends
// in one SaveScope, then accepts and says so. A failure shows the driver's
// text and aborts with every change still pending.
void runSave(TfrmZZI000 &screen, const SaveRun &run);

// The transaction of one save: its own when none is active; inside another
// part's transaction a savepoint, so a failed save leaves that part's work
// as it was and the commit to that part.
class SaveScope
{
public:
    explicit SaveScope(db::Database &db);
    ~SaveScope();
    SaveScope(const SaveScope &) = delete;
    SaveScope &operator=(const SaveScope &) = delete;
    void commit();
    bool ownsTransaction() const { return m_guard.ownsTransaction(); }

private:
    db::Database &m_db;
    db::TransactionGuard m_guard;
    bool m_savepoint = false;
    bool m_done = false;
};

} // namespace gridsave
} // namespace framework

// Editable grid screen: the rows of qryQuery in rgrGrid, every change
// recorded in the shadow grid, and 저장 sending each recorded row through
// prcProc, all in one transaction. A failed save keeps every change pending.
class TfrmCZI010 : public TfrmZZI010
{
    Q_OBJECT
public:
    explicit TfrmCZI010(QWidget *parent = nullptr);
    ~TfrmCZI010() override;

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    virtual void bbtAddClick();
    virtual void bbtDeleteClick();

    virtual void GridAfterPost(widgets::Grid *grid, int row);
    virtual void GridBeforeDelete(widgets::Grid *grid, int row);
    virtual void GridBeforeInsert(widgets::Grid *) {}
    virtual void rgrGridValueChanged() { IsModified = true; }
    virtual void GridEnter(QWidget *control);
    virtual void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers);
    virtual void GridKeyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers);
    virtual void GridColumnTitleClick(widgets::Grid *grid, int column);
    virtual void rgrGridAfterCalcFooters() { framework::aids::formatFooters(rgrGrid); }
    void sbtFirstClick() { framework::aids::moveRow(rgrGrid, framework::aids::Move::First); }
    void sbtPriorClick() { framework::aids::moveRow(rgrGrid, framework::aids::Move::Prior); }
    void sbtNextClick() { framework::aids::moveRow(rgrGrid, framework::aids::Move::Next); }
    void sbtLastClick() { framework::aids::moveRow(rgrGrid, framework::aids::Move::Last); }
    void EnablePanel(QWidget *control, bool enabled, bool recolour, bool clear)
    {
        framework::aids::EnablePanel(control, enabled, recolour, clear);
    }

    // The overridable steps of the save, in the order they run.
    virtual void SaveGridRows(widgets::Grid *grid, framework::ShadowGrid &shadow, db::StoredProc &proc);
    virtual void SaveChanges() { SaveGridRows(rgrGrid, grdShadow, prcProc); }
    virtual void ExecuteRow() { prcProc.execProc(); }
    // After a commit of SaveChanges outside 저장: the saved changes are no longer pending.
    void ChangesSaved();

    void PrepareShadowGrid(QStringList &fieldNames, db::Query &query, framework::ShadowGrid &shadow,
                           widgets::Grid *grid)
    {
        framework::gridsave::prepareShadowGrid(fieldNames, query, shadow, grid);
    }

    widgets::Grid *rgrGrid = nullptr;
    framework::ShadowGrid grdShadow;
    db::StoredProc prcProc;
    db::Query qryTemp;
    QWidget *panMaster = nullptr;
    QWidget *panTemp = nullptr;
    QPushButton *bbtAdd = nullptr;
    QPushButton *bbtDelete = nullptr;
    QAction *popHotkeyAdd = nullptr;
    QAction *popHotkeyDelete = nullptr;
    QToolButton *sbtFirst = nullptr;
    QToolButton *sbtPrior = nullptr;
    QToolButton *sbtNext = nullptr;
    QToolButton *sbtLast = nullptr;

    QStringList FieldNames;
    int RowCounter = 0;
    bool IsModified = false;
    bool IsSaved = false;
    int CurRowID = 0;
    framework::aids::FillDown Marks;

protected:
    // What the copies of this base change.
    struct Variant {
        bool addDeleteHotKeys = true;
        bool wireNavigation = true;
        bool gridInPanel = false;   // rgrGrid inside Panel1
        bool keepQueryOpen = false; // the search leaves qryQuery open
        QString nothingChanged = QStringLiteral("변경된 자료가 없습니다.");
        QString saved = QStringLiteral("자료를 저장했습니다.");
        QString deleteQuestion = QStringLiteral("자료를 삭제하시겠습니까?");
        QString cancelQuestion = QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?");
    };
    TfrmCZI010(QWidget *parent, const Variant &variant);
    const Variant &variant() const { return m_variant; }
    // The layout of panMain: rgrGrid and the panels around it.
    QVBoxLayout *mainLayout() const { return m_mainLayout; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void wireGrid();

    Variant m_variant;
    QVBoxLayout *m_mainLayout = nullptr;
};
