#include "lottery/CFP030.h"

using lottery::print::Column;

TfrmCFP030::TfrmCFP030(const QString &empNo, db::Database *database)
    : LotListPrint(empNo, database, QStringLiteral("frmCFP030"), QStringLiteral("추첨 순위"))
{
    lottery::print::layOut(*ColumnHeaderBand2, 1.5, *qrbDetail,
                           {{QStringLiteral("접수No"), QStringLiteral("ACCEPT_NO"), 18},
                            {QStringLiteral("회원No"), QStringLiteral("MEMBER_NO"), 26},
                            {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 30},
                            {QStringLiteral("상품구분"), QStringLiteral("COMMODITY_TYPE"), 18},
                            {QStringLiteral("점수"), QStringLiteral("LOT_SCORE"), 16},
                            {QStringLiteral("등수"), QStringLiteral("LOT_RANK"), 16},
                            {QStringLiteral("접수자명"), QStringLiteral("ACCEPT_NAME"), 30}});
    lottery::print::layOut(*ColumnHeaderBand2, 1.5, *qrbSub,
                           {{QStringLiteral("회원번호"), QStringLiteral("APP_MEMBER_NO"), 26},
                            {QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 30},
                            {QStringLiteral("추점기준명"), QStringLiteral("LOT_CODE_NAME"), 44},
                            {QStringLiteral("발생일자"), QStringLiteral("APP_DATE"), 24,
                             lottery::print::date(QStringLiteral("APP_DATE"))}},
                           160);
}
