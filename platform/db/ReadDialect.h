#pragma once

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"

class QSqlQuery;

namespace db
{

// What a reader of rows needs to know of the engine, so that code above
// platform/db never asks which engine it runs on.

// The text the engine prepares: "?" per occurrence (SQLite) or "$n" per name (PostgreSQL).
const QString &preparedText(const ParsedSql &parsed, Engine engine);
// The parameter names in the order the prepared text binds them.
const QStringList &bindingOrder(const ParsedSql &parsed, Engine engine);
// True when a result column is the server's exact decimal (NUMERIC/DECIMAL),
// which the drivers hand out as plain numbers.
bool isExactDecimal(const QSqlQuery &query, int column, Engine engine);

} // namespace db
