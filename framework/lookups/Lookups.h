#pragma once

#include "common/Member.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Routines that turn what a user typed into a complete record. Each runs one
// query on the data module's shared query; exactly one row fills the outputs
// without a window; several rows, or force, open the lookup popup seeded with
// the typed text and copy its result fields back whatever its modal result
// (a cancelled popup gives empty results, except a field the routine seeded).
// Errors of the query close it and go to the caller. The lottery and the
// weekend rounds keep lookups of their own popups in their folders, over
// LookupRun.h.

// kind: 0 member, 1 reservation or guest, 2 exclusive room; guestClass is
// only handed to the popup. Every field is emptied first. The password itself
// is never read: PasswordNo is "*" when the member has one (the screens check
// a password with CheckMemberPassword).
MemberOrRsv LookupMemberOrRsv(const QString &search, int kind, int guestClass, bool force);
// The same into the first nineteen fields of a member record.
void LookupMemberOrRsv(const QString &search, TMemberClass &member, int kind, int guestClass, bool force);

// The statement LookupMember runs (":MEMBER" the pattern, ":TODAY" yyyymmdd).
QString MemberSearchStatement(bool byNumber);
struct MemberChoice {
    QString MemberNo;
    QString MemberName;
    QString MainMemberNo;
    QString MainMemberName;
};
// Empty fields when nothing is found or the popup is cancelled.
MemberChoice LookupMember(const QString &search, bool force);
// Groups "40" and "41" have popups; any other group takes the first row.
void LookupGroupMember(const QString &search, const QString &groupCode, QString &memberNo, QString &memberName,
                       bool force);
// Only group "23" (dealers) has a popup.
void LookupValidMember(const QString &search, const QString &groupCode, QString &memberNo, QString &memberName,
                       bool force);

struct GuestTypeChoice {
    QString GuestType;
    QString GuestTypeName;
    QString MarketSegment;
    QString MarketSegmentSe;
    QString RateType;
    QString RsvGubun;
};
// guestType narrows the search to that type when typed. Nothing (the
// caller's fields stay) for a blank place or when no row is found.
std::optional<GuestTypeChoice> LookupGuestType(const QString &upjangCode, const QString &guestType, bool force);
void LookupCompType(const QString &upjangCode, QString &compType, QString &compTypeName, bool force);
void LookupGolfChargeKind(const QString &code, QString &chargeGubun, QString &chargeGubunName, bool force);
// A zip code typed with its dash (or of any length but six) is not looked up.
void LookupZipCode(QString &zipCode, bool force, QString &address);

// The code popup for a head, limited by ITEM1..ITEM15 = items[0..14] where
// not empty; true with the chosen code and name on OK, else both unchanged.
bool SelectCode(const QString &head, QString &detail, QString &detailName, const QStringList &items = {});
