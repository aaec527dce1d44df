#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <vector>

// A report server on the loopback for tests: answers each known path with
// its body (a PDF unless told otherwise) and every other path with 404,
// and records every request it gets.
class ReportServerPeer : public QObject
{
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QString path;     // decoded, without the query
        QByteArray query; // as sent
        QString params;   // the decoded "params" query item
        QByteArray body;
    };

    ReportServerPeer();
    ~ReportServerPeer() override;

    // "http://127.0.0.1:<port>", the report server base to configure.
    QString base() const;
    quint16 port() const { return m_server.serverPort(); }

    // Serves the body for the path (decoded, as in Request::path).
    void serve(const QString &path, const QByteArray &body, int status = 200,
               const QByteArray &contentType = "application/pdf");
    // Serves a generated PDF whose pages carry the text.
    void servePdf(const QString &path, const QString &text, int pages = 1);

    std::vector<Request> requests;

    // A small PDF with one line of text on each page.
    static QByteArray makePdf(const QString &text, int pages = 1);
    // A loopback port on which nothing listens.
    static quint16 closedPort();

signals:
    void requestServed();

private:
    struct Response {
        int status;
        QByteArray contentType;
        QByteArray body;
    };
    void accept();
    void read(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QString, Response> m_responses;
    QHash<QTcpSocket *, QByteArray> m_pending;
};
