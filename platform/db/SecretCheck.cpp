/*
 * Chooses where a secret check runs: on PostgreSQL, a fresh connection built from the caller's
 * settings; on any other engine, local within the caller's transaction.
 */
#include "platform/db/SecretCheck.h"

#include <atomic>

namespace db
{

QString checkSecret(Database &caller, const std::function<QString(Database &side)> &server,
                    const std::function<QString()> &local)
{
    if (caller.engine() != Engine::Postgres) return local();
    static std::atomic<int> serial{0};
    Database side(caller.connectionName() + QStringLiteral("#secret%1").arg(++serial));
    side.setSettings(caller.settings());
    side.open();
    return server(side);
}

} // namespace db
