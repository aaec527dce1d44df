/*
 * Registers eighteen golf, consultation and room-block screens by program id through the add
 * callback. Each factory builds a new parentless form every time it is called.
 */
#include "inquiry/Register.h"

#include "inquiry/CAI030.h"
#include "inquiry/CAI040.h"
#include "inquiry/CAI041.h"
#include "inquiry/CAI050.h"
#include "inquiry/CAI052.h"
#include "inquiry/CAS020.h"
#include "inquiry/CAS021.h"
#include "inquiry/CAS022.h"
#include "inquiry/CAS024.h"
#include "inquiry/CAS026.h"
#include "inquiry/CAS028.h"
#include "inquiry/CAS030.h"
#include "inquiry/CAS032.h"
#include "inquiry/CAS040.h"
#include "inquiry/CAS051.h"
#include "inquiry/CAS100.h"
#include "inquiry/CAS110.h"
#include "inquiry/CAS120.h"

namespace inquiry
{

// Each id is passed with a lambda, so registering builds no form; one is created only when the
// caller runs that id's factory.
void registerGolfScreens(const AddScreen &add)
{
    add(QStringLiteral("CAI030"), [] { return new TfrmCAI030; });
    add(QStringLiteral("CAS030"), [] { return new TfrmCAS030; });
    add(QStringLiteral("CAS020"), [] { return new TfrmCAS020; });
    add(QStringLiteral("CAS022"), [] { return new TfrmCAS022; });
    add(QStringLiteral("CAS026"), [] { return new TfrmCAS026; });
    add(QStringLiteral("CAS021"), [] { return new TfrmCAS021; });
    add(QStringLiteral("CAS024"), [] { return new TfrmCAS024; });
    add(QStringLiteral("CAS028"), [] { return new TfrmCAS028; });
    add(QStringLiteral("CAS040"), [] { return new TfrmCAS040; });
    // The three room-block screens of this library are registered here alongside the golf ones.
    add(QStringLiteral("CAS100"), [] { return new TfrmCAS100; });
    add(QStringLiteral("CAS110"), [] { return new TfrmCAS110; });
    add(QStringLiteral("CAS120"), [] { return new TfrmCAS120; });
    add(QStringLiteral("CAI040"), [] { return new TfrmCAI040; });
    add(QStringLiteral("CAI041"), [] { return new TfrmCAI041; });
    add(QStringLiteral("CAI050"), [] { return new TfrmCAI050; });
    add(QStringLiteral("CAI052"), [] { return new TfrmCAI052; });
    add(QStringLiteral("CAS051"), [] { return new TfrmCAS051; });
    add(QStringLiteral("CAS032"), [] { return new TfrmCAS032; });
}

} // namespace inquiry
