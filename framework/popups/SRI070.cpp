/*
 * Provides the management report screen: a bar with a date range above an embedded report viewer.
 * The constructor builds the bar, wires the three buttons and the viewer's print signal, and then
 * calls FormCreate. FormCreate fills both dates with the day before today and opens the report
 * straight away. Search reopens the report with the dates as typed, and print goes to the viewer.
 * Close ends a standalone window, or asks the tab host to close the tab when the screen is
 * embedded.
 */
#include "framework/popups/SRI070.h"

#include "common/Shell.h"
#include "framework/popups/Report.h"
#include "platform/viewer/ReportViewer.h"
#include "platform/widgets/Edits.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSRI070::TfrmSRI070(QWidget *parent, const QDate &today)
    : QWidget(parent), Panel1(new QFrame(this)), Lbl_Date(new QLabel(QStringLiteral("영업일자"), Panel1)),
      FromDate(new widgets::MaskEdit(QStringLiteral("9999-99-99"), Panel1)),
      Label1(new QLabel(QStringLiteral("~"), Panel1)),
      ToDate(new widgets::MaskEdit(QStringLiteral("9999-99-99"), Panel1)),
      BitBtn1(new QPushButton(QStringLiteral("조회"), Panel1)),
      BitBtn2(new QPushButton(QStringLiteral("출력"), Panel1)),
      BitBtn3(new QPushButton(QStringLiteral("종료"), Panel1)), Rdviewer401(new viewer::ReportViewer(this))
{
    setObjectName(QStringLiteral("frmSRI070"));
    setWindowTitle(QStringLiteral("경영 보고서"));
    // When the screen is a window of its own, closing it also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Lbl_Date->setObjectName(QStringLiteral("Lbl_Date"));
    FromDate->setObjectName(QStringLiteral("FromDate"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ToDate->setObjectName(QStringLiteral("ToDate"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    for (widgets::MaskEdit *date : {FromDate, ToDate})
        date->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);

    auto *bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(6, 6, 6, 6);
    bar->addWidget(Lbl_Date);
    bar->addWidget(FromDate);
    bar->addWidget(Label1);
    bar->addWidget(ToDate);
    bar->addStretch();
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    bar->addWidget(BitBtn3);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    // The stretch of 1 gives the viewer all the height below the bar.
    layout->addWidget(Rdviewer401, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TfrmSRI070::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmSRI070::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TfrmSRI070::BitBtn3Click);
    connect(Rdviewer401, &viewer::ReportViewer::PrintClick, this, &TfrmSRI070::Rdviewer401PrintClick);

    FormCreate(today);
}

QString TfrmSRI070::reportParams(const QString &fromDate, const QString &toDate)
{
    // For example, dates a and b give "/rv  AFromDate[a]AToDATE[b] /reditmode"; any brackets are
    // stripped from the values first.
    return QStringLiteral("/rv  AFromDate[") + ReportParamValue(fromDate) + QStringLiteral("]AToDATE[") +
           ReportParamValue(toDate) + QStringLiteral("] /reditmode");
}

void TfrmSRI070::FormCreate(const QDate &today)
{
    // addDays(-1) crosses month and year boundaries, and the compact yyyyMMdd form fills the
    // masked edit without separators.
    const QString yesterday = today.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    FromDate->setText(yesterday);
    ToDate->setText(yesterday);
    // Because this runs from the constructor, the report loads while the screen is still being
    // built.
    openReport();
}

void TfrmSRI070::openReport()
{
    // The dates go as typed: the report server checks them.
    OpenReport(Rdviewer401, ReportServerBase() + ReportPath,
               reportParams(FromDate->unmaskedText(), ToDate->unmaskedText()));
}

void TfrmSRI070::BitBtn1Click()
{
    openReport();
}

void TfrmSRI070::BitBtn2Click()
{
    Rdviewer401->PrintReport();
}

void TfrmSRI070::BitBtn3Click()
{
    // As a window the screen closes itself; inside a tab it leaves the closing to the tab host.
    if (isWindow())
        close();
    else
        requestCloseTab(this);
}

void TfrmSRI070::closeEvent(QCloseEvent *event)
{
    if (isWindow()) {
        event->accept();
        return;
    }
    // Ignoring the event keeps a tabbed screen alive until requestCloseTab removes it through the
    // tab host.
    event->ignore();
    requestCloseTab(this);
}

// Connected to the viewer's PrintClick signal; it is left empty.
void TfrmSRI070::Rdviewer401PrintClick()
{
    // The viewer prints by itself; nothing to add.
}
