#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerWaitListConfirm() {}

} // namespace server::procedures
