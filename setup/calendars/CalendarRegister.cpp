/*
 * Registers the calendar screens' factories through the caller's add callback: five screens under
 * their screen codes, and one form, TfrmCXH002, under its class name as a hidden form.
 */
#include "setup/Register.h"
#include "setup/calendars/CXH002.h"
#include "setup/calendars/CXI010.h"
#include "setup/calendars/CXI020.h"
#include "setup/calendars/CXI030.h"
#include "setup/calendars/CXI070.h"
#include "setup/calendars/CXI071.h"

namespace setup::calendars
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CXI010"), [] { return new TfrmCXI010; });
    add(QStringLiteral("CXI020"), [] { return new TfrmCXI020; });
    add(QStringLiteral("CXI030"), [] { return new TfrmCXI030; });
    add(QStringLiteral("CXI070"), [] { return new TfrmCXI070; });
    add(QStringLiteral("CXI071"), [] { return new TfrmCXI071; });
}

void registerHiddenForms(const AddScreen &add)
{
    add(QStringLiteral("TfrmCXH002"), [] { return new TfrmCXH002; });
}

} // namespace setup::calendars
