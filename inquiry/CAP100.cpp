#include "inquiry/CAP100.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::ColumnKind;

TfrmCAP100::TfrmCAP100(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP100"));
    qrlTitle->caption = QStringLiteral("단체 예약 현황");
    // Fields a caller's statement lacks print empty.
    framework::listprint::layOutColumns(
        *this, {
                   {.title = QStringLiteral("단체번호"), .field = QStringLiteral("MEMBER_NO"), .width = 17},
                   {.title = QStringLiteral("단체명"), .field = QStringLiteral("MEMBER_NAME"), .width = 20},
                   {.title = QStringLiteral("행사시작"), .field = QStringLiteral("DATE_FROM"), .width = 16},
                   {.title = QStringLiteral("행사종료"), .field = QStringLiteral("DATE_TO"), .width = 16},
                   {.title = QStringLiteral("접수일자"), .field = QStringLiteral("ACCEPT_DATE"), .width = 16},
                   {.title = QStringLiteral("확정일자"), .field = QStringLiteral("CONFIRM_DATE"), .width = 16},
                   {.title = QStringLiteral("취소일자"), .field = QStringLiteral("CANCEL_DATE"), .width = 16},
                   {.title = QStringLiteral("연회번호"), .field = QStringLiteral("EVENT_NO"), .width = 17},
                   {.title = QStringLiteral("연회명"), .field = QStringLiteral("EVENT_NAME"), .width = 24},
                   {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 15},
                   {.title = QStringLiteral("순번"),
                    .field = QStringLiteral("KEY_SEQ"),
                    .width = 7,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("입실일자"),
                    .field = QStringLiteral("CHECKIN_DATE"),
                    .width = 16,
                    .kind = ColumnKind::Date},
                   {.title = QStringLiteral("박수"),
                    .field = QStringLiteral("NIGHTS"),
                    .width = 7,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("유형"), .field = QStringLiteral("ROOM_TYPE"), .width = 8},
                   {.title = QStringLiteral("객실수"),
                    .field = QStringLiteral("ROOM_CNT"),
                    .width = 9,
                    .kind = ColumnKind::Number},
                   {.title = QStringLiteral("주중요금"),
                    .field = QStringLiteral("SALE_AMT"),
                    .width = 15,
                    .kind = ColumnKind::Money},
                   {.title = QStringLiteral("주말요금"),
                    .field = QStringLiteral("SALE_AMT_WEEKEND"),
                    .width = 15,
                    .kind = ColumnKind::Money},
                   {.title = QStringLiteral("담당자"), .field = QStringLiteral("CUST_EMP_NAME"), .width = 14},
                   {.title = QStringLiteral("비    고"), .field = QStringLiteral("REMARKS"), .width = 200, .line = 1},
               });
}
