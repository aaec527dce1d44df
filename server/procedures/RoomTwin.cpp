// The room reservation desk's hotel save: the reservation entry's save
// without its point, guest-type-over and condo-village parameters.
#include "server/procedures/HotelBooking.h"
#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerRoomTwin()
{
    addHotelSave(QStringLiteral("PR_CAI010_011"), false);
}

} // namespace server::procedures
