/*
 * Lookup routines that resolve typed text to a member, a reservation, a guest type, a comp type, a
 * golf charge kind, a zip code or a code detail. Each first tries a direct query on the shared
 * query through runShared, which fills the outputs from the first row. It opens a popup when
 * forced, when several rows are found, or for input a direct query cannot resolve, and the popup's
 * results then replace the outputs. The member and reservation statements share one set of column
 * names, so a single outputs list serves all three kinds.
 */
#include "framework/lookups/Lookups.h"
#include "framework/lookups/LookupRun.h"

#include "common/Formats.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "common/Queries.h"
#include "common/ZZD000.h"
#include "framework/lookups/CAH006.h"
#include "framework/lookups/CAH009.h"
#include "framework/lookups/CAH010.h"
#include "framework/lookups/CAH011.h"
#include "framework/lookups/CAH012.h"
#include "framework/lookups/CAH013.h"
#include "framework/lookups/CAH017.h"
#include "framework/lookups/CAH032.h"
#include "framework/lookups/CZH002.h"
#include "framework/lookups/CZH003.h"
#include "platform/db/TextOrNull.h"
#include "platform/widgets/Edits.h"
#include "server/Memberships.h"

#include <memory>

#include <utility>
#include <vector>

namespace
{

using framework::lookups::needsPopup;
using framework::lookups::Outputs;
using framework::lookups::runShared;

QVariant nullText()
{
    // A null of string type, so a condition such as ":RSV_NO IS NULL" is true while the parameter
    // keeps a text type.
    return QVariant(QMetaType(QMetaType::QString));
}

using db::textOrNull;

QString serverToday()
{
    return frmZZD000->dbsDB.serverToday();
}

// The group's members whose number (all digits) or name contains the text.
void buildGroupMemberSearch(db::Query &q, const QString &text, const QString &groupCode)
{
    // The caller's statement must already use :GROUP_MEMBER. This appends the search line and the
    // order, then binds the group code.
    AddMemberContainsLine(q, text, QStringLiteral("   AND MEMBER_NAME LIKE :MEMBER"));
    q.addLine(QStringLiteral(" ORDER BY MEMBER_NO"));
    q.setParam(QStringLiteral("GROUP_MEMBER"), groupCode);
}

template <typename Popup>
void runMemberPopup(Popup &popup, const QString &search, QString &memberNo, QString &memberName)
{
    // The popup starts with the search text typed in, and its member number and name are copied
    // back after it closes.
    popup.wedMember->setText(search);
    ExecModal(popup);
    memberNo = popup.MemberNo;
    memberName = popup.MemberName;
}

// The select list of kinds 0 and 2; %1 is the round-of-sale expression.
const QString MemberSelectSql = QStringLiteral(
    "SELECT ' ' AS RSV_NO, ' ' AS GUEST_NAME, ' ' AS RSV_INFO, ' ' AS STATUS_CODE,\n"
    "       ' ' AS STATUS_CODE_NAME,\n"
    "       B1.MEMBER_NO, B1.MEMBER_NAME, B1.MEMBER_GROUP_CODE AS MEMBER_CODE,\n"
    "       (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'B0001' AND Z.DETAIL = B1.MEMBER_GROUP_CODE)\n"
    "           AS MEMBER_CODE_NAME,\n"
    "       %1 AS SALEINLOT_CNT,\n"
    "       (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'A0002' AND Z.DETAIL = %1) AS SALEINLOT_CNT_NAME,\n"
    "       B1.COMMODITY_TYPE,\n"
    "       (SELECT Z.DETAIL_NAME FROM ZX010MS Z WHERE Z.HEAD = 'A0004' AND Z.DETAIL = B1.COMMODITY_TYPE)\n"
    "           AS COMMODITY_TYPE_NAME,\n"
    "       B1.GUEST_TYPE, B1.GUEST_TYPE AS APP_GUEST_TYPE, FN_ZA010MS_04(B1.ID_NO) AS GUEST_ID_NO,\n"
    "       B1.GOLF_CODE AS CHARGE_GUBUN, B1.GOLF_RATE_CODE AS RATE_GUBUN,\n"
    "       B1.MAIN_MEMBER_NO, B1.CAP_MEMBER_NO, A1.EXCLUSIVE_ROOM_NO AS ROOM_NO,\n"
    "       SUBSTR(FN_ZA010MS_04(C1.ADDRESS), 1, 120) AS ADDRESS, B1.CANCEL_DATE,\n"
    "       SUBSTR(FN_ZA010MS_04(C1.TEL), 1, 20) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_TEL) AS MOBILE_NO,\n"
    "       CASE WHEN B1.MEMBER_GROUP_CODE = '03' THEN '2001' ELSE ' ' END AS DISPLAY_UPJANG,\n"
    "       CASE WHEN COALESCE(B1.PASSWORD_NO, '') = '' THEN ' ' ELSE '*' END AS PASSWORD_NO\n");

// Members by number as typed (kind 0).
void buildMemberQuery(db::Query &q, const QString &memberNo)
{
    // A LEFT JOIN can leave A1 without a row, and COALESCE then gives the round as 'XX'.
    q.setSql(MemberSelectSql.arg(QStringLiteral("COALESCE(A1.SALEINLOT_CNT, 'XX')")) +
             QStringLiteral("  FROM BB010MS B1\n"
                            "  LEFT JOIN AA010MS A1 ON ") +
             server::membershipMatch(QStringLiteral("A1.MEMBER_NO"), QStringLiteral("B1.MAIN_MEMBER_NO")) +
             QStringLiteral("\n"
                            "  LEFT JOIN CA004VE C1 ON C1.MEMBER_NO = B1.MEMBER_NO\n"
                            " WHERE B1.USE_DATE_TO >= :TODAY\n"
                            "   AND B1.MEMBER_NO = :MEMBER_NO\n"
                            "   AND LENGTH(B1.MEMBER_NO) > 8\n"
                            " ORDER BY B1.MEMBER_NO"));
    q.setParam(QStringLiteral("TODAY"), serverToday());
    q.setParam(QStringLiteral("MEMBER_NO"), memberNo);
}

// The members whose main member owns an exclusive room (kind 2).
void buildRoomQuery(db::Query &q, const QString &roomNo)
{
    // Kind 2 needs the main member's AA010MS row, so the join is inner and the round comes
    // straight from A1.
    q.setSql(MemberSelectSql.arg(QStringLiteral("A1.SALEINLOT_CNT")) +
             QStringLiteral("  FROM AA010MS A1\n"
                            "  JOIN BB010MS B1 ON ") +
             server::membershipMatch(QStringLiteral("B1.MAIN_MEMBER_NO"), QStringLiteral("A1.MEMBER_NO")) +
             QStringLiteral("\n"
                            "  LEFT JOIN CA004VE C1 ON C1.MEMBER_NO = B1.MEMBER_NO\n"
                            " WHERE A1.EXCLUSIVE_ROOM_NO IS NOT NULL\n"
                            "   AND A1.EXCLUSIVE_ROOM_NO = :ROOM_NO\n"
                            "   AND B1.USE_DATE_TO >= :TODAY\n"
                            "   AND LENGTH(B1.MEMBER_NO) > 8\n"
                            " ORDER BY B1.MEMBER_NO"));
    q.setParam(QStringLiteral("TODAY"), serverToday());
    // The room number is bound after PadDigits5, not as typed.
    q.setParam(QStringLiteral("ROOM_NO"), PadDigits5(roomNo));
}

// Hotel and golf reservations of the last 90 days by number or guest name (kind 1).
void buildReservationQuery(db::Query &q, const QString &search)
{
    // The reservation rows use the same column names as MemberSelectSql, and fill the member
    // columns from BB010MS when the number matches.
    q.setSql(QStringLiteral(
        "SELECT SUBSTR(R.RSV_NO, 3, 8) AS RSV_NO, R.GUEST_NAME, R.RSV_INFO, R.STATUS_CODE, R.STATUS_CODE_NAME,\n"
        "       R.MEMBER_NO, B1.MEMBER_NAME, COALESCE(B1.MEMBER_GROUP_CODE, '99') AS MEMBER_CODE,\n"
        "       (SELECT Z.DETAIL_NAME FROM ZX010MS Z\n"
        "         WHERE Z.HEAD = 'B0001' AND Z.DETAIL = COALESCE(B1.MEMBER_GROUP_CODE, '99')) AS MEMBER_CODE_NAME,\n"
        "       ' ' AS SALEINLOT_CNT, ' ' AS SALEINLOT_CNT_NAME,\n"
        "       COALESCE(B1.COMMODITY_TYPE, 'XX') AS COMMODITY_TYPE,\n"
        "       (SELECT Z.DETAIL_NAME FROM ZX010MS Z\n"
        "         WHERE Z.HEAD = 'A0004' AND Z.DETAIL = COALESCE(B1.COMMODITY_TYPE, 'XX')) AS COMMODITY_TYPE_NAME,\n"
        "       B1.GUEST_TYPE, R.GUEST_TYPE AS APP_GUEST_TYPE, FN_ZA010MS_04(R.GUEST_ID_NO) AS GUEST_ID_NO,\n"
        "       COALESCE(B1.GOLF_CODE, '99') AS CHARGE_GUBUN, COALESCE(B1.GOLF_RATE_CODE, '00') AS RATE_GUBUN,\n"
        "       B1.MAIN_MEMBER_NO, B1.CAP_MEMBER_NO, ' ' AS ROOM_NO, ' ' AS ADDRESS, B1.CANCEL_DATE,\n"
        "       FN_ZA010MS_04(R.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(R.MOBILE_NO) AS MOBILE_NO,\n"
        "       R.DISPLAY_UPJANG, CASE WHEN COALESCE(B1.PASSWORD_NO, '') = '' THEN ' ' ELSE '*' END AS PASSWORD_NO\n"
        "  FROM (SELECT C.RSV_NO, C.GUEST_NAME,\n"
        "               SUBSTR(C.CHECKIN_DATE, 3, 2) || '/' || SUBSTR(C.CHECKIN_DATE, 5, 2) || '/' ||\n"
        "               SUBSTR(C.CHECKIN_DATE, 7, 2) || ', ' || CAST(C.NIGHTS AS VARCHAR(10)) || ', ' ||\n"
        "               COALESCE(C.ROOM_TYPE, '') || ', ' || CAST(C.ROOM_CNT AS VARCHAR(10)) AS RSV_INFO,\n"
        "               C.STATUS_CODE,\n"
        "               CASE WHEN C.CHECKIN_YN = 'Y' THEN '투숙'\n"
        "                    ELSE (SELECT Z.DETAIL_NAME FROM ZX010MS Z\n"
        "                           WHERE Z.HEAD = 'C0001' AND Z.DETAIL = C.STATUS_CODE) END AS STATUS_CODE_NAME,\n"
        "               C.MEMBER_NO, C.GUEST_TYPE, C.GUEST_ID_NO, C.GUEST_TEL_NO, C.MOBILE_NO,\n"
        "               C.UPJANG_CODE AS DISPLAY_UPJANG\n"
        "          FROM CA010MS C\n"
        "         WHERE C.CHECKIN_DATE >= :FROM_DATE\n"
        "        UNION ALL\n"
        "        SELECT G.RSV_NO, G.GUEST_NAME,\n"
        "               SUBSTR(G.COME_DATE, 3, 2) || '/' || SUBSTR(G.COME_DATE, 5, 2) || '/' ||\n"
        "               SUBSTR(G.COME_DATE, 7, 2) || ', ' || SUBSTR(G.COME_TIME, 1, 2) || ':' ||\n"
        "               SUBSTR(G.COME_TIME, 3, 2) || ', ' || G.COURSE_CODE AS RSV_INFO,\n"
        "               G.STATUS_CODE,\n"
        "               (SELECT Z.DETAIL_NAME FROM ZX010MS Z\n"
        "                 WHERE Z.HEAD = 'C0103' AND Z.DETAIL = G.STATUS_CODE) AS STATUS_CODE_NAME,\n"
        "               G.MEMBER_NO, G.GUEST_TYPE, G.GUEST_ID_NO, G.GUEST_TEL_NO, G.MOBILE_NO,\n"
        "               '2001' AS DISPLAY_UPJANG\n"
        "          FROM CA020MS G\n"
        "         WHERE G.COME_DATE >= :FROM_DATE) R\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = R.MEMBER_NO\n"
        " WHERE (R.RSV_NO = :RSV_NO OR :RSV_NO IS NULL)\n"
        "   AND (R.GUEST_NAME LIKE :GUEST_NAME OR :GUEST_NAME IS NULL)\n"
        " ORDER BY R.RSV_NO"));
    // FROM_DATE is 90 days before the server's date, and it limits both the hotel and the golf
    // halves of the union.
    q.setParam(QStringLiteral("FROM_DATE"), AddDaysToDate(serverToday(), -90));
    // All digits means a reservation number and anything else a guest name. The unused condition
    // gets null, which its "OR :X IS NULL" turns off. "1234" searches by number and "김" by name.
    if (IsAllDigits(search)) {
        q.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(search));
        q.setParam(QStringLiteral("GUEST_NAME"), nullText());
    } else {
        q.setParam(QStringLiteral("RSV_NO"), nullText());
        q.setParam(QStringLiteral("GUEST_NAME"), textOrNull(LikePattern(search)));
    }
}

} // namespace

