#pragma once

#include <QString>

namespace server::procedures
{

// Registers the hotel reservation save under `name`. Without `options` the
// call has no point, guest-type-over or condo-village parameter.
void addHotelSave(const QString &name, bool options);

} // namespace server::procedures
