/*
 * Keeps one client per user and display. A later start connects to the first instance's local
 * socket and sends a raise line; the first start listens and turns each such line into
 * raiseRequested. notifyRunning must be tried before listen, and release closes the server.
 */
#include "app/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

#include <unistd.h>

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

QString SingleInstance::perLogin(const QString &base)
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = QStringLiteral("none");
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9]"));
    // With uid 1000 and DISPLAY ":0", base "Nuve_C" becomes "Nuve_C-1000-_0"; a Wayland display
    // name takes precedence, and any character outside letters and digits becomes an underscore.
    return QStringLiteral("%1-%2-%3").arg(base).arg(getuid()).arg(display.replace(unsafe, QStringLiteral("_")));
}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    if (m_server) m_server->close();
}

bool SingleInstance::notifyRunning()
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    // If no server answers within 500 ms, no other instance is taken to be running.
    if (!socket.waitForConnected(500)) return false;
    socket.write("raise\n");
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // UserAccessOption limits the socket to the user who created it.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A socket left behind by a crashed instance: nobody answered, so take it over.
        QLocalServer::removeServer(m_name);
        if (!m_server->listen(m_name)) return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                // Only data that begins with "raise" emits; the peer is deleted after its first
                // read either way.
                if (peer->readAll().startsWith("raise")) emit raiseRequested();
                peer->deleteLater();
            });
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        }
    });
    return true;
}
