/*
 * Maps seed-set names to generator functions and runs one by name against a database, with one
 * shared table serving both listing and lookup.
 */
#include "server/seed/Generated.h"

#include "server/seed/Calendar.h"

#include <QHash>

#include <functional>

namespace server::seeds
{
namespace
{

using Generator = std::function<void(db::Database &)>;

const QHash<QString, Generator> &generators()
{
    // Function-local static, so the table is built on first call and reused afterwards.
    static const QHash<QString, Generator> table = {
        {QStringLiteral("calendar"), &seedCalendar},
        {QStringLiteral("demo"), &seedDemo},
        {QStringLiteral("members"), &seedMembers},
        {QStringLiteral("reservations"), &seedReservations},
    };
    return table;
}

} // namespace

QStringList generatedNames()
{
    // QHash yields keys in no fixed order.
    return generators().keys();
}

bool runGenerated(db::Database &db, const QString &name)
{
    const auto it = generators().constFind(name);
    if (it == generators().constEnd()) return false;
    (*it)(db);
    return true;
}

} // namespace server::seeds
