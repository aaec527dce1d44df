/*
 * A listener thread takes one connection at a time, counts it, and answers the client's startup
 * with a FATAL error carrying the given SQLSTATE and message before closing it. Up to three
 * packets are read per connection: SSL or GSS encryption requests get the refusal byte and the
 * loop goes on, and the first other packet is taken as the startup message.
 */
#include "tests/peers/FakePgServer.h"
#include "tests/peers/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace
{

bool readFully(int fd, char *buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Protocol integers are four bytes in network order.
quint32 beInt(const char *p)
{
    quint32 v;
    std::memcpy(&v, p, 4);
    return ntohl(v);
}

} // namespace

FakePgServer::FakePgServer(QString sqlState, QString message)
    : m_sqlState(std::move(sqlState)), m_message(std::move(message))
{
    std::uint16_t port = 0;
    m_listenFd = listenOnLoopback(port);
    m_port = port;
    m_thread = std::thread([this] { serve(); });
}

FakePgServer::~FakePgServer()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listenFd);
}

void FakePgServer::serve()
{
    while (!m_stop) {
        pollfd p{m_listenFd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0) continue;
        ++m_connections;
        // Startup: an optional SSL or GSS request (answered "N"), then the startup message.
        for (int round = 0; round < 3; ++round) {
            char header[8];
            if (!readFully(fd, header, 8)) break;
            const quint32 length = beInt(header);
            const quint32 code = beInt(header + 4);
            // The startup length counts its own four bytes and the code's four, so the body is
            // length minus 8; a smaller length is read as no body.
            std::string rest(length > 8 ? length - 8 : 0, '\0');
            if (!rest.empty() && !readFully(fd, rest.data(), rest.size())) break;
            if (code == 80877103u || code == 80877104u) { // SSLRequest, GSSENCRequest
                (void)!::write(fd, "N", 1);
                continue;
            }
            std::string body;
            const auto field = [&body](char type, const QString &value) {
                body += type;
                body += value.toStdString();
                body += '\0';
            };
            field('S', QStringLiteral("FATAL"));
            field('V', QStringLiteral("FATAL"));
            field('C', m_sqlState);
            field('M', m_message);
            // A zero byte after the last field ends the field list of an ErrorResponse.
            body += '\0';
            std::string packet(1, 'E');
            // The length counts itself but not the type byte 'E'.
            const quint32 size = htonl(quint32(body.size() + 4));
            packet.append(reinterpret_cast<const char *>(&size), 4);
            packet += body;
            (void)!::write(fd, packet.data(), packet.size());
            break;
        }
        ::close(fd);
    }
}
