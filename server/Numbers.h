#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace server
{

// A table's numbered key column and the columns that, with it, make a row's
// key (its scope: the member, the day), with the values of the row to add.
// Table and column names are the statement's own ("SMSQ_SEND_LOG@LMS").
struct KeyColumn {
    QString table;
    QString column;
    QList<std::pair<QString, QVariant>> scope = {};
};

// The next key of a table, the way every writer takes one: above the
// highest key the table (within the scope) already holds, whoever wrote it,
// and above every number handed out before. The table's highest key is read
// under the counter's row lock, so two workstations never get the same one.
// Inside the caller's transaction, or a transaction of its own.
//   nextKey(db, {"CA040DT", "KEY_SEQ", {{"MEMBER_NO", memberNo}}})
qint64 nextKey(db::Database &db, const KeyColumn &key);

// A text key: the prefix and the number in `width` digits ("PK" and 8:
// "PK00000012"); its floor is the highest such key of the column.
QString nextCode(db::Database &db, const KeyColumn &key, const QString &prefix, int width);

// "99" followed by eight digits, above every reservation number the hotel
// and golf reservations hold.
QString nextReservationNo(db::Database &db);

// The eight digits of the highest "99" reservation number held, hotel or golf; 0 when none.
qint64 highestReservationNo(db::Database &db);

// The counter underneath: the next number of a named sequence, above
// `floor`. Callers that number a table's key take nextKey instead, which
// finds the floor itself.
qint64 nextNumber(db::Database &db, const QString &sequence, qint64 floor = 0);

// The next key of a per-day numbering ("CC010MS" and the day) above
// `highestWritten`; nextKey with the day as scope finds that itself.
qint64 nextDayKey(db::Database &db, const QString &table, const QString &day, qint64 highestWritten);

} // namespace server