MemberOrRsv LookupMemberOrRsv(const QString &search, int kind, int guestClass, bool force)
{
    MemberOrRsv m;
    // Outputs hold pointers into m, so their order does not matter; each name must match a column
    // of all three statements.
    const Outputs outputs = {{QStringLiteral("RSV_NO"), &m.RsvNo},
                             {QStringLiteral("GUEST_NAME"), &m.GuestName},
                             {QStringLiteral("MEMBER_NO"), &m.MemberNo},
                             {QStringLiteral("MEMBER_NAME"), &m.MemberName},
                             {QStringLiteral("MEMBER_CODE"), &m.MemberCode},
                             {QStringLiteral("SALEINLOT_CNT"), &m.SaleinlotCnt},
                             {QStringLiteral("COMMODITY_TYPE"), &m.CommodityType},
                             {QStringLiteral("GUEST_TYPE"), &m.GuestType},
                             {QStringLiteral("GUEST_ID_NO"), &m.GuestIdNo},
                             {QStringLiteral("CHARGE_GUBUN"), &m.ChargeGubun},
                             {QStringLiteral("RATE_GUBUN"), &m.RateGubun},
                             {QStringLiteral("MAIN_MEMBER_NO"), &m.MainMemberNo},
                             {QStringLiteral("CAP_MEMBER_NO"), &m.CapMemberNo},
                             {QStringLiteral("ROOM_NO"), &m.RoomNo},
                             {QStringLiteral("CANCEL_DATE"), &m.CancelDate},
                             {QStringLiteral("GUEST_TEL_NO"), &m.GuestTelNo},
                             {QStringLiteral("MOBILE_NO"), &m.MobileNo},
                             {QStringLiteral("DISPLAY_UPJANG"), &m.DisplayUpjang},
                             {QStringLiteral("PASSWORD_NO"), &m.PasswordNo}};
    const QString text = search.trimmed();
    if (!force) {
        // Without force, empty text returns an empty result and opens no popup.
        if (text.isEmpty()) return m;
        // A member name, or a room that is no number, is never resolved without the popup.
        const bool runs = kind == 1 || IsAllDigits(text);
        if (runs) {
            const int rows = runShared(
                [&](db::Query &q) {
                    if (kind == 1)
                        buildReservationQuery(q, text);
                    else if (kind == 2)
                        buildRoomQuery(q, text);
                    else
                        buildMemberQuery(q, text);
                },
                outputs);
            if (rows >= 1) {
                // This cleanup runs only when a row was read. RSV_NO was selected as 8 characters
                // and is expanded back, and dashes come out of the member numbers.
                m.RsvNo = ExpandRsvNo(m.RsvNo);
                m.MainMemberNo.remove(u'-');
                m.CapMemberNo.remove(u'-');
                m.GuestIdNo = idNoDigits(m.GuestIdNo);
            }
            // One row returns it without a popup; several rows open the popup.
            force = rows >= 2;
        } else {
            force = true;
        }
    }
    if (!force) return m;
    TfrmCAH006 popup;
    // The popup gets the search untrimmed, as the caller passed it.
    popup.wedMember->setText(search);
    popup.Kind = kind;
    popup.GuestClass = guestClass;
    ExecModal(popup);
    // The result is built by position, so the order here follows MemberOrRsv's member order, not
    // the outputs list.
    m = MemberOrRsv{popup.RsvNo,        popup.GuestName,     popup.MemberNo,    popup.MemberName,   popup.MemberCode,
                    popup.SaleinlotCnt, popup.CommodityType, popup.GuestType,   popup.GuestIdNo,    popup.ChargeGubun,
                    popup.RateGubun,    popup.MainMemberNo,  popup.CapMemberNo, popup.RoomNo,       popup.CancelDate,
                    popup.GuestTelNo,   popup.MobileNo,      popup.PasswordNo,  popup.DisplayUpjang};
    // Stored numbers may carry their dash: the screens check the digits.
    m.GuestIdNo = idNoDigits(m.GuestIdNo);
    return m;
}

