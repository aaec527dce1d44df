#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace messaging
{

// True when the text is one SELECT (or WITH ... SELECT) statement: no second
// statement after a ";", whatever comments or quoted texts hold.
bool IsSingleSelect(const QString &sql);

// Runs a saved recipient query as one SELECT in a read-only transaction on
// the main connection, so it can read recipients but never change data;
// every row's first `columns` values as texts. Anything but one SELECT, or a
// result with fewer columns, is refused with db::DbError.
QList<QStringList> RunRecipientQuery(db::Database &db, const QString &sql, int columns);

} // namespace messaging
