/*
 * Checks and runs a saved recipient query. IsSingleSelect works on a copy from codeOnly with
 * comments and quoted text blanked. RunRecipientQuery calls it first and then runGuardedRead under
 * RecipientQueryRules. Engine errors are turned into a clerk-facing reason by refusalReason, which
 * reads its time limit from the same rules.
 */
#include "messaging/RecipientQuery.h"

#include <QRegularExpression>

namespace messaging
{
namespace
{

// The text with comments and quoted parts blanked, so keywords and ";" are
// found only where they are SQL.
QString codeOnly(const QString &sql)
{
    QString out;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // A '--' comment is skipped up to its newline, and the outer ++i then passes that newline
        // too, so the whole comment becomes one blank.
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            out += u' ';
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            i += 2;
            while (i + 1 < n && !(sql[i] == u'*' && sql[i + 1] == u'/'))
                ++i;
            ++i;
            out += u' ';
        } else if (c == u'\'' || c == u'"') {
            const QChar quote = c;
            ++i;
            while (i < n && sql[i] != quote)
                ++i;
            out += QStringLiteral(" x ");
        } else {
            out += c;
        }
    }
    return out;
}

// The engine's own words stay out of the box; what the clerk can act on is said.
QString refusalReason(const db::DbError &e)
{
    const QString &code = e.nativeCode();
    // SQLSTATE 57014 is a cancelled statement. With timeoutMs 30000, the message says 30 seconds.
    if (code == QLatin1String("57014"))
        return QStringLiteral("%1초 안에 끝나지 않았습니다").arg(RecipientQueryRules().timeoutMs / 1000);
    // An empty code counts as an invalid statement only when the refusal does not come from the
    // guard. A guard refusal with an empty code reaches the next test.
    if (code == QLatin1String("42601") || code == QLatin1String("42P18") ||
        (code.isEmpty() && e.where() != db::GuardedRefusal) ||
        e.text().contains(QLatin1String("more than one statement")) ||
        e.text().contains(QLatin1String("multiple commands")))
        return QStringLiteral("올바른 SELECT 문 하나가 아닙니다");
    if (e.where() == db::GuardedRefusal || code == QLatin1String("42501") || code == QLatin1String("42P01") ||
        code == QLatin1String("3F000"))
        return QStringLiteral("수신자 명단이 아닌 테이블, 열 또는 함수를 읽습니다");
    if (code == QLatin1String("42883")) return QStringLiteral("이 데이터베이스에 없는 함수를 부릅니다");
    if (code == QLatin1String("25006")) return QStringLiteral("자료를 바꾸려 합니다");
    return QStringLiteral("서버가 거부했습니다 (%1)").arg(code);
}

// Said after every refusal: where the clerk mends the query.
const QString MendIt = QStringLiteral("\r'SMS 수신자 조회문 등록' 화면에서 조회문을 고치십시오.");

} // namespace

bool IsSingleSelect(const QString &sql)
{
    // Example: "SELECT 'a;b'; -- end" becomes "SELECT  x ;" after blanking and trimming. The
    // trailing ';' is chopped and no other remains, so the text passes.
    QString code = codeOnly(sql).trimmed();
    if (code.endsWith(u';')) code.chop(1);
    if (code.contains(u';')) return false;
    // Splitting on blanks and '(' with empty sections skipped finds the first word even in
    // "(SELECT ...)". toUpper accepts any letter case.
    const QString first =
        code.section(QRegularExpression(QStringLiteral("[\\s(]+")), 0, 0, QString::SectionSkipEmpty).toUpper();
    return first == QLatin1String("SELECT") || first == QLatin1String("WITH");
}

const db::GuardedReadRules &RecipientQueryRules()
{
    // The lists recipients come from; schema/144 grants the same tables to
    // the role a saved query runs as.
    static const db::GuardedReadRules rules = [] {
        db::GuardedReadRules r;
        r.tables = {QStringLiteral("BA010MS"), QStringLiteral("BB010MS"), QStringLiteral("CA010MS"),
                    QStringLiteral("CA020MS"), QStringLiteral("CC010MS"), QStringLiteral("CC020MS"),
                    QStringLiteral("CF020MS"), QStringLiteral("ZA010MS"), QStringLiteral("QA010MS"),
                    QStringLiteral("QG010MS"), QStringLiteral("QA160MS")};
        r.hiddenColumns = {QStringLiteral("BB010MS.PASSWORD_NO")};
        // Plain reading only: texts, numbers, aggregates and the reading of
        // enciphered personal columns.
        r.functions = {QStringLiteral("upper"),        QStringLiteral("lower"),       QStringLiteral("substr"),
                       QStringLiteral("substring"),    QStringLiteral("trim"),        QStringLiteral("ltrim"),
                       QStringLiteral("rtrim"),        QStringLiteral("btrim"),       QStringLiteral("replace"),
                       QStringLiteral("length"),       QStringLiteral("char_length"), QStringLiteral("concat"),
                       QStringLiteral("concat_ws"),    QStringLiteral("coalesce"),    QStringLiteral("nullif"),
                       QStringLiteral("ifnull"),       QStringLiteral("lpad"),        QStringLiteral("rpad"),
                       QStringLiteral("to_char"),      QStringLiteral("like"),        QStringLiteral("count"),
                       QStringLiteral("sum"),          QStringLiteral("min"),         QStringLiteral("max"),
                       QStringLiteral("avg"),          QStringLiteral("abs"),         QStringLiteral("round"),
                       QStringLiteral("fn_za010ms_04")};
        r.role = QStringLiteral("nuve_recipients");
        r.timeoutMs = 30000;
        return r;
    }();
    return rules;
}

QList<QStringList> RunRecipientQuery(db::Database &db, const QString &sql, int columns)
{
    if (!IsSingleSelect(sql))
        throw db::DbError(QStringLiteral("수신자 조회문은 SELECT 문 하나여야 합니다.") + MendIt,
                          QStringLiteral("CY090MS"));
    // The original text is run, not the blanked copy, so only surrounding whitespace and one
    // trailing ';' are removed.
    QString text = sql.trimmed();
    if (text.endsWith(u';')) text.chop(1);
    db::GuardedRows result;
    try {
        result = db::runGuardedRead(db, text, RecipientQueryRules());
    } catch (const db::DbError &e) {
        // A lost connection is rethrown unchanged, so callers can still tell it apart from a
        // refused query.
        if (e.connectionLost()) throw;
        throw db::DbError(QStringLiteral("수신자 조회문을 실행할 수 없습니다: ") + refusalReason(e) +
                              QStringLiteral(".") + MendIt,
                          QStringLiteral("CY090MS"), e.nativeCode());
    }
    // Extra columns are allowed and cut off below, but fewer are refused. Example: with columns 3,
    // a five-column row keeps values 1 to 3.
    if (result.columns.size() < columns)
        throw db::DbError(
            QStringLiteral("수신자 조회문은 선택(Y/N), 성명, 전화번호 순으로 %1개 열을 돌려주어야 합니다.")
                    .arg(columns) +
                MendIt,
            QStringLiteral("CY090MS"));
    QList<QStringList> rows;
    rows.reserve(result.rows.size());
    for (const QStringList &row : result.rows)
        rows << row.mid(0, columns);
    return rows;
}

} // namespace messaging
