#pragma once

#include "server/seed/Calendar.h"

#include <QDate>

namespace server::seeds
{

// One hotel reservation of the demo data: its nights, and for a stay its
// folio and nightly charges; a member's booking uses the member's days.
struct Booking {
    QString member, guestName, guestType, place, roomType, status;
    QDate checkin;
    int nights, rooms;
    bool inHouse;    // checked in (a stay with its folio)
    bool out = true; // a stay already checked out
};

// A moment of the demo's story: the day at the minute given, but never later
// than the clock the data is made by (today's business is the day's so far).
QString storyStamp(const QDate &day, int minuteOfDay, const QString &now);

// Writes bookings in bulk under numbers from the allocator, each priced as
// the entry prices it; flush() at the end.
class Reservations
{
public:
    Reservations(db::Database &db, const QString &now);
    QString add(const Booking &b);
    void flush();

private:
    db::Database &m_db;
    QString m_now;
    QDate m_today;
    QString m_firstDay, m_lastDay; // the hotel calendar's
    BulkInsert m_head, m_nights, m_stays, m_charges;
};

// The room owners' family-hotel bookings written so far, as the entry makes
// them: from the owners' inventory at the rate it quotes. Before the recount.
void ownersBookTheirOwnRooms(db::Database &db);

// The booked rooms of every stock of the inventory, counted again from the
// nights of the open bookings, each on the row its night was taken from.
void recountBookedRooms(db::Database &db);

} // namespace server::seeds
