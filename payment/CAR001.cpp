/*
 * Shows a card receipt report in its own window, which deletes itself when closed. OpenCardReceipt
 * creates the window, fills Values and shows it, and the first show event opens the report with
 * those values as its parameters.
 */
#include "payment/CAR001.h"

#include "framework/popups/Report.h"
#include "platform/viewer/ReportViewer.h"

#include <QVBoxLayout>

TfrmCAR001::TfrmCAR001(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCAR001"));
    setWindowTitle(QStringLiteral("신용카드영수증"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Rdviewer401 = new viewer::ReportViewer(this);
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    layout->addWidget(Rdviewer401);
    resize(800, 900);
}

QString TfrmCAR001::params() const
{
    return ReportParamString(Values, QStringLiteral(" "));
}

void TfrmCAR001::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window that is hidden and shown again keeps the report it already opened.
    if (m_opened) return;
    m_opened = true;
    Rdviewer401->setAutoAdjust(viewer::ReportViewer::AdjustNone);
    Rdviewer401->setZoomRatio(90);
    OpenReport(Rdviewer401, ReportServerBase() + QStringLiteral("/REPORT/예약관리/신용카드영수증.mrd"), params());
}

TfrmCAR001 *OpenCardReceipt(const QStringList &values)
{
    auto *receipt = new TfrmCAR001;
    // Set before show(), because the first show event reads Values to build the report parameters.
    receipt->Values = values;
    receipt->show();
    return receipt;
}
