#pragma once

#include "framework/bases/RowButtons.h"
#include "framework/bases/ZZI010.h"
#include "framework/kit/GridSave.h"
#include "framework/kit/InputAids.h"

class QAction;

namespace widgets
{
class Grid;
}

namespace framework
{

// What the edited grid screens share, with one grid (TfrmCZI010) or with a
// master and a detail (TfrmCZI020): 신규 and 삭제, the four buttons that move
// through the rows, the range marked for a fill-down, the handlers of a
// grid's posts, keys and titles, and what a save counts and reports.
class GridInput : public RowButtons<TfrmZZI010, aids::Move>
{
    Q_OBJECT
public:
    virtual void bbtAddClick();
    virtual void bbtDeleteClick() = 0;

    // A posted row is recorded in its grid's shadow grid.
    virtual void GridAfterPost(widgets::Grid *grid, int row);
    virtual void GridBeforeDelete(widgets::Grid *grid, int row) = 0;
    virtual void GridBeforeInsert(widgets::Grid *) {}
    virtual void GridEnter(QWidget *control) = 0;
    virtual void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers);
    virtual void GridKeyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers);
    virtual void GridColumnTitleClick(widgets::Grid *grid, int column);

    QWidget *panMaster = nullptr;
    QWidget *panTemp = nullptr;
    QPushButton *bbtAdd = nullptr;
    QPushButton *bbtDelete = nullptr;
    QAction *popHotkeyAdd = nullptr;
    QAction *popHotkeyDelete = nullptr;

    int RowCounter = 0;
    bool IsModified = false;
    bool IsSaved = false;
    int CurRowID = 0;
    aids::FillDown Marks;

protected:
    explicit GridInput(QWidget *parent);
    // The grid 신규 adds a row to and the row buttons move in (none: nothing happens).
    virtual widgets::Grid *workGrid() const = 0;
    // The shadow grid that records a grid's changes.
    virtual ShadowGrid &shadowOf(const widgets::Grid *grid) = 0;
    void moveThroughRows(aids::Move step) override { aids::moveRow(workGrid(), step); }
    // 신규(F4) and 삭제(F9) in the button bar, their hot keys when asked, and
    // the row buttons, which do nothing without `navigation`.
    void addEditButtons(bool hotKeys, bool navigation);
    // A grid's posts, title clicks and keys go to the handlers above.
    void wireGridHandlers(widgets::Grid *grid);
    // A masked edit is not given the keys it refuses.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Also posts again every row of the grid whose post was refused: a row
    // left as it was refuses the save with its message, as when it was left.
    void postForSave(widgets::Grid *grid) override;

private:
    // Runs the row's checks and records it; a refused row is kept for the save.
    void postRow(widgets::Grid *grid, int row);

    struct RefusedRow {
        widgets::Grid *grid;
        int key; // the grid model's row key
        bool operator==(const RefusedRow &) const = default;
    };
    QList<RefusedRow> m_refusedRows;
};

} // namespace framework
