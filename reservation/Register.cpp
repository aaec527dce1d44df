#include "reservation/Register.h"

#include "reservation/CAI010.h"

namespace reservation
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CAI010"), [] { return new TfrmCAI010; });
}

} // namespace reservation
