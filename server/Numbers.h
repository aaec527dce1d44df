#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace server {

// The one place numbers are handed out. Safe across workstations: the
// counter row is updated in place (row lock on PostgreSQL, write lock on
// SQLite) inside the caller's transaction, or a transaction of its own.
qint64 nextNumber(db::Database &db, const QString &sequence);

// "99" followed by eight digits.
QString nextReservationNo(db::Database &db);

} // namespace server
