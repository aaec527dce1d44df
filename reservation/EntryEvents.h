#pragma once

#include "reservation/EntryEventsSeam.h"

#include "platform/db/Query.h"

#include <QObject>

#include <functional>

class QWidget;
namespace widgets
{
class Grid;
}

namespace reservation
{

class EntryDesk;
struct EntryState;

// The event sub-pages of the reservation entry: the block rows of an event,
// their conversion into hotel and golf reservations, and the confirmation and
// release of a room block's inventory. Its grids sit under the event lists
// of the pages' sub-pages, which it is handed when it is built.
class Events : public QObject, public EventsSeam
{
public:
    Events(EntryDesk &desk, EntryState &state);

    void build(const EventLists &lists); // the block grids under the lists, and their handlers
    // A block row converted or released: the page's reservation list is stale. Set by the screen.
    std::function<void()> hotelListChanged, golfListChanged;

    // ---- what the other parts may ask
    void reloadEventList() override { LoadEventList(); }
    void openHotelEvents() override;
    void openInventory() override;
    void openGolfEvents() override;
    void reloadEventRows() override { LoadEventRows(); }

    // The member's or event's open events, on the hotel and golf event pages.
    void LoadEventList();
    void rgrEventRowChange();
    void rgrInventoryRowChange();
    void rgrEventGRowChange();
    void LoadInventoryList();
    void LoadEventRows();
    void LoadInventoryRows();
    void LoadGolfEventRows();
    void rgrEventSubClick();
    void rgrInventorySubClick();
    void rgrEventSubGClick();
    void rgrEventSubRowEnter();
    void rgrInventorySubRowEnter();
    void rgrEventSubGRowEnter();
    void rgrEventSubGKeyDown(int key);

private:
    void tellBooked(const QString &rsvNo);

    widgets::Grid *rgrEvent = nullptr, *rgrInventory = nullptr, *rgrEventG = nullptr;
    widgets::Grid *rgrEventSub = nullptr, *rgrInventorySub = nullptr, *rgrEventSubG = nullptr;
    EntryDesk &m_desk;
    EntryState &state;
    // The part's own query, closed with the screen's.
    db::Query qryQuery;
};

} // namespace reservation
