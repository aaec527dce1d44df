#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A database server that refuses every login with a given error, speaking
// just enough of the PostgreSQL wire protocol. It runs on its own thread
// because the client's connect blocks the caller.
class FakePgServer
{
public:
    FakePgServer(QString sqlState, QString message);
    ~FakePgServer();

    int port() const { return m_port; }
    int connections() const { return m_connections; }

private:
    void serve();

    QString m_sqlState;
    QString m_message;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
