/*
 * Registers the sixteen usage and report screens under their program ids. Each factory builds a
 * new screen with no parent on every call. A screen can be created through this registry only
 * after it has its header included above and a line below.
 */
#include "setup/Register.h"
#include "setup/usage/CDI010.h"
#include "setup/usage/CDI011.h"
#include "setup/usage/CDI012.h"
#include "setup/usage/CDI040.h"
#include "setup/usage/CDI060.h"
#include "setup/usage/CDS010.h"
#include "setup/usage/CDS020.h"
#include "setup/usage/CDS021.h"
#include "setup/usage/CDS022.h"
#include "setup/usage/CDS023.h"
#include "setup/usage/CDS030.h"
#include "setup/usage/CDS040.h"
#include "setup/usage/CDS060.h"
#include "setup/usage/CXI060.h"
#include "setup/usage/CXI061.h"
#include "setup/usage/CXI065.h"

namespace setup::usage
{

void registerScreens(const AddScreen &add)
{
    // For screens built on UsageReport, the id given here matches the code passed to their base,
    // which makes their object name "frm" plus the id.
    add(QStringLiteral("CDI010"), [] { return new TfrmCDI010; });
    add(QStringLiteral("CDI011"), [] { return new TfrmCDI011; });
    add(QStringLiteral("CDI012"), [] { return new TfrmCDI012; });
    add(QStringLiteral("CDI040"), [] { return new TfrmCDI040; });
    add(QStringLiteral("CDI060"), [] { return new TfrmCDI060; });
    add(QStringLiteral("CDS010"), [] { return new TfrmCDS010; });
    add(QStringLiteral("CDS020"), [] { return new TfrmCDS020; });
    add(QStringLiteral("CDS021"), [] { return new TfrmCDS021; });
    add(QStringLiteral("CDS022"), [] { return new TfrmCDS022; });
    add(QStringLiteral("CDS023"), [] { return new TfrmCDS023; });
    add(QStringLiteral("CDS030"), [] { return new TfrmCDS030; });
    add(QStringLiteral("CDS040"), [] { return new TfrmCDS040; });
    add(QStringLiteral("CDS060"), [] { return new TfrmCDS060; });
    add(QStringLiteral("CXI060"), [] { return new TfrmCXI060; });
    add(QStringLiteral("CXI061"), [] { return new TfrmCXI061; });
    add(QStringLiteral("CXI065"), [] { return new TfrmCXI065; });
}

} // namespace setup::usage
