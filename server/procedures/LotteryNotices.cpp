#include "server/procedures/Procedures.h"

// Lottery notices and DM lists.
namespace server::procedures
{

void registerLotteryNotices() {}

} // namespace server::procedures
