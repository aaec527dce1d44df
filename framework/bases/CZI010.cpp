#include "framework/bases/CZI010.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;

namespace
{

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

namespace framework
{

int ShadowGrid::indexOf(int rowId) const
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).rowId == rowId) return i;
    return -1;
}

namespace gridsave
{

int rowIdColumn(const widgets::Grid *grid)
{
    return grid ? grid->columnIndex(RowIdTitle) : -1;
}

int rowIdOf(const widgets::Grid *grid, int row)
{
    const int col = rowIdColumn(grid);
    if (col < 0 || row < 0 || row >= grid->rowCount()) return 0;
    return int(db::variantText(grid->value(row, col)).toDouble());
}

int rowOfRowId(const widgets::Grid *grid, int rowId)
{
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
    widgets::GridColumn rowId;
    rowId.title = RowIdTitle;
    rowId.fieldName = RowIdTitle;
    rowId.visible = false;
    rowId.type = widgets::ColumnType::Float;
    grid->addColumn(rowId);

    shadow.titles = QStringList(grid->columnCount(), QString());
    fieldNames.clear();
    const QStringList fields = query.fieldNames();
    for (int k = 0; k < fields.size(); ++k) {
        fieldNames << fields.at(k);
        if (k >= grid->columnCount() - 1) continue; // never the RowID column
        shadow.titles[k] = QStringLiteral("A") + fields.at(k);
        // Columns are bound by position; the name lets code and the export find them.
        if (grid->column(k).fieldName.isEmpty()) {
            widgets::GridColumn column = grid->column(k);
            column.fieldName = fields.at(k);
            grid->gridModel()->setColumn(k, column);
        }
    }
}

void loadRows(db::Query &query, widgets::Grid *grid, int &rowCounter, widgets::RowState state)
{
    const int idColumn = rowIdColumn(grid);
    QVariantList defaults;
    for (int c = 0; c < grid->columnCount(); ++c)
        defaults << grid->column(c).defaultValue;
    const int fields = std::min<int>(query.fieldCount(), grid->columnCount());
    for (; !query.eof(); query.next()) {
        QVariantList values = defaults;
        for (int k = 0; k < fields; ++k)
            if (k != idColumn) values[k] = db::variantText(query.value(k));
        values[idColumn] = ++rowCounter;
        const int row = grid->loadRow(values);
        if (state != widgets::RowState::Unchanged) grid->setRowState(row, state);
    }
}

void recordPostedRow(widgets::Grid *grid, int row, ShadowGrid &shadow, int &rowCounter)
{
    if (!grid || row < 0 || row >= grid->rowCount()) return;
    const int idColumn = rowIdColumn(grid);
    if (idColumn < 0) return; // nothing was searched: there is no shadow to record into
    const int rowId = rowIdOf(grid, row);
    if (rowId == 0 && grid->gridModel()->isRowEmpty(row)) {
        grid->gridModel()->deleteRow(row);
        return;
    }
    if (rowId != 0) {
        const int at = shadow.indexOf(rowId);
        if (at >= 0) {
            shadow.rows[at].cells = rowTexts(grid, row);
            shadow.rows[at].state = grid->rowState(row);
            return;
        }
    }
    ShadowRow entry;
    entry.state = grid->rowState(row);
    entry.rowId = rowId;
    if (rowId == 0) {
        entry.rowId = ++rowCounter;
        setCellQuietly(grid, row, idColumn, entry.rowId);
    }
    entry.cells = rowTexts(grid, row);
    shadow.rows.append(entry);
}

void acceptSaved(widgets::Grid *grid)
{
    QList<int> unsent;
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->rowState(row) == widgets::RowState::Inserted && rowIdOf(grid, row) == 0) unsent << row;
    grid->gridModel()->acceptChanges();
    for (int row : unsent)
        grid->setRowState(row, widgets::RowState::Inserted);
}

void bindShadowRow(const ShadowGrid &shadow, const ShadowRow &row, db::StoredProc &proc)
{
    for (int c = 0; c < shadow.titles.size() && c < row.cells.size(); ++c) {
        const QString &title = shadow.titles.at(c);
        if (!title.isEmpty() && proc.hasParam(title)) proc.setParam(title, row.cells.at(c));
    }
    if (proc.hasParam(QStringLiteral("AU_EMP_NO"))) proc.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
    if (proc.hasParam(QStringLiteral("AU_IP"))) proc.setParam(QStringLiteral("AU_IP"), shared::LocalIP);
    if (proc.hasParam(QStringLiteral("AEDITSTATUS"))) {
        const int state = row.state == widgets::RowState::Unchanged ? int(widgets::RowState::Inserted) : int(row.state);
        proc.setParam(QStringLiteral("AEDITSTATUS"), EditStatusText(state));
    }
}

