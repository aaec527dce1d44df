/*
 * Prices a tee time through FN_CAI020_01 using the day's business code and the slot's BU code.
 */
#include "server/GreenFee.h"

#include "platform/db/Query.h"

namespace server
{

qint64 greenFee(db::Database &db, const QString &date, const QString &course, const QString &time,
                const QString &chargeKind, const QString &rateKind)
{
    // The slot row (CX032MS) is joined to its day (CX030MS) by use date, so a date or slot that is
    // not laid out gives no row.
    db::Query q(db, QStringLiteral("SELECT FN_CAI020_01(NULL, :CHARGE, :RATE, D.BUSI_CODE, NULL, C.BU_CODE) AS FEE "
                                   "FROM CX032MS C JOIN CX030MS D ON D.USE_DATE = C.USE_DATE "
                                   "WHERE C.USE_DATE = :D AND C.COURSE_CODE = :C AND C.TEE_TIME = :T"));
    q.setParam(QStringLiteral("CHARGE"), chargeKind);
    q.setParam(QStringLiteral("RATE"), rateKind);
    q.setParam(QStringLiteral("D"), date);
    q.setParam(QStringLiteral("C"), course);
    q.setParam(QStringLiteral("T"), time);
    q.open();
    // No row gives a fee of 0.
    const qint64 fee = q.eof() ? 0 : q.asInt(QStringLiteral("FEE"));
    q.close();
    return fee;
}

} // namespace server
