#pragma once

#include "platform/db/Query.h"
#include "platform/db/RowLocks.h"

#include <QList>
#include <QString>

#include <utility>

// The order in which every writer takes the rows that bookings sell, so that
// a batch run and the desks never wait on each other in a circle: first the
// reservation a change or cancel works on (or the weekend application whose
// wishes it books or cancels, before their reservations), then the golf days
// (CX030MS) whose slots it writes again or moves between, then the tee slots by (date,
// course, part, time) and the inventory rows by (date, hotel, room type,
// view, exclusive code), then the number allocator. A writer that will touch
// several such rows locks them all, in that order, before it changes any.
//
// The day's row comes first because the tee sheet clears slots and writes
// them again: a slot locked and then deleted is a new row to whoever waited
// for it, so only the day's row, which stays, keeps such writers in line.
namespace server::procedures
{

// The golf days from..to and then their tee slots, all parts and courses.
inline void lockTeeDays(db::Database &db, const QString &from, const QString &to)
{
    for (const QString &table : {QStringLiteral("CX030MS"), QStringLiteral("CX032MS")}) {
        db::Query q(db, QStringLiteral("SELECT USE_DATE FROM ") + table +
                            (table == QLatin1String("CX030MS")
                                 ? QStringLiteral(" WHERE USE_DATE >= :F AND USE_DATE <= :T ORDER BY USE_DATE")
                                 : QStringLiteral(" WHERE USE_DATE >= :F AND USE_DATE <= :T ORDER BY USE_DATE, "
                                                  "COURSE_CODE, BU_CODE, TEE_TIME")));
        q.setParam(QStringLiteral("F"), from);
        q.setParam(QStringLiteral("T"), to);
        db::lockRowsInOrder(q);
    }
}

// A tee time as a booking names it: date, course and time, in any part.
struct TeeTime {
    QString date, course, time;
    bool operator==(const TeeTime &) const = default;
};

// The slots of two tee times (the one a booking leaves and the one it
// takes), after the golf days they are on.
inline void lockTeeTimes(db::Database &db, const TeeTime &a, const TeeTime &b)
{
    db::Query days(db, QStringLiteral("SELECT USE_DATE FROM CX030MS WHERE USE_DATE = :D1 OR USE_DATE = :D2 ORDER BY "
                                      "USE_DATE"));
    days.setParam(QStringLiteral("D1"), a.date);
    days.setParam(QStringLiteral("D2"), b.date);
    db::lockRowsInOrder(days);
    db::Query q(db, QStringLiteral("SELECT USE_DATE FROM CX032MS WHERE (USE_DATE = :D1 AND COURSE_CODE = :C1 AND "
                                   "TEE_TIME = :T1) OR (USE_DATE = :D2 AND COURSE_CODE = :C2 AND TEE_TIME = :T2) "
                                   "ORDER BY USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME"));
    const std::pair<const TeeTime *, QString> both[] = {{&a, QStringLiteral("1")}, {&b, QStringLiteral("2")}};
    for (const auto &[t, n] : both) {
        q.setParam(QStringLiteral("D") + n, t->date);
        q.setParam(QStringLiteral("C") + n, t->course);
        q.setParam(QStringLiteral("T") + n, t->time);
    }
    db::lockRowsInOrder(q);
}

// The inventory rows of a hotel from..to (both included); of one room type
// when roomType is not empty.
inline void lockInventory(db::Database &db, const QString &upjang, const QString &from, const QString &to,
                          const QString &roomType = QString())
{
    db::Query q(db, QStringLiteral("SELECT USE_DATE FROM CX020MS WHERE UPJANG_CODE = :U AND USE_DATE >= :F AND "
                                   "USE_DATE <= :T AND (ROOM_TYPE = :RT OR COALESCE(:RT, '') = '') ORDER BY USE_DATE, "
                                   "UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE"));
    q.setParam(QStringLiteral("U"), upjang);
    q.setParam(QStringLiteral("F"), from);
    q.setParam(QStringLiteral("T"), to);
    q.setParam(QStringLiteral("RT"), roomType);
    db::lockRowsInOrder(q);
}

} // namespace server::procedures
