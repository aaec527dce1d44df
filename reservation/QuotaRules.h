#pragma once

#include <QString>

namespace db
{
class Query;
}

namespace reservation
{

// The windows in which the stay and preferential tickets and the employee
// recommendation are counted, and the recommendation limit in room-nights.
// Kept in code head "C0090" (detail "01": ITEM1..ITEM2 the ticket window;
// detail "02": ITEM1..ITEM2 the recommendation window, ITEM3 the limit);
// a missing or unreadable value keeps the site's original figure.
struct QuotaRules {
    QString ticketFrom = QStringLiteral("20241201");
    QString ticketTo = QStringLiteral("20251130");
    QString recommendFrom = QStringLiteral("20221201");
    QString recommendTo = QStringLiteral("20230228");
    int recommendLimit = 9;

    // The refusal names the limit that was applied.
    QString recommendMessage() const;

    static QuotaRules load(db::Query &query);
};

} // namespace reservation
