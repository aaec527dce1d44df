#include "waitlist/Register.h"
#include "waitlist/CCI010.h"
#include "waitlist/CCI011.h"
#include "waitlist/CCI020.h"
#include "waitlist/CCI021.h"
#include "waitlist/CCS010.h"
#include "waitlist/CCS020.h"

namespace waitlist
{

// Registers the six waiting-list screens under their codes with the given AddScreen callback. Each
// factory lambda builds a new screen by default construction every time it is called, so the
// registry decides when screens are made.
void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CCI010"), [] { return new TfrmCCI010; });
    add(QStringLiteral("CCI011"), [] { return new TfrmCCI011; });
    add(QStringLiteral("CCS010"), [] { return new TfrmCCS010; });
    add(QStringLiteral("CCI020"), [] { return new TfrmCCI020; });
    add(QStringLiteral("CCI021"), [] { return new TfrmCCI021; });
    add(QStringLiteral("CCS020"), [] { return new TfrmCCS020; });
}

} // namespace waitlist
