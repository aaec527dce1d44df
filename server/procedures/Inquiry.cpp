/*
 * Provides two SQL-callable functions, registered as FN_CAI010_04 and FN_CAI010_05. The first is a
 * reservation's summed CA011DT use amounts times a second argument. The second is the comma-joined
 * list of its assigned and in-house room numbers. registerInquiry must run before any statement
 * calls them.
 */
#include "platform/db/Query.h"
#include "server/procedures/Procedures.h"

namespace server
{

namespace procedures
{

namespace
{

// Same bodies as fn_cai010_04 / fn_cai010_05 of the PostgreSQL schema.
QVariant reservationTotal(const QVariantList &args)
{
    // A null reservation number gives 0 without running the sum.
    if (args.value(0).isNull()) return qint64(0);
    const auto rows = db::sqlFunctionRows("SELECT COALESCE(SUM(USE_AMT), 0) FROM CA011DT WHERE RSV_NO = ?",
                                          {args.value(0).toString()});
    return rows.value(0).value(0).toLongLong() * args.value(1).toLongLong();
}

QVariant roomNumbers(const QVariantList &args)
{
    if (args.value(0).isNull()) return {};
    // The rooms assigned (룸지정) and those of its stays in the house.
    const auto rows = db::sqlFunctionRows("SELECT ROOM_NO FROM DA100MS WHERE RSV_NO = ? UNION "
                                          "SELECT ROOM_NO FROM DA010MS WHERE RSV_NO = ? "
                                          "AND COALESCE(OUT_YN, 'N') <> 'C' AND ROOM_NO IS NOT NULL ORDER BY 1",
                                          {args.value(0).toString(), args.value(0).toString()});
    // With no rooms the result is SQL NULL (an empty QVariant), not an empty string; UNION also
    // drops a room listed in both tables.
    if (rows.isEmpty()) return {};
    QStringList rooms;
    for (const QVariantList &row : rows)
        rooms << row.value(0).toString();
    return rooms.join(u',');
}

} // namespace

void registerInquiry()
{
    db::registerSqlFunction({QStringLiteral("FN_CAI010_04"), 2, &reservationTotal});
    db::registerSqlFunction({QStringLiteral("FN_CAI010_05"), 1, &roomNumbers});
}

} // namespace procedures
} // namespace server
