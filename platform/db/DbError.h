#pragma once

#include <QString>
#include <exception>
#include <optional>

namespace db
{

// What kind of failure a driver reported, as far as a clerk needs to know.
enum class ErrorKind {
    Other,
    Conflict,         // deadlock, serialization failure, a lock waited for too long, SQLite busy/locked
    StatementTimeout, // the statement ran longer than the session allows
    Unique,           // a key that is already there
    NotNull,          // a required column left empty
    Check,            // a value a check constraint refuses
    Connection,       // no connection to the server (lost, refused, not opened)
};

// The one error storage code raises: the text a clerk is shown plus where it
// happened. An error built from the driver's report (fromDriver) carries a
// Korean explanation for the kinds a clerk can meet; the driver's own words
// stay in driverText() and the log.
class DbError : public std::exception
{
public:
    DbError(QString text, QString where = {}, QString nativeCode = {});

    // Classifies the driver's report: a known kind gets its Korean text (the
    // driver's text is logged), anything else keeps the driver's text.
    static DbError fromDriver(const QString &driverText, const QString &where, const QString &nativeCode);
    // The same for a report already known to be of `kind`.
    static DbError explained(ErrorKind kind, const QString &driverText, const QString &where,
                             const QString &nativeCode);
    // A refusal told to the clerk as `text`; `detail` (the driver's words or
    // our own, in English) goes to the log and driverText().
    static DbError told(const QString &text, const QString &detail, const QString &where,
                        const QString &nativeCode = {});

    const QString &text() const { return m_text; }
    const QString &where() const { return m_where; }
    // SQLSTATE on PostgreSQL, the extended result code on SQLite, when known.
    const QString &nativeCode() const { return m_nativeCode; }
    // The driver's words when text() explains them; otherwise text().
    const QString &driverText() const { return m_driverText.isEmpty() ? m_text : m_driverText; }
    ErrorKind kind() const;
    const char *what() const noexcept override { return m_utf8.constData(); }
    // The connection to the server is gone (a restarted server, a broken
    // network, an ended session): the statement never got an answer.
    bool connectionLost() const;
    // Another session held or changed the same rows; nothing of the refused
    // transaction stays, so running it again may succeed.
    bool isConflict() const { return kind() == ErrorKind::Conflict; }

private:
    QString m_text;
    QString m_where;
    QString m_nativeCode;
    QString m_driverText;
    std::optional<ErrorKind> m_kind;
    QByteArray m_utf8;
};

// Whether a driver's error code and text say the connection is gone.
bool isConnectionLostError(const QString &nativeCode, const QString &text);

// The kind of a driver's report: SQLSTATE (five characters) on PostgreSQL,
// the result code (primary or extended) and message on SQLite.
ErrorKind classifyError(const QString &nativeCode, const QString &text);
// The column or constraint a constraint failure names in the driver's text;
// empty when it names none.
QString failedField(ErrorKind kind, const QString &text);
// The Korean explanation of a kind (empty for Other), naming the field.
QString clerkText(ErrorKind kind, const QString &field = {});

// What a clerk is told when the connection is gone (no driver text).
inline const QString ConnectionLostText = QStringLiteral("데이터베이스와의 연결이 끊어졌습니다.");
// What a clerk is told when the server cannot be reached at all.
inline const QString ConnectFailedText = QStringLiteral("데이터베이스 서버에 접속할 수 없습니다.");
// The server answered but holds no database of the alias's name.
QString missingDatabaseText(const QString &database);
// The server answered but refused the login: a wrong user or password, or
// a user it does not let in.
inline const QString LoginRefusedText = QStringLiteral("데이터베이스 사용자 또는 암호가 맞지 않아 접속할 수 없습니다.");
inline const QString LoginNotAllowedText =
    QStringLiteral("데이터베이스 서버가 이 사용자의 접속을 허용하지 않습니다.\r데이터베이스 관리자에게 문의하십시오.");
// Another desk was changing the same rows.
inline const QString ConflictText =
    QStringLiteral("다른 단말기에서 같은 자료를 변경하고 있어 작업이 저장되지 않았습니다.\r잠시 후 다시 시도하십시오.");
// SQLSTATE "connection failure", carried as the error's native code.
inline const QString ConnectionLostCode = QStringLiteral("08006");

} // namespace db
