/*
 * An application-wide event filter stops the text cursor's blinking after a stretch without input
 * and restores it on the next input. On construction it remembers the style hints' cursor flash
 * time and starts a single-shot idle timer; when the timer fires, the flash time is set to 0. Each
 * key press, mouse press, input-method or wheel event puts the remembered time back and restarts
 * the timer. restCaretWhenIdle creates the filter once, parented to qApp.
 */
#include "platform/widgets/CaretRest.h"

#include <QApplication>
#include <QEvent>
#include <QStyleHints>
#include <QTimer>

namespace widgets
{

namespace
{

class CaretRest : public QObject
{
public:
    // The flash time is read before the timer can zero it, so it is always the desktop's own
    // value.
    CaretRest(int idleMs) : QObject(qApp), m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
    {
        m_idle.setSingleShot(true);
        m_idle.setInterval(idleMs);
        connect(&m_idle, &QTimer::timeout, this, [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
        m_idle.start();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::InputMethod:
        case QEvent::Wheel:
            if (QGuiApplication::styleHints()->cursorFlashTime() != m_flashTime)
                QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
            m_idle.start();
            break;
        default:
            break;
        }
        // The filter only watches: every event still reaches its target.
        return false;
    }

private:
    const int m_flashTime;
    QTimer m_idle;
};

} // namespace

void restCaretWhenIdle(int idleMs)
{
    static CaretRest *rest = nullptr;
    // Later calls are ignored, even with another idleMs; without an application object nothing is
    // installed.
    if (rest || !qApp) return;
    rest = new CaretRest(idleMs);
    qApp->installEventFilter(rest);
}

} // namespace widgets
