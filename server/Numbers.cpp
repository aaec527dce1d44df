#include "server/Numbers.h"

#include "platform/db/Query.h"

namespace server
{

qint64 nextNumber(db::Database &db, const QString &sequence, qint64 floor)
{
    db::TransactionGuard tx(db);
    // The row lock taken here orders concurrent callers; LAST_NO is read
    // again after the wait, so each gets its own number.
    db::Query bump(
        db,
        QStringLiteral("UPDATE ZZ_SEQUENCE SET LAST_NO = CASE WHEN LAST_NO >= :FLOOR THEN LAST_NO ELSE :FLOOR END + 1 "
                       "WHERE SEQ_NAME = :NAME RETURNING LAST_NO"));
    bump.setParam(QStringLiteral("NAME"), sequence);
    bump.setParam(QStringLiteral("FLOOR"), floor);
    bump.open();
    if (bump.eof()) {
        // A sequence's first number: its row is made once, then bumped as usual.
        bump.close();
        db::Query create(db, QStringLiteral("INSERT INTO ZZ_SEQUENCE (SEQ_NAME, LAST_NO) VALUES (:NAME, 0) "
                                            "ON CONFLICT (SEQ_NAME) DO NOTHING"));
        create.setParam(QStringLiteral("NAME"), sequence);
        create.execSql();
        bump.open();
    }
    const qint64 value = bump.asInt(QStringLiteral("LAST_NO"));
    bump.close();
    tx.commit();
    return value;
}

qint64 nextDayKey(db::Database &db, const QString &table, const QString &day, qint64 highestWritten)
{
    return nextNumber(db, table + u':' + day, highestWritten);
}

QString nextReservationNo(db::Database &db)
{
    const qint64 n = nextNumber(db, QStringLiteral("RSV_NO"));
    if (n > 99999999) throw db::DbError(QStringLiteral("Reservation numbers are exhausted"), QStringLiteral("RSV_NO"));
    return QStringLiteral("99") + QString::number(n).rightJustified(8, u'0');
}

} // namespace server
