/*
 * Decides whether a PostgreSQL connection lost its server, and turns such a loss into a DbError
 * after dropping the connection. The two-argument check looks at the SQLSTATE first and then at
 * the connection itself. dropLostConnection clears the Database's statement cache before closing,
 * so no kept statement outlives the connection.
 */
#include "platform/db/ConnectionLoss.h"
#include "platform/db/Database.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <libpq-fe.h>

namespace db
{

bool connectionLost(const QSqlDatabase &sql)
{
    if (!sql.isValid() || !sql.driver() || sql.driverName() != QLatin1String("QPSQL")) return false;
    // The driver marks itself closed when it notices the server went away.
    if (!sql.isOpen()) return true;
    const QVariant handle = sql.driver()->handle();
    // The handle's type name is checked before the cast; any other handle type reads as not lost.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0) return false;
    PGconn *conn = *static_cast<PGconn *const *>(handle.constData());
    return conn && PQstatus(conn) == CONNECTION_BAD;
}

bool connectionLost(const QSqlDatabase &sql, const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    if (sql.isValid() && sql.driverName() == QLatin1String("QPSQL") &&
        (code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02") ||
         code == QLatin1String("57P03")))
        return true;
    return connectionLost(sql);
}

DbError dropLostConnection(Database &db, const QString &where)
{
    db.clearStatementCache();
    if (QSqlDatabase::contains(db.connectionName())) {
        // false asks for the registered connection without opening it again.
        QSqlDatabase connection = QSqlDatabase::database(db.connectionName(), false);
        if (connection.isOpen()) connection.close();
    }
    // A second line, after a carriage return, is added to the shared lost-connection text; the
    // code lets callers tell this case apart.
    return DbError(ConnectionLostText + QStringLiteral("\r진행 중이던 작업은 저장되지 않았습니다."), where,
                   ConnectionLostCode);
}

} // namespace db
