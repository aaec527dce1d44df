#pragma once

#include "platform/db/Database.h"

#include <QString>

// One condominium account holds one stay a night: the entry's check and the
// saves that book for a member without the entry both ask here.
namespace server
{

// Whether the account of `memberNo` (a condominium member, "00..." of a fully
// paid bond "04" membership) already holds a live stay on one of the
// `nights` nights from `checkin` (yyyymmdd).
bool accountHoldsNights(db::Database &db, const QString &memberNo, const QString &checkin, qint64 nights);

// The refusal of a stay the account already holds.
QString accountNightsTakenText();

} // namespace server
