#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace server::procedures
{

// The recount of used days as one statement (values :ANNUAL, :LOW and :HIGH
// main member numbers, :DATE_FROM and :DATE_TO of the period): the benchmark
// runs it raw as the recount's floor.
QString usageRecountSql();

// Keeps a hotel reservation's usage nights (CD020DT) as the reservation now
// stands: one row per night of a member's live or checked-in booking, none
// once it is cancelled. Call it inside the save that changed the reservation.
void syncUsageNights(db::Database &db, const QString &rsvNo);
// The same for the reservations `rsvNoSelect` returns (one column, parameters
// bound from `params`).
void syncUsageNights(db::Database &db, const QString &rsvNoSelect, const QList<std::pair<QString, QVariant>> &params);

} // namespace server::procedures
