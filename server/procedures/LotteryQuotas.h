#pragma once

#include "platform/db/StoredProc.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// The lottery's nightly quotas, shared by the runs and the win adjustment:
// what a wish takes from a quota table is written down night by night, and
// what is given back is exactly what was written down.
namespace server::procedures
{

// The two quota tables differ only in the product column; each keeps the
// nights its wishes hold in a table of its own.
struct LotteryQuota {
    QString table;
    QString held;
    bool product;
    QString keyColumns() const;
};
inline const LotteryQuota HotelQuota{QStringLiteral("CF040MS"), QStringLiteral("CF041DT"), true};
inline const LotteryQuota VillageQuota{QStringLiteral("CF050MS"), QStringLiteral("CF051DT"), false};

using LotteryParams = QList<std::pair<QString, QVariant>>;

// The quota rows (alias Q) of the nights a wish (alias D) asks for.
QString lotteryQuotaJoin(const LotteryQuota &t);
// The quota's key columns under an alias, comma-separated.
QString lotteryQuotaColumns(const LotteryQuota &t, const QString &alias);

// Takes the nights of the round's wishes matched by `wishes` (alias D), which
// hold none yet, and writes them down. The table's check on WIN_CNT (0 ..
// USE_CNT) is the condition of the one statement that takes them, so a
// night without a room left fails it, even one another desk took meanwhile;
// that failure is refused with `soldOut`. Returns the nights written down.
int takeLotteryNights(const db::ProcCall &call, qint64 lot, const LotteryQuota &t, const QString &wishes,
                      const LotteryParams &params, const QString &soldOut);

// Gives back the nights written down for the round's wishes matched by
// `held` (a condition on the columns of the table of held nights, without an
// alias: it serves both the count and the delete) and forgets them.
void giveBackLotteryNights(const db::ProcCall &call, qint64 lot, const LotteryQuota &t, const QString &held,
                           const LotteryParams &params, const QString &soldOut);

} // namespace server::procedures
