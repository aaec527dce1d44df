#include "inquiry/GolfSearch.h"

#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

namespace inquiry
{

namespace
{

// "전체", then a row per code of the statement (DETAIL, DETAIL_NAME); a
// failure is shown as the screens show it.
void fillBox(widgets::CodeCombo *box, const QString &sql, const QString &param, const QString &value, bool showCodes)
{
    box->clear();
    box->addItem(QStringLiteral("전체"), QString());
    try {
        db::Query codes(framework::screenDatabase(), sql);
        if (!param.isEmpty()) codes.setParam(param, value);
        codes.open();
        for (; !codes.eof(); codes.next()) {
            const QString code = codes.asString(QStringLiteral("DETAIL"));
            box->addItem(showCodes ? code : codes.asString(QStringLiteral("DETAIL_NAME")), code);
        }
    } catch (const db::DbError &e) {
        ShowErrorBox(QStringLiteral("공통코드를 읽지 못했습니다.\r\r에러내용:\r") + e.text());
    }
    box->selectFirst();
}

} // namespace

void fillCodeBox(widgets::CodeCombo *box, const QString &head, CodeItem item, bool showCodes)
{
    // The column name comes from this table, never from input.
    const QString column = item == CodeItem::Item1   ? QStringLiteral("ITEM1")
                           : item == CodeItem::Item2 ? QStringLiteral("ITEM2")
                                                     : QStringLiteral("ITEM10");
    fillBox(box,
            QStringLiteral("SELECT DETAIL, DETAIL_NAME FROM ZX010MS WHERE HEAD = :HEAD AND %1 = 'Y' ORDER BY DETAIL")
                .arg(column),
            QStringLiteral("HEAD"), head, showCodes);
}

void fillHotelBox(widgets::CodeCombo *box)
{
    fillBox(box,
            QStringLiteral("SELECT j.UPJANG_CODE AS DETAIL, j.UPJANG_NAME AS DETAIL_NAME FROM JA010MS j\n"
                           "WHERE j.UPJANG_TYPE IN ('10') AND EXISTS (SELECT 1 FROM DZ010MS d WHERE d.UPJANG_CODE = "
                           "j.UPJANG_CODE)\nORDER BY j.UPJANG_CODE"),
            QString(), QString(), false);
}

void fillRoomTypeBox(widgets::CodeCombo *box, const QString &upjangCode)
{
    fillBox(box,
            QStringLiteral("SELECT DISTINCT r.ROOM_TYPE AS DETAIL, r.ROOM_TYPE AS DETAIL_NAME FROM DZ022MS r\n"
                           "JOIN ZX010MS z ON z.HEAD = 'DA009' AND z.DETAIL = r.ROOM_TYPE\n"
                           "WHERE r.UPJANG_CODE = :UPJANG_CODE ORDER BY r.ROOM_TYPE"),
            QStringLiteral("UPJANG_CODE"), upjangCode, true);
}

} // namespace inquiry

namespace inquiry
{

QString golfListFrom()
{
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
    query.setParam(QStringLiteral("crlf"), QStringLiteral("\r\n"));
}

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
