/*
 * Shared SQL pieces for the golf reservation lists: one FROM and WHERE clause, the parameter it
 * needs, and two sets of computed columns written over its aliases.
 */
#include "inquiry/GolfSearch.h"

#include "platform/db/Query.h"

namespace inquiry
{

QString golfListFrom()
{
    // The inner joins drop any reservation whose editor or any of its three code names is missing.
    // Only the member join is LEFT, so a reservation with no member row keeps its row with NULL
    // member columns.
    return QStringLiteral(
        "FROM CA020MS c1\n"
        "JOIN CX030MS d ON d.USE_DATE = c1.COME_DATE\n"
        "JOIN ZA010MS z ON z.EMP_NO = c1.U_EMP_NO\n"
        "JOIN ZX010MS g ON g.HEAD = 'B0003' AND g.DETAIL = c1.CHARGE_GUBUN\n"
        "JOIN ZX010MS s ON s.HEAD = 'C0103' AND s.DETAIL = c1.STATUS_CODE\n"
        "JOIN ZX010MS w ON w.HEAD = 'C0017' AND w.DETAIL = c1.RSV_WAY\n"
        "LEFT JOIN BB010MS b ON b.MEMBER_NO = c1.MEMBER_NO\n"
        "WHERE EXISTS (SELECT 1 FROM CX032MS t WHERE t.USE_DATE = c1.COME_DATE AND t.COURSE_CODE = c1.COURSE_CODE\n"
        "              AND t.TEE_TIME = c1.COME_TIME)");
}

void bindGolfList(db::Query &query)
{
    // Binds the line break the list queries use through :crlf.
    query.setParam(QStringLiteral("crlf"), QStringLiteral("\r\n"));
}

// MIN over the slot's rows gives the fee function one part code even when the tee time has several
// rows.
QString golfFeeColumn()
{
    // A time laid out in two parts takes the first part's fee.
    return QStringLiteral("FN_CAI020_01(NULL, c1.CHARGE_GUBUN, c1.RATE_GUBUN, d.BUSI_CODE, NULL,\n"
                          "                    (SELECT MIN(t.BU_CODE) FROM CX032MS t WHERE t.USE_DATE = c1.COME_DATE\n"
                          "                        AND t.COURSE_CODE = c1.COURSE_CODE AND t.TEE_TIME = c1.COME_TIME)) "
                          "AS USE_AMT");
}

QString golfCompanyColumns()
{
    return QStringLiteral("FN_CAI020_02(c1.RSV_NO) AS PARTNER, FN_CAI020_03(c1.MEMBER_NO, c1.COME_DATE) AS H_RSV_INFO");
}

} // namespace inquiry
