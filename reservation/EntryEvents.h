#pragma once

#include "platform/db/Query.h"

#include <QObject>

class TfrmCAI010;
namespace widgets
{
class Grid;
}

namespace entry
{

struct EntryState;

// The event sub-pages of the reservation entry: the block rows of an event,
// their conversion into hotel and golf reservations, and the confirmation and
// release of a room block's inventory. Its grids are children of the
// screen's sub-pages; the event lists above them it reaches through the
// screen.
class Events : public QObject
{
public:
    Events(TfrmCAI010 &screen, EntryState &state);

    void build(); // the block grids and their handlers
    // The member's or event's open events, on the hotel and golf event pages.
    void LoadEventList();

    widgets::Grid *rgrEventSub = nullptr, *rgrInventorySub = nullptr, *rgrEventSubG = nullptr;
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
    TfrmCAI010 &m_screen;
    EntryState &state;
    // The part's own query, closed with the screen's.
    db::Query qryQuery;
};

} // namespace entry
