/*
 * Builds and runs the editable grid screen. The constructor lays out panMain (hidden panMaster,
 * rgrGrid, hidden panTemp) and the edit buttons, then wires the grid and enters search mode. 조회
 * reloads rgrGrid and grdShadow through gridsave::searchGrid. Edits and deletions are recorded in
 * grdShadow, and 저장 posts the grid and hands gridsave::runSave the database, flags, messages, the
 * SaveChanges and ChangesSaved steps, what to keep and the grid–shadow pair. The Variant given to
 * the protected constructor picks the layout, hotkeys, query handling and message texts.
 */
#include "framework/bases/CZI010.h"

#include "common/ExportXls.h"
#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridExport.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;

namespace
{

// A visible column's footer cell that has a footer kind: sunken, blue, its
// text 3 px from the top and 2 px from the right.
void styleFooterCells(widgets::Grid &grid)
{
    // Without a visible footer there is nothing to style, and columns whose footer kind is None
    // keep their look.
    if (!grid.isFooterVisible()) return;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!grid.isColumnVisible(c) || grid.column(c).footer == widgets::FooterKind::None) continue;
        // Starts from the column's own look, so settings not overridden here are kept.
        widgets::FooterCellLook look = grid.column(c).footerLook;
        look.style = widgets::FooterCellStyle::Sunken;
        look.textColour = Qt::blue;
        look.margins.setTop(3);
        look.margins.setRight(2);
        grid.setFooterCellLook(c, look);
    }
}

// The grid as the export reads it: the rows as they are now.
class GridRowsTable : public framework::GridColumnsTable
{
public:
    using GridColumnsTable::GridColumnsTable;
    int rowCount() const override { return grid()->rowCount(); }
    // The export's column number goes through gridColumn to reach the grid column it stands for,
    // and the row is read straight from the grid, so unsaved edits are exported too.
    QVariant value(int row, int column) const override { return grid()->value(row, gridColumn(column)); }
};

} // namespace

// Delegates with a default Variant: hotkeys and navigation on, the grid directly in panMain,
// qryQuery closed after a search, and the standard message texts.
TfrmCZI010::TfrmCZI010(QWidget *parent) : TfrmCZI010(parent, Variant()) {}

TfrmCZI010::TfrmCZI010(QWidget *parent, const Variant &variant)
    : GridInput(parent), prcProc(screenDatabase()), qryTemp(screenDatabase()), m_variant(variant)
{
    setObjectName(QStringLiteral("frmCZI010"));
    registerQuery(qryTemp);
    // build creates rgrGrid before wireGrid connects to it, and search mode is set only once both
    // exist.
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
    // With gridInPanel the grid sits in Panel1, which takes the stretch; otherwise the grid itself
    // is stretched inside panMain.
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
    // Enter moves to the next cell, and a down key past the last row inserts a new one.
    rgrGrid->setEditable(true);
    rgrGrid->setEnterMovesToNextCell(true);
    rgrGrid->setInsertOnDown(true);
    rgrGrid->setHeaderHeight(30);
    rgrGrid->setRowHeight(25);
    rgrGrid->setCellTextMargin(4);
    // Descendants replace the placeholder with their own columns.
    widgets::GridColumn placeholder;
    placeholder.title = QStringLiteral("Column0");
    // The grid always has one column until a descendant sets its own, so column lookups have
    // something to index.
    rgrGrid->setColumns({placeholder});

    panTemp = new QWidget(panMain);
    panTemp->setObjectName(QStringLiteral("panTemp"));
    panTemp->hide();
    m_mainLayout->addWidget(panTemp);

    // The Variant decides whether 신규 and 삭제 get hotkeys and whether navigation is wired.
    addEditButtons(m_variant.addDeleteHotKeys, m_variant.wireNavigation);
}

void TfrmCZI010::withoutAddAndDelete()
{
    bbtAdd->hide();
    bbtDelete->hide();
    // The hotkey actions are checked before use, because the Variant may have turned the hotkeys
    // off.
    if (popHotkeyAdd) popHotkeyAdd->setEnabled(false);
    if (popHotkeyDelete) popHotkeyDelete->setEnabled(false);
}

void TfrmCZI010::wireGrid()
{
    wireGridHandlers(rgrGrid);
    onSignal(rgrGrid, &widgets::Grid::valueChanged, this, [this] { rgrGridValueChanged(); });
    onSignal(rgrGrid, &widgets::Grid::footersCalculated, this, [this] { rgrGridAfterCalcFooters(); });
    // Cells inside the Marks range get the highlight colours; an invalid QColor elsewhere leaves
    // the grid's own colour.
    rgrGrid->setCellColour(
        [this](int row, int column) { return Marks.inRange(rgrGrid, row, column) ? colours::Highlight : QColor(); });
    rgrGrid->setCellTextColour([this](int row, int column) {
        return Marks.inRange(rgrGrid, row, column) ? colours::HighlightText : QColor();
    });
    // The filter catches the grid's Show and FocusIn events.
    rgrGrid->installEventFilter(this);
}