// The grid holds texts; the kind of number the database gave a field is kept
// on its column for the export (the first row tells, as a field's type would).
void noteNumericColumns(const db::Query &query, widgets::Grid *grid)
{
    if (query.eof()) return;
    const int idColumn = rowIdColumn(grid);
    const int fields = std::min<int>(query.fieldCount(), grid->columnCount());
    for (int k = 0; k < fields; ++k) {
        widgets::GridColumn column = grid->column(k);
        if (k == idColumn || column.type != widgets::ColumnType::Text) continue;
        switch (query.value(k).typeId()) {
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
    if (fieldNames.isEmpty()) prepareShadowGrid(fieldNames, query, shadow, grid);
    noteNumericColumns(query, grid);
    // Pending entries survive a new search: the next save still sends them.
    grid->clear();
    loadRows(query, grid, rowCounter, state);
}

bool forgetNewRow(const widgets::Grid *grid, int row, ShadowGrid &shadow)
{
    if (grid->rowState(row) != widgets::RowState::Inserted) return false;
    const int rowId = rowIdOf(grid, row);
    if (const int at = shadow.indexOf(rowId); rowId != 0 && at >= 0) shadow.rows.removeAt(at);
    return true;
}

void sendRows(const ShadowGrid &shadow, db::StoredProc &proc, int &curRowId, const std::function<void()> &execute)
{
    const QList<ShadowRow> entries = shadow.rows;
    for (const ShadowRow &entry : entries) {
        bindShadowRow(shadow, entry, proc);
        curRowId = entry.rowId;
        execute();
    }
}

void runSave(TfrmZZI000 &screen, const SaveRun &run)
{
    if (!run.isModified) {
        ShowErrorBox(run.nothingChanged);
        Abort();
    }
    if (!AskYesNo(SaveQuestion)) Abort();
    if (!run.database.isOpen()) run.database.open();

    WaitCursor wait;
    run.isSaved = false;
    try {
        SaveScope scope(run.database);
        run.send();
        scope.commit();
    } catch (const db::DbError &e) {
        // Rolled back: every recorded change is still pending and goes with the next save.
        ShowErrorBox(SaveFailed + e.text());
        Abort();
    } catch (const std::exception &e) {
        ShowErrorBox(SaveFailed + QString::fromUtf8(e.what()));
        Abort();
    }
    run.isSaved = true;
    run.accept();
    screen.ShowStatusMessage(run.saved);
    run.isModified = false;
    run.curRowId = 0;
}

namespace
{
const QString SavePoint = QStringLiteral("grid_save");
}

SaveScope::SaveScope(db::Database &db) : m_db(db), m_guard(db)
{
    if (!m_guard.ownsTransaction()) {
        m_db.exec(QStringLiteral("SAVEPOINT ") + SavePoint);
        m_savepoint = true;
    }
}

SaveScope::~SaveScope()
{
    if (m_done || !m_savepoint) return; // the guard rolls back its own transaction
    try {
        m_db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + SavePoint);
        m_db.exec(QStringLiteral("RELEASE SAVEPOINT ") + SavePoint);
    } catch (const db::DbError &) {
        // The other part's transaction is broken anyway; it sees that on its own commit.
    }
}

void SaveScope::commit()
{
    if (m_savepoint) m_db.exec(QStringLiteral("RELEASE SAVEPOINT ") + SavePoint);
    m_guard.commit();
    m_done = true;
}

} // namespace gridsave
} // namespace framework

namespace
{

const QString NoRows = QStringLiteral("조회할 내용이 없습니다.");

} // namespace

namespace
{

// A visible column's footer cell that has a footer kind: sunken, blue, its
// text 3 px from the top and 2 px from the right.
void styleFooterCells(widgets::Grid &grid)
{
    if (!grid.isFooterVisible()) return;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!grid.isColumnVisible(c) || grid.column(c).footer == widgets::FooterKind::None) continue;
        widgets::FooterCellLook look = grid.column(c).footerLook;
        look.style = widgets::FooterCellStyle::Sunken;
        look.textColour = Qt::blue;
        look.margins.setTop(3);
        look.margins.setRight(2);
        grid.setFooterCellLook(c, look);
    }
}

} // namespace

TfrmCZI010::TfrmCZI010(QWidget *parent) : TfrmCZI010(parent, Variant()) {}

TfrmCZI010::TfrmCZI010(QWidget *parent, const Variant &variant)
    : TfrmZZI010(parent), prcProc(screenDatabase()), qryTemp(screenDatabase()), m_variant(variant)
{
    setObjectName(QStringLiteral("frmCZI010"));
    registerQuery(qryTemp);
    m_focusColor = FocusColour;
    m_leaveColor = colors::Window;
    build();
    wireGrid();
    SetSearchMode(true);
}

