/*
 * Sets up the printed golf reservation history on the TfrmCZP002 base. All eleven columns have no
 * line and no kind, so every value prints as delivered, and their widths sum to 253. REMARKS is 60
 * wide here instead of taking its own line, and RSV_WAY_NAME comes last, after the entry info.
 */
#include "inquiry/CAP021.h"

#include "framework/kit/ListPrint.h"

TfrmCAP021::TfrmCAP021(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP021"));
    qrlTitle->caption = QStringLiteral("골프예약 HISTORY");
    // Fields such as CHARGE_GUBUN and RSV_INFO differ from the golf list's CHARGE_GUBUN_NAME and
    // H_RSV_INFO, so this layout needs rows built for the history.
    framework::listprint::layOutColumns(
        *this, {
                   {.title = QStringLiteral("예약번호"), .field = QStringLiteral("RSV_NO"), .width = 20},
                   {.title = QStringLiteral("회원번호"), .field = QStringLiteral("MEMBER_NO"), .width = 19},
                   {.title = QStringLiteral("회원명"), .field = QStringLiteral("MEMBER_NAME"), .width = 18},
                   {.title = QStringLiteral("내장객"), .field = QStringLiteral("GUEST_NAME"), .width = 18},
                   {.title = QStringLiteral("신청자"), .field = QStringLiteral("ACCEPT_NAME"), .width = 18},
                   {.title = QStringLiteral("상태"), .field = QStringLiteral("STATUS_CODE_NAME"), .width = 12},
                   {.title = QStringLiteral("요금\n구분"), .field = QStringLiteral("CHARGE_GUBUN"), .width = 10},
                   {.title = QStringLiteral("예약사항"), .field = QStringLiteral("RSV_INFO"), .width = 32},
                   {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 60},
                   {.title = QStringLiteral("입력일, 입력자"), .field = QStringLiteral("U_DATE"), .width = 30},
                   {.title = QStringLiteral("예약\n방법"), .field = QStringLiteral("RSV_WAY_NAME"), .width = 16},
               });
}
