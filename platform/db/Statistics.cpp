#include "platform/db/Statistics.h"

#include <QRegularExpression>

namespace db
{

void refreshStatistics(Database &db, const QStringList &tables)
{
    if (db.engine() != Engine::Postgres) return;
    // Names come from code; ANALYZE takes no bound table name.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString &table : tables) {
        if (!identifier.match(table).hasMatch())
            throw DbError(QStringLiteral("Invalid table name '%1'").arg(table), table);
        db.exec(QStringLiteral("ANALYZE ") + table);
    }
}

} // namespace db
