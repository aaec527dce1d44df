/*
 * Adds the five CFS inquiry screens to the registry through add; each entry pairs a screen code
 * with a lambda that creates a new screen object each time it is called.
 */
#include "lottery/CFS020.h"
#include "lottery/CFS021.h"
#include "lottery/CFS030.h"
#include "lottery/CFS050.h"
#include "lottery/CFS051.h"
#include "lottery/Register.h"

namespace lottery
{

void registerLotteryInquiryScreens(const AddScreen &add)
{
    add(QStringLiteral("CFS020"), [] { return new TfrmCFS020; });
    add(QStringLiteral("CFS021"), [] { return new TfrmCFS021; });
    add(QStringLiteral("CFS030"), [] { return new TfrmCFS030; });
    add(QStringLiteral("CFS050"), [] { return new TfrmCFS050; });
    add(QStringLiteral("CFS051"), [] { return new TfrmCFS051; });
}

} // namespace lottery
