/*
 * Reuses the CFI040 forecasting screen for the condo village, with table CF050MS, its own save and
 * generate procedures, and no product column or selector.
 */
#include "lottery/CFI041.h"

TfrmCFI041::TfrmCFI041(QWidget *parent)
    : TfrmCFI040(parent, {.name = QStringLiteral("frmCFI041"),
                          .caption = QStringLiteral("라온채 추첨 포캐스팅"),
                          .table = QStringLiteral("CF050MS"),
                          .saveProc = QStringLiteral("PR_CFI041_01"),
                          .generateProc = QStringLiteral("PR_CFI041_02"),
                          .product = false})
{
}
