/*
 * Sets up the scoring run of a lottery round on the shared LotRun base, naming procedure
 * PR_CFI030_01, the first of the two PR_CFI030 procedures.
 */
#include "lottery/CFI032.h"

TfrmCFI032::TfrmCFI032(QWidget *parent)
    : LotRun(parent, {.name = QStringLiteral("frmCFI032"),
                      .caption = QStringLiteral("점수산정"),
                      .group = QStringLiteral("추첨 점수 산정"),
                      .procedure = QStringLiteral("PR_CFI030_01"),
                      .done = QStringLiteral("점수 산정이 완료되었습니다..."),
                      .warning = QStringLiteral("")})
{
}
