/*
 * Sets up the confirmation run of a lottery round on LotRun with procedure PR_CFI050_03 and a
 * warning to check that hotel season dates and summer/winter use-day codes are entered correctly.
 */
#include "lottery/CFI050.h"

TfrmCFI050::TfrmCFI050(QWidget *parent)
    : LotRun(parent, {.name = QStringLiteral("frmCFI050"),
                      .caption = QStringLiteral("추첨 확정 처리[당첨여부]"),
                      .group = QStringLiteral("추첨 확정 처리[당첨여부] 및 추첨 포캐스팅 반영"),
                      .procedure = QStringLiteral("PR_CFI050_03"),
                      .done = QStringLiteral("추첨 확정처리가 완료되었습니다..."),
                      .warning = QStringLiteral(
                          "* 호텔시즌일자 및 사용일코드(하계/동계)가 정확하게 입력되었는지 확인하십시오...")})
{
}
