#include "framework/popups/Report.h"

#include "common/Globals.h"
#include "common/KeyboardHome.h"
#include "common/Messages.h"
#include "platform/viewer/ReportPrinter.h"
#include "platform/viewer/ReportViewer.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSettings>
#include <QWidget>

namespace
{

// A report in a window of its own, opened beside the program's window (the
// per-department counts, the card receipt, a report screen shown as a
// window), behaves as the program's other windows do, whatever its server
// answered: Escape and F12 close it; it takes the keyboard when it opens
// and gives it back to the window it was opened from when it closes; and the
// window the clerk goes on to comes in front of it. A window manager moves
// the keyboard and the windows by itself; a bare X display does neither.
// Embedded in a tab, the viewer's screen keeps its own keys and this does
// nothing.
class ReportWindowKeeper : public QObject
{
public:
    ReportWindowKeeper(QWidget *holder, viewer::ReportViewer *viewer)
        : QObject(holder), m_holder(holder), m_viewer(viewer)
    {
        setObjectName(QStringLiteral("reportWindowKeeper"));
        holder->installEventFilter(this);
        if (holder->isVisible()) opened();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_holder || !m_holder->isWindow()) return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!event->spontaneous()) opened();
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F12)) {
                m_holder->close();
                return true;
            }
            break;
        }
        case QEvent::Close:
            // Asked before the window goes: some platforms move the activation as it hides.
            m_hadKeyboard = QApplication::activeWindow() == m_holder;
            break;
        case QEvent::Hide:
            if (!event->spontaneous()) closed();
            m_hadKeyboard = false;
            break;
        case QEvent::WindowDeactivate:
            leftFor(QApplication::activeWindow());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void opened()
    {
        QWidget *from = QApplication::activeWindow();
        if (from && from != m_holder) {
            m_opener = from;
            m_openerFocus = from->focusWidget();
        }
        // The keys go to the report's pages unless the window put them elsewhere.
        if (m_viewer && !m_holder->focusWidget()) m_viewer->setFocus(Qt::ActiveWindowFocusReason);
        m_holder->raise();
        m_holder->activateWindow();
    }

    void closed()
    {
        // Only the window that holds the keyboard hands it on; a box opened meanwhile keeps it.
        const bool hadKeyboard = m_hadKeyboard || QApplication::activeWindow() == m_holder;
        if (!hadKeyboard || QApplication::activeModalWidget()) return;
        if (m_opener && m_opener->isVisible()) giveKeyboardBack(m_opener, m_openerFocus);
    }

    void leftFor(QWidget *now)
    {
        // A box or dialog opened over the report is not the clerk going elsewhere.
        if (!now || now == m_holder || QApplication::activeModalWidget()) return;
        now->raise();
    }

    QWidget *m_holder;
    QPointer<viewer::ReportViewer> m_viewer;
    QPointer<QWidget> m_opener, m_openerFocus;
    bool m_hadKeyboard = false;
};

} // namespace

namespace framework
{

void keepReportWindow(viewer::ReportViewer *viewer)
{
    // Once per widget holding a viewer: the keeper decides at each event whether it is a window.
    QWidget *holder = viewer ? viewer->parentWidget() : nullptr;
    if (!holder || holder->findChild<QObject *>(QStringLiteral("reportWindowKeeper"), Qt::FindDirectChildrenOnly))
        return;
    new ReportWindowKeeper(holder, viewer);
}

} // namespace framework

QString ReportServerBase()
{
    const QSettings ini(shared::ExePath + QStringLiteral("Main.ini"), QSettings::IniFormat);
    QString base = ini.value(QStringLiteral("REPORT/SERVER")).toString().trimmed();
    if (base.isEmpty()) base = QStringLiteral("http://localhost:8080");
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString ReportParamValue(const QString &value)
{
    QString clean = value;
    clean.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return clean;
}

QString ReportParamString(const QStringList &values, const QString &separator)
{
    QStringList bracketed;
    bracketed.reserve(values.size());
    for (const QString &value : values)
        bracketed << QLatin1Char('[') + ReportParamValue(value) + QLatin1Char(']');
    return QStringLiteral("/rp ") + bracketed.join(separator);
}

void OpenReport(viewer::ReportViewer *viewer, const QString &address, const QString &params)
{
    // A report can only be printed once it was opened: from here on the print
    // dialog goes through the program's modal seam like every other popup.
    viewer::setDialogRunner(&ExecModal);
    if (!viewer) return;
    framework::keepReportWindow(viewer);
    viewer->OpenReport(address, params);
}