void LookupMemberOrRsv(const QString &search, TMemberClass &m, int kind, int guestClass, bool force)
{
    // Only the MemberOrRsv part of m is replaced; any other members of TMemberClass keep their
    // values.
    static_cast<MemberOrRsv &>(m) = LookupMemberOrRsv(search, kind, guestClass, force);
}

QString MemberSearchStatement(bool byNumber)
{
    // The search condition sits in both halves so each can use its index.
    return QStringLiteral(
               "SELECT MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE_NAME, MAIN_MEMBER_NO, MAIN_MEMBER_NAME,\n"
               "       CANCEL_DATE, GUEST_TYPE, FN_ZA010MS_04(TEL) AS TEL, FN_ZA010MS_04(ADDRESS) AS ADDRESS,\n"
               "       MEMBER_GROUP_CODE\n"
               "  FROM CA007VE\n"
               " WHERE %1\n"
               "UNION ALL\n"
               "SELECT MEMBER_NO, MEMBER_NAME, '사이버회원', MAIN_MEMBER_NO, MEMBER_NAME,\n"
               "       CANCEL_DATE, GUEST_TYPE, ' ', ' ', MEMBER_GROUP_CODE\n"
               "  FROM BB010MS\n"
               " WHERE MEMBER_NO LIKE '30%'\n"
               "   AND USE_DATE_TO >= :TODAY\n"
               "   AND %1\n"
               " ORDER BY MEMBER_NO")
        .arg(byNumber ? QStringLiteral("MEMBER_NO LIKE :MEMBER") : QStringLiteral("MEMBER_NAME LIKE :MEMBER"));
}

