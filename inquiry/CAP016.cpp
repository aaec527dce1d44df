/*
 * Sets up the printed list of the day's hotel reservation entries on the TfrmCZP002 base. It opens
 * with the entry time and the employee's name, and GUEST_TEL_NO is printed with the Masked kind.
 * The seventeen first-line columns sum to 267, the widest total among these lists, and only
 * REMARKS sets line to 1, at width 150. Status and reservation way are taken from the _NAME
 * fields, so the rows must already carry the decoded names.
 */
#include "inquiry/CAP016.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::ColumnKind;

TfrmCAP016::TfrmCAP016(const QString &empNo, db::Database *database) : TfrmCZP002(empNo, database)
{
    setObjectName(QStringLiteral("frmCAP016"));
    qrlTitle->caption = QStringLiteral("호텔 당일 예약 내역");
    // U_DATE and I_DATE have no kind and print as delivered, while CHECKIN_DATE uses the Date
    // kind.
    framework::listprint::layOutColumns(
        *this, {
                   {.title = QStringLiteral("입력일시"), .field = QStringLiteral("U_DATE"), .width = 24},
                   {.title = QStringLiteral("입력자"), .field = QStringLiteral("EMP_NAME"), .width = 14},
                   {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 16},
                   {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 18},
                   {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 16},
                   {.title = QStringLiteral("투숙자"), .field = QStringLiteral("GUEST_NAME"), .width = 16},
                   {.title = QStringLiteral("신청자"), .field = QStringLiteral("ACCEPT_NAME"), .width = 16},
                   {.title = QStringLiteral("전화번호"),
                    .field = QStringLiteral("GUEST_TEL_NO"),
                    .width = 22,
                    .kind = ColumnKind::Masked},
                   {.title = QStringLiteral("유형"), .field = QStringLiteral("ROOM_TYPE"), .width = 8},
                   {.title = QStringLiteral("입실일자"),
                    .field = QStringLiteral("CHECKIN_DATE"),
                    .width = 19,
                    .kind = ColumnKind::Date},
                   {.title = QStringLiteral("박수"),
                    .field = QStringLiteral("NIGHTS"),
                    .width = 7,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("객실수"),
                    .field = QStringLiteral("ROOM_CNT"),
                    .width = 9,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("이용금액"),
                    .field = QStringLiteral("TOT_AMT"),
                    .width = 18,
                    .kind = ColumnKind::Money},
                   {.title = QStringLiteral("객실번호"), .field = QStringLiteral("ROOM_NO"), .width = 18},
                   {.title = QStringLiteral("상태"), .field = QStringLiteral("STATUS_CODE_NAME"), .width = 10},
                   {.title = QStringLiteral("예약구분"), .field = QStringLiteral("RSV_WAY_NAME"), .width = 12},
                   {.title = QStringLiteral("최초예약"), .field = QStringLiteral("I_DATE"), .width = 24},
                   {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 150, .line = 1},
               });
}
