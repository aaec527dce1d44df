/*
 * Print form for the day's golf reservation list. The constructor names the form, sets its title
 * and lays out fifteen columns on the TfrmCZP002 base, each bound to a field of the data the
 * caller supplies.
 */
#include "inquiry/CAP026.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::ColumnKind;

TfrmCAP026::TfrmCAP026(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP026"));
    qrlTitle->caption = QStringLiteral("골프 당일 예약 내역");
    // Columns print left to right in this order at the given widths. The phone number column uses
    // the Masked kind and the amount column uses the Money kind; the rest print as plain text. The
    // reservation-kind title holds a line break, so it prints on two lines.
    framework::listprint::layOutColumns(
        *this, {
                   {.title = QStringLiteral("입력일시"), .field = QStringLiteral("U_DATE"), .width = 24},
                   {.title = QStringLiteral("입력자"), .field = QStringLiteral("EMP_NAME"), .width = 14},
                   {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 16},
                   {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 19},
                   {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 16},
                   {.title = QStringLiteral("내장객"), .field = QStringLiteral("GUEST_NAME"), .width = 16},
                   {.title = QStringLiteral("신청자"), .field = QStringLiteral("ACCEPT_NAME"), .width = 16},
                   {.title = QStringLiteral("전화번호"),
                    .field = QStringLiteral("GUEST_TEL_NO"),
                    .width = 20,
                    .kind = ColumnKind::Masked},
                   {.title = QStringLiteral("내장일자"), .field = QStringLiteral("COME_DATE"), .width = 19},
                   {.title = QStringLiteral("시간"), .field = QStringLiteral("COME_TIME"), .width = 10},
                   {.title = QStringLiteral("코스"), .field = QStringLiteral("COURSE_CODE"), .width = 8},
                   {.title = QStringLiteral("이용금액"),
                    .field = QStringLiteral("USE_AMT"),
                    .width = 15,
                    .kind = ColumnKind::Money},
                   {.title = QStringLiteral("상태"), .field = QStringLiteral("STATUS_CODE_NAME"), .width = 12},
                   {.title = QStringLiteral("예약\n구분"), .field = QStringLiteral("RSV_WAY_NAME"), .width = 12},
                   {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 40},
               });
}
