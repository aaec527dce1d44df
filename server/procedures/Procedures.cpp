#include "server/procedures/Procedures.h"

namespace server::procedures {

void registerAll()
{
    registerWaitList();
}

} // namespace server::procedures
