#pragma once

#include <QString>
#include <QStringList>

namespace db
{

// A statement as the driver receives it: ":name" placeholders turned into
// positional "?" (names upper-cased, one entry per occurrence) and database
// links "TABLE@LINK" turned into "LINK.TABLE".
struct ParsedSql {
    QString text;            // "?" per occurrence (SQLite)
    QString numberedText;    // "$n" per distinct name (PostgreSQL: a repeated
                             // name is one typed parameter, so ":x IS NULL" works)
    QStringList occurrences; // parameter name per "?", in order
    QStringList names;       // distinct names, first occurrence order
};

// Parses once per distinct text; results are cached (statements are few and fixed).
const ParsedSql &parseSql(const QString &sql);

} // namespace db
