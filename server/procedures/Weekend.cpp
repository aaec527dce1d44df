#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerWeekend() {}

} // namespace server::procedures
