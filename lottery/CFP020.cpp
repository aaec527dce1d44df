/*
 * Builds the printed list of a round's applications. Each application is laid out on the detail
 * band and its wishes on the sub band, with all column titles in the second column header band.
 */
#include "lottery/CFP020.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::Column;
using framework::listprint::dateOf;

TfrmCFP020::TfrmCFP020(const QString &empNo, db::Database *database)
    : LotListPrint(empNo, database, QStringLiteral("frmCFP020"), QStringLiteral("추첨 접수자"))
{
    // These widths add up to 19+23+25+33 = 100. The date column gets a formatter built from its
    // own field name.
    const QList<Column> applications = {
        {QStringLiteral("접수No"), QStringLiteral("ACCEPT_NO"), 19},
        {QStringLiteral("접수일자"), QStringLiteral("ACCEPT_DATE"), 23, dateOf(QStringLiteral("ACCEPT_DATE"))},
        {QStringLiteral("회원No"), QStringLiteral("MEMBER_NO"), 25},
        {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 33}};
    const QList<Column> wishes = {
        {QStringLiteral("차수"), QStringLiteral("WISH_CNT"), 11},
        {QStringLiteral("유형"), QStringLiteral("ROOM_TYPE"), 13},
        {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 23, dateOf(QStringLiteral("CHECKIN_DATE"))},
        {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 11},
        {QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 23, dateOf(QStringLiteral("CHECKOUT_DATE"))},
        {QStringLiteral("당첨"), QStringLiteral("WIN_YN"), 11}};
    framework::listprint::layOutColumns(*ColumnHeaderBand2, *qrbDetail, applications,
                                        {.titleTop = 1.5, .centreTitles = false, .nameTag = qrbDetail->objectName()});
    // The wish columns are placed from 104, just past the 100 that the application widths add up
    // to, so both row kinds share one header band.
    framework::listprint::layOutColumns(
        *ColumnHeaderBand2, *qrbSub, wishes,
        {.titleTop = 1.5, .left = 104, .centreTitles = false, .nameTag = qrbSub->objectName()});
}