TfrmCZI010::~TfrmCZI010() = default;

void TfrmCZI010::build()
{
    m_mainLayout = new QVBoxLayout(panMain);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);

    panMaster = new QWidget(panMain);
    panMaster->setObjectName(QStringLiteral("panMaster"));
    panMaster->hide();
    m_mainLayout->addWidget(panMaster);

    QWidget *gridParent = panMain;
    if (m_variant.gridInPanel) {
        auto *panel1 = new QWidget(panMain);
        panel1->setObjectName(QStringLiteral("Panel1"));
        auto *inner = new QVBoxLayout(panel1);
        inner->setContentsMargins(0, 0, 0, 0);
        m_mainLayout->addWidget(panel1, 1);
        gridParent = panel1;
    }
    rgrGrid = new widgets::Grid(gridParent);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    if (gridParent == panMain)
        m_mainLayout->addWidget(rgrGrid, 1);
    else
        gridParent->layout()->addWidget(rgrGrid);
    rgrGrid->setEditable(true);
    rgrGrid->setEnterMovesToNextCell(true);
    rgrGrid->setInsertOnDown(true);
    rgrGrid->setHeaderHeight(30);
    rgrGrid->setRowHeight(25);
    rgrGrid->setCellTextMargin(4);
    // Descendants replace the placeholder with their own columns.
    widgets::GridColumn placeholder;
    placeholder.title = QStringLiteral("Column0");
    rgrGrid->setColumns({placeholder});

    panTemp = new QWidget(panMain);
    panTemp->setObjectName(QStringLiteral("panTemp"));
    panTemp->hide();
    m_mainLayout->addWidget(panTemp);

    bbtAdd = addButton(QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"), [this] { bbtAddClick(); });
    bbtDelete = addButton(QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"), [this] { bbtDeleteClick(); });
    if (m_variant.addDeleteHotKeys) {
        popHotkeyAdd = addHotKey(QStringLiteral("신규"), QKeySequence(Qt::Key_F4), [this] { bbtAddClick(); });
        popHotkeyDelete = addHotKey(QStringLiteral("삭제"), QKeySequence(Qt::Key_F9), [this] { bbtDeleteClick(); });
    }
    auto nav = [this](void (TfrmCZI010::*handler)()) -> std::function<void()> {
        if (!m_variant.wireNavigation) return [] {};
        return [this, handler] { (this->*handler)(); };
    };
    sbtFirst = addSpeedButton(QStringLiteral("sbtFirst"), QStringLiteral("처음 자료"), nav(&TfrmCZI010::sbtFirstClick));
    sbtPrior = addSpeedButton(QStringLiteral("sbtPrior"), QStringLiteral("앞 자료"), nav(&TfrmCZI010::sbtPriorClick));
    sbtNext = addSpeedButton(QStringLiteral("sbtNext"), QStringLiteral("다음 자료"), nav(&TfrmCZI010::sbtNextClick));
    sbtLast = addSpeedButton(QStringLiteral("sbtLast"), QStringLiteral("마지막 자료"), nav(&TfrmCZI010::sbtLastClick));
}

void TfrmCZI010::wireGrid()
{
    connect(rgrGrid, &widgets::Grid::rowPosted, this,
            [this](int row) { runAction([&] { GridAfterPost(rgrGrid, row); }); });
    connect(rgrGrid, &widgets::Grid::valueChanged, this, [this] { runAction([&] { rgrGridValueChanged(); }); });
    connect(rgrGrid, &widgets::Grid::titleClicked, this,
            [this](int column) { runAction([&] { GridColumnTitleClick(rgrGrid, column); }); });
    connect(rgrGrid, &widgets::Grid::footersCalculated, this,
            [this] { runAction([&] { rgrGridAfterCalcFooters(); }); });
    connect(rgrGrid, &widgets::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        runAction([&] { GridKeyDown(rgrGrid, key, modifiers); });
        if (aids::downAppendsRow(rgrGrid, key, modifiers)) runAction([&] { GridBeforeInsert(rgrGrid); });
    });
    connect(rgrGrid, &widgets::Grid::keyUp, this, [this](int key, Qt::KeyboardModifiers modifiers) {
        runAction([&] { GridKeyUp(rgrGrid, key, modifiers); });
    });
    rgrGrid->setCellColour([this](int row, int column) {
        return Marks.inRange(rgrGrid, row, column) ? aids::colours::Highlight : QColor();
    });
    rgrGrid->setCellTextColour([this](int row, int column) {
        return Marks.inRange(rgrGrid, row, column) ? aids::colours::HighlightText : QColor();
    });
    rgrGrid->installEventFilter(this);
}

