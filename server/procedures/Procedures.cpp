#include "server/procedures/Procedures.h"

namespace server::procedures {

void registerAll()
{
    registerWaitList();
    registerMembers();
    registerPricing();
    registerInquiry();
}

} // namespace server::procedures
