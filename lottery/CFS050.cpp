/*
 * Names and titles the daily result screen; LotDailyStatus does the rest.
 */
#include "lottery/CFS050.h"

TfrmCFS050::TfrmCFS050(QWidget *parent)
    : LotDailyStatus(parent, QStringLiteral("frmCFS050"), QStringLiteral("일자별 결과 현황 조회"), true)
{
}