MemberChoice LookupMember(const QString &search, bool force)
{
    MemberChoice m;
    const QString text = search.trimmed();
    if (!force && text.isEmpty()) return m;
    if (!needsPopup(force,
                    [&](db::Query &q) {
                        // All-digit text searches by number with DigitsLikePattern; other text
                        // searches by name with LikePattern.
                        q.setSql(MemberSearchStatement(IsAllDigits(text)));
                        q.setParam(QStringLiteral("MEMBER"),
                                   IsAllDigits(text) ? DigitsLikePattern(text) : LikePattern(text));
                        q.setParam(QStringLiteral("TODAY"), serverToday());
                    },
                    {{QStringLiteral("MEMBER_NO"), &m.MemberNo},
                     {QStringLiteral("MEMBER_NAME"), &m.MemberName},
                     {QStringLiteral("MAIN_MEMBER_NO"), &m.MainMemberNo},
                     {QStringLiteral("MAIN_MEMBER_NAME"), &m.MainMemberName}}))
        return m;
    TfrmCAH009 popup;
    popup.wedMember->setText(search);
    ExecModal(popup);
    // The popup's four results replace whatever the direct query had filled.
    return {popup.MemberNo, popup.MemberName, popup.MainMemberNo, popup.MainMemberName};
}

void LookupGroupMember(const QString &search, const QString &groupCode, QString &memberNo, QString &memberName,
                       bool force)
{
    const QString text = search.trimmed();
    if (!force && text.isEmpty()) return;
    if (!needsPopup(force,
                    [&](db::Query &q) {
                        q.setSql(QStringLiteral("SELECT * FROM CA007VE\n"
                                                " WHERE MEMBER_GROUP_CODE = :GROUP_MEMBER"));
                        // CA007VE is selected with every column; only MEMBER_NO and MEMBER_NAME
                        // are copied out.
                        buildGroupMemberSearch(q, text, groupCode);
                    },
                    {{QStringLiteral("MEMBER_NO"), &memberNo}, {QStringLiteral("MEMBER_NAME"), &memberName}}))
        return;
    // Only groups and events have a popup; other groups keep the first row.
    std::unique_ptr<TfrmCAH010> popup;
    // Group "40" opens TfrmCAH010 and "41" opens TfrmCAH011, both through the same runMemberPopup.
    if (groupCode == QLatin1String("40"))
        popup = std::make_unique<TfrmCAH010>();
    else if (groupCode == QLatin1String("41"))
        popup = std::make_unique<TfrmCAH011>();
    else
        return;
    runMemberPopup(*popup, search, memberNo, memberName);
}

