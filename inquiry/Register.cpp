/*
 * Registers the eight hotel list screens under their program ids. Each factory makes a new screen
 * on each call, so the registry decides when screens are built and who owns them; an id given
 * twice is handled by whatever `add` does.
 */
#include "inquiry/Register.h"

#include "inquiry/CAS010.h"
#include "inquiry/CAS011.h"
#include "inquiry/CAS013.h"
#include "inquiry/CAS016.h"
#include "inquiry/CAS017.h"
#include "inquiry/CAS018.h"
#include "inquiry/CAS019.h"
#include "inquiry/CAS060.h"

namespace inquiry
{

void registerScreens(const AddScreen &add)
{
    add(QStringLiteral("CAS010"), [] { return new TfrmCAS010; });
    add(QStringLiteral("CAS011"), [] { return new TfrmCAS011; });
    add(QStringLiteral("CAS013"), [] { return new TfrmCAS013; });
    add(QStringLiteral("CAS016"), [] { return new TfrmCAS016; });
    add(QStringLiteral("CAS017"), [] { return new TfrmCAS017; });
    add(QStringLiteral("CAS018"), [] { return new TfrmCAS018; });
    add(QStringLiteral("CAS019"), [] { return new TfrmCAS019; });
    add(QStringLiteral("CAS060"), [] { return new TfrmCAS060; });
}

} // namespace inquiry
