#pragma once

#include "common/Member.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Routines that turn what a user typed into a complete record. Each runs one
// query on the data module's shared query; exactly one row fills the outputs
// without a window; several rows, or force, open the lookup popup seeded with
// the typed text and copy its result fields back whatever its modal result
// (a cancelled popup gives empty results, except a field the routine seeded).
// Errors of the query close it and go to the caller.

// Popups that belong to later subsystems plug in here under their class name
// ("TfrmCFH001", "TfrmCFH002", "TfrmCFH003", "TfrmCCH003"). A
// runner creates the popup, seeds it from `seed` (its field or control names:
// "wedMember", "Kind", "LotCnt", ...), shows it through ExecModal, and puts
// its result fields into `results` by their names, whatever the modal result.
// While none is registered, a lookup that would open it opens nothing.
namespace lookups
{
using Fields = QMap<QString, QString>;
using PopupRunner = std::function<void(const Fields &seed, Fields &results)>;
void registerPopup(const QString &className, PopupRunner runner); // an empty runner removes it
bool hasPopup(const QString &className);
} // namespace lookups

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

struct LotRound {
    QString LotCnt;
    QString LotCntName;
    QString StatusCode;
    QString StatusCodeName;
    QString AcceptDateFrom;
    QString AcceptDateTo;
    QString CheckDateFrom;
    QString CheckDateTo;
    QString LimitNights;
    QString WishCnt;
    QString PublishDate;
    QString SameCode1;
    QString SameCodeName1;
    QString SameCode2;
    QString SameCodeName2;
    QString SameCode3;
    QString SameCodeName3;
};
// The round typed (all digits), else the newest first. Nothing (the caller's
// fields stay) when no row is found and no popup gave a result.
std::optional<LotRound> LookupLotRound(const QString &lotCnt, bool force);
void LookupLotApplicant(const QString &lotCnt, const QString &search, QString &acceptNo, QString &acceptName,
                        QString &memberNo, bool force);

struct LotMember {
    QString MemberNo;
    QString MemberName;
    QString IdNo;
    QString MainMemberNo;
    QString GuestTelNo;
    QString FaxNo;
    QString MobileNo;
    QString EMail;
    QString ZipCode;
    QString Address1;
    QString Address2;
    QString MemberInfo;
    QString CommodityType;
    QString AccountCode;
};
// Nothing (the caller's fields stay) for a blank search that is not forced,
// or when no row is found and no popup gave a result.
std::optional<LotMember> LookupLotMember(const QString &search, bool force);

struct WeekendLot {
    QString LotCnt; // the round asked for, unless the popup chose another
    QString LotName;
    QString AssignBgnDate;
    QString AssignEndDate;
    QString CalcBgnDate;
    QString CalcEndDate;
    QString CalcYn;
};
// A round that is no number is not looked up unless forced (empty fields).
WeekendLot LookupWeekendLot(const QString &lotCnt, bool force);

// The code popup for a head, limited by ITEM1..ITEM15 = items[0..14] where
// not empty; true with the chosen code and name on OK, else both unchanged.
bool SelectCode(const QString &head, QString &detail, QString &detailName, const QStringList &items = {});
