/*
 * Builds the screen for room usage per member kind, with Enter in either date moving the focus on.
 */
#include "setup/usage/CDS021.h"

#include "platform/widgets/Edits.h"

TfrmCDS021::TfrmCDS021(QWidget *parent)
    : UsageReport(parent, QStringLiteral("CDS021"), QStringLiteral("회원종류별객실사용실적"))
{
    moveOnEnter(edt_Sale_Date_From);
    moveOnEnter(edt_Sale_Date_To);
}