void LookupValidMember(const QString &search, const QString &groupCode, QString &memberNo, QString &memberName,
                       bool force)
{
    const QString text = search.trimmed();
    if (!force && text.isEmpty()) return;
    if (!needsPopup(force,
                    [&](db::Query &q) {
                        q.setSql(QStringLiteral("SELECT MEMBER_NO, MEMBER_NAME FROM BA040MS\n"
                                                " WHERE MEMBER_GROUP_CODE = :GROUP_MEMBER\n"
                                                "   AND USE_DATE_TO >= :TODAY"));
                        buildGroupMemberSearch(q, text, groupCode);
                        // TODAY is bound after the helper has appended its lines, and keeps to
                        // members whose use has not ended.
                        q.setParam(QStringLiteral("TODAY"), serverToday());
                    },
                    {{QStringLiteral("MEMBER_NO"), &memberNo}, {QStringLiteral("MEMBER_NAME"), &memberName}}))
        return;
    // Only dealers have a popup; other groups keep the first row.
    if (groupCode != QLatin1String("23")) return;
    TfrmCAH017 popup;
    runMemberPopup(popup, search, memberNo, memberName);
}

std::optional<GuestTypeChoice> LookupGuestType(const QString &upjangCode, const QString &guestType, bool force)
{
    // Without a business place, nothing is queried and no popup opens.
    if (upjangCode.trimmed().isEmpty()) return std::nullopt;
    GuestTypeChoice g;
    // The given guest type is the starting value of the output that the first row overwrites.
    g.GuestType = guestType;
    if (!force) {
        const int rows = runShared(
            [&](db::Query &q) { BuildGuestTypeQuery(q, upjangCode, guestType, QStringLiteral("Z1.DISPLAY_SEQ")); },
            {{QStringLiteral("GUEST_TYPE"), &g.GuestType},
             {QStringLiteral("GUEST_TYPE_NAME"), &g.GuestTypeName},
             {QStringLiteral("MARKET_SEGMENT"), &g.MarketSegment},
             {QStringLiteral("MARKET_SEGMENT_SE"), &g.MarketSegmentSe},
             {QStringLiteral("RATE_TYPE"), &g.RateType},
             {QStringLiteral("RSV_GUBUN"), &g.RsvGubun}});
        // Without force, no row means no choice and no popup, and exactly one row is taken as it
        // is. Only several rows fall through to the popup.
        if (rows == 0) return std::nullopt;
        if (rows == 1) return g;
    }
    // A forced call skips the query and opens the popup for the place and starting type.
    TfrmCAH012 popup;
    popup.UpjangCode = upjangCode;
    popup.GuestType = guestType;
    ExecModal(popup);
    return GuestTypeChoice{popup.GuestType,       popup.GuestTypeName, popup.MarketSegment,
                           popup.MarketSegmentSe, popup.RateType,      popup.RsvGubun};
}

