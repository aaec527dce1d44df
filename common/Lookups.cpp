/*
 * Both lookups go through shared query helpers: a period by code head, or one column value.
 */
#include "common/Lookups.h"

#include "common/Queries.h"
#include "common/ZZD000.h"

void GetCurrentAnnual(QString &annual)
{
    GetCurrentPeriod(QStringLiteral("C0018"), annual);
}

void GetLastGolfLotRound(QString &lotCnt)
{
    SharedQueryValue(lotCnt, QStringLiteral("SELECT MAX(LOT_CNT) AS LOT_CNT FROM CC040MS"));
}
