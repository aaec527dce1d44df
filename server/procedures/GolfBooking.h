#pragma once

#include "platform/db/StoredProc.h"
#include "server/procedures/LockOrder.h"

#include <QString>

namespace server::procedures
{

// Takes a free tee slot for a booking as the golf save does: "RP" becomes
// "RR" in one conditional statement, so of two workstations only one changes
// the row; false when another booking was first or no such slot is laid out.
bool takeTeeSlot(db::ProcCall &call, const TeeTime &slot, const QString &now);

// Refuses a slot the golf calendar blocked, naming the block; returns when
// the slot is not blocked.
void refuseBlockedSlot(db::Database &db, const TeeTime &slot);

// A Saturday, a Sunday or a day the calendar marks a holiday (`date` yyyymmdd).
bool isWeekendOrHoliday(db::Database &db, const QString &date);

// The booking-open schedule over a first-come golf booking of `date` (yyyymmdd)
// under a charge kind: refuses, naming the schedule, a weekend or holiday
// that a round not yet published allocates (for every class), or a day the
// schedule has not opened yet for the member class of the charge kind (a
// class without a row of its own: the day kind's row that opens last).
void refuseClosedBySchedule(db::Database &db, const QString &date, const QString &chargeGubun);

// While one lives, the golf save books without the schedule: a waiting-list
// entry or a round's wish confirmed is the round's own road, not first come.
// Per thread, as every connection belongs to one.
class ScheduleWaived
{
public:
    ScheduleWaived();
    ~ScheduleWaived();
    ScheduleWaived(const ScheduleWaived &) = delete;
    ScheduleWaived &operator=(const ScheduleWaived &) = delete;
};

} // namespace server::procedures
