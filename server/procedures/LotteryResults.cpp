#include "server/procedures/Procedures.h"

// Lottery results: win adjustment and result notices.
namespace server::procedures
{

void registerLotteryResults() {}

} // namespace server::procedures
