#include "lottery/CFI051.h"

TfrmCFI051::TfrmCFI051(QWidget *parent)
    : LotRun(parent, {.name = QStringLiteral("frmCFI051"),
                      // Its tab is named as its menu entry, apart from the main confirmation's.
                      .caption = QStringLiteral("라온채 추첨 확정 처리"),
                      .group = QStringLiteral("라온채 추첨 확정 처리"),
                      .procedure = QStringLiteral("PR_CFI050_05"),
                      .done = QStringLiteral("추첨 확정처리가 완료되었습니다..."),
                      .warning = QStringLiteral(
                          "* 호텔시즌일자 및 사용일코드(하계/동계)가 정확하게 입력되었는지 확인하십시오...")})
{
}
