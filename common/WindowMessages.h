#pragma once

#include <QEvent>
#include <QString>

// Window messages inside the process, numbered as the system numbers them.
namespace wm
{

constexpr int WM_USER = 0x0400;
constexpr int WM_SCREEN_RESIZE_REQUEST = WM_USER + 100;
constexpr int WM_CLOSE_TAB_REQUEST = WM_USER + 290;
constexpr int WM_OPEN_PROGRAM_REQUEST = WM_USER + 300;
constexpr int WM_RFID_READ_NOTIFY = WM_USER + 400;
constexpr int WM_MODULE_CLOSED_NOTIFY = WM_USER + 900;

// Qt event type carrying a message: QEvent::User + the message number.
inline QEvent::Type eventType(int message)
{
    return QEvent::Type(QEvent::User + message);
}

// A message with its two parameters (and the texts WM_OPEN_PROGRAM_REQUEST carries).
class MessageEvent : public QEvent
{
public:
    MessageEvent(int message, qintptr wParam = 0, qintptr lParam = 0)
        : QEvent(eventType(message)), m_message(message), m_wParam(wParam), m_lParam(lParam)
    {
    }
    int message() const { return m_message; }
    qintptr wParam() const { return m_wParam; }
    qintptr lParam() const { return m_lParam; }
    QString text1, text2;

private:
    int m_message;
    qintptr m_wParam;
    qintptr m_lParam;
};

// The local socket the launcher listens on for WM_MODULE_CLOSED_NOTIFY.
inline const QString LauncherSocket = QStringLiteral("Tfrm_0Main");

} // namespace wm
