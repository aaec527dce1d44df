#pragma once

#include "platform/db/DbError.h"

#include <QString>

class QSqlDatabase;
class QSqlError;

namespace db
{

class Database;

// What a statement reports when the server connection went away under it
// (server restarted, session ended, network gone): whatever the transaction
// had written is undone by the server, and the next action connects again.

// True when a PostgreSQL connection is closed or its socket is known to be
// gone; asked after a statement failed, or before one runs. Never for
// SQLite, whose file cannot go away under an open handle.
bool connectionLost(const QSqlDatabase &sql);
// The same after `error`: also when the server said it is ending the session
// (SQLSTATE class 08, or 57P01 to 57P03), before the socket is seen closed.
bool connectionLost(const QSqlDatabase &sql, const QSqlError &error);

// The error of a statement that failed because db's connection went away.
// Drops the connection, so the next action connects again; a transaction
// stays marked open on db until its owner rolls it back, so nothing of its
// work runs on the new connection outside it.
DbError dropLostConnection(Database &db, const QString &where);

} // namespace db
