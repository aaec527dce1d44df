#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerAll()
{
    registerWaitList();
    registerMembers();
    registerPricing();
    registerPayment();
    registerMessaging();
    registerReservationEntry();
    registerGolfLists();
    registerInquiry();
    registerEntryOptions();
}

} // namespace server::procedures
