/*
 * Registers the reservation screens by code and the hidden forms by class name, each with a
 * factory that creates a new instance on every call.
 */
#include "reservation/Register.h"

#include "common/Jumps.h"
#include "reservation/CAH007.h"
#include "reservation/CAH021.h"
#include "reservation/CAH042.h"
#include "reservation/CAI010.h"
#include "reservation/CAS001.h"
#include "reservation/CGI010.h"

namespace reservation
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CAI010"), [] { return new TfrmCAI010; });
    add(QStringLiteral("CAS001"), [] { return new TfrmCAS001; });
    // The arrivals list borrows the entry's rate popup.
    RateChangePopup() = &OpenRatePopup;
    add(QStringLiteral("CGI010"), [] { return new TfrmCGI010; });
}

void registerHiddenForms(const AddScreen &add)
{
    add(QStringLiteral("TfrmCAH021"), [] { return new TfrmCAH021; });
    add(QStringLiteral("TfrmCAH042"), [] { return new TfrmCAH042; });
}

} // namespace reservation
