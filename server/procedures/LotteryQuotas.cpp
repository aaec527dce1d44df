/*
 * Moves a round's quota nights between a quota table's WIN_CNT and its held-nights table.
 * takeLotteryNights joins the matched wishes to their quota rows, one row per night. It adds each
 * key group's count to WIN_CNT, then writes one held row per night. giveBackLotteryNights counts
 * the held rows per key, subtracts those counts and deletes the rows. Both run through
 * lotteryQuotaSql, which binds the round and turns a breach of the table's CK_<table>_WIN check
 * into the caller's soldOut refusal.
 */
#include "server/procedures/LotteryQuotas.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

#include <QStringList>

namespace server::procedures
{
namespace
{

// Pairs each key column with the same column under `other`. For the village quota and "X" it gives
// "CF050MS.USE_DATE = X.USE_DATE AND CF050MS.UPJANG_CODE = X.UPJANG_CODE AND CF050MS.ROOM_TYPE =
// X.ROOM_TYPE".
QString lotteryQuotaMatch(const LotteryQuota &t, const QString &other)
{
    QStringList parts;
    // Splitting on ", " depends on keyColumns keeping exactly that separator.
    for (const QString &c : t.keyColumns().split(QStringLiteral(", ")))
        parts << QStringLiteral("%1.%2 = %3.%2").arg(t.table, c, other);
    return parts.join(QStringLiteral(" AND "));
}

// L is always bound; the other parameters are bound only when the statement names them, so one
// list serves statements that use different subsets.
int lotteryQuotaSql(const db::ProcCall &call, const QString &sql, qint64 lot, const LotteryParams &params,
                    const LotteryQuota &t, const QString &soldOut)
{
    db::Query q = call.query(sql);
    q.setParam(QStringLiteral("L"), lot);
    const auto &names = db::parseSql(sql).names;
    for (const auto &[name, value] : params)
        if (names.contains(name)) q.setParam(name, value);
    try {
        return q.execSql();
    } catch (const db::DbError &e) {
        // The check name is matched case-insensitively; any other database error is rethrown
        // unchanged.
        if (!e.text().contains(QStringLiteral("CK_%1_WIN").arg(t.table), Qt::CaseInsensitive)) throw;
        call.raise(soldOut);
    }
}

} // namespace

QString lotteryQuotaColumns(const LotteryQuota &t, const QString &alias)
{
    QStringList out;
    for (const QString &c : t.keyColumns().split(QStringLiteral(", ")))
        out << alias + u'.' + c;
    return out.join(QStringLiteral(", "));
}

// The hotel quota adds COMMODITY_TYPE to the key; the ", " separator is what lotteryQuotaColumns
// and lotteryQuotaMatch split on.
QString LotteryQuota::keyColumns() const
{
    return product ? QStringLiteral("USE_DATE, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE")
                   : QStringLiteral("USE_DATE, UPJANG_CODE, ROOM_TYPE");
}

QString lotteryQuotaJoin(const LotteryQuota &t)
{
    // Checkout is not a night: a wish from 20270301 to 20270303 meets the quota rows of 20270301
    // and 20270302.
    return QStringLiteral("Q.UPJANG_CODE = D.UPJANG_CODE AND Q.ROOM_TYPE = D.ROOM_TYPE AND Q.USE_DATE >= "
                          "D.CHECKIN_DATE AND Q.USE_DATE < D.CHECKOUT_DATE") +
           (t.product ? QStringLiteral(" AND Q.COMMODITY_TYPE = D.COMMODITY_TYPE") : QString());
}

int takeLotteryNights(const db::ProcCall &call, qint64 lot, const LotteryQuota &t, const QString &wishes,
                      const LotteryParams &params, const QString &soldOut)
{
    // One row per night of each matched wish of round L, shared by the update and the insert
    // below.
    const QString nights = QStringLiteral("FROM CF020DT D JOIN %1 Q ON ").arg(t.table) + lotteryQuotaJoin(t) +
                           QStringLiteral(" WHERE D.LOT_CNT = :L AND ") + wishes;
    const QString keys = lotteryQuotaColumns(t, QStringLiteral("Q"));
    // Grouped by key, so two wishes on the same night, place and room raise that row's WIN_CNT by
    // 2 in one statement.
    lotteryQuotaSql(call,
                    QStringLiteral("UPDATE %1 SET WIN_CNT = WIN_CNT + X.N FROM (SELECT %2, COUNT(*) AS N %3 GROUP BY "
                                   "%2) X WHERE %4")
                        .arg(t.table, keys, nights, lotteryQuotaMatch(t, QStringLiteral("X"))),
                    lot, params, t, soldOut);
    // The inserted row count is what callers compare with the nights they expect.
    return lotteryQuotaSql(call,
                           QStringLiteral("INSERT INTO %1 (LOT_CNT, ACCEPT_NO, WISH_CNT, %2) SELECT D.LOT_CNT, "
                                          "D.ACCEPT_NO, D.WISH_CNT, %3 %4")
                               .arg(t.held, t.keyColumns(), keys, nights),
                           lot, params, t, soldOut);
}

void giveBackLotteryNights(const db::ProcCall &call, qint64 lot, const LotteryQuota &t, const QString &held,
                           const LotteryParams &params, const QString &soldOut)
{
    const QString keys = lotteryQuotaColumns(t, QStringLiteral("H"));
    // `held` carries no alias because the same condition must also fit the unaliased DELETE that
    // follows.
    lotteryQuotaSql(call,
                    QStringLiteral("UPDATE %1 SET WIN_CNT = WIN_CNT - X.N FROM (SELECT %2, COUNT(*) AS N FROM %3 H "
                                   "WHERE H.LOT_CNT = :L AND %4 GROUP BY %2) X WHERE %5")
                        .arg(t.table, keys, t.held, held, lotteryQuotaMatch(t, QStringLiteral("X"))),
                    lot, params, t, soldOut);
    // Runs after the subtraction, which counts these same rows.
    lotteryQuotaSql(call, QStringLiteral("DELETE FROM %1 WHERE LOT_CNT = :L AND %2").arg(t.held, held), lot, params, t,
                    soldOut);
}

} // namespace server::procedures
