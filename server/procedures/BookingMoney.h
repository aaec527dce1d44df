#pragma once

#include "platform/db/StoredProc.h"

#include <QString>

// What a booking has received and given back, as the saves that take or
// return its money weigh it: a refund never gives back more than came in.
namespace server::procedures
{

struct BookingMoney {
    qint64 received = 0;  // its received deposits (IPGUM_YN 'Y'), penalty rows (213) apart
    qint64 penalties = 0; // its received penalty rows: kept, never given back
    qint64 refunded = 0;  // the refunds its penalty and refund records give back
    // What a further refund may still give back.
    qint64 refundable() const { return received - penalties - refunded; }
};

// The booking's money; `exceptRecord` leaves out a refund record (CB020MS
// key) and `exceptDeposit` a deposit row (CB010MS key): the ones being saved.
BookingMoney bookingMoney(const db::ProcCall &call, const QString &rsvNo, qint64 exceptRecord = 0,
                          qint64 exceptDeposit = 0);

// Locks the booking's row until the transaction ends, as the first row of
// the lock order, so that two saves weighing its money take turns.
void lockBooking(const db::ProcCall &call, const QString &rsvNo);

// An amount as the refusals name it: "1,500,000원".
QString wonText(qint64 amount);

// Refuses a penalty row (pay code 213) of `amount` on a booking not
// cancelled that has not received as much: the penalty comes out of what
// the booking paid in. `depositKey` is the row's own key when it is changed.
void refuseOversizedPenalty(const db::ProcCall &call, const QString &rsvNo, qint64 depositKey, qint64 amount);

} // namespace server::procedures
