/*
 * Registers the rate screens' factories under their screen codes through the caller's add
 * callback. Each factory lambda creates a new form with no parent each time it is called.
 * registerHiddenForms registers TfrmCXI180 the same way, but under its class name instead of a
 * screen code.
 */
#include "setup/Register.h"
#include "setup/rates/CXI040.h"
#include "setup/rates/CXI041.h"
#include "setup/rates/CXI050.h"
#include "setup/rates/CXI080.h"
#include "setup/rates/CXI081.h"
#include "setup/rates/CXI090.h"
#include "setup/rates/CXI130.h"
#include "setup/rates/CXI150.h"
#include "setup/rates/CXI180.h"

namespace setup::rates
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CXI040"), [] { return new TfrmCXI040; });
    add(QStringLiteral("CXI041"), [] { return new TfrmCXI041; });
    add(QStringLiteral("CXI050"), [] { return new TfrmCXI050; });
    add(QStringLiteral("CXI080"), [] { return new TfrmCXI080; });
    add(QStringLiteral("CXI081"), [] { return new TfrmCXI081; });
    add(QStringLiteral("CXI090"), [] { return new TfrmCXI090; });
    add(QStringLiteral("CXI130"), [] { return new TfrmCXI130; });
    add(QStringLiteral("CXI150"), [] { return new TfrmCXI150; });
}

void registerHiddenForms(const AddScreen &add)
{
    // The key here is the class name, unlike the screen codes above.
    add(QStringLiteral("TfrmCXI180"), [] { return new TfrmCXI180; });
}

} // namespace setup::rates
