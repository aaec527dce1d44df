/*
 * Reads the quota windows and the recommendation limit from code rows, replacing a default only
 * with a value that parses.
 */
#include "reservation/QuotaRules.h"

#include "common/Utils.h"
#include "platform/db/Query.h"

namespace reservation
{

QString QuotaRules::recommendMessage() const
{
    // With a limit of 9 the text ends "하계성수기 9박".
    return QStringLiteral("직원추천 사용한도를 초과 하였습니다 : 하계성수기 %1박").arg(recommendLimit);
}

QuotaRules QuotaRules::load(db::Query &query)
{
    QuotaRules rules;
    query.setSql(QStringLiteral("SELECT DETAIL, ITEM1, ITEM2, ITEM3 FROM ZX010MS WHERE HEAD = 'C0090' "
                                "AND DETAIL IN ('01', '02')"));
    query.open();
    for (; !query.eof(); query.next()) {
        const QString from = query.asString(QStringLiteral("ITEM1")).trimmed();
        const QString to = query.asString(QStringLiteral("ITEM2")).trimmed();
        // Both dates of a window are replaced together, and only when both are valid eight-digit
        // dates; a single bad date keeps both defaults.
        const bool window = IsValidDate8(from) && IsValidDate8(to);
        if (query.asString(QStringLiteral("DETAIL")).trimmed() == QLatin1String("01")) {
            if (window) {
                rules.ticketFrom = from;
                rules.ticketTo = to;
            }
            continue;
        }
        if (window) {
            rules.recommendFrom = from;
            rules.recommendTo = to;
        }
        bool ok = false;
        // Only a non-negative integer replaces the limit, so "abc" or "-1" keeps the current one.
        const int limit = query.asString(QStringLiteral("ITEM3")).trimmed().toInt(&ok);
        if (ok && limit >= 0) rules.recommendLimit = limit;
    }
    query.close();
    return rules;
}

} // namespace reservation
