/*
 * Sets up the printed expected-arrival list on the TfrmCZP002 base. The sixteen columns without
 * line have widths summing to 227. REMARKS and MOBILE_NO set line to 1, and their widths sum to
 * 180. The check-in and checkout dates use the Date kind, the night, room and checked-in room
 * counts use Number, TOT_AMT uses Money, and MOBILE_NO uses Masked.
 */
#include "inquiry/CAP013.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::ColumnKind;

// The base is built with empNo and database before the caption and columns are set.
TfrmCAP013::TfrmCAP013(const QString &empNo, db::Database *database) : TfrmCZP002(empNo, database)
{
    setObjectName(QStringLiteral("frmCAP013"));
    qrlTitle->caption = QStringLiteral("도착 예정자");
    framework::listprint::layOutColumns(
        *this, {
                   {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 17},
                   {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 19},
                   {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 18},
                   {.title = QStringLiteral("투숙자"), .field = QStringLiteral("GUEST_NAME"), .width = 18},
                   {.title = QStringLiteral("유형"), .field = QStringLiteral("ROOM_TYPE"), .width = 9},
                   {.title = QStringLiteral("전망"), .field = QStringLiteral("ROOM_VIEW"), .width = 9},
                   {.title = QStringLiteral("고객구분"), .field = QStringLiteral("MEMBER_CODE_NAME"), .width = 16},
                   {.title = QStringLiteral("우대구분"), .field = QStringLiteral("GUEST_TYPE_NAME"), .width = 16},
                   {.title = QStringLiteral("VIP"), .field = QStringLiteral("VIP_YN"), .width = 7},
                   {.title = QStringLiteral("입실일자"),
                    .field = QStringLiteral("CHECKIN_DATE"),
                    .width = 19,
                    .kind = ColumnKind::Date},
                   {.title = QStringLiteral("박수"),
                    .field = QStringLiteral("NIGHTS"),
                    .width = 8,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("퇴실일자"),
                    .field = QStringLiteral("CHECKOUT_DATE"),
                    .width = 19,
                    .kind = ColumnKind::Date},
                   {.title = QStringLiteral("객실수"),
                    .field = QStringLiteral("ROOM_CNT"),
                    .width = 10,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("총요금"),
                    .field = QStringLiteral("TOT_AMT"),
                    .width = 20,
                    .kind = ColumnKind::Money},
                   {.title = QStringLiteral("입실"), .field = QStringLiteral("CHECKIN_YN"), .width = 8},
                   {.title = QStringLiteral("입실객실수"),
                    .field = QStringLiteral("CHECKIN_ROOM_CNT"),
                    .width = 14,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 150, .line = 1},
                   {.title = QStringLiteral("투숙자휴대폰"),
                    .field = QStringLiteral("MOBILE_NO"),
                    .width = 30,
                    .line = 1,
                    .kind = ColumnKind::Masked},
               });
}
