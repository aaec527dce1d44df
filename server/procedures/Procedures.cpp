#include "server/procedures/Procedures.h"

namespace server::procedures {

void registerAll()
{
    registerWaitList();
    registerMembers();
    registerPricing();
    registerReservationEntry();
}

} // namespace server::procedures
