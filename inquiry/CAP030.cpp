/*
 * Print form for the penalty cancellation list. It lays out eleven columns on the TfrmCZP002 base,
 * bound to lower-case field names, with titles placed at top offset 1 and left uncentred.
 */
#include "inquiry/CAP030.h"

#include "framework/kit/ListPrint.h"

TfrmCAP030::TfrmCAP030(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP030"));
    qrlTitle->caption = QStringLiteral("위약 해지 조회");
    // Every column uses the default kind, so dates and employee numbers print as the text they
    // arrive with.
    framework::listprint::layOutColumns(
        *this,
        {
            {.title = QStringLiteral("발생일자"), .field = QStringLiteral("app_date"), .width = 17},
            {.title = QStringLiteral("예약번호"), .field = QStringLiteral("rsv_no_view"), .width = 17},
            {.title = QStringLiteral("예약사항"), .field = QStringLiteral("rsv_info"), .width = 47},
            {.title = QStringLiteral("투숙객명"), .field = QStringLiteral("guest_name"), .width = 19},
            {.title = QStringLiteral("신청자명"), .field = QStringLiteral("accept_name"), .width = 19},
            {.title = QStringLiteral("추첨구분"), .field = QStringLiteral("lot_code_name"), .width = 23},
            {.title = QStringLiteral("해지 여부"), .field = QStringLiteral("cancel_yn"), .width = 13},
            {.title = QStringLiteral("해지일자"), .field = QStringLiteral("cancel_date"), .width = 19},
            {.title = QStringLiteral("해지사유"), .field = QStringLiteral("cancel_remarks"), .width = 43},
            {.title = QStringLiteral("해지자사번"), .field = QStringLiteral("cancel_emp_no"), .width = 17},
            {.title = QStringLiteral("해지자명"), .field = QStringLiteral("cancel_emp_name"), .width = 17},
        },
        {.titleTop = 1, .centreTitles = false});
}
