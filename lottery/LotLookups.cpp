/*
 * Resolves typed text to a lottery round, an applicant or a lottery member. Each function builds
 * its statement in a lambda and passes it to the shared lookup runner with an output map from
 * field name to destination string. When the runner finds exactly one row, the map has filled the
 * destinations; no row gives nothing; several rows or force open the matching popup seeded with
 * the typed text. After that popup closes, its result fields are copied out unchanged, so a
 * cancelled popup yields empty strings rather than nothing.
 */
#include "lottery/LotLookups.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/lookups/LookupRun.h"
#include "lottery/CFH001.h"
#include "lottery/CFH002.h"
#include "lottery/CFH003.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

namespace lottery
{

std::optional<LotRound> LookupLotRound(const QString &lotCnt, bool force)
{
    LotRound r;
    // Each key must match a column name of CF001VE, because the runner writes that column of the
    // single row into the member of r it points to.
    const framework::lookups::Outputs outputs = {{QStringLiteral("LOT_CNT"), &r.LotCnt},
                                                 {QStringLiteral("LOT_CNT_NAME"), &r.LotCntName},
                                                 {QStringLiteral("STATUS_CODE"), &r.StatusCode},
                                                 {QStringLiteral("STATUS_CODE_NAME"), &r.StatusCodeName},
                                                 {QStringLiteral("ACCEPT_DATE_FROM"), &r.AcceptDateFrom},
                                                 {QStringLiteral("ACCEPT_DATE_TO"), &r.AcceptDateTo},
                                                 {QStringLiteral("CHECK_DATE_FROM"), &r.CheckDateFrom},
                                                 {QStringLiteral("CHECK_DATE_TO"), &r.CheckDateTo},
                                                 {QStringLiteral("LIMIT_NIGHTS"), &r.LimitNights},
                                                 {QStringLiteral("WISH_CNT"), &r.WishCnt},
                                                 {QStringLiteral("PUBLISH_DATE"), &r.PublishDate},
                                                 {QStringLiteral("SAME_CODE1"), &r.SameCode1},
                                                 {QStringLiteral("SAME_CODE_NAME1"), &r.SameCodeName1},
                                                 {QStringLiteral("SAME_CODE2"), &r.SameCode2},
                                                 {QStringLiteral("SAME_CODE_NAME2"), &r.SameCodeName2},
                                                 {QStringLiteral("SAME_CODE3"), &r.SameCode3},
                                                 {QStringLiteral("SAME_CODE_NAME3"), &r.SameCodeName3}};
    const auto build = [&](db::Query &q) {
        q.setSql(QStringLiteral("SELECT * FROM CF001VE"));
        // Digits select that one round. Any other text drops the filter, so every round is read
        // newest first, and the popup opens as soon as there are two.
        if (IsAllDigits(lotCnt)) {
            q.addLine(QStringLiteral(" WHERE LOT_CNT = :LOT_CNT"));
            q.setParam(QStringLiteral("LOT_CNT"), lotCnt);
        }
        q.addLine(QStringLiteral(" ORDER BY LOT_CNT DESC"));
    };
    // With force the query is skipped and the popup always opens.
    if (!force) {
        const int rows = framework::lookups::runShared(build, outputs);
        // Zero rows gives nothing, so the caller keeps its fields. One row gives r, already filled
        // through outputs. Two or more fall through to the popup.
        if (rows < 2) return rows == 0 ? std::nullopt : std::optional<LotRound>(r);
    }
    TfrmCFH001 popup;
    popup.wedLotCnt->setText(lotCnt);
    ExecModal(popup);
    // The braced list follows LotRound's member order, so a new member must be added at the same
    // position here.
    return LotRound{popup.LotCnt,         popup.LotCntName,   popup.StatusCode,    popup.StatusCodeName,
                    popup.AcceptDateFrom, popup.AcceptDateTo, popup.CheckDateFrom, popup.CheckDateTo,
                    popup.LimitNights,    popup.WishCnt,      popup.PublishDate,   popup.SameCode1,
                    popup.SameCodeName1,  popup.SameCode2,    popup.SameCodeName2, popup.SameCode3,
                    popup.SameCodeName3};
}

void LookupLotApplicant(const QString &lotCnt, const QString &search, QString &acceptNo, QString &acceptName,
                        QString &memberNo, bool force)
{
    const framework::lookups::Outputs outputs = {{QStringLiteral("ACCEPT_NO"), &acceptNo},
                                                 {QStringLiteral("ACCEPT_NAME"), &acceptName},
                                                 {QStringLiteral("MEMBER_NO"), &memberNo}};
    const QString text = search.trimmed();
    // A false result from needsPopup ends the lookup with the outputs as the shared run left them.
    // Otherwise the popup below decides them.
    if (!framework::lookups::needsPopup(
            force,
            [&](db::Query &q) {
                q.setSql(QStringLiteral("SELECT * FROM CF002VE\n"
                                        " WHERE LOT_CNT = :LOT_CNT"));
                // An all-digit search is an acceptance number matched exactly. Anything else
                // becomes a name pattern, built by LikePattern from the untrimmed search text.
                if (IsAllDigits(text)) {
                    q.addLine(QStringLiteral("   AND ACCEPT_NO = :ACCEPT"));
                    q.setParam(QStringLiteral("ACCEPT"), text);
                } else {
                    q.addLine(QStringLiteral("   AND ACCEPT_NAME LIKE :ACCEPT"));
                    q.setParam(QStringLiteral("ACCEPT"), LikePattern(search));
                }
                q.addLine(QStringLiteral(" ORDER BY ACCEPT_NO"));
                q.setParam(QStringLiteral("LOT_CNT"), lotCnt);
            },
            outputs))
        return;
    TfrmCFH002 popup;
    // The popup gets the round and the search as typed, untrimmed.
    popup.LotCnt = lotCnt;
    popup.wedAcceptNo->setText(search);
    ExecModal(popup);
    acceptNo = popup.AcceptNo;
    acceptName = popup.AcceptName;
    memberNo = popup.MemberNo;
}

std::optional<LotMember> LookupLotMember(const QString &search, bool force)
{
    LotMember m;
    const framework::lookups::Outputs outputs = {{QStringLiteral("MEMBER_NO"), &m.MemberNo},
                                                 {QStringLiteral("MEMBER_NAME"), &m.MemberName},
                                                 {QStringLiteral("ID_NO"), &m.IdNo},
                                                 {QStringLiteral("MAIN_MEMBER_NO"), &m.MainMemberNo},
                                                 {QStringLiteral("GUEST_TEL_NO"), &m.GuestTelNo},
                                                 {QStringLiteral("FAX_NO"), &m.FaxNo},
                                                 {QStringLiteral("MOBILE_NO"), &m.MobileNo},
                                                 {QStringLiteral("E_MAIL"), &m.EMail},
                                                 {QStringLiteral("ZIP_CODE"), &m.ZipCode},
                                                 {QStringLiteral("ADDRESS1"), &m.Address1},
                                                 {QStringLiteral("ADDRESS2"), &m.Address2},
                                                 {QStringLiteral("MEMBER_INFO"), &m.MemberInfo},
                                                 {QStringLiteral("COMMODITY_TYPE"), &m.CommodityType},
                                                 {QStringLiteral("ACCOUNT_CODE"), &m.AccountCode}};
    const QString text = search.trimmed();
    // A blank search is answered without a query unless forced; when forced, the popup opens with
    // an empty field.
    if (!force && text.isEmpty()) return std::nullopt;
    const auto build = [&](db::Query &q) {
        // Six columns go through FN_ZA010MS_04 and are aliased back to their own names, so the
        // output map still finds them by column name.
        q.setSql(
            QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME, FN_ZA010MS_04(ID_NO) AS ID_NO, MAIN_MEMBER_NO,\n"
                           "       FN_ZA010MS_04(GUEST_TEL_NO) AS GUEST_TEL_NO, FAX_NO,\n"
                           "       FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO, FN_ZA010MS_04(E_MAIL) AS E_MAIL, ZIP_CODE,\n"
                           "       FN_ZA010MS_04(ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(ADDRESS2) AS ADDRESS2,\n"
                           "       MEMBER_INFO, COMMODITY_TYPE, ACCOUNT_CODE\n"
                           "  FROM CF003VE"));
        if (IsAllDigits(text)) {
            q.addLine(QStringLiteral(" WHERE MEMBER_NO = :MEMBER"));
            q.setParam(QStringLiteral("MEMBER"), text);
        } else {
            q.addLine(QStringLiteral(" WHERE MEMBER_NAME LIKE :MEMBER"));
            // A name search is a prefix match on the upper-cased text: "kim" is bound as "KIM%".
            q.setParam(QStringLiteral("MEMBER"), text.toUpper() + u'%');
        }
        q.addLine(QStringLiteral(" ORDER BY MEMBER_NO"));
    };
    if (!force) {
        const int rows = framework::lookups::runShared(build, outputs);
        // The same rule as the round lookup applies: none gives nothing, one gives m, and more
        // open the popup.
        if (rows < 2) return rows == 0 ? std::nullopt : std::optional<LotMember>(m);
    }
    TfrmCFH003 popup;
    popup.wedMember->setText(search);
    ExecModal(popup);
    return LotMember{popup.MemberNo, popup.MemberName, popup.IdNo,          popup.MainMemberNo, popup.GuestTelNo,
                     popup.FaxNo,    popup.MobileNo,   popup.EMail,         popup.ZipCode,      popup.Address1,
                     popup.Address2, popup.MemberInfo, popup.CommodityType, popup.AccountCode};
}

} // namespace lottery
