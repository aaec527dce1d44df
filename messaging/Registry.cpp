/*
 * Registers only the CYS040 screen's factory under its program id.
 */
#include "messaging/Registry.h"

#include "messaging/CYS040.h"

namespace messaging
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CYS040"), [] { return new TfrmCYS040; });
}

} // namespace messaging
