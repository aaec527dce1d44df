/*
 * Sets up the run that moves a lottery round's results into reservations on the shared LotRun
 * base, naming procedure PR_CFI060_01 and its completion message.
 */
#include "lottery/CFI060.h"

TfrmCFI060::TfrmCFI060(QWidget *parent)
    : LotRun(parent, {.name = QStringLiteral("frmCFI060"),
                      .caption = QStringLiteral("추첨 결과 예약 이관"),
                      .group = QStringLiteral("추첨 결과 예약 이관"),
                      .procedure = QStringLiteral("PR_CFI060_01"),
                      .done = QStringLiteral("예약 이관이 정상적으로 처리되었습니다..."),
                      .warning = QStringLiteral("")})
{
}
