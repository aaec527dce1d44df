/*
 * Sets up the printed hotel reservation history on the TfrmCZP002 base, with one column descriptor
 * per field of the rows it prints. RSV_DATA is the widest first-line column at 45. The widths of
 * the ten columns without line sum to 190, and REMARKS and SYS_DATE set line to 1 with a total of
 * 200. No column sets a kind, so nothing here is masked or formatted as a date or money.
 */
#include "inquiry/CAP011.h"

#include "framework/kit/ListPrint.h"

TfrmCAP011::TfrmCAP011(const QString &empNo, db::Database *database) : TfrmCZP002(empNo, database)
{
    setObjectName(QStringLiteral("frmCAP011"));
    qrlTitle->caption = QStringLiteral("호텔예약 HISTORY");
    // The field named SYS_DATE here plays the role that U_DATE plays in the reservation list, so
    // the rows handed to this report must carry SYS_DATE.
    framework::listprint::layOutColumns(
        *this,
        {
            {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 22},
            {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 19},
            {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 20},
            {.title = QStringLiteral("투숙자"), .field = QStringLiteral("GUEST_NAME"), .width = 20},
            {.title = QStringLiteral("신청자"), .field = QStringLiteral("ACCEPT_NAME"), .width = 20},
            {.title = QStringLiteral("상태"), .field = QStringLiteral("STATUS"), .width = 12},
            {.title = QStringLiteral("유형"), .field = QStringLiteral("ROOM_TYPE"), .width = 9},
            {.title = QStringLiteral("우대"), .field = QStringLiteral("GUEST_TYPE"), .width = 9},
            {.title = QStringLiteral("예약사항"), .field = QStringLiteral("RSV_DATA"), .width = 45},
            {.title = QStringLiteral("예약방법"), .field = QStringLiteral("RSV_WAY"), .width = 14},
            {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 150, .line = 1},
            {.title = QStringLiteral("입력일, 입력자"), .field = QStringLiteral("SYS_DATE"), .width = 50, .line = 1},
        });
}
