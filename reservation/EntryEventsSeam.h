#pragma once

class QWidget;
namespace widgets
{
class Grid;
}

namespace reservation
{

// The pages' event sub-pages and the event lists on them, under which the
// event part puts its block grids.
struct EventLists {
    QWidget *hotelEvents = nullptr, *hotelInventory = nullptr, *golfEvents = nullptr;
    widgets::Grid *rgrEvent = nullptr, *rgrInventory = nullptr, *rgrEventG = nullptr;
};

// What the other parts of the entry may ask of the event sub-pages; their
// grids stay their own.
class EventsSeam
{
public:
    virtual ~EventsSeam() = default;

    // The member's or event's open events, on the hotel and golf event pages.
    virtual void reloadEventList() = 0;
    // An event page entered with its list still empty: the list read and its
    // first row's blocks shown.
    virtual void openHotelEvents() = 0;
    virtual void openInventory() = 0;
    virtual void openGolfEvents() = 0;
    // The block rows of the hotel event list's current event, read again.
    virtual void reloadEventRows() = 0;
};

} // namespace reservation
