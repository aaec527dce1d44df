/*
 * Lays out the printed member usage list: a title, then one header label and one data field for
 * each column, placed left to right.
 */
#include "setup/usage/CDP010.h"

#include "platform/print/Report.h"

using namespace report;

TfrmCDP010::TfrmCDP010(const QString &empNo, db::Database *database, QObject *parent)
    : TfrmCZP002(empNo, database, parent)
{
    setObjectName(QStringLiteral("frmCDP010"));
    qrlTitle->caption = QStringLiteral("회원 사용 실적 조회");
    struct Column {
        const char *title;
        const char *field;
        double width;
        bool right;
        const char *format;
    };
    // Only the right-aligned amount column carries a thousands-separated format; every other
    // column prints its value as it is.
    const Column columns[] = {
        {"상태", "STATUS_NAME", 12, false, ""},      {"유형", "ROOM_TYPE", 10, false, ""},
        {"룸번호", "ROOM_NO", 13, false, ""},        {"우대구분", "GUEST_TYPE_NAME", 30, false, ""},
        {"입실일자", "CHECKIN_VIEW", 28, false, ""}, {"박수", "NIGHTS", 9, true, ""},
        {"객실수", "ROOM_CNT", 11, true, ""},        {"예약번호", "RSV_NO", 17, false, ""},
        {"투숙객명", "GUEST_NAME", 22, false, ""},   {"객실요금", "ROOM_AMT", 20, true, "#,##0"},
        {"회원번호", "MEMBER_NO", 20, false, ""},    {"회원명", "MEMBER_NAME", 22, false, ""},
        {"본인", "USER_CODE_NAME", 14, false, ""},
    };
    // Each column starts one unit after the previous one ends: the first sits at x 0 with width
    // 12, the second at 13, the third at 24.
    double x = 0;
    int i = 0;
    for (const Column &c : columns) {
        // Headers sit at 1.5 in the header band and fields at 0.5 in the detail band, each five
        // high; the counter gives every pair its own names.
        auto *head = ColumnHeaderBand2->add<ReportLabel>(QStringLiteral("qrlHead%1").arg(i), QRectF(x, 1.5, c.width, 5),
                                                         QString::fromUtf8(c.title));
        head->alignment = Qt::AlignCenter;
        auto *value = qrbDetail->add<ReportField>(QStringLiteral("qrdField%1").arg(i), QRectF(x, 0.5, c.width, 5),
                                                  QString::fromLatin1(c.field));
        value->alignment = (c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        value->displayFormat = QString::fromLatin1(c.format);
        x += c.width + 1;
        ++i;
    }
}
