#pragma once

#include "platform/db/Database.h"

#include <QStringList>

#include <functional>

namespace server
{

// Schema files are numbered "NNN_area.sql" (NNN = the schema version that
// introduced them); "*.pg.sql" and "*.sqlite.sql" run on that engine only.
// The database records the highest number applied in ZZ_SCHEMA.
int schemaVersion();                    // highest file number in this build
int installedVersion(db::Database &db); // 0 when the schema is missing
// Creates or upgrades, once among workstations that start together; true
// when this call created the schema. afterCreate runs in the same
// transaction after a creation (the demo database's seed).
bool ensureSchema(db::Database &db, const std::function<void(db::Database &)> &afterCreate = {});

// Seed sets are the files of server/seed ("framework", "demo", ...) plus the
// generated sets registered in code.
QStringList seedNames();
void seed(db::Database &db, const QStringList &names);

// Runs every statement of a script (split on ";" at line ends, outside $$ bodies).
void runScript(db::Database &db, const QString &script, const QString &origin);

// Registers stand-ins and server functions; call once before any connection opens.
void install();

} // namespace server
