// Until the popups are wired in, each one says in the owner's status bar that
// it is not available and reports a cancel, so the screen changes nothing.
#include "reservation/EntryPopups.h"

#include "framework/bases/ZZI000.h"

#include <QWidget>

namespace entry
{
namespace
{

// Walks from the owner up through its parent widgets to the nearest TfrmZZI000 and shows the
// message in its status bar. If there is no such ancestor, or the owner is null, nothing is shown.
// Either way the caller gets a value-initialized Result.
template <class Result> Result notAvailable(QWidget *owner, const QString &name)
{
    for (QWidget *w = owner; w; w = w->parentWidget())
        if (auto *screen = qobject_cast<TfrmZZI000 *>(w)) {
            screen->ShowStatusMessage(name + QStringLiteral(" 화면은 아직 사용할 수 없습니다."));
            break;
        }
    return Result{};
}

class Unavailable final : public EntryPopups
{
public:
    PopupResult roomAssignment(QWidget *owner, const RoomAssignInput &) override
    {
        return notAvailable<PopupResult>(owner, QStringLiteral("룸지정"));
    }
    PopupResult consultation(QWidget *owner, const ConsultInput &) override
    {
        return notAvailable<PopupResult>(owner, QStringLiteral("상담 내역 등록"));
    }
    PopupResult rateChange(QWidget *owner, const QString &) override
    {
        return notAvailable<PopupResult>(owner, QStringLiteral("요금변경"));
    }
    PopupResult companions(QWidget *owner, const QString &) override
    {
        return notAvailable<PopupResult>(owner, QStringLiteral("골프 동반자 등록"));
    }
    VipResult vip(QWidget *owner, const VipInput &in) override
    {
        // The VIP result alone echoes the input's greeting name, VIP name and parked flag. A
        // caller that copies the result back onto the page therefore keeps what the page already
        // held.
        VipResult r = notAvailable<VipResult>(owner, QStringLiteral("VIP 등록"));
        r.GreetingName = in.GreetingName;
        r.VipName = in.VipName;
        r.Parked = in.Parked;
        return r;
    }
    PopupResult specialComp(QWidget *owner, const QString &) override
    {
        return notAvailable<PopupResult>(owner, QStringLiteral("회원Comp"));
    }
    PackageResult package(QWidget *owner, const PackageInput &) override
    {
        return notAvailable<PackageResult>(owner, QStringLiteral("패키지 선택"));
    }
    VillageResult village(QWidget *owner, const VillageInput &) override
    {
        return notAvailable<VillageResult>(owner, QStringLiteral("라온동등록"));
    }
    PopupResult golfPackage(QWidget *owner, const GolfPackageInput &) override
    {
        return notAvailable<PopupResult>(owner, QStringLiteral("골프PKG"));
    }
};

Unavailable builtIn;
EntryPopups *installed = &builtIn;

} // namespace

EntryPopups &popups()
{
    return *installed;
}

// Installs another implementation and returns the one it replaces, so a caller can put it back
// later. Passing null restores the built-in one. The pointer is stored as given and dereferenced
// by popups(), so the caller keeps ownership and the object must outlive its installation.
EntryPopups *setPopups(EntryPopups *set)
{
    EntryPopups *previous = installed;
    installed = set ? set : &builtIn;
    return previous;
}

} // namespace entry
