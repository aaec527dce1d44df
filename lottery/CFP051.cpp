/*
 * Lays out the printed result list of a round. There is one detail row per application with its
 * contact columns, rank, score and applicant. Under it come the application's wishes, with their
 * reservation number and win flag.
 */
#include "lottery/CFP051.h"

#include "framework/kit/ListPrint.h"

using framework::listprint::Column;
using framework::listprint::dateOf;
using framework::listprint::maskedOf;

// The base gets the form name and title; everything else here is column layout.
TfrmCFP051::TfrmCFP051(const QString &empNo, db::Database *database)
    : LotListPrint(empNo, database, QStringLiteral("frmCFP051"), QStringLiteral("추첨 접수자 결과"))
{
    // Phones are masked on paper.
    framework::listprint::layOutColumns(
        *ColumnHeaderBand2, *qrbDetail,
        {{QStringLiteral("접수No"), QStringLiteral("ACCEPT_NO"), 15},
         {QStringLiteral("회원No"), QStringLiteral("MEMBER_NO"), 23},
         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 27},
         {QStringLiteral("전화번호"), QStringLiteral("GUEST_TEL_NO"), 27, maskedOf(QStringLiteral("GUEST_TEL_NO"))},
         {QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 27, maskedOf(QStringLiteral("MOBILE_NO"))},
         {QStringLiteral("예약방법"), QStringLiteral("RSV_WAY_NAME"), 19},
         {QStringLiteral("등수"), QStringLiteral("LOT_RANK"), 11},
         {QStringLiteral("점수"), QStringLiteral("LOT_SCORE"), 13},
         {QStringLiteral("접수자명"), QStringLiteral("ACCEPT_NAME"), 27},
         {QStringLiteral("접수일자"), QStringLiteral("ACCEPT_DATE"), 23, dateOf(QStringLiteral("ACCEPT_DATE"))}},
        {.titleTop = 1.5, .centreTitles = false, .nameTag = qrbDetail->objectName()});
    // The ten application columns take 15+23+27+27+27+19+11+13+27+23 = 212. The wish columns
    // therefore start at 16 rather than to the right, and their titles sit at 7.5, lower than the
    // 1.5 used by the application titles.
    framework::listprint::layOutColumns(
        *ColumnHeaderBand2, *qrbSub,
        {{QStringLiteral("차수"), QStringLiteral("WISH_CNT"), 11},
         {QStringLiteral("상품구분"), QStringLiteral("COMMODITY_TYPE"), 17},
         {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 17},
         {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 23, dateOf(QStringLiteral("CHECKIN_DATE"))},
         {QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 21},
         {QStringLiteral("당첨"), QStringLiteral("WIN_YN"), 11},
         {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 11},
         {QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 23, dateOf(QStringLiteral("CHECKOUT_DATE"))}},
        {.titleTop = 7.5, .left = 16, .centreTitles = false, .nameTag = qrbSub->objectName()});
}
