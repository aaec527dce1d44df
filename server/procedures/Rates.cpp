#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerRates() {}

} // namespace server::procedures
