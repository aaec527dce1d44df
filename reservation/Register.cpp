#include "reservation/Register.h"

#include "common/Jumps.h"
#include "reservation/CAH007.h"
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

} // namespace reservation
