/*
 * Builds the screen for staff point usage, which is served from the second report host.
 */
#include "setup/usage/CDS040.h"

#include "platform/viewer/ReportViewer.h"

TfrmCDS040::TfrmCDS040(QWidget *parent)
    : StaffReport(parent, QStringLiteral("CDS040"), QStringLiteral("직원포인트 사용현황"))
{
}
