#pragma once

#include "platform/db/Database.h"

#include <QStringList>

namespace db
{

// Fresh planner statistics for tables a run has just filled: PostgreSQL plans
// from them, and a work table empty at rest has none worth using. SQLite's
// planner needs none.
void refreshStatistics(Database &db, const QStringList &tables);

} // namespace db
