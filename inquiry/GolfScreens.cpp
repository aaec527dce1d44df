/*
 * Registers eight of the golf screens by program id through a std::function callback, each factory
 * building a new parentless form on every call.
 */
#include "inquiry/GolfScreens.h"

#include "inquiry/CAI030.h"
#include "inquiry/CAI040.h"
#include "inquiry/CAI041.h"
#include "inquiry/CAS020.h"
#include "inquiry/CAS022.h"
#include "inquiry/CAS026.h"
#include "inquiry/CAS030.h"
#include "inquiry/CAS110.h"

namespace inquiry
{

// Nothing is created here; the caller decides when to run each factory it receives.
void registerGolfScreens(const std::function<void(const QString &programId, std::function<QWidget *()> factory)> &add)
{
    add(QStringLiteral("CAI030"), [] { return new TfrmCAI030; });
    add(QStringLiteral("CAS030"), [] { return new TfrmCAS030; });
    add(QStringLiteral("CAS020"), [] { return new TfrmCAS020; });
    add(QStringLiteral("CAS022"), [] { return new TfrmCAS022; });
    add(QStringLiteral("CAS026"), [] { return new TfrmCAS026; });
    add(QStringLiteral("CAS110"), [] { return new TfrmCAS110; });
    add(QStringLiteral("CAI040"), [] { return new TfrmCAI040; });
    add(QStringLiteral("CAI041"), [] { return new TfrmCAI041; });
}

} // namespace inquiry
