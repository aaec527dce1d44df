#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;
namespace widgets
{
class Grid;
}

namespace reservation
{

class EntryDesk;

// The menu of the member's reservation lists, one for the hotel list and the
// golf list (popPreRsv): change and cancel offered for an open reservation,
// copy always. The item chosen, a double click and a row moved act on the
// list of the page shown, through what its part handed over.
class ListMenu : public QObject
{
public:
    enum class Item { Change, Cancel, Copy };
    // A list the menu serves, and its part's handlers.
    struct List {
        widgets::Grid *grid = nullptr;
        QWidget *page = nullptr; // the entry's page the list is on
        // The status of a reservation that can be changed or cancelled, and
        // that of a cancelled one, which a double click copies.
        std::function<bool(const QString &)> open;
        QString cancelled;
        std::function<void()> prepare; // before the menu shows (may be empty)
        std::function<void(Item)> act;
        std::function<void()> opened; // a double click
    };

    explicit ListMenu(EntryDesk &desk);

    // The list's menu, double click and moves, handled from now on.
    void serve(const List &list);

    QMenu *popPreRsv = nullptr;
    QAction *popPreRsvKeyUpdate = nullptr, *popPreRsvKeyCanCel = nullptr, *popPreRsvKeyCopy = nullptr;
    // The menu made ready for the current row of the list shown.
    void popPreRsvPopup();
    void popPreRsvClick(QAction *item);
    // The list shown: its current row opened as a double click does.
    void openCurrentRow();

private:
    const List *shownList() const;
    // The current row's status of the list; none without a row.
    static std::optional<QString> currentStatus(const List &list);
    void rowMoved();

    EntryDesk &m_desk;
    std::vector<List> m_lists;
};

} // namespace reservation
