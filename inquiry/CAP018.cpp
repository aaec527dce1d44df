/*
 * Sets up the printed in-house guest list on the TfrmCZP002 base, with the room number placed
 * second, right after the reservation number. The eleven first-line columns have widths summing to
 * 180. REMARKS and SYS_DATE set line to 1, and their widths sum to 200. The two dates use the Date
 * kind and TOT_AMT uses Money. Checkout status prints from OUT_YN_NAME, so the rows must carry the
 * decoded value.
 */
#include "inquiry/CAP018.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::ColumnKind;

TfrmCAP018::TfrmCAP018(const QString &empNo, db::Database *database) : TfrmCZP002(empNo, database)
{
    setObjectName(QStringLiteral("frmCAP018"));
    qrlTitle->caption = QStringLiteral("투숙자 현황");
    // The column titled 입력자 reads SYS_DATE, so whatever that field holds is what prints under the
    // title.
    framework::listprint::layOutColumns(
        *this, {
                   {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 17},
                   {.title = QStringLiteral("객실번호"), .field = QStringLiteral("ROOM_NO"), .width = 14},
                   {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 19},
                   {.title = QStringLiteral("유형"), .field = QStringLiteral("ROOM_TYPE"), .width = 9},
                   {.title = QStringLiteral("입실일자"),
                    .field = QStringLiteral("CHECKIN_DATE"),
                    .width = 19,
                    .kind = ColumnKind::Date},
                   {.title = QStringLiteral("투숙자"), .field = QStringLiteral("GUEST_NAME"), .width = 20},
                   {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 20},
                   {.title = QStringLiteral("퇴실일자"),
                    .field = QStringLiteral("CHECKOUT_DATE"),
                    .width = 19,
                    .kind = ColumnKind::Date},
                   {.title = QStringLiteral("우대"), .field = QStringLiteral("GUEST_TYPE"), .width = 9},
                   {.title = QStringLiteral("객실요금"),
                    .field = QStringLiteral("TOT_AMT"),
                    .width = 20,
                    .kind = ColumnKind::Money},
                   {.title = QStringLiteral("퇴실여부"), .field = QStringLiteral("OUT_YN_NAME"), .width = 14},
                   {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 150, .line = 1},
                   {.title = QStringLiteral("입력자"), .field = QStringLiteral("SYS_DATE"), .width = 50, .line = 1},
               });
}
