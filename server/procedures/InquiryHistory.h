#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace server
{

// Records the reservation as it now stands in CA010MS / CA011DT as its next
// version in CA010MH / CA011DH; the version number written (0 when the
// reservation does not exist). Call it inside the save that changed the
// reservation, after the change: that save holds the reservation's row, so
// two saves of one reservation cannot take the same version number.
int recordReservationHistory(db::Database &db, const QString &rsvNo);

} // namespace server