void LookupCompType(const QString &upjangCode, QString &compType, QString &compTypeName, bool force)
{
    if (upjangCode.trimmed().isEmpty()) return;
    // The typed code is copied because compType is also an output the query overwrites.
    const QString current = compType;
    if (!needsPopup(force,
                    [&](db::Query &q) {
                        q.setSql(QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS\n"
                                                " WHERE HEAD = 'DA013'\n"
                                                "   AND (DETAIL = :DETAIL OR :DETAIL IS NULL)\n"
                                                "   AND ITEM3 = 'Y'\n"
                                                " ORDER BY DETAIL"));
                        // When textOrNull gives null, the DETAIL condition drops out and every
                        // DA013 detail with ITEM3 'Y' is a candidate, so several rows open the
                        // popup.
                        q.setParam(QStringLiteral("DETAIL"), textOrNull(current));
                    },
                    {{QStringLiteral("DETAIL"), &compType}, {QStringLiteral("DETAIL_NAME"), &compTypeName}}))
        return;
    TfrmCAH032 popup;
    ExecModal(popup);
    compType = popup.CompType;
    compTypeName = popup.CompTypeName;
}

void LookupGolfChargeKind(const QString &code, QString &chargeGubun, QString &chargeGubunName, bool force)
{
    if (code.trimmed().isEmpty()) return;
    if (!force) {
        // The row count is not used: one row fills both outputs, and no row leaves them as they
        // were.
        runShared(
            [&](db::Query &q) {
                q.setSql(QStringLiteral("SELECT Z1.DETAIL AS CHARGE_GUBUN, Z1.DETAIL_NAME AS CHARGE_GUBUN_NAME\n"
                                        "  FROM ZX010MS Z1\n"
                                        " WHERE Z1.HEAD = 'B0003'\n"
                                        "   AND Z1.ITEM3 = 'Y'\n"
                                        "   AND Z1.DETAIL = :CHARGE_GUBUN\n"
                                        " ORDER BY Z1.HEAD, Z1.DETAIL"));
                q.setParam(QStringLiteral("CHARGE_GUBUN"), code);
            },
            {{QStringLiteral("CHARGE_GUBUN"), &chargeGubun}, {QStringLiteral("CHARGE_GUBUN_NAME"), &chargeGubunName}});
        // A code names at most one row: only a forced call opens the popup.
        return;
    }
    TfrmCAH013 popup;
    // The popup starts from the current charge kind, and its choice replaces both outputs.
    popup.ChargeGubun = chargeGubun;
    ExecModal(popup);
    chargeGubun = popup.ChargeGubun;
    chargeGubunName = popup.ChargeGubunName;
}

