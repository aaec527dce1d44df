/*
 * Registers ten weekend screens under their program ids. Each factory lambda builds a new form
 * only when the registry calls it, so no form exists until then. This group adds no hidden forms.
 */
#include "golf/CCH003.h"
#include "golf/CCI030.h"
#include "golf/CCI031.h"
#include "golf/CCI032.h"
#include "golf/CCI060.h"
#include "golf/CCI070.h"
#include "golf/CCS030.h"
#include "golf/CCS033.h"
#include "golf/CCS061.h"
#include "golf/CCS062.h"
#include "golf/CCS063.h"
#include "golf/Register.h"

namespace golf
{

// Each program id maps to its own form class, and the registry receives the ids in the order of
// these calls.
void registerWeekendScreens(const AddScreen &add)
{
    add(QStringLiteral("CCI030"), [] { return new TfrmCCI030; });
    add(QStringLiteral("CCI031"), [] { return new TfrmCCI031; });
    add(QStringLiteral("CCI032"), [] { return new TfrmCCI032; });
    add(QStringLiteral("CCI060"), [] { return new TfrmCCI060; });
    add(QStringLiteral("CCI070"), [] { return new TfrmCCI070; });
    add(QStringLiteral("CCS030"), [] { return new TfrmCCS030; });
    add(QStringLiteral("CCS033"), [] { return new TfrmCCS033; });
    add(QStringLiteral("CCS061"), [] { return new TfrmCCS061; });
    add(QStringLiteral("CCS062"), [] { return new TfrmCCS062; });
    add(QStringLiteral("CCS063"), [] { return new TfrmCCS063; });
}

// Nothing is registered here, so add is never called.
void registerWeekendHiddenForms(const AddScreen &add)
{
    (void)add;
}

} // namespace golf
