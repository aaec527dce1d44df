#include "platform/db/RowLocks.h"

namespace db
{

void lockRowsInOrder(Query &select)
{
    if (select.database().engine() != Engine::Postgres) return;
    const QString plain = select.sql();
    select.setSql(plain + QStringLiteral(" FOR UPDATE"));
    // PostgreSQL locks a row as it hands it out: read every one.
    for (select.open(); !select.eof(); select.next()) {
    }
    select.close();
    select.setSql(plain);
}

} // namespace db
