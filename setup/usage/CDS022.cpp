/*
 * Builds the screen for room usage per member region, with Enter in either date moving the focus
 * on.
 */
#include "setup/usage/CDS022.h"

#include "platform/widgets/Edits.h"

TfrmCDS022::TfrmCDS022(QWidget *parent)
    : UsageReport(parent, QStringLiteral("CDS022"), QStringLiteral("회원지역별객실사용실적"))
{
    moveOnEnter(edt_Sale_Date_From);
    moveOnEnter(edt_Sale_Date_To);
}
