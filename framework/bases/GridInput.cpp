/*
 * Gives the edited grid screens their shared behaviour. addEditButtons builds 신규 and 삭제, with
 * F4/F9 hot keys if asked, and the row buttons. wireGridHandlers sends a grid's posts, title
 * clicks and key events to the handlers here. Each post goes through postRow, which calls
 * GridAfterPost and keeps the row's model key when that call does not return normally. postForSave
 * later posts those kept rows of a grid again, so their checks run once more at save time.
 */
#include "framework/bases/GridInput.h"

#include "common/Formats.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridSave.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace framework
{

GridInput::GridInput(QWidget *parent) : RowButtons(parent)
{
    m_focusColour = FocusColour;
    m_leaveColour = colours::Window;
}

void GridInput::addEditButtons(bool hotKeys, bool navigation)
{
    bbtAdd = addButton(QStringLiteral("bbtAdd"), QStringLiteral("신규(F4)"), [this] { bbtAddClick(); });
    bbtDelete = addButton(QStringLiteral("bbtDelete"), QStringLiteral("삭제(F9)"), [this] { bbtDeleteClick(); });
    if (hotKeys) {
        popHotkeyAdd = addHotKey(
            QStringLiteral("신규"), QKeySequence(Qt::Key_F4), [this] { bbtAddClick(); }, bbtAdd);
        popHotkeyDelete = addHotKey(
            QStringLiteral("삭제"), QKeySequence(Qt::Key_F9), [this] { bbtDeleteClick(); }, bbtDelete);
    }
    addRowButtons(navigation);
}

void GridInput::wireGridHandlers(widgets::Grid *grid)
{
    onSignal(grid, &widgets::Grid::rowPosted, this, [this, grid](int row) { postRow(grid, row); });
    onSignal(grid, &widgets::Grid::titleClicked, this,
             [this, grid](int column) { GridColumnTitleClick(grid, column); });
    // The key-down handler always runs. When the key is one that appends a row to the grid,
    // GridBeforeInsert runs after it, each in its own runAction.
    connect(grid, &widgets::Grid::keyDown, this, [this, grid](int key, Qt::KeyboardModifiers modifiers) {
        runAction([&] { GridKeyDown(grid, key, modifiers); });
        if (aids::downAppendsRow(grid, key, modifiers)) runAction([&] { GridBeforeInsert(grid); });
    });
    onSignal(grid, &widgets::Grid::keyUp, this,
             [this, grid](int key, Qt::KeyboardModifiers modifiers) { GridKeyUp(grid, key, modifiers); });
}

void GridInput::bbtAddClick()
{
    widgets::Grid *grid = workGrid();
    // With no work grid, or a hidden one, 신규 does nothing.
    if (!grid || grid->isHidden()) return;
    grid->setFocus(Qt::OtherFocusReason);
    GridBeforeInsert(grid);
    const int row = grid->appendRow();
    // The new row is typed from its start, whichever column was current before.
    if (const int column = grid->firstEditableColumn(); column >= 0) grid->setCurrentCell(row, column);
}

void GridInput::postRow(widgets::Grid *grid, int row)
{
    // The row is kept by its model key, not its index, so postForSave can find it again with
    // rowOfKey. Removing it first keeps at most one entry for each grid and key.
    const RefusedRow posted{grid, grid->gridModel()->rowKey(row)};
    m_refusedRows.removeAll(posted);
    PostRefused = true;
    // PostRefused is cleared right after GridAfterPost returns. So the guard re-adds the row only
    // when GridAfterPost leaves by an exception.
    const auto keep = qScopeGuard([&] {
        if (PostRefused) m_refusedRows.append(posted);
    });
    GridAfterPost(grid, row);
    PostRefused = false;
}

void GridInput::postForSave(widgets::Grid *grid)
{
    TfrmZZI010::postForSave(grid);
    // Iterates a copy, because both removeAll and postRow change m_refusedRows inside the loop.
    const QList<RefusedRow> refused = m_refusedRows;
    for (const RefusedRow &entry : refused) {
        if (entry.grid != grid) continue;
        // A row searched away or deleted since is no change of this save.
        const int row = grid->gridModel()->rowOfKey(entry.key);
        if (row < 0)
            m_refusedRows.removeAll(entry);
        else
            postRow(grid, row);
    }
}

void GridInput::GridAfterPost(widgets::Grid *grid, int row)
{
    // The row is recorded in the shadow grid that shadowOf returns for this grid, together with
    // RowCounter.
    gridsave::recordPostedRow(grid, row, shadowOf(grid), RowCounter);
}

bool GridInput::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true swallows a key press that the masked edit refuses. Every other event and
    // widget goes on to TfrmZZI010's filter.
    if (event->type() == QEvent::KeyPress && qobject_cast<widgets::MaskEdit *>(watched) &&
        !aids::maskedEditAccepts(*static_cast<QKeyEvent *>(event)))
        return true;
    return TfrmZZI010::eventFilter(watched, event);
}

void GridInput::GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    // Marks receives the key together with a callback that clears the status message.
    Marks.keyDown(grid, key, modifiers, [this] { ShowStatusMessage(QString()); });
}

void GridInput::GridKeyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers)
{
    // Each row that Marks hands to the callback is posted through GridAfterPost and marks the
    // screen modified. The grid's row-id column is passed along so Marks can use it.
    Marks.keyUp(grid, key, modifiers, gridsave::rowIdColumn(grid), [this, grid](int row) {
        GridAfterPost(grid, row);
        IsModified = true;
    });
}

void GridInput::GridColumnTitleClick(widgets::Grid *grid, int column)
{
    // The grid whose title was clicked, whichever grid had the focus last.
    aids::sortByTitle(grid, column);
}

} // namespace framework
