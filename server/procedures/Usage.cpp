#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerUsage() {}

} // namespace server::procedures
