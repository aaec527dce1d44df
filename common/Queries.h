#pragma once

#include "common/Lookups.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db
{
class Query;
}

// The data module's shared query with its connection up (a failed first
// connect is tried once more); null without data module or connection.
db::Query *ConnectedSharedQuery();

// Closes a query however the scope is left.
struct QueryCloser {
    db::Query &q;
    ~QueryCloser();
};

// out := the first column of the first row of `sql` on the shared query,
// `bind` setting its parameters. Empty first, and on any database error;
// the query is closed in every case.
void SharedQueryValue(QString &out, const QString &sql, const std::function<void(db::Query &)> &bind = {});

// Single-value queries on the data module's shared query. The period and
// round queries empty their output first, close the query in every case
// and leave the output empty on any error, without a message.

// DetailName := the name of one detail of a code head, limited by
// ITEM1..ITEM15 = items[0..14] for every non-empty entry. A detail of one
// blank finds the head's own title row. Nothing happens when the trimmed
// head or the detail is empty. Database errors go to the caller (the query
// closed); an empty result gives an empty name.
void GetCodeName(const QString &head, const QString &detail, const QStringList &items, QString &detailName);
void GetCodeName(const QString &head, const QString &detail, QString &detailName);

// The detail of `codeHead` whose ITEM1..ITEM2 holds the server's date: the
// membership period a code head keeps.
void GetCurrentPeriod(const QString &codeHead, QString &period);
// The period of the second membership kind: the detail of head "C0038"
// whose ITEM1..ITEM2 holds the server's date.
void GetCurrentAnnual2(QString &annual);
// The newest member-lottery round, max(LOT_CNT) of CF010MS.
void GetLastLotRound(QString &lotCnt);
// Whether an all-digit text, in its stored ten-digit form, is the number
// of a hotel or golf reservation; false for any other text or on an error.
bool RsvNoExists(const QString &s);
