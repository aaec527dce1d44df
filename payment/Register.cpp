/*
 * Hands each deposit-area screen code to the screen registry as a factory that creates its form
 * only when asked, and registers one popup form by class name for hidden creation at start-up.
 */
#include "payment/Register.h"

#include "payment/CBH010.h"
#include "payment/CBI010.h"
#include "payment/CBI012.h"
#include "payment/CBI020.h"
#include "payment/CBS010.h"
#include "payment/CBS020.h"
#include "payment/CBS021.h"
#include "payment/CBS022.h"
#include "payment/DepositPopup.h"

#include "common/Jumps.h"

namespace payment
{

void registerScreens(const AddScreen &add)
{
    // Set before any factory is handed over, so a screen created later through them already finds
    // the deposit popup opener in place.
    DepositPopup() = &OpenDepositPopup;
    add(QStringLiteral("CBI010"), [] { return new TfrmCBI010; });
    add(QStringLiteral("CBI012"), [] { return new TfrmCBI012; });
    add(QStringLiteral("CBI020"), [] { return new TfrmCBI020; });
    add(QStringLiteral("CBS010"), [] { return new TfrmCBS010; });
    add(QStringLiteral("CBS020"), [] { return new TfrmCBS020; });
    add(QStringLiteral("CBS021"), [] { return new TfrmCBS021; });
    add(QStringLiteral("CBS022"), [] { return new TfrmCBS022; });
}

void registerHiddenForms(const AddScreen &add)
{
    add(QStringLiteral("TfrmCBH010"), [] { return new TfrmCBH010; });
}

} // namespace payment
