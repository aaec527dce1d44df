/*
 * Sets up the round's daily request status inquiry entirely through its LotDailyStatus base.
 */
#include "lottery/CFS021.h"

TfrmCFS021::TfrmCFS021(QWidget *parent)
    : LotDailyStatus(parent, QStringLiteral("frmCFS021"), QStringLiteral(" 일자별 신청 현황 조회"), false)
{
}
