#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <functional>

namespace db
{

// A check that guards a secret (a member's password) runs inside the server
// where there is one: on PostgreSQL `server` asks the server's functions on a
// connection of its own, so a failure it counts stays counted whatever the
// caller's transaction does. A SQLite database is the workstation's own file:
// `local` compares in the caller's transaction.
QString checkSecret(Database &caller, const std::function<QString(Database &side)> &server,
                    const std::function<QString()> &local);

} // namespace db
