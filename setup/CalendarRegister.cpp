/*
 * Registers the calendar area's screens under their screen codes, and the forms created hidden at
 * start-up under their class names. Each entry's factory builds a new form on each call.
 */
#include "setup/CXH002.h"
#include "setup/CXI010.h"
#include "setup/CXI020.h"
#include "setup/CXI030.h"
#include "setup/CXI070.h"
#include "setup/CXI071.h"
#include "setup/Register.h"

namespace setup
{

void registerCalendarScreens(const AddScreen &add)
{
    add(QStringLiteral("CXI010"), [] { return new TfrmCXI010; });
    add(QStringLiteral("CXI020"), [] { return new TfrmCXI020; });
    add(QStringLiteral("CXI030"), [] { return new TfrmCXI030; });
    add(QStringLiteral("CXI070"), [] { return new TfrmCXI070; });
    add(QStringLiteral("CXI071"), [] { return new TfrmCXI071; });
}

void registerCalendarHiddenForms(const AddScreen &add)
{
    // TfrmCXI070 is also registered above under "CXI070"; the two lists are keyed differently, by
    // class name here and by screen code there.
    add(QStringLiteral("TfrmCXI070"), [] { return new TfrmCXI070; });
    add(QStringLiteral("TfrmCXH002"), [] { return new TfrmCXH002; });
}

} // namespace setup
