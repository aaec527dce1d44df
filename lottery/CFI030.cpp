/*
 * Sets up the ranking run of a lottery round on the shared LotRun base, naming procedure
 * PR_CFI030_02 and the same completion text the scoring run shows.
 */
#include "lottery/CFI030.h"

TfrmCFI030::TfrmCFI030(QWidget *parent)
    : LotRun(parent, {.name = QStringLiteral("frmCFI030"),
                      .caption = QStringLiteral("순위발생"),
                      .group = QStringLiteral("추첨 순위 발생"),
                      .procedure = QStringLiteral("PR_CFI030_02"),
                      .done = QStringLiteral("점수 산정이 완료되었습니다..."),
                      .warning = QStringLiteral("")})
{
}
