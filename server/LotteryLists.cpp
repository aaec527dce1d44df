/*
 * Builds the SQL text of two lottery lists: members who did not apply in a round, and the round's
 * internet applicants. The caller binds :Lot_Cnt and :Upjang_Code. Memberships are joined through
 * server::membershipMatch and filtered by product with productFilter.
 */
#include "server/LotteryLists.h"
#include "server/Memberships.h"

using namespace Qt::StringLiterals;

namespace server::lottery
{

namespace
{

// Products E and H of a personal membership, or everything else.
QString productFilter(const QString &product, const QString &buying, bool personalOnly)
{
    // With personalOnly, only products E and H with buying code P are kept. Otherwise the rest is
    // kept: E or H whose buying code is not P (a null code counts as not P), or any other product
    // including a null one. For example, product 'E' with no buying code lands in the second list.
    return personalOnly
               ? u"%1 IN ('E', 'H') AND %2 = 'P'"_s.arg(product, buying)
               : u"((%1 IN ('E', 'H') AND COALESCE(%2, ' ') <> 'P') OR COALESCE(%1, ' ') NOT IN ('E', 'H'))"_s.arg(
                     product, buying);
}

} // namespace

// Lists uncancelled main members of whom no member applied in the round. A cap member listed under
// code head B0026 is left out, and at most two main members are kept per cap member (RN <= 2). The
// SMS column is always 'N', and the zip code is split 3 + 3 in front of the address.
QString nonApplicantSql(Exclusion exclusion, bool personalOnly, bool mobileOnly)
{
    // With NotInternet only applications not made over the internet (RSV_WAY '02') exclude a
    // member, so someone who applied only online still appears.
    const QString channel =
        exclusion == Exclusion::NotInternet ? u"   AND COALESCE(C.RSV_WAY, ' ') <> '02'\n"_s : QString();
    // A main member without a cap member is its own: members without one
    // are not ranked against each other.
    return u"SELECT 'N' AS SMS, V.MEMBER_NO AS MEMBER_NO, V.MEMBER_NAME AS MEMBER_NAME, V.COMMODITY_TYPE AS "
           u"COMMODITY_TYPE,\n"
           "       V.GUEST_TEL_NO AS GUEST_TEL_NO, V.MOBILE_NO AS MOBILE_NO,\n"
           "       SUBSTR(V.ZIP_CODE, 1, 3) || '-' || SUBSTR(V.ZIP_CODE, 4, 3) || ' ' || COALESCE(V.ADDRESS1, '') || ' "
           "' "
           "|| COALESCE(V.ADDRESS2, '') AS ADDRESS\n"
           "  FROM (SELECT M.MAIN_MEMBER_NO,\n"
           "               ROW_NUMBER() OVER (PARTITION BY COALESCE(B.CAP_MEMBER_NO, B.MEMBER_NO)\n"
           "                                  ORDER BY M.MAIN_MEMBER_NO) AS RN\n"
           "          FROM (SELECT DISTINCT MAIN_MEMBER_NO FROM CF003VE\n"
           "                 WHERE CANCEL_DATE IS NULL AND MAIN_MEMBER_NO > ' ') M\n"
           "          JOIN BB010MS B ON B.MEMBER_NO = M.MAIN_MEMBER_NO\n"
           "         WHERE NOT EXISTS (SELECT 1 FROM CF020MS C JOIN BB010MS B1 ON B1.MEMBER_NO = C.MEMBER_NO\n"
           "                            WHERE C.LOT_CNT = :Lot_Cnt AND B1.MAIN_MEMBER_NO = M.MAIN_MEMBER_NO\n"_s +
           channel +
           u"                          )\n"
           "           AND NOT EXISTS (SELECT 1 FROM ZX010MS Z\n"
           "                            WHERE Z.HEAD = 'B0026' AND Z.DETAIL > ' ' AND B.CAP_MEMBER_NO = '00' || "
           "Z.ITEM1)) "
           "R\n"
           "  JOIN (SELECT MEMBER_NO, MEMBER_NAME, COMMODITY_TYPE, UPJANG_CODE, ZIP_CODE,\n"
           "               FN_ZA010MS_04(GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(MOBILE_NO) AS MOBILE_NO,\n"
           "               FN_ZA010MS_04(ADDRESS1) AS ADDRESS1, FN_ZA010MS_04(ADDRESS2) AS ADDRESS2\n"
           "          FROM CF003VE) V ON V.MEMBER_NO = R.MAIN_MEMBER_NO AND V.UPJANG_CODE = :Upjang_Code\n"
           "  LEFT JOIN AA010MS A ON "_s +
           server::membershipMatch(u"A.MEMBER_NO"_s, u"R.MAIN_MEMBER_NO"_s) +
           u"\n"
           " WHERE R.RN <= 2\n"
           "   AND "_s +
           productFilter(u"V.COMMODITY_TYPE"_s, u"A.BUYING_CODE"_s, personalOnly) +
           (mobileOnly ? u"\n   AND V.MOBILE_NO LIKE '01%' AND LENGTH(V.MOBILE_NO) > 9"_s : QString()) + u"\n"_s;
}

// Lists the round's internet applications (RSV_WAY '02') whose first wish is at the site. The
// member name comes from BB010MS and the channel name from code head C0017. The zip code is split
// after three characters, with the rest following the hyphen.
QString internetApplicantSql(bool personalOnly)
{
    return u"SELECT C.MEMBER_NO AS MEMBER_NO, B.MEMBER_NAME AS MEMBER_NAME, D.COMMODITY_TYPE AS COMMODITY_TYPE,\n"
           "       FN_ZA010MS_04(C.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
           "       FN_ZA010MS_04(C.MOBILE_NO) AS MOBILE_NO,\n"
           "       SUBSTR(C.ZIP_CODE, 1, 3) || '-' || SUBSTR(C.ZIP_CODE, 4) || ' ' || "
           "TRIM(COALESCE(FN_ZA010MS_04(C.ADDRESS1), '')) || ' ' || TRIM(COALESCE(FN_ZA010MS_04(C.ADDRESS2), '')) AS "
           "ADDRESS,\n"
           "       C.ACCEPT_NO AS ACCEPT_NO, Z.DETAIL_NAME AS RSV_WAY_NAME\n"
           "  FROM CF020MS C\n"
           "  JOIN CF020DT D ON D.LOT_CNT = C.LOT_CNT AND D.ACCEPT_NO = C.ACCEPT_NO AND D.WISH_CNT = 1\n"
           "                AND D.UPJANG_CODE = :Upjang_Code\n"
           "  LEFT JOIN BB010MS B ON B.MEMBER_NO = C.MEMBER_NO\n"
           "  LEFT JOIN AA010MS A ON "_s +
           server::membershipMatch(u"A.MEMBER_NO"_s, u"B.MAIN_MEMBER_NO"_s) +
           u"\n"
           "  LEFT JOIN ZX010MS Z ON Z.HEAD = 'C0017' AND Z.DETAIL = C.RSV_WAY\n"
           " WHERE C.LOT_CNT = :Lot_Cnt AND C.RSV_WAY = '02'\n"
           "   AND "_s +
           productFilter(u"D.COMMODITY_TYPE"_s, u"A.BUYING_CODE"_s, personalOnly) + u"\n"_s;
}

} // namespace server::lottery
