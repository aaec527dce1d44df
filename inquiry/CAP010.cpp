/*
 * Sets up the printed hotel reservation list on the TfrmCZP002 report base by naming the object,
 * setting the title caption and passing one descriptor per column to layOutColumns. Each
 * descriptor's field must match a field name of the rows the report is given. The kinds choose
 * masked, date, number or money printing. REMARKS and U_DATE set line to 1, unlike the rest. The
 * first-line widths add up to 17+19+20+20+22+12+19+8+10+20+24+14+20+14 = 239, and the two line-1
 * columns add up to 150+50 = 200.
 */
#include "inquiry/CAP010.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::Column;
using framework::listprint::ColumnKind;

// layOutColumns receives *this, so it runs after the base has been built with empNo and database
// and after the caption is set.
TfrmCAP010::TfrmCAP010(const QString &empNo, db::Database *database) : TfrmCZP002(empNo, database)
{
    setObjectName(QStringLiteral("frmCAP010"));
    qrlTitle->caption = QStringLiteral("호텔 예약자");
    // The list's rows carry the guest's mobile, not GUEST_TEL_NO: that one is
    // printed, masked as on every printed list.
    framework::listprint::layOutColumns(
        *this,
        {
            {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 17},
            {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 19},
            {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 20},
            {.title = QStringLiteral("투숙객"), .field = QStringLiteral("GUEST_NAME"), .width = 20},
            {.title = QStringLiteral("전화번호"),
             .field = QStringLiteral("MOBILE_NO"),
             .width = 22,
             .kind = ColumnKind::Masked},
            {.title = QStringLiteral("객실유형"), .field = QStringLiteral("ROOM_TYPE"), .width = 12},
            {.title = QStringLiteral("입실일자"),
             .field = QStringLiteral("CHECKIN_DATE"),
             .width = 19,
             .kind = ColumnKind::Date},
            {.title = QStringLiteral("박수"),
             .field = QStringLiteral("NIGHTS"),
             .width = 8,
             .kind = ColumnKind::Number},
            {.title = QStringLiteral("객실수"),
             .field = QStringLiteral("ROOM_CNT"),
             .width = 10,
             .kind = ColumnKind::Number},
            {.title = QStringLiteral("총요금"),
             .field = QStringLiteral("TOT_AMT"),
             .width = 20,
             .kind = ColumnKind::Money},
            {.title = QStringLiteral("객실번호"), .field = QStringLiteral("ROOM_NO"), .width = 24},
            {.title = QStringLiteral("예약방법"), .field = QStringLiteral("RSV_WAY"), .width = 14},
            {.title = QStringLiteral("신청자"), .field = QStringLiteral("ACCEPT_NAME"), .width = 20},
            {.title = QStringLiteral("상태"), .field = QStringLiteral("STATUS_CODE"), .width = 14},
            {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 150, .line = 1},
            {.title = QStringLiteral("입력일, 입력자"), .field = QStringLiteral("U_DATE"), .width = 50, .line = 1},
        });
}
