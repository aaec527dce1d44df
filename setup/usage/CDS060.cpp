/*
 * Builds the screen for staff room applications on the second report host.
 */
#include "setup/usage/CDS060.h"

#include "platform/viewer/ReportViewer.h"

TfrmCDS060::TfrmCDS060(QWidget *parent)
    : StaffReport(parent, QStringLiteral("CDS060"), QStringLiteral("직원객실신청현황"))
{
}

// Once the report has been requested, the viewer is set to fit each page.
void TfrmCDS060::afterOpen()
{
    Rdviewer401->setAutoAdjust(viewer::ReportViewer::AdjustPage);
}
