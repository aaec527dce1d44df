#pragma once

#include <QString>

namespace server::procedures
{

// Registers the hotel reservation save under `name`. Without `options` the
// call has no point, guest-type-over or condo-village parameter.
void addHotelSave(const QString &name, bool options);

// "Rooms left" of an inventory row CX020MS (alias `alias`), as the save and
// the availability check count them.
QString inventoryLeftRoomsSql(const QString &alias);

} // namespace server::procedures
