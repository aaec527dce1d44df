#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace db
{

// What a statement written by a user (not by the program) may do. The
// engines enforce it: the text reaches the server as exactly one statement
// (PostgreSQL's extended protocol, one SQLite prepare) in a read-only
// transaction, under a time limit, and every table and function it would
// touch is checked before it runs (PostgreSQL's plan, SQLite's authorizer).
struct GuardedReadRules {
    QStringList tables;        // upper-case tables it may read ("LINK.TABLE" for a link)
    QStringList hiddenColumns; // upper-case "TABLE.COLUMN" it may not read even there
    QStringList functions;     // lower-case functions it may call
    QString role;              // PostgreSQL: the role it runs as, when the login may take it
    int timeoutMs = 30000;
};

struct GuardedRows {
    QStringList columns;
    QList<QStringList> rows; // every value as text; null is empty
};

// Runs the text under the rules. A refusal of the rules is a DbError whose
// where() is GuardedRefusal and whose text names what was refused; an error
// of the engine (a second statement, a time limit, a syntax error) keeps the
// engine's SQLSTATE and text with where() "server".
inline const QString GuardedRefusal = QStringLiteral("guarded read");
GuardedRows runGuardedRead(Database &db, const QString &sql, const GuardedReadRules &rules);

} // namespace db
