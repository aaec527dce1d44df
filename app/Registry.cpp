/*
 * Maps program ids to the factories that build their screens. Only ids in the fixed list may be
 * registered, so a misspelt id fails at once. registerAllScreens fills the map from each screen
 * library and registers the hidden-form factories. createScreen builds a new screen for a
 * registered id and returns null for an id without a factory.
 */
#include "app/Registry.h"

#include "app/HiddenForms.h"
#include "framework/lookups/CAH012.h"

#include "framework/popups/SRI070.h"
#include "inquiry/Register.h"
#include "lottery/Register.h"
#include "messaging/Register.h"
#include "payment/Register.h"
#include "reservation/Register.h"
#include "setup/Register.h"
#include "waitlist/Register.h"
#include "weekend/Register.h"

#include <QHash>

#include <stdexcept>

namespace
{

QHash<QString, ScreenFactory> &factories()
{
    // A function-local static is created on first use, so registrations from any translation unit
    // find it in place.
    static QHash<QString, ScreenFactory> map;
    return map;
}

} // namespace

const QStringList &registeredProgramIds()
{
    static const QStringList ids =
        QStringLiteral(
            "CAI010 CAS001 CAS010 CAS011 CAS013 CAI030 CAI041 CAS016 CAS017 CAS018 CAS019 CAS020 CAS021 CAS022 "
            "CAS024 CAS026 CAS028 CAS030 CAI050 CAS032 CAS051 CAI052 CAS040 CAS060 CAI040 CAS100 CAS110 CAS120 "
            "CBI010 CBI012 CBS010 CBI020 CBS020 CBS021 CBS022 CCI010 CCI011 CCS010 CCI020 CCI021 CCS020 CCI030 "
            "CCI031 CCI032 CCS030 CCS033 CCI060 CCI070 CCS061 CCS062 CCS063 CDI010 CDS010 CDI011 CDI012 CDS020 "
            "CDS021 CDS022 CDS023 CDS030 CDI040 CDS040 CDS060 CDI060 CFI010 CFI020 CFS020 CFS021 CFI030 CFI032 "
            "CFS030 CFI040 CFI050 CFS050 CFS051 CFS052 CFS056 CFS057 CFS058 CFI060 CFS060 CFS061 CFS062 CFS063 "
            "CFS064 CFS065 CFS066 CFS067 CFS071 CFS081 CFS160 CFS170 CFS161 CFS261 CFS260 CFI041 CFI051 CGI010 "
            "CXI010 CXI020 CXS020 CXS021 CXS022 CXI030 CXI040 CXI041 CXI050 CXI060 CXI061 CXI065 CXI066 CXI070 "
            "CXI071 CXI080 CXI081 CXI090 CXI130 CXI150 CYS030 CYS040 CYS050 CYI090 SRI070")
            .split(u' ');
    return ids;
}

bool isRegisteredProgramId(const QString &programId)
{
    // The match is case-sensitive: "cai010" is not a program id.
    return registeredProgramIds().contains(programId, Qt::CaseSensitive);
}

void registerScreen(const QString &programId, ScreenFactory factory)
{
    // An unknown id throws invalid_argument, so a misspelt id fails at registration instead of
    // leaving a screen that no one can reach.
    if (!isRegisteredProgramId(programId))
        throw std::invalid_argument("not a program id of the registry: " + programId.toStdString());
    // An empty factory removes the id's screen; a non-empty one replaces any earlier factory.
    if (factory)
        factories().insert(programId, factory);
    else
        factories().remove(programId);
}

bool hasScreen(const QString &programId)
{
    return factories().contains(programId);
}

QWidget *createScreen(const QString &programId)
{
    const auto it = factories().constFind(programId); // QHash keys compare exactly
    if (it == factories().constEnd()) return nullptr;
    // The factory runs on every call, so each call builds a new screen that the caller owns.
    return (*it)();
}

void registerAllScreens()
{
    // Each screen library adds its registrations here.
    registerScreen(QStringLiteral("SRI070"), [] { return new TfrmSRI070; });
    registerHiddenForm(QStringLiteral("TfrmCAH012"), [] { return new TfrmCAH012; });
    messaging::registerScreens(registerScreen);
    // A screen already in place (a test's stand-in) is kept.
    const auto keepExisting = [](const QString &id, ScreenFactory factory) {
        if (!hasScreen(id)) registerScreen(id, std::move(factory));
    };
    reservation::registerScreens(keepExisting);
    inquiry::registerScreens(keepExisting);
    inquiry::registerGolfScreens(keepExisting);
    payment::registerScreens(keepExisting);
    waitlist::registerScreens(keepExisting);
    weekend::registerScreens(keepExisting);
    lottery::registerScreens(keepExisting);
    setup::registerScreens(keepExisting);
    // Hidden forms come last and go through registerHiddenForm, which replaces an earlier factory
    // of the same class name.
    reservation::registerHiddenForms(registerHiddenForm);
    payment::registerHiddenForms(registerHiddenForm);
    setup::registerHiddenForms(registerHiddenForm);
}
