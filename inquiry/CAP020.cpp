/*
 * Sets up the printed golf reservation list on the TfrmCZP002 base, which takes an optional parent
 * here. Titles containing a newline print as two-line headings. Only USE_AMT uses Money and only
 * GUEST_TEL_NO uses Masked. COME_DATE has no kind, so it prints as delivered. The seventeen
 * first-line columns sum to 255, and REMARKS alone sets line to 1, at width 200.
 */
#include "inquiry/CAP020.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::ColumnKind;

// The database defaults to null in the declaration and is passed to the base unchanged.
TfrmCAP020::TfrmCAP020(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP020"));
    qrlTitle->caption = QStringLiteral("골프 예약자");
    // The reservation list's statement has no GUEST_TEL_NO: there the column
    // stays empty; the full list fills it, masked as on every printed list.
    framework::listprint::layOutColumns(
        *this, {
                   {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 16},
                   {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 19},
                   {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 17},
                   {.title = QStringLiteral("내장객"), .field = QStringLiteral("GUEST_NAME"), .width = 17},
                   {.title = QStringLiteral("신청자"), .field = QStringLiteral("ACCEPT_NAME"), .width = 17},
                   {.title = QStringLiteral("전화번호"),
                    .field = QStringLiteral("GUEST_TEL_NO"),
                    .width = 20,
                    .kind = ColumnKind::Masked},
                   {.title = QStringLiteral("내장일자"), .field = QStringLiteral("COME_DATE"), .width = 19},
                   {.title = QStringLiteral("시간"), .field = QStringLiteral("COME_TIME"), .width = 10},
                   {.title = QStringLiteral("코스"), .field = QStringLiteral("COURSE_CODE"), .width = 8},
                   {.title = QStringLiteral("상태"), .field = QStringLiteral("STATUS_CODE_NAME"), .width = 12},
                   {.title = QStringLiteral("요금구분"), .field = QStringLiteral("CHARGE_GUBUN_NAME"), .width = 14},
                   {.title = QStringLiteral("할인\n구분"), .field = QStringLiteral("RATE_GUBUN"), .width = 8},
                   {.title = QStringLiteral("입장료"),
                    .field = QStringLiteral("USE_AMT"),
                    .width = 14,
                    .kind = ColumnKind::Money},
                   {.title = QStringLiteral("동반자"), .field = QStringLiteral("PARTNER"), .width = 14},
                   {.title = QStringLiteral("호텔내역"), .field = QStringLiteral("H_RSV_INFO"), .width = 16},
                   {.title = QStringLiteral("예약\n구분"), .field = QStringLiteral("RSV_WAY_NAME"), .width = 12},
                   {.title = QStringLiteral("입력일, 입력자"), .field = QStringLiteral("U_DATE"), .width = 22},
                   {.title = QStringLiteral("비    고"), .field = QStringLiteral("REMARKS"), .width = 200, .line = 1},
               });
}
