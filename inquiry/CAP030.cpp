#include "inquiry/CAP030.h"

#include "platform/print/Report.h"

namespace
{

struct PrintColumn {
    QString title;
    QString field;
    double width; // mm
};

const QList<PrintColumn> PrintColumns{
    {QStringLiteral("발생일자"), QStringLiteral("app_date"), 18},
    {QStringLiteral("예약번호"), QStringLiteral("rsv_no_view"), 18},
    {QStringLiteral("예약사항"), QStringLiteral("rsv_info"), 48},
    {QStringLiteral("투숙객명"), QStringLiteral("guest_name"), 20},
    {QStringLiteral("신청자명"), QStringLiteral("accept_name"), 20},
    {QStringLiteral("추첨구분"), QStringLiteral("lot_code_name"), 24},
    {QStringLiteral("해지 여부"), QStringLiteral("cancel_yn"), 14},
    {QStringLiteral("해지일자"), QStringLiteral("cancel_date"), 20},
    {QStringLiteral("해지사유"), QStringLiteral("cancel_remarks"), 44},
    {QStringLiteral("해지자사번"), QStringLiteral("cancel_emp_no"), 18},
    {QStringLiteral("해지자명"), QStringLiteral("cancel_emp_name"), 18},
};

} // namespace

TfrmCAP030::TfrmCAP030(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCAP030"));
    qrlTitle->caption = QStringLiteral("위약 해지 조회");
    double left = 0;
    for (int i = 0; i < PrintColumns.size(); ++i) {
        const PrintColumn &c = PrintColumns.at(i);
        ColumnHeaderBand2->add<report::ReportLabel>(QStringLiteral("qrlHead%1").arg(i), QRectF(left, 1, c.width - 1, 5),
                                                    c.title);
        qrbDetail->add<report::ReportField>(QStringLiteral("qrdField%1").arg(i), QRectF(left, 0.5, c.width - 1, 5),
                                            c.field);
        left += c.width;
    }
}
