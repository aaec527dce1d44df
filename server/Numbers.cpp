#include "server/Numbers.h"

#include "platform/db/Query.h"

namespace server {

qint64 nextNumber(db::Database &db, const QString &sequence)
{
    db::TransactionGuard tx(db);
    db::Query create(db, QStringLiteral("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES (:NAME, 0) "
                                        "ON CONFLICT (SEQ_NAME) DO NOTHING"));
    create.setParam(QStringLiteral("NAME"), sequence);
    create.execSql();
    db::Query bump(db, QStringLiteral("UPDATE ZZ_SEQUENCE SET LAST_NO = LAST_NO + 1 WHERE SEQ_NAME = :NAME "
                                      "RETURNING LAST_NO"));
    bump.setParam(QStringLiteral("NAME"), sequence);
    bump.open();
    const qint64 value = bump.asInt(QStringLiteral("LAST_NO"));
    bump.close();
    tx.commit();
    return value;
}

QString nextReservationNo(db::Database &db)
{
    const qint64 n = nextNumber(db, QStringLiteral("RSV_NO"));
    if (n > 99999999) throw db::DbError(QStringLiteral("Reservation numbers are exhausted"), QStringLiteral("RSV_NO"));
    return QStringLiteral("99") + QString::number(n).rightJustified(8, u'0');
}

} // namespace server
