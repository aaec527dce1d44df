#include "server/procedures/Procedures.h"

namespace server::procedures {

void registerAll()
{
    registerWaitList();
    registerMembers();
    registerPricing();
    registerGolfLists();
}

} // namespace server::procedures
