#pragma once

#include "platform/db/StoredProc.h"
#include "server/procedures/LockOrder.h"

#include <QString>

namespace server::procedures
{

// Takes a free tee slot for a booking as the golf save does: "RP" becomes
// "RR" in one conditional statement, so of two workstations only one changes
// the row; false when another booking was first or no such slot is laid out.
bool takeTeeSlot(db::ProcCall &call, const TeeTime &slot, const QString &now);

} // namespace server::procedures
