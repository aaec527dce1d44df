/*
 * Sets up the allowed-room-days form for the second membership kind by handing the shared form its
 * own title, period code head, table and procedures, with recount and product data turned off.
 */
#include "setup/usage/CDI060.h"

#include "common/Queries.h"

TfrmCDI060::TfrmCDI060(QWidget *parent)
    : TfrmCDI010(parent, {.title = QStringLiteral("회원 객실 사용일수(2)"),
                          .objectName = QStringLiteral("frmCDI060"),
                          .periodHead = QStringLiteral("C0038"),
                          .table = QStringLiteral("CD030MS"),
                          .saveProc = QStringLiteral("PR_CDI030_01"),
                          .summaryProc = QStringLiteral("PR_CAI010_45"),
                          .memberCaption = QStringLiteral("* 회원명/No(1O자리)"),
                          .recount = false,
                          .product = false})
{
}

// The current period comes from GetCurrentAnnual2 instead of the base form's choice.
QString TfrmCDI060::currentPeriod() const
{
    QString annual;
    GetCurrentAnnual2(annual);
    return annual;
}
