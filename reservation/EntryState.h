#pragma once

#include "framework/kit/GridSave.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

class TMemberClass;
class TWooDaeClass;

namespace reservation
{

// The mode of a reservation being entered; its save procedure takes the
// number as text (EditStatusText).
enum class EditStatus { Change = 1, New = 2, Cancel = 3 };

// What the pages of the reservation entry share: the guest found, the
// place's dates, the modes and the reservations being entered. The pages
// read and write it; none keeps a copy.
struct EntryState {
    // The room desk's reduced entry: no corporate allotments, points, condo
    // village, packages, Comp or duplicate-night check; the member's own
    // guest type; a golf search ends on the Hotel page.
    bool ReducedEntry = false;

    // ---- the guest
    TMemberClass *Member = nullptr;
    TWooDaeClass *WooDae = nullptr;

    // ---- the reservations and their modes
    QString HotelRsvNo, GolfRsvNo;
    // The version each was read at when opened for change or cancel (its
    // count of changes), which the save hands the server to be compared.
    QString HotelRsvVersion, GolfRsvVersion;
    EditStatus HotelEditStatus = EditStatus::New, GolfEditStatus = EditStatus::New;
    bool HotelChanged = false, GolfChanged = false;
    bool HotelListStale = false, GolfListStale = false;
    bool GolfSavedFlag = false;
    bool RsvRowFound = false;

    // ---- the rooms assigned to the hotel reservation
    bool RoomsAssigned = false, AssignmentStale = false;
    int AssignRoomCount = 0;
    QString AssignFirstNight, AssignLastNight, AssignRoomType;
    // A stay change whose rooms must be assigned again: the popup keeps its
    // moves here, and the booking's own save sends them, or nothing does.
    bool AssignForChange = false;
    framework::ShadowGrid PendingRooms;
    // No rooms known: a new mode starts, and whatever was kept for a change goes.
    void forgetRoomAssignment()
    {
        RoomsAssigned = AssignmentStale = AssignForChange = false;
        AssignRoomCount = 0;
        AssignFirstNight.clear();
        AssignLastNight.clear();
        AssignRoomType.clear();
        PendingRooms.clear();
    }

    // ---- points and charges of the hotel reservation
    QString PointFlag, TaxFlag, PointChoice;
    qint64 RemodelSurcharge = 0;

    // ---- places, years and colours read once when the screen shows
    QStringList PlaceTaskDates; // the task date of each place, in the place combo's order
    QStringList AnnualFrom, AnnualTo;
    QHash<QString, QColor> UseColours, GolfStatusColours;
};

} // namespace reservation
