#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace server
{

// The 18-hole green fee a golf booking of the tee time (date yyyymmdd,
// course, time hhmm) stores for its charge and rate kinds; 0 when the time is
// not laid out or no fee is priced. The entry shows what its save will store.
qint64 greenFee(db::Database &db, const QString &date, const QString &course, const QString &time,
                const QString &chargeKind, const QString &rateKind);

} // namespace server