bool TfrmCZI010::eventFilter(QObject *watched, QEvent *event)
{
    // Descendants give the grid its columns after this base is built: their
    // footer cells are styled when the grid is shown.
    if (event->type() == QEvent::Show && watched == rgrGrid) styleFooterCells(*rgrGrid);
    // Entering the grid goes through runAction, like the other handlers.
    if (event->type() == QEvent::FocusIn && watched == rgrGrid) runAction([&] { GridEnter(rgrGrid); });
    return GridInput::eventFilter(watched, event);
}

void TfrmCZI010::GridEnter(QWidget *control)
{
    // Only rgrGrid is recoloured; any other control passed here is ignored.
    if (control == rgrGrid) aids::setControlColour(rgrGrid, colours::Window);
}

void TfrmCZI010::bbtSearchClick()
{
    TfrmZZI010::bbtSearchClick();
    WaitCursor wait;
    // The last step runs whatever happened above it.
    const auto finally = qScopeGuard([this] {
        rgrGrid->setFocus(Qt::OtherFocusReason);
        rgrGrid->recalcFooters();
        // An empty result (RowCounter 0) shows NoRowsText in the status bar.
        if (RowCounter == 0) ShowStatusMessage(NoRowsText);
        IsModified = false;
    });

    // Rows loaded by this search are given RowState::Changed, where the master/detail base passes
    // Unchanged.
    gridsave::searchGrid(qryQuery, QStringLiteral("qryQuery"), FieldNames, grdShadow, rgrGrid, RowCounter,
                         widgets::RowState::Changed);
    // With keepQueryOpen the query stays positioned for the descendant after the search.
    if (!m_variant.keepQueryOpen) qryQuery.close();
}

void TfrmCZI010::GridBeforeDelete(widgets::Grid *grid, int row)
{
    // Out-of-range rows and a null grid record nothing.
    if (!grid || row < 0 || row >= grid->rowCount()) return;
    // When forgetNewRow returns true, no deletion entry is added and IsModified is left as it was.
    if (gridsave::forgetNewRow(grid, row, grdShadow)) return;
    const int rowId = gridsave::rowIdOf(grid, row);
    // A row id of 0 records no deletion.
    if (rowId == 0) return;
    // Only deletions from rgrGrid go into grdShadow.
    if (grid == rgrGrid) {
        // An earlier entry of the row (its edit) stays and is sent first.
        framework::ShadowRow entry{gridsave::rowTexts(grid, row), widgets::RowState::Deleted, rowId};
        grdShadow.rows.append(entry);
    }
    IsModified = true;
}

void TfrmCZI010::bbtDeleteClick()
{
    // An empty grid or a declined question deletes nothing.
    if (rgrGrid->rowCount() == 0 || !AskYesNo(m_variant.deleteQuestion)) return;
    rgrGrid->setFocus(Qt::OtherFocusReason);
    // With no current row (-1) the first row is deleted.
    const int row = std::max(0, rgrGrid->currentRow());
    // The deletion is recorded before deleteRow, while the row's texts can still be read.
    GridBeforeDelete(rgrGrid, row);
    rgrGrid->deleteRow(row);
}

void TfrmCZI010::bbtSaveClick()
{
    TfrmZZI010::bbtSaveClick();
    // Posting first puts a cell still being edited into the grid before the changes are sent.
    postForSave(rgrGrid);
    // The snapshot keeps rgrGrid and prcProc, so a failed save leaves the changes pending.
    gridsave::runSave(*this, {prcProc.database(),
                              IsModified,
                              IsSaved,
                              CurRowID,
                              m_variant.nothingChanged,
                              m_variant.saved,
                              [this] { SaveChanges(); },
                              [this] { ChangesSaved(); },
                              [this](SaveSnapshot &kept) {
                                  kept.keep(rgrGrid);
                                  kept.keep(prcProc);
                              },
                              {{rgrGrid, &grdShadow}}});
}

void TfrmCZI010::ChangesSaved()
{
    // The grid accepts its saved rows, and the shadow is emptied, so nothing is sent twice.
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
    // Declining stops the cancel before anything is cleared.
    if (IsModified && !AskYesNo(m_variant.cancelQuestion)) Abort();
    TfrmZZI010::bbtCancelClick();
    rgrGrid->clearSortMarks();
    // Disables and clears every control of panMain.
    EnablePanel(panMain, {.enabled = false, .clear = true});
    grdShadow.clear();
    rgrGrid->recalcFooters();
    // The next search starts its row ids from zero again.
    RowCounter = 0;
}

void TfrmCZI010::exportGridToExcel()
{
    framework::WaitCursor wait;
    // Posts a pending cell edit so the export sees it.
    rgrGrid->post();
    QString status;
    QString fileName;
    // Searched once: the grid holds the list (also after a cancel the user declined).
    if (!FieldNames.isEmpty()) {
        const GridRowsTable table(rgrGrid);
        // NumberCells::NumericColumns is passed only here, with the grid table; the empty sheet
        // has no columns for it.
        fileName = ExportGridToExcel(&table, windowTitle(), programId(), &status, NumberCells::NumericColumns);
    } else {
        fileName = ExportGridToExcel(nullptr, windowTitle(), programId(), &status);
    }
    // A status from the export is shown even when no file was written.
    if (!status.isEmpty()) ShowStatusMessage(status);
    if (!fileName.isEmpty()) OfferToOpenExport(fileName);
}
