#include "server/procedures/Procedures.h"

// The lottery inquiries' server side.
namespace server::procedures
{

void registerLotteryInquiries() {}

} // namespace server::procedures
