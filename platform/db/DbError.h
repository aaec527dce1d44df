#pragma once

#include <QString>
#include <exception>

namespace db
{

// The one error storage code raises: the driver's text plus where it happened.
class DbError : public std::exception
{
public:
    DbError(QString text, QString where = {}, QString nativeCode = {});

    const QString &text() const { return m_text; }
    const QString &where() const { return m_where; }
    // SQLSTATE on PostgreSQL, the extended result code on SQLite, when known.
    const QString &nativeCode() const { return m_nativeCode; }
    const char *what() const noexcept override { return m_utf8.constData(); }
    // The connection to the server is gone (a restarted server, a broken
    // network, an ended session): the statement never got an answer.
    bool connectionLost() const;

private:
    QString m_text;
    QString m_where;
    QString m_nativeCode;
    QByteArray m_utf8;
};

// Whether a driver's error code and text say the connection is gone.
bool isConnectionLostError(const QString &nativeCode, const QString &text);

// What a clerk is told when the connection is gone (no driver text).
inline const QString ConnectionLostText = QStringLiteral("데이터베이스와의 연결이 끊어졌습니다.");
// SQLSTATE "connection failure", carried as the error's native code.
inline const QString ConnectionLostCode = QStringLiteral("08006");

} // namespace db
