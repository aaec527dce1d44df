/*
 * Registers four messaging screens under their program ids; each factory builds a new screen on
 * every call.
 */
#include "messaging/Register.h"

#include "messaging/CYI090.h"
#include "messaging/CYS030.h"
#include "messaging/CYS040.h"
#include "messaging/CYS050.h"

namespace messaging
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CYS030"), [] { return new TfrmCYS030; });
    add(QStringLiteral("CYS040"), [] { return new TfrmCYS040; });
    add(QStringLiteral("CYS050"), [] { return new TfrmCYS050; });
    add(QStringLiteral("CYI090"), [] { return new TfrmCYI090; });
}

} // namespace messaging
