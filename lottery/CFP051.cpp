#include "lottery/CFP051.h"

using lottery::print::Column;
using lottery::print::date;
using lottery::print::masked;

TfrmCFP051::TfrmCFP051(const QString &empNo, db::Database *database)
    : LotListPrint(empNo, database, QStringLiteral("frmCFP051"), QStringLiteral("추첨 접수자 결과"))
{
    // Phones are masked on paper.
    lottery::print::layOut(
        *ColumnHeaderBand2, 1.5, *qrbDetail,
        {{QStringLiteral("접수No"), QStringLiteral("ACCEPT_NO"), 16},
         {QStringLiteral("회원No"), QStringLiteral("MEMBER_NO"), 24},
         {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 28},
         {QStringLiteral("전화번호"), QStringLiteral("GUEST_TEL_NO"), 28, masked(QStringLiteral("GUEST_TEL_NO"))},
         {QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 28, masked(QStringLiteral("MOBILE_NO"))},
         {QStringLiteral("예약방법"), QStringLiteral("RSV_WAY_NAME"), 20},
         {QStringLiteral("등수"), QStringLiteral("LOT_RANK"), 12},
         {QStringLiteral("점수"), QStringLiteral("LOT_SCORE"), 14},
         {QStringLiteral("접수자명"), QStringLiteral("ACCEPT_NAME"), 28},
         {QStringLiteral("접수일자"), QStringLiteral("ACCEPT_DATE"), 24, date(QStringLiteral("ACCEPT_DATE"))}});
    lottery::print::layOut(
        *ColumnHeaderBand2, 7.5, *qrbSub,
        {{QStringLiteral("차수"), QStringLiteral("WISH_CNT"), 12},
         {QStringLiteral("상품구분"), QStringLiteral("COMMODITY_TYPE"), 18},
         {QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 18},
         {QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 24, date(QStringLiteral("CHECKIN_DATE"))},
         {QStringLiteral("예약번호"), QStringLiteral("RSV_NO"), 22},
         {QStringLiteral("당첨"), QStringLiteral("WIN_YN"), 12},
         {QStringLiteral("박수"), QStringLiteral("NIGHTS"), 12},
         {QStringLiteral("퇴실일자"), QStringLiteral("CHECKOUT_DATE"), 24, date(QStringLiteral("CHECKOUT_DATE"))}},
        16);
}