void LookupZipCode(QString &zipCode, bool force, QString &address)
{
    // The address starts empty, so it stays empty whenever no row or popup fills it.
    address.clear();
    bool seedZip = false;
    if (!force) {
        const QString zip = zipCode.trimmed();
        // Only a code of exactly 6 characters after trimming is looked up; any other length
        // returns with zipCode unchanged.
        if (zip.size() != 6) return;
        const int rows = runShared(
            [&](db::Query &q) {
                q.setSql(QStringLiteral("SELECT ZIP_CODE,\n"
                                        "       COALESCE(ADDRESS1, '') || ' ' || COALESCE(ADDRESS2, '') || ' ' ||\n"
                                        "       COALESCE(ADDRESS3, '') AS ADDRESS,\n"
                                        "       POST_BOX\n"
                                        "  FROM ZX030MS\n"
                                        " WHERE ZIP_CODE = :ZIP_CODE\n"
                                        " ORDER BY SEQ"));
                q.setParam(QStringLiteral("ZIP_CODE"), zip);
            },
            {{QStringLiteral("ZIP_CODE"), &zipCode}, {QStringLiteral("ADDRESS"), &address}});
        // Several rows open the popup seeded with that code, so it lists only its rows. A forced
        // call opens it unseeded.
        force = seedZip = rows >= 2;
    }
    if (!force) return;
    TfrmCZH003 popup;
    if (seedZip) popup.ZipCode = zipCode;
    // A cancelled popup leaves the zip code and the address as the direct query set them.
    if (ExecModal(popup) != QDialog::Accepted) return;
    zipCode = popup.ZipCode;
    address = popup.Address;
}

bool SelectCode(const QString &head, QString &detail, QString &detailName, const QStringList &items)
{
    TfrmCZH002 popup;
    popup.wedHead->setText(head);
    // At most 15 filters are copied, from index 0 as ITEM1; extra entries are ignored.
    for (int i = 0; i < 15 && i < items.size(); ++i)
        popup.Items[i] = items.at(i);
    // On cancel this returns false and leaves detail and detailName as they were.
    if (ExecModal(popup) != QDialog::Accepted) return false;
    detail = popup.Detail;
    detailName = popup.DetailName;
    return true;
}
