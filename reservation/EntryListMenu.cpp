/*
 * Gives every reservation list one shared popup menu, double-click and row-move handling. Each
 * list is registered with serve, which adds its handlers. Any signal from a served grid is handled
 * for the list whose page is currently shown in pgcMain, found by shownList. That list's callbacks
 * decide which items the menu shows, what a chosen item does and what a double click opens. The
 * Change and Cancel items are shown only for an open reservation; Copy is always shown.
 */
#include "reservation/EntryListMenu.h"

#include "reservation/EntryDesk.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <optional>

namespace reservation
{

// The object and its menu are both parented to the screen, so the screen's lifetime bounds theirs.
ListMenu::ListMenu(EntryDesk &desk) : QObject(&desk.screen()), m_desk(desk)
{
    setObjectName(QStringLiteral("listMenu"));
    popPreRsv = new QMenu(&desk.screen());
    popPreRsv->setObjectName(QStringLiteral("popPreRsv"));
    popPreRsvKeyUpdate = popPreRsv->addAction(QStringLiteral("예약 변경(&U)"));
    popPreRsvKeyCanCel = popPreRsv->addAction(QStringLiteral("예약 취소(&D)"));
    popPreRsvKeyCopy = popPreRsv->addAction(QStringLiteral("예약 복사(&C)"));
    // All three actions go to one slot, which tells them apart by pointer identity.
    for (QAction *item : {popPreRsvKeyUpdate, popPreRsvKeyCanCel, popPreRsvKeyCopy})
        framework::onSignal(item, &QAction::triggered, this, [this, item] { popPreRsvClick(item); });
}

void ListMenu::serve(const List &list)
{
    // The list is stored by copy. shownList takes the first stored list whose page matches, so
    // registration order decides if two lists share a page.
    m_lists.push_back(list);
    widgets::Grid *grid = list.grid;
    // A CustomContextMenu policy makes the grid emit customContextMenuRequested with a viewport
    // position, which is mapped to global coordinates before the popup opens.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    framework::onSignal(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint &at) {
        popPreRsvPopup();
        popPreRsv->popup(grid->viewport()->mapToGlobal(at));
    });
    framework::onSignal(grid, &QAbstractItemView::doubleClicked, this, [this] { openCurrentRow(); });
    framework::onSignal(grid, &widgets::Grid::currentRowChanged, this, [this] { rowMoved(); });
}

const ListMenu::List *ListMenu::shownList() const
{
    for (const List &list : m_lists)
        if (m_desk.pgcMain->currentWidget() == list.page) return &list;
    return nullptr;
}

std::optional<QString> ListMenu::currentStatus(const List &list)
{
    const int row = list.grid->currentRow();
    // An empty grid and a grid with no current row both give no status.
    if (list.grid->rowCount() == 0 || row < 0) return std::nullopt;
    return list.grid->text(row, QStringLiteral("STATUS_CODE")).trimmed();
}

void ListMenu::popPreRsvPopup()
{
    const List *list = shownList();
    if (!list) return;
    if (list->prepare) list->prepare();
    const std::optional<QString> status = currentStatus(*list);
    if (!status) return;
    // Change and Cancel are shown only when the list's own open test accepts the status. Copy
    // stays visible.
    const bool open = list->open(*status);
    popPreRsvKeyUpdate->setVisible(open);
    popPreRsvKeyCanCel->setVisible(open);
    popPreRsvKeyCopy->setVisible(true);
}

void ListMenu::popPreRsvClick(QAction *item)
{
    const List *list = shownList();
    // The act callback receives only the item. The list's own part reads the row it acts on.
    if (!list || list->grid->rowCount() == 0) return;
    if (item == popPreRsvKeyUpdate)
        list->act(Item::Change);
    else if (item == popPreRsvKeyCanCel)
        list->act(Item::Cancel);
    else if (item == popPreRsvKeyCopy)
        list->act(Item::Copy);
}

void ListMenu::openCurrentRow()
{
    if (const List *list = shownList()) list->opened();
}

void ListMenu::rowMoved()
{
    const List *list = shownList();
    if (!list) return;
    const std::optional<QString> status = currentStatus(*list);
    if (!status) return;
    // The three desk buttons are enabled unless the status equals the list's cancelled code.
    // Without a current row they keep their previous state.
    const bool open = *status != list->cancelled;
    for (QPushButton *b : {m_desk.bbtRsvAmt, m_desk.bbtAssign, m_desk.bbtCharge})
        b->setEnabled(open);
}

} // namespace reservation
