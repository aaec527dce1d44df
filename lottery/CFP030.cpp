/*
 * Lays out the printed ranking list. Each application's rank, score and applicant go on the detail
 * band, and its score events go on the sub band, with both sets of titles in the same header band.
 */
#include "lottery/CFP030.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::Column;

TfrmCFP030::TfrmCFP030(const QString &empNo, db::Database *database)
    : LotListPrint(empNo, database, QStringLiteral("frmCFP030"), QStringLiteral("추첨 순위"))
{
    // The seven widths add up to 17+25+29+17+15+15+29 = 147.
    framework::listprint::layOutColumns(*ColumnHeaderBand2, *qrbDetail,
                                        {{QStringLiteral("접수No"), QStringLiteral("ACCEPT_NO"), 17},
                                         {QStringLiteral("회원No"), QStringLiteral("MEMBER_NO"), 25},
                                         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 29},
                                         {QStringLiteral("상품구분"), QStringLiteral("COMMODITY_TYPE"), 17},
                                         {QStringLiteral("점수"), QStringLiteral("LOT_SCORE"), 15},
                                         {QStringLiteral("등수"), QStringLiteral("LOT_RANK"), 15},
                                         {QStringLiteral("접수자명"), QStringLiteral("ACCEPT_NAME"), 29}},
                                        {.titleTop = 1.5, .centreTitles = false, .nameTag = qrbDetail->objectName()});
    // Score events are placed from 160, beyond the 147 the application columns take. Only the
    // event date is reformatted, by dateOf on APP_DATE.
    framework::listprint::layOutColumns(
        *ColumnHeaderBand2, *qrbSub,
        {{QStringLiteral("회원번호"), QStringLiteral("APP_MEMBER_NO"), 25},
         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 29},
         {QStringLiteral("추점기준명"), QStringLiteral("LOT_CODE_NAME"), 43},
         {QStringLiteral("발생일자"), QStringLiteral("APP_DATE"), 23,
          framework::listprint::dateOf(QStringLiteral("APP_DATE"))}},
        {.titleTop = 1.5, .left = 160, .centreTitles = false, .nameTag = qrbSub->objectName()});
}
