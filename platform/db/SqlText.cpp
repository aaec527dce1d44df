/*
 * Rewrites statement text for the driver in one left-to-right scan and caches the result per
 * distinct text. Quoted literals, quoted identifiers and comments are copied untouched, so a colon
 * or at sign inside them changes nothing. Each :name becomes ? in text while numberedText is built
 * alongside it: the text since the last parameter is copied over, then $n for the name's place
 * among distinct names.
 */
#include "platform/db/SqlText.h"

#include <QMutex>

#include <unordered_map>

namespace db
{
namespace
{

bool isIdentStart(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool isIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

ParsedSql parse(const QString &sql)
{
    ParsedSql out;
    out.text.reserve(sql.size());
    QString numbered;
    numbered.reserve(sql.size());
    qsizetype copied = 0; // out.text length already mirrored into numbered
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') { // literal or quoted identifier, copied as is
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    // A doubled quote is an escaped quote inside the literal, not its end; an
                    // unterminated literal runs to the end of the text.
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out.text += sql.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0) j = n;
            out.text += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out.text += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u':') {
            // A :: cast is copied whole, so its second colon is never read as the start of a
            // parameter.
            if (i + 1 < n && sql[i + 1] == u':') { // PostgreSQL cast
                out.text += QStringLiteral("::");
                i += 2;
                continue;
            }
            if (i + 1 < n && isIdentStart(sql[i + 1])) {
                qsizetype j = i + 1;
                while (j < n && isIdentChar(sql[j]))
                    ++j;
                // Example: "a = :Id OR :x IS NULL AND b = :id" gives text with three ?,
                // occurrences ID, X, ID, names ID, X, and numberedText "a = $1 OR $2 IS NULL AND b
                // = $1".
                const QString name = sql.mid(i + 1, j - i - 1).toUpper();
                out.occurrences << name;
                if (!out.names.contains(name)) out.names << name;
                numbered += out.text.mid(copied);
                numbered += u'$' + QString::number(out.names.indexOf(name) + 1);
                out.text += u'?';
                copied = out.text.size();
                i = j;
                continue;
            }
        }
        if (isIdentStart(c)) {
            qsizetype j = i + 1;
            while (j < n && isIdentChar(sql[j]))
                ++j;
            const QString word = sql.mid(i, j - i);
            // Example: GUEST@LNK becomes LNK.GUEST; an @ not followed by an identifier start
            // leaves the word as it is.
            if (j + 1 < n && sql[j] == u'@' && isIdentStart(sql[j + 1])) {
                qsizetype k = j + 1;
                while (k < n && isIdentChar(sql[k]))
                    ++k;
                out.text += sql.mid(j + 1, k - j - 1) + u'.' + word;
                i = k;
                continue;
            }
            out.text += word;
            i = j;
            continue;
        }
        out.text += c;
        ++i;
    }
    numbered += out.text.mid(copied);
    out.numberedText = numbered;
    return out;
}

} // namespace

const ParsedSql &parseSql(const QString &sql)
{
    static QMutex mutex;
    // The mutex covers both lookup and insertion; the returned reference stays valid after the
    // lock is released because nothing here erases entries and map nodes do not move.
    static std::unordered_map<QString, ParsedSql> cache; // node-based: references stay valid
    QMutexLocker lock(&mutex);
    auto it = cache.find(sql);
    if (it == cache.end()) it = cache.emplace(sql, parse(sql)).first;
    return it->second;
}

} // namespace db
