#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class TMemberClass;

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
// only handed to the popup. The password number is never read: PasswordNo
// stays empty (the screens check a password with CheckMemberPassword).
void LookupMemberOrRsv(const QString &search, QString &rsvNo, QString &guestName, QString &memberNo,
                       QString &memberName, QString &memberCode, QString &saleinlotCnt, QString &commodityType,
                       QString &guestType, QString &guestIdNo, QString &chargeGubun, QString &rateGubun,
                       QString &mainMemberNo, QString &capMemberNo, QString &roomNo, QString &cancelDate,
                       QString &guestTelNo, QString &mobileNo, QString &passwordNo, QString &displayUpjang, int kind,
                       int guestClass, bool force);
// The same into the first nineteen fields of a member record.
void LookupMemberOrRsv(const QString &search, TMemberClass &member, int kind, int guestClass, bool force);

// The statement LookupMember runs (":MEMBER" the pattern, ":TODAY" yyyymmdd).
QString MemberSearchStatement(bool byNumber);
void LookupMember(const QString &search, QString &memberNo, QString &memberName, QString &mainMemberNo,
                  QString &mainMemberName, bool force);
// Groups "40" and "41" have popups; any other group takes the first row.
void LookupGroupMember(const QString &search, const QString &groupCode, QString &memberNo, QString &memberName,
                       bool force);
// Only group "23" (dealers) has a popup.
void LookupValidMember(const QString &search, const QString &groupCode, QString &memberNo, QString &memberName,
                       bool force);
void LookupGuestType(const QString &upjangCode, QString &guestType, QString &guestTypeName, QString &marketSegment,
                     QString &marketSegmentSe, QString &rateType, QString &rsvGubun, bool force);
void LookupCompType(const QString &upjangCode, QString &compType, QString &compTypeName, bool force);
void LookupGolfChargeKind(const QString &code, QString &chargeGubun, QString &chargeGubunName, bool force);
// A zip code typed with its dash (or of any length but six) is not looked up.
void LookupZipCode(QString &zipCode, bool force, QString &address);
void LookupLotRound(QString &lotCnt, QString &lotCntName, QString &statusCode, QString &statusCodeName,
                    QString &acceptDateFrom, QString &acceptDateTo, QString &checkDateFrom, QString &checkDateTo,
                    QString &limitNights, QString &wishCnt, QString &publishDate, QString &sameCode1,
                    QString &sameCodeName1, QString &sameCode2, QString &sameCodeName2, QString &sameCode3,
                    QString &sameCodeName3, bool force);
void LookupLotApplicant(const QString &lotCnt, const QString &search, QString &acceptNo, QString &acceptName,
                        QString &memberNo, bool force);
void LookupLotMember(const QString &search, QString &memberNo, QString &memberName, QString &idNo,
                     QString &mainMemberNo, QString &guestTelNo, QString &faxNo, QString &mobileNo, QString &eMail,
                     QString &zipCode, QString &address1, QString &address2, QString &memberInfo,
                     QString &commodityType, QString &accountCode, bool force);
void LookupWeekendLot(QString &lotCnt, QString &lotName, QString &assignBgnDate, QString &assignEndDate,
                      QString &calcBgnDate, QString &calcEndDate, QString &calcYn, bool force);

// The code popup for a head, limited by ITEM1..ITEM15 = items[0..14] where
// not empty; true with the chosen code and name on OK, else both unchanged.
bool SelectCode(const QString &head, QString &detail, QString &detailName, const QStringList &items = {});
