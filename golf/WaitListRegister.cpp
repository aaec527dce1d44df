/*
 * Registers six wait-list screens under their program ids. Each factory builds a new form every
 * time the registry calls it. This group adds no hidden forms.
 */
#include "golf/CCI010.h"
#include "golf/CCI011.h"
#include "golf/CCI020.h"
#include "golf/CCI021.h"
#include "golf/CCS010.h"
#include "golf/CCS020.h"
#include "golf/Register.h"

namespace golf
{

void registerWaitListScreens(const AddScreen &add)
{
    add(QStringLiteral("CCI010"), [] { return new TfrmCCI010; });
    add(QStringLiteral("CCI011"), [] { return new TfrmCCI011; });
    add(QStringLiteral("CCS010"), [] { return new TfrmCCS010; });
    add(QStringLiteral("CCI020"), [] { return new TfrmCCI020; });
    add(QStringLiteral("CCI021"), [] { return new TfrmCCI021; });
    add(QStringLiteral("CCS020"), [] { return new TfrmCCS020; });
}

// Nothing is registered here, so add is never called.
void registerWaitListHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace golf
