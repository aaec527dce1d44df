/*
 * Gives engine-specific answers about prepared text, binding order and decimal columns, so that
 * callers can hand these over without branching on the engine themselves.
 */
#include "platform/db/ReadDialect.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace db
{

namespace
{

// PostgreSQL's type OID for numeric.
constexpr int PostgresNumericOid = 1700;

// SQLite reports NUMERIC/DECIMAL columns as plain doubles; its declared type tells them apart.
QString sqliteDeclType(const QSqlQuery &q, int column)
{
    // Only a driver handle of type sqlite3_stmt* is read. Any other handle gives empty text, so
    // isExactDecimal answers false.
    const QVariant handle = q.result() ? q.result()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0) return QString();
    sqlite3_stmt *stmt = *static_cast<sqlite3_stmt *const *>(handle.constData());
    if (!stmt) return QString();
    const char *decl = sqlite3_column_decltype(stmt, column);
    return decl ? QString::fromUtf8(decl).toUpper() : QString();
}

} // namespace

const QString &preparedText(const ParsedSql &parsed, Engine engine)
{
    return engine == Engine::Postgres ? parsed.numberedText : parsed.text;
}

const QStringList &bindingOrder(const ParsedSql &parsed, Engine engine)
{
    return engine == Engine::Postgres ? parsed.names : parsed.occurrences;
}

bool isExactDecimal(const QSqlQuery &query, int column, Engine engine)
{
    // On PostgreSQL the field's type id is compared with the numeric OID. On SQLite the column's
    // declared type is matched by its upper-cased prefix, so "decimal(10,2)" counts.
    if (engine == Engine::Postgres) return query.record().field(column).typeID() == PostgresNumericOid;
    const QString decl = sqliteDeclType(query, column);
    return decl.startsWith(u"NUMERIC") || decl.startsWith(u"DECIMAL");
}

} // namespace db
