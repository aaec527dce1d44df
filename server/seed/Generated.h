#pragma once

#include "platform/db/Database.h"

#include <QStringList>

namespace server::seeds
{

// Seed sets built in code (dates relative to today, bulk rows).
QStringList generatedNames();
// Runs the generator of that name; false when there is none.
bool runGenerated(db::Database &db, const QString &name);

} // namespace server::seeds
