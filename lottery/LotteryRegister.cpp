/*
 * Adds the nine CFI screens of the lottery to the registry through add. Each entry pairs a screen
 * code with a lambda that creates a new screen object per call, and each code is the class name
 * without its Tfrm prefix.
 */
#include "lottery/CFI010.h"
#include "lottery/CFI020.h"
#include "lottery/CFI030.h"
#include "lottery/CFI032.h"
#include "lottery/CFI040.h"
#include "lottery/CFI041.h"
#include "lottery/CFI050.h"
#include "lottery/CFI051.h"
#include "lottery/CFI060.h"
#include "lottery/Register.h"

namespace lottery
{
void registerLotteryScreens(const AddScreen &add)
{
    add(QStringLiteral("CFI010"), [] { return new TfrmCFI010; });
    add(QStringLiteral("CFI020"), [] { return new TfrmCFI020; });
    add(QStringLiteral("CFI030"), [] { return new TfrmCFI030; });
    add(QStringLiteral("CFI032"), [] { return new TfrmCFI032; });
    add(QStringLiteral("CFI040"), [] { return new TfrmCFI040; });
    add(QStringLiteral("CFI041"), [] { return new TfrmCFI041; });
    add(QStringLiteral("CFI050"), [] { return new TfrmCFI050; });
    add(QStringLiteral("CFI051"), [] { return new TfrmCFI051; });
    add(QStringLiteral("CFI060"), [] { return new TfrmCFI060; });
}

} // namespace lottery
