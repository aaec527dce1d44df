#pragma once

#include <QString>

namespace server::procedures
{

// The transfer's statement that writes the nights of the won wishes, once the
// work tables hold them (values :L the round, :MENU the room menu code, :EMP,
// :NOW and :IP the stamp): the benchmark prints its plan.
QString lotteryTransferNightsSql();

} // namespace server::procedures
