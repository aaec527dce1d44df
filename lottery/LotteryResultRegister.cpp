/*
 * Adds the four CFS result screens to the registry, each code paired with a lambda creating a new
 * screen per call.
 */
#include "lottery/CFS060.h"
#include "lottery/Register.h"

namespace lottery
{

void registerLotteryResultScreens(const AddScreen &add)
{
    add(QStringLiteral("CFS060"), [] { return new TfrmCFS060; });
    add(QStringLiteral("CFS160"), [] { return new TfrmCFS160; });
    add(QStringLiteral("CFS170"), [] { return new TfrmCFS170; });
    add(QStringLiteral("CFS260"), [] { return new TfrmCFS260; });
}

} // namespace lottery
