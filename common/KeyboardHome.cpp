#include "common/KeyboardHome.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

#if defined(NUVE_HAVE_XCB) && QT_CONFIG(xcb)
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace
{

#if defined(NUVE_HAVE_XCB) && QT_CONFIG(xcb)
// Qt asks the X server for the focus with the time of the last event it saw,
// often the key that closed the box; the server has since moved the focus to
// the root window at a later time (the box's unmapping) and ignores an older
// request. Asked for "now", the request always holds.
void setXInputFocus(QWidget *window)
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle()) return;
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window->winId());
    xcb_get_input_focus_reply_t *focus =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const bool there = focus && focus->focus == id;
    std::free(focus);
    if (there) return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(connection);
}
#else
void setXInputFocus(QWidget *) {}
#endif

// Boxes, popups and dialogs: windows that are opened from another and close
// back to it. Menus and drop-down lists hand the keyboard back themselves.
bool closesBackToOpener(const QWidget *w)
{
    if (!w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Dialog || type == Qt::Sheet || (type == Qt::Window && w->isModal());
}

class KeyboardKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // A window system's own show or hide (minimising) opens or closes nothing.
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        if (!closesBackToOpener(window)) return false;
        if (type == QEvent::Show)
            opened(window);
        else
            closed(window);
        return false;
    }

private:
    struct Opener {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };

    void opened(QWidget *window)
    {
        QWidget *from = QApplication::activeWindow();
        // A second box right after the first opens before the window system
        // has made the first one's opener active again: it closes back there too.
        if (!from || from == window || !from->isVisible()) from = m_home;
        if (!from || from == window) return;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != from) focus = from->focusWidget();
        if (!m_openers.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] { m_openers.remove(window); });
        m_openers.insert(window, {from, focus});
    }

    void closed(QWidget *window)
    {
        const auto found = m_openers.constFind(window);
        if (found == m_openers.cend()) return;
        const Opener opener = *found;
        if (!opener.window || !opener.window->isVisible()) return;
        // A box opened while this one closes keeps the keyboard.
        if (QWidget *modal = QApplication::activeModalWidget();
            modal && modal != window && modal != opener.window && modal->isVisible())
            return;
        m_home = opener.window;
        giveKeyboardBack(opener.window, opener.focus);
    }

    QHash<QObject *, Opener> m_openers;
    QPointer<QWidget> m_home;
};

} // namespace

void keepKeyboardHome()
{
    static QPointer<KeyboardKeeper> keeper;
    if (keeper || !qApp) return;
    keeper = new KeyboardKeeper(qApp);
    qApp->installEventFilter(keeper);
}

void giveKeyboardBack(QWidget *window, QWidget *focus)
{
    if (!window || !window->isVisible()) return;
    window = window->window();
    window->activateWindow();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) setXInputFocus(window);
    // Taken at once when the window is active, else when it becomes so.
    if (focus && focus->window() == window) focus->setFocus(Qt::ActiveWindowFocusReason);
}
