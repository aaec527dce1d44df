#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerLottery() {}

} // namespace server::procedures
