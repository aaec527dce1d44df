/*
 * Asks for an Excel workbook to load through the shared open dialog.
 */
#include "common/SheetDialog.h"

#include "common/Messages.h"

QString AskSheetFileName()
{
    return AskOpenFileName(QStringLiteral("엑셀 파일 열기"), QStringLiteral("Excel 파일(*.xls *.xlsx)"));
}
