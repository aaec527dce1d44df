#include "platform/db/DbError.h"

#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcDbErrors, "nuve.db.errors")

namespace db
{

DbError::DbError(QString text, QString where, QString nativeCode)
    : m_text(std::move(text)), m_where(std::move(where)), m_nativeCode(std::move(nativeCode)), m_utf8(m_text.toUtf8())
{
}

DbError DbError::fromDriver(const QString &driverText, const QString &where, const QString &nativeCode)
{
    return explained(classifyError(nativeCode, driverText), driverText, where, nativeCode);
}

namespace
{

// The server answered a login and refused it (SQLSTATE class 28, or its
// words when the driver carries no code), or has no such database: the
// connection failures someone can mend. Empty when the report is neither.
QString loginRefusal(const QString &nativeCode, const QString &driverText)
{
    static const QRegularExpression noDatabase(QStringLiteral("database \"([^\"]*)\" does not exist"));
    if (const QRegularExpressionMatch m = noDatabase.match(driverText); m.hasMatch())
        return missingDatabaseText(m.captured(1));
    static const char *const notAllowed[] = {"is not permitted to log in", "no pg_hba.conf entry",
                                             "pg_hba.conf rejects connection", "permission denied for database"};
    for (const char *words : notAllowed)
        if (driverText.contains(QLatin1String(words), Qt::CaseInsensitive)) return LoginNotAllowedText;
    static const QRegularExpression noRole(QStringLiteral("role \"[^\"]*\" does not exist"));
    if (nativeCode.startsWith(QLatin1String("28")) || driverText.contains(noRole) ||
        driverText.contains(QLatin1String("authentication failed"), Qt::CaseInsensitive) ||
        driverText.contains(QLatin1String("no password supplied")))
        return LoginRefusedText;
    return {};
}

} // namespace

DbError DbError::explained(ErrorKind kind, const QString &driverText, const QString &where, const QString &nativeCode)
{
    const QString refusal = kind == ErrorKind::Connection ? loginRefusal(nativeCode, driverText) : QString();
    const QString explained = refusal.isEmpty() ? clerkText(kind, failedField(kind, driverText)) : refusal;
    if (explained.isEmpty()) return DbError(driverText, where, nativeCode);
    DbError error = told(explained, driverText, where, nativeCode);
    error.m_kind = kind;
    return error;
}

DbError DbError::told(const QString &text, const QString &detail, const QString &where, const QString &nativeCode)
{
    // The clerk gets the explanation; whoever looks into it later, the words.
    qCWarning(lcDbErrors).noquote() << nativeCode << where.left(200) << detail;
    DbError error(text, where, nativeCode);
    error.m_driverText = detail;
    return error;
}

ErrorKind DbError::kind() const
{
    return m_kind ? *m_kind : classifyError(m_nativeCode, driverText());
}

bool DbError::connectionLost() const
{
    return isConnectionLostError(m_nativeCode, m_text);
}

bool isConnectionLostError(const QString &nativeCode, const QString &text)
{
    // Class 08 is a connection exception; 57P01-57P03 end sessions at shutdown.
    if (nativeCode.startsWith(QLatin1String("08")) || nativeCode == QLatin1String("57P01") ||
        nativeCode == QLatin1String("57P02") || nativeCode == QLatin1String("57P03"))
        return true;
    static const char *const markers[] = {"server closed the connection", "no connection to the server",
                                          "terminating connection",       "Connection refused",
                                          "could not connect to server",  "connection to server"};
    for (const char *marker : markers)
        if (text.contains(QLatin1String(marker), Qt::CaseInsensitive)) return true;
    return false;
}

ErrorKind classifyError(const QString &nativeCode, const QString &text)
{
    if (isConnectionLostError(nativeCode, text)) return ErrorKind::Connection;
    if (nativeCode.size() == 5) {
        // A SQLSTATE: SQLite's codes, even extended ones, have at most four digits.
        static const struct {
            const char *code;
            ErrorKind kind;
        } states[] = {{"40P01", ErrorKind::Conflict}, {"40001", ErrorKind::Conflict},
                      {"55P03", ErrorKind::Conflict}, {"57014", ErrorKind::StatementTimeout},
                      {"23505", ErrorKind::Unique},   {"23502", ErrorKind::NotNull},
                      {"23514", ErrorKind::Check}};
        for (const auto &s : states)
            if (nativeCode == QLatin1String(s.code)) return s.kind;
        return ErrorKind::Other;
    }
    bool numeric = false;
    const int code = nativeCode.toInt(&numeric);
    const int primary = numeric ? code & 0xff : -1;
    // SQLITE_BUSY and SQLITE_LOCKED: another connection holds the file or table.
    if (primary == 5 || primary == 6) return ErrorKind::Conflict;
    // SQLITE_CONSTRAINT: the message says which (the extended code may be off).
    if (text.contains(QLatin1String("UNIQUE constraint failed")) || code == 2067 || code == 1555)
        return ErrorKind::Unique;
    if (text.contains(QLatin1String("NOT NULL constraint failed")) || code == 1299) return ErrorKind::NotNull;
    if (text.contains(QLatin1String("CHECK constraint failed")) || code == 275) return ErrorKind::Check;
    // A trigger's RAISE(ABORT, ...) stands in for a check SQLite cannot add to
    // an existing table: its text is the trigger's own, naming no constraint.
    if (code == 1811 || (primary == 19 && !text.contains(QLatin1String("constraint failed")))) return ErrorKind::Check;
    if (text.contains(QLatin1String("database is locked")) || text.contains(QLatin1String("database table is locked")))
        return ErrorKind::Conflict;
    return ErrorKind::Other;
}

QString failedField(ErrorKind kind, const QString &text)
{
    // SQLite: "UNIQUE constraint failed: T.A, T.B", "NOT NULL constraint failed: T.A",
    // "CHECK constraint failed: CK_NAME".
    static const QRegularExpression sqlite(QStringLiteral("constraint failed: ([^\\r\\n]+)"));
    // PostgreSQL: the key's columns, the column, or the check's name.
    static const QRegularExpression key(QStringLiteral("Key \\(([^)]+)\\)="));
    static const QRegularExpression unique(QStringLiteral("unique constraint \"([^\"]+)\""));
    static const QRegularExpression column(QStringLiteral("null value in column \"([^\"]+)\""));
    static const QRegularExpression check(QStringLiteral("check constraint \"([^\"]+)\""));
    // A trigger's refusal names the column it guards first ("TR_PHONE holds digits only").
    static const QRegularExpression trigger(QStringLiteral("^([A-Z][A-Z0-9_]*) "));
    const auto first = [&](std::initializer_list<const QRegularExpression *> patterns) {
        for (const QRegularExpression *p : patterns) {
            const auto m = p->match(text);
            if (m.hasMatch()) return m.captured(1).trimmed();
        }
        return QString();
    };
    QString field;
    switch (kind) {
    case ErrorKind::Unique:
        field = first({&key, &unique, &sqlite});
        break;
    case ErrorKind::NotNull:
        field = first({&column, &sqlite});
        break;
    case ErrorKind::Check:
        field = first({&check, &sqlite, &trigger});
        break;
    default:
        return {};
    }
    // "T.A, T.B" names columns with their table: the column is what the clerk filled.
    QStringList names = field.split(u',', Qt::SkipEmptyParts);
    for (QString &name : names) {
        name = name.trimmed();
        if (kind != ErrorKind::Check && name.contains(u'.')) name = name.section(u'.', -1);
        name = name.toUpper();
    }
    return names.join(QStringLiteral(", "));
}

QString missingDatabaseText(const QString &database)
{
    return QStringLiteral(
               "데이터베이스 서버에 데이터베이스 \"%1\"이(가) 없습니다.\r데이터베이스 관리자에게 문의하십시오.")
        .arg(database);
}

QString clerkText(ErrorKind kind, const QString &field)
{
    const QString named = field.isEmpty() ? QString() : QStringLiteral(" (항목: %1)").arg(field);
    switch (kind) {
    case ErrorKind::Conflict:
        return ConflictText;
    case ErrorKind::StatementTimeout:
        return QStringLiteral("처리 시간이 제한 시간을 넘어 작업을 중단하였습니다.\r변경한 내용은 저장되지 "
                              "않았습니다. 잠시 후 다시 시도하십시오.");
    case ErrorKind::Unique:
        return QStringLiteral("이미 등록된 자료입니다.") + named;
    case ErrorKind::NotNull:
        return QStringLiteral("반드시 입력해야 하는 항목이 비어 있습니다.") + named;
    case ErrorKind::Check:
        return QStringLiteral("입력한 값이 허용되지 않는 값입니다.") + named;
    case ErrorKind::Connection:
        return ConnectFailedText;
    case ErrorKind::Other:
        break;
    }
    return {};
}

} // namespace db
