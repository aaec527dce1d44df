/*
 * Holds the main window registered as host and an optional program base name, both as file-level
 * state. Screens reach the host through these routines: a close request travels as a window
 * message sent synchronously to the host window, and the connection getters throw while no host is
 * registered.
 */
#include "common/Shell.h"

#include "common/Globals.h"
#include "common/WindowMessages.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace
{

ProgramHost *currentHost = nullptr;
QString baseName;

} // namespace

void setProgramHost(ProgramHost *host)
{
    currentHost = host;
}
ProgramHost *programHost()
{
    return currentHost;
}

void requestCloseTab(QWidget *screen)
{
    if (!currentHost || !screen) return;
    // The screen itself travels as the first parameter so that the tab of the
    // screen that asked is removed, whichever tab is active.
    wm::MessageEvent event(wm::WM_CLOSE_TAB_REQUEST, reinterpret_cast<qintptr>(screen), 0);
    // sendEvent delivers at once, before this returns; with no host or no screen nothing is sent.
    QCoreApplication::sendEvent(currentHost->hostWindow(), &event);
}

db::Database &MessagingConnection()
{
    if (!currentHost) throw db::DbError(QStringLiteral("No main window"), QStringLiteral("VOVUROROvuz"));
    return currentHost->messagingConnection();
}

db::Database &QueryConnection()
{
    if (!currentHost) throw db::DbError(QStringLiteral("No main window"), QStringLiteral("ORAQDConn"));
    return currentHost->queryConnection();
}

QString ProgramBaseName()
{
    if (baseName.isEmpty()) return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return baseName;
}

void setProgramBaseName(const QString &name)
{
    baseName = name;
}

QString ProgramIniPath()
{
    return shared::ExePath + ProgramBaseName() + QStringLiteral(".ini");
}
