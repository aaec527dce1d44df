#pragma once

#include "platform/db/Database.h"
#include "platform/db/GuardedRead.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace messaging
{

// True when the text is one SELECT (or WITH ... SELECT) statement: no second
// statement after a ";", whatever comments or quoted texts hold.
bool IsSingleSelect(const QString &sql);

// What a saved recipient query may reach: the recipient lists' tables, plain
// reading functions, a time limit, and the reading role on PostgreSQL.
const db::GuardedReadRules &RecipientQueryRules();

// Runs a saved recipient query under those rules, as one statement in a
// read-only transaction on the main connection; every row's first `columns`
// values as texts. Anything else, or a result with fewer columns, is refused
// with db::DbError.
QList<QStringList> RunRecipientQuery(db::Database &db, const QString &sql, int columns);

} // namespace messaging
