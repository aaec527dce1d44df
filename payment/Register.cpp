#include "payment/Register.h"

#include "payment/CBI010.h"
#include "payment/CBI012.h"

namespace payment
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CBI010"), [] { return new TfrmCBI010; });
    add(QStringLiteral("CBI012"), [] { return new TfrmCBI012; });
}

} // namespace payment
