#pragma once

#include <QString>

class TMemberClass;

// The one place the reservation screens call the common lookup routines, so
// a change of their signatures is adapted here alone.
namespace reservation
{

struct CodeHit {
    QString code, name;
};

struct GuestTypeHit {
    QString code, name, marketSegment, marketSegmentSe, rateType, rsvGubun;
};

void lookupMember(const QString &search, TMemberClass &member, int kind, int guestClass, bool force);
// code: what is typed (empty lists everything in the popup).
GuestTypeHit lookupGuestType(const QString &placeCode, const QString &code, bool force);
CodeHit lookupCompType(const QString &placeCode, const QString &code, bool force);
CodeHit lookupGolfChargeKind(const QString &code, bool force);
// The name of a detail of a code head limited by ITEM1 = 'Y'.
QString codeName(const QString &head, const QString &detail);
// The code popup of a head limited by ITEM1 = 'Y'; empty on cancel.
CodeHit selectCode(const QString &head);

} // namespace reservation
