/*
 * A small HTTP server on localhost run by the Qt event loop rather than a thread. Tests register a
 * response per path; each request is buffered per socket until its headers and Content-Length body
 * are in, then parsed into a Request added to requests and answered with the registered response
 * or a 404, after which the connection is closed and requestServed emitted.
 */
#include "tests/peers/ReportServerPeer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

ReportServerPeer::ReportServerPeer()
{
    // A peer that cannot listen ends the test run at once.
    if (!m_server.listen(QHostAddress::LocalHost)) qFatal("report server peer: %s", qPrintable(m_server.errorString()));
    connect(&m_server, &QTcpServer::newConnection, this, &ReportServerPeer::accept);
}

ReportServerPeer::~ReportServerPeer()
{
    m_server.close();
}

QString ReportServerPeer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

void ReportServerPeer::serve(const QString &path, const QByteArray &body, int status, const QByteArray &contentType)
{
    // A later call for the same path replaces the earlier response.
    m_responses.insert(path, Response{status, contentType, body});
}

void ReportServerPeer::servePdf(const QString &path, const QString &text, int pages)
{
    serve(path, makePdf(text, pages));
}

void ReportServerPeer::accept()
{
    // Takes every waiting connection, not just one, per newConnection signal.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops any half-read request and frees the socket once the client is gone.
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void ReportServerPeer::read(QTcpSocket *socket)
{
    // Creates an empty buffer on a socket's first read; data may come in several pieces, so each
    // call appends and parsing waits until the request is whole.
    QByteArray &data = m_pending[socket];
    data += socket->readAll();
    const qsizetype headerEnd = data.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;
    const QList<QByteArray> lines = data.left(headerEnd).split('\n');
    qsizetype length = 0;
    for (const QByteArray &line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // Header names match in any case; a request without Content-Length has an empty body.
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            length = line.mid(colon + 1).trimmed().toLongLong();
    }
    if (data.size() < headerEnd + 4 + length) return; // body still coming

    Request request;
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    const QByteArray target = first.value(1);
    const qsizetype mark = target.indexOf('?');
    // The path is percent-decoded and looked up without its query; the raw query is kept and only
    // the params value is decoded.
    request.path = QUrl::fromPercentEncoding(mark < 0 ? target : target.left(mark));
    request.query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    for (const QByteArray &item : request.query.split('&')) {
        if (item.startsWith("params=")) request.params = QUrl::fromPercentEncoding(item.mid(7));
    }
    request.body = data.mid(headerEnd + 4, length);
    m_pending.remove(socket);
    requests.push_back(request);

    const auto found = m_responses.constFind(request.path);
    const Response response = found != m_responses.constEnd()
                                  ? *found
                                  : Response{404, "text/html", QByteArrayLiteral("<html>Not Found</html>")};
    const QByteArray reason = response.status == 200 ? "OK" : response.status == 404 ? "Not Found" : "Error";
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    reply += "Content-Type: " + response.contentType + "\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += response.body;
    socket->write(reply);
    socket->disconnectFromHost();
    emit requestServed();
}

QByteArray ReportServerPeer::makePdf(const QString &text, int pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At 72 dpi the text point (72, 72) sits one inch in from the top left.
        writer.setResolution(72);
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            painter.drawText(QPointF(72, 72), QStringLiteral("%1 %2").arg(text).arg(page + 1));
        }
    }
    return bytes;
}

quint16 ReportServerPeer::closedPort()
{
    // Listens on a free localhost port and closes it again, returning a port number with no
    // listener behind it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
