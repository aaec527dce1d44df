/*
 * A fake card terminal served on a loopback port by one background thread. serve accepts one
 * connection at a time, and handle reads a four-digit length prefix and that many bytes, records
 * the request and any framing fault, then writes the chosen reply or holds the connection silent.
 * Tests set replies and read records from their own thread, so those members are shared under
 * m_mutex, while the atomic m_stop ends each poll loop within about 50 ms.
 */
#include "tests/peers/CardTerminalPeer.h"
#include "tests/peers/Loopback.h"

#include <QStringEncoder>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// Reads exactly size bytes unless the peer stops or closes first.
bool readExactly(int fd, QByteArray &out, int size, const std::atomic<bool> &stop)
{
    // Polls in 50 ms steps so a stop is seen while no data comes; reads never pass size, so a
    // later call can extend out from four bytes to the whole request without taking bytes beyond
    // it.
    while (out.size() < size && !stop) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(fd, buffer, size_t(qMin<qsizetype>(sizeof buffer, size - out.size())));
        // Zero means the peer closed and below zero a read error; either leaves the request short.
        if (n <= 0) return false;
        out.append(buffer, n);
    }
    return out.size() == size;
}

QByteArray cp949(const QString &text)
{
    // Reply fields are measured in bytes of this encoding, where a Hangul character takes two.
    QStringEncoder encoder("windows-949");
    return encoder.encode(text);
}

void put(QByteArray &reply, int from, int width, const QString &value)
{
    // Positions are one-based; the value is cut to width bytes and padded with spaces, so the
    // reply keeps its length.
    reply.replace(from - 1, width, cp949(value).left(width).leftJustified(width, ' '));
}

} // namespace

CardTerminalPeer::CardTerminalPeer()
{
    m_listenFd = listenOnLoopback(m_port, true);
    m_thread = std::thread([this] { serve(); });
}

CardTerminalPeer::~CardTerminalPeer()
{
    m_stop = true;
    // The thread is joined before the listening socket is closed, so serve never polls a closed
    // descriptor.
    m_thread.join();
    ::close(m_listenFd);
}

void CardTerminalPeer::answer(const QByteArray &reply)
{
    std::lock_guard lock(m_mutex);
    m_reply = reply;
    // A standing reply ends an earlier stayQuiet.
    m_quiet = false;
}

void CardTerminalPeer::answerOnce(const QByteArray &reply)
{
    std::lock_guard lock(m_mutex);
    m_once.push_back(reply);
}

void CardTerminalPeer::stayQuiet()
{
    std::lock_guard lock(m_mutex);
    m_quiet = true;
}

std::vector<QByteArray> CardTerminalPeer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QStringList CardTerminalPeer::framingErrors() const
{
    std::lock_guard lock(m_mutex);
    return m_errors;
}

QString CardTerminalPeer::checkFraming(const QByteArray &r)
{
    if (r.size() < 6) return QStringLiteral("request of %1 bytes").arg(r.size());
    bool ok = false;
    // Example: a 456-byte credit-card request must start with "0452", the count of bytes after the
    // prefix.
    const int declared = r.left(4).toInt(&ok);
    if (!ok || declared != r.size() - 4)
        return QStringLiteral("length prefix %1 for %2 bytes").arg(QString::fromLatin1(r.left(4))).arg(r.size() - 4);
    // The checks use zero-based indexes for the one-based positions in the messages, so index 4 is
    // position 5.
    if (r.at(4) != '\x02') return QStringLiteral("no STX at 5");
    if (r.size() != 456) return QStringLiteral("credit-card request of %1 bytes").arg(r.size());
    if (r.at(191) != '\x1c') return QStringLiteral("no FS at 192");
    if (r.at(454) != '\x03') return QStringLiteral("no ETX at 455");
    if (r.at(455) != '\r') return QStringLiteral("no CR at 456");
    return QString();
}

QByteArray CardTerminalPeer::approval(const QString &approvalNo, const QString &yymmdd, const QString &cardNo,
                                      int length)
{
    // Built at least 400 bytes long so every field, the last ending at position 366, fits even
    // when a shorter reply is asked for; the cut comes only at the end.
    QByteArray reply(qMax(length, 400), ' ');
    reply[40] = 'O';
    put(reply, 42, 4, QStringLiteral("0000"));
    put(reply, 50, 6, yymmdd);
    put(reply, 56, 6, QStringLiteral("101500"));
    put(reply, 63, 16, QStringLiteral("정상승인"));
    put(reply, 95, 12, approvalNo);
    put(reply, 127, 15, QStringLiteral("00112233"));
    put(reply, 142, 2, QStringLiteral("04"));
    put(reply, 144, 16, QStringLiteral("삼성카드"));
    put(reply, 160, 2, QStringLiteral("04"));
    put(reply, 162, 16, QStringLiteral("삼성카드사"));
    put(reply, 337, 30, cardNo);
    return reply.left(length);
}

QByteArray CardTerminalPeer::refusal(const QString &code, const QString &message1, const QString &message2, int length)
{
    QByteArray reply(qMax(length, 400), ' ');
    reply[40] = 'X';
    put(reply, 42, 4, code);
    put(reply, 63, 16, message1);
    put(reply, 79, 16, message2);
    return reply.left(length);
}

void CardTerminalPeer::serve()
{
    while (!m_stop) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        handle(fd);
        ::close(fd);
    }
}

void CardTerminalPeer::handle(int fd)
{
    QByteArray request;
    if (!readExactly(fd, request, 4, m_stop)) return;
    bool ok = false;
    const int rest = request.toInt(&ok);
    // A prefix outside 1 to 4095 is not followed, and a short read is kept as it is, so
    // checkFraming reports what actually arrived.
    if (ok && rest > 0 && rest < 4096) readExactly(fd, request, 4 + rest, m_stop);
    QByteArray reply;
    bool quiet = false;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
        const QString error = checkFraming(request);
        if (!error.isEmpty()) m_errors << error;
        reply = m_reply;
        quiet = m_quiet;
        // A queued one-off reply wins over both the standing reply and silence.
        if (!m_once.empty()) {
            reply = m_once.front();
            m_once.pop_front();
            quiet = false;
        }
    }
    if (quiet) {
        // Silent until the client gives up and closes.
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char b;
            if (::read(fd, &b, 1) <= 0) return;
        }
        return;
    }
    qsizetype done = 0;
    // Loops because a write may send fewer bytes than asked.
    while (done < reply.size()) {
        const ssize_t n = ::write(fd, reply.constData() + done, size_t(reply.size() - done));
        if (n <= 0) return;
        done += n;
    }
}
