/*
 * Builds the screen for visits per member kind, with Enter in either date moving the focus on.
 */
#include "setup/usage/CDS020.h"

#include "platform/widgets/Edits.h"

TfrmCDS020::TfrmCDS020(QWidget *parent)
    : UsageReport(parent, QStringLiteral("CDS020"), QStringLiteral("회원종류별방문횟수집계"))
{
    moveOnEnter(edt_Sale_Date_From);
    moveOnEnter(edt_Sale_Date_To);
}
