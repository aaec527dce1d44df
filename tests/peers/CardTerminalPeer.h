#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// Plays the card-terminal program on the loopback: reads one request per
// connection, checks its framing (length prefix, STX, FS, ETX, CR) and
// answers with the reply a test set, or stays silent. Runs on its own thread
// because the card unit blocks its caller until the answer comes.
class CardTerminalPeer
{
public:
    CardTerminalPeer();
    ~CardTerminalPeer();

    quint16 port() const { return m_port; }

    // How the next requests are answered.
    void answer(const QByteArray &reply);
    // A reply for one request only, before the standing one; queued in order.
    void answerOnce(const QByteArray &reply);
    void stayQuiet(); // keeps the connection open and says nothing

    std::vector<QByteArray> requests() const;
    QStringList framingErrors() const;

    // What is wrong with a request's framing; empty when it is sound.
    static QString checkFraming(const QByteArray &request);

    // An approval reply of `length` bytes ("O" at 41, fields at their positions).
    static QByteArray approval(const QString &approvalNo, const QString &yymmdd, const QString &cardNo,
                               int length = 368);
    // A refusal reply of `length` bytes with the code at 42-45 and the two message parts.
    static QByteArray refusal(const QString &code, const QString &message1, const QString &message2, int length = 368);

private:
    void serve();
    void handle(int fd);

    int m_listenFd = -1;
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    QByteArray m_reply;
    std::deque<QByteArray> m_once;
    bool m_quiet = false;
    std::vector<QByteArray> m_requests;
    QStringList m_errors;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};
