/*
 * Maps each weekend screen code to a factory. add receives the code and a function that returns a
 * new form.
 */
#include "weekend/Register.h"
#include "weekend/CCH003.h"
#include "weekend/CCI030.h"
#include "weekend/CCI031.h"
#include "weekend/CCI032.h"
#include "weekend/CCI060.h"
#include "weekend/CCI070.h"
#include "weekend/CCS030.h"
#include "weekend/CCS033.h"
#include "weekend/CCS061.h"
#include "weekend/CCS062.h"
#include "weekend/CCS063.h"

namespace weekend
{

// Each lambda captures nothing and allocates a fresh form on every call, so repeated calls never
// share an instance.
void registerScreens(const AddScreen &add)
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

} // namespace weekend
