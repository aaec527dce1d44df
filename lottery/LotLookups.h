#pragma once

#include <QString>

#include <optional>

// The lottery's lookups: what a user typed into a round, an applicant or a
// lottery member. Each runs one query on the data module's shared query;
// exactly one row fills the result without a window; several rows, or force,
// open the lottery's own popup seeded with the typed text and take its result
// fields whatever its modal result (a cancelled popup gives empty results).
// Errors of the query close it and go to the caller.

namespace lottery
{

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
// fields stay) when no row is found and no popup was asked.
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
// or when no row is found and no popup was asked.
std::optional<LotMember> LookupLotMember(const QString &search, bool force);

} // namespace lottery
