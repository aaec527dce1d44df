#include "framework/bases/CZS020.h"
#include "framework/kit/ContentWidth.h"

#include "common/Shell.h"
#include "framework/popups/Report.h"
#include "platform/viewer/ReportViewer.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCZS020::TfrmCZS020(QWidget *parent)
    : QWidget(parent), Panel1(new QFrame(this)), bbSearch(new QPushButton(QStringLiteral("조회(F3)"), Panel1)),
      bbtClose(new QPushButton(QStringLiteral("종료(F12)"), Panel1)), Rdviewer401(new viewer::ReportViewer(this)),
      m_conditions(new QHBoxLayout)
{
    setObjectName(QStringLiteral("frmCZS020"));
    setWindowTitle(QStringLiteral("frmCZS020"));
    setAttribute(Qt::WA_DeleteOnClose);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    bbSearch->setObjectName(QStringLiteral("bbSearch"));
    bbtClose->setObjectName(QStringLiteral("bbtClose"));
    Rdviewer401->setObjectName(QStringLiteral("Rdviewer401"));
    Panel1->setFrameShape(QFrame::StyledPanel);

    m_conditions->setSpacing(6);
    auto *bar = new QHBoxLayout(Panel1);
    bar->setContentsMargins(6, 6, 6, 6);
    bar->addLayout(m_conditions);
    bar->addStretch(1);
    bar->addWidget(bbSearch, 0, Qt::AlignBottom);
    bar->addWidget(bbtClose, 0, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(Rdviewer401, 1);

    // Shown as a window, it closes on Escape too, before any report.
    framework::keepReportWindow(Rdviewer401);

    connect(bbSearch, &QPushButton::clicked, this, &TfrmCZS020::searchPressed);
    connect(bbtClose, &QPushButton::clicked, this, &TfrmCZS020::bbtCloseClick);
}

void TfrmCZS020::addCondition(QWidget *control)
{
    control->setParent(Panel1);
    // The bar's spare room goes to its end, not into a date edit.
    framework::sizeToContent(control);
    m_conditions->addWidget(control);
}

void TfrmCZS020::openServerReport(const QString &path)
{
    Rdviewer401->setServerSetting(reportServerKey());
    OpenReport(Rdviewer401, reportServer() + path, ReportParams);
}

QString TfrmCZS020::reportServerKey() const
{
    return QStringLiteral("SERVER");
}

QString TfrmCZS020::reportServer() const
{
    return ReportServerBase();
}

void TfrmCZS020::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_checked) return;
    m_checked = true;
    // The report waits for 조회: meanwhile an unreachable server is said at once, not after it.
    Rdviewer401->setServerSetting(reportServerKey());
    Rdviewer401->checkServer(reportServer());
}

void TfrmCZS020::searchPressed()
{
    // A hot key of a hidden or disabled button does nothing.
    if (!bbSearch->isVisibleTo(this) || !bbSearch->isEnabled()) return;
    bbSearchClick();
}

void TfrmCZS020::bbSearchClick()
{
    Rdviewer401->setAutoAdjust(0);
    Rdviewer401->setZoomRatio(90);
}

void TfrmCZS020::bbtCloseClick()
{
    if (!bbtClose->isVisibleTo(this) || !bbtClose->isEnabled()) return;
    if (isWindow())
        close();
    else
        requestCloseTab(this);
}

void TfrmCZS020::keyPressEvent(QKeyEvent *event)
{
    // Embedded, the main window's F12 command usually takes the key before
    // the screen sees it; both roads end in the same close.
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F3) {
        searchPressed();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F12) {
        bbtCloseClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmCZS020::closeEvent(QCloseEvent *event)
{
    if (isWindow()) {
        event->accept();
        return;
    }
    // Embedded: the main window removes the tab and frees the screen.
    event->ignore();
    requestCloseTab(this);
}
