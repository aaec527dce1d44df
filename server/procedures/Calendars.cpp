#include "server/procedures/Procedures.h"

namespace server::procedures
{

void registerCalendars() {}

} // namespace server::procedures
