#include "messaging/RecipientQuery.h"

#include "platform/db/Query.h"
#include "platform/db/ReadOnly.h"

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

} // namespace

bool IsSingleSelect(const QString &sql)
{
    QString code = codeOnly(sql).trimmed();
    if (code.endsWith(u';')) code.chop(1);
    if (code.contains(u';')) return false;
    const QString first =
        code.section(QRegularExpression(QStringLiteral("[\\s(]+")), 0, 0, QString::SectionSkipEmpty).toUpper();
    return first == QLatin1String("SELECT") || first == QLatin1String("WITH");
}

QList<QStringList> RunRecipientQuery(db::Database &db, const QString &sql, int columns)
{
    if (!IsSingleSelect(sql))
        throw db::DbError(QStringLiteral("A saved recipient query must be one SELECT statement"),
                          QStringLiteral("CY090MS"));
    QString text = sql.trimmed();
    if (text.endsWith(u';')) text.chop(1);
    db::ReadOnlyTransaction readOnly(db);
    QList<QStringList> rows;
    db::Query q(db, text);
    q.open();
    if (q.fieldCount() < columns)
        throw db::DbError(QStringLiteral("A saved recipient query must return %1 columns").arg(columns),
                          QStringLiteral("CY090MS"));
    for (; !q.eof(); q.next()) {
        QStringList row;
        for (int i = 0; i < columns; ++i)
            row << q.asString(i);
        rows << row;
    }
    q.close();
    return rows;
}

} // namespace messaging
