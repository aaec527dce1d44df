#include "lottery/CFP020.h"

using lottery::print::Column;
using lottery::print::date;

TfrmCFP020::TfrmCFP020(const QString &empNo, db::Database *database)
    : LotListPrint(empNo, database, QStringLiteral("frmCFP020"), QStringLiteral("추첨 접수자"))
{
    const QList<Column> applications = {
        {QStringLiteral("접수No"), QStringLiteral("ACCEPT_NO"), 20},
        {QStringLiteral("접수일자"), QStringLiteral("ACCEPT_DATE"), 24, date(QStringLiteral("ACCEPT_DATE"))},
        {QStringLiteral("회원No"), QStringLiteral("MEMBER_NO"), 26},
        {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 34}};
    const QList<Column> wishes = {
        {QStringLiteral("차수"), QStringLiteral("WISH_CNT"), 12},
        {QStringLiteral("유형"), QStringLiteral("ROOM_TYPE"), 14},
        {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 24, date(QStringLiteral("CHECKIN_DATE"))},
        {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 12},
        {QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 24, date(QStringLiteral("CHECKOUT_DATE"))},
        {QStringLiteral("당첨"), QStringLiteral("WIN_YN"), 12}};
    lottery::print::layOut(*ColumnHeaderBand2, 1.5, *qrbDetail, applications);
    lottery::print::layOut(*ColumnHeaderBand2, 1.5, *qrbSub, wishes, 104);
}
