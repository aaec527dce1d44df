/*
 * Registers the four status screens under their codes, each with a factory that builds a new
 * screen without a parent on demand.
 */
#include "setup/Register.h"
#include "setup/status/CXI066.h"
#include "setup/status/CXS020.h"
#include "setup/status/CXS021.h"
#include "setup/status/CXS022.h"

namespace setup::status
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CXI066"), [] { return new TfrmCXI066; });
    add(QStringLiteral("CXS020"), [] { return new TfrmCXS020; });
    add(QStringLiteral("CXS021"), [] { return new TfrmCXS021; });
    add(QStringLiteral("CXS022"), [] { return new TfrmCXS022; });
}

} // namespace setup::status
