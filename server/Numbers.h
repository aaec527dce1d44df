#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace server
{

// The one place numbers are handed out. Safe across workstations: the
// counter row is updated in place (row lock on PostgreSQL, write lock on
// SQLite) inside the caller's transaction, or a transaction of its own.
// A floor lets a counter take over numbers already written without it (rows
// added before the counter existed): the next number is above both.
qint64 nextNumber(db::Database &db, const QString &sequence, qint64 floor = 0);

// The next key of a per-day numbering ("CC010MS" and the day): 1, 2, 3 ...
// within the day, above any key the table already holds for it.
qint64 nextDayKey(db::Database &db, const QString &table, const QString &day, qint64 highestWritten);

// "99" followed by eight digits.
QString nextReservationNo(db::Database &db);

} // namespace server
