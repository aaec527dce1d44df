#pragma once

#include <QtGlobal>

namespace server
{

// The largest amount one deposit row asks, receives or cancels: the card
// tab's eight digits. Every deposit road and every deposit notice keeps to it.
inline constexpr qint64 DepositCeiling = 99'999'999;

} // namespace server