bool TfrmCZI010::eventFilter(QObject *watched, QEvent *event)
{
    // Descendants give the grid its columns after this base is built: their
    // footer cells are styled when the grid is shown.
    if (event->type() == QEvent::Show && watched == rgrGrid) styleFooterCells(*rgrGrid);
    if (event->type() == QEvent::FocusIn && watched == rgrGrid) runAction([&] { GridEnter(rgrGrid); });
    if (event->type() == QEvent::KeyPress && qobject_cast<widgets::MaskEdit *>(watched) &&
        !aids::maskedEditAccepts(*static_cast<QKeyEvent *>(event)))
        return true;
    return TfrmZZI010::eventFilter(watched, event);
}

void TfrmCZI010::GridEnter(QWidget *control)
{
    if (control == rgrGrid) aids::setControlColour(rgrGrid, aids::colours::Window);
}

void TfrmCZI010::bbtSearchClick()
{
    TfrmZZI010::bbtSearchClick();
    WaitCursor wait;
    // The last step runs whatever happened above it.
    struct Finally {
        TfrmCZI010 *screen;
        ~Finally()
        {
            screen->rgrGrid->setFocus(Qt::OtherFocusReason);
            screen->rgrGrid->recalcFooters();
            if (screen->RowCounter == 0) screen->ShowStatusMessage(NoRows);
            screen->IsModified = false;
        }
    } finally{this};

    gridsave::searchGrid(qryQuery, QStringLiteral("qryQuery"), FieldNames, grdShadow, rgrGrid, RowCounter,
                         widgets::RowState::Changed);
    if (!m_variant.keepQueryOpen) qryQuery.close();
}

void TfrmCZI010::GridAfterPost(widgets::Grid *grid, int row)
{
    gridsave::recordPostedRow(grid, row, grdShadow, RowCounter);
}

void TfrmCZI010::GridBeforeDelete(widgets::Grid *grid, int row)
{
    if (!grid || row < 0 || row >= grid->rowCount()) return;
    if (gridsave::forgetNewRow(grid, row, grdShadow)) return;
    const int rowId = gridsave::rowIdOf(grid, row);
    if (rowId == 0) return;
    if (grid == rgrGrid) {
        // An earlier entry of the row (its edit) stays and is sent first.
        framework::ShadowRow entry{gridsave::rowTexts(grid, row), widgets::RowState::Deleted, rowId};
        grdShadow.rows.append(entry);
    }
    IsModified = true;
}

void TfrmCZI010::bbtAddClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtAdd)) Abort();
    if (rgrGrid->isHidden()) return;
    rgrGrid->setFocus(Qt::OtherFocusReason);
    GridBeforeInsert(rgrGrid);
    rgrGrid->appendRow();
}

void TfrmCZI010::bbtDeleteClick()
{
    ShowStatusMessage(QString());
    if (!canPress(bbtDelete)) Abort();
    if (rgrGrid->rowCount() == 0 || !AskYesNo(m_variant.deleteQuestion)) return;
    rgrGrid->setFocus(Qt::OtherFocusReason);
    const int row = std::max(0, rgrGrid->currentRow());
    GridBeforeDelete(rgrGrid, row);
    rgrGrid->deleteRow(row);
}

void TfrmCZI010::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    rgrGrid->post();
    gridsave::runSave(*this, {prcProc.database(), IsModified, IsSaved, CurRowID, m_variant.nothingChanged,
                              m_variant.saved, [this] { SaveChanges(); }, [this] { ChangesSaved(); }});
}

void TfrmCZI010::ChangesSaved()
{
    gridsave::acceptSaved(rgrGrid);
    grdShadow.clear();
}

void TfrmCZI010::SaveGridRows(widgets::Grid *grid, framework::ShadowGrid &shadow, db::StoredProc &proc)
{
    gridsave::sendRows(shadow, proc, CurRowID, [&] {
        if (grid == rgrGrid) ExecuteRow();
    });
}

void TfrmCZI010::bbtCancelClick()
{
    if (IsModified && !AskYesNo(m_variant.cancelQuestion)) Abort();
    TfrmZZI010::bbtCancelClick();
    rgrGrid->clearSortMarks();
    aids::EnablePanel(panMain, false, false, true);
    grdShadow.clear();
    rgrGrid->recalcFooters();
    RowCounter = 0;
}

void TfrmCZI010::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    Marks.keyDown(grid, key, modifiers, [this] { ShowStatusMessage(QString()); });
}

void TfrmCZI010::GridKeyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    Marks.keyUp(grid, key, modifiers, gridsave::rowIdColumn(grid), [this, grid](int row) {
        GridAfterPost(grid, row);
        IsModified = true;
    });
}

void TfrmCZI010::GridColumnTitleClick(widgets::Grid *grid, int column)
{
    aids::sortByTitle(grid, column);
}
