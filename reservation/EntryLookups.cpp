/*
 * Adapts the common lookup routines to small result structs, so reservation code calls one
 * signature per lookup. Each lookup fills a result, and the guest-type and company-type lookups
 * start it from the code typed. When the guest-type lookup finds nothing, its result keeps the
 * typed code and has an empty name.
 */
#include "reservation/EntryLookups.h"

#include "common/Member.h"
#include "common/Queries.h"
#include "framework/lookups/Lookups.h"

namespace reservation
{

void lookupMember(const QString &search, TMemberClass &member, int kind, int guestClass, bool force)
{
    LookupMemberOrRsv(search, member, kind, guestClass, force);
}

GuestTypeHit lookupGuestType(const QString &placeCode, const QString &code, bool force)
{
    GuestTypeHit hit;
    hit.code = code;
    // A found guest type replaces the typed code and supplies the five related fields.
    if (const auto found = LookupGuestType(placeCode, code, force)) {
        hit.code = found->GuestType;
        hit.name = found->GuestTypeName;
        hit.marketSegment = found->MarketSegment;
        hit.marketSegmentSe = found->MarketSegmentSe;
        hit.rateType = found->RateType;
        hit.rsvGubun = found->RsvGubun;
    }
    return hit;
}

CodeHit lookupCompType(const QString &placeCode, const QString &code, bool force)
{
    // The code is filled in beforehand because LookupCompType takes it by reference and writes the
    // chosen code and name back into it.
    CodeHit hit{code, {}};
    LookupCompType(placeCode, hit.code, hit.name, force);
    return hit;
}

CodeHit lookupGolfChargeKind(const QString &code, bool force)
{
    CodeHit hit;
    LookupGolfChargeKind(code, hit.code, hit.name, force);
    return hit;
}

QString codeName(const QString &head, const QString &detail)
{
    QString name;
    GetCodeName(head, detail, {QStringLiteral("Y")}, name);
    return name;
}

CodeHit selectCode(const QString &head)
{
    CodeHit hit;
    // A cancelled popup returns an empty hit, discarding anything SelectCode may already have
    // written.
    if (!SelectCode(head, hit.code, hit.name, {QStringLiteral("Y")})) return {};
    return hit;
}

} // namespace reservation
