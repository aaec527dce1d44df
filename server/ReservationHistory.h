#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace server
{

// Records the reservation as it now stands in CA010MS / CA011DT as its next
// version in CA010MH / CA011DH; the version number written (0 when the
// reservation does not exist). Call it inside the save that changed the
// reservation, after the change: that save holds the reservation's row, so
// two saves of one reservation cannot take the same version number.
int recordReservationHistory(db::Database &db, const QString &rsvNo);

// The same for many reservations made at once: each reservation whose number
// `rsvNoSelect` returns (one column, parameters bound from `params`) gets its
// first version, in two statements.
void recordNewReservationsHistory(db::Database &db, const QString &rsvNoSelect,
                                  const QList<std::pair<QString, QVariant>> &params);

// The golf reservation as it now stands in CA020MS as its next version in
// CA020MH; the version number written (0 when the reservation does not
// exist). Called, as the hotel's, inside the save that holds the row.
int recordGolfReservationHistory(db::Database &db, const QString &rsvNo);

} // namespace server
