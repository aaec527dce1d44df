/*
 * Reads single values from the data module's shared query: a code's name, the current period, the
 * latest lottery round, and whether a reservation number exists. Each routine first gets the query
 * with its connection up. It then closes the query and clears its parameters before setting its
 * statement, and leaves the final close to a QueryCloser so that every exit path closes it.
 * SharedQueryValue holds the common steps and swallows database errors, while GetCodeName builds
 * its own statement and lets errors from opening reach the caller.
 */
#include "common/Queries.h"

#include "common/Formats.h"
#include "common/ZZD000.h"

db::Query *ConnectedSharedQuery()
{
    if (!frmZZD000) return nullptr;
    if (!frmZZD000->ConnectDatabase() && !frmZZD000->ConnectDatabase()) return nullptr;
    return &frmZZD000->qryQuery;
}

QueryCloser::~QueryCloser()
{
    q.close();
}

void SharedQueryValue(QString &out, const QString &sql, const std::function<void(db::Query &)> &bind)
{
    out.clear();
    db::Query *shared = ConnectedSharedQuery();
    if (!shared) return;
    db::Query &q = *shared;
    QueryCloser closer{q};
    try {
        // Closing first drops whatever result an earlier user of the shared query left open, and
        // clearing the parameters keeps old bindings out of this statement.
        q.close();
        q.clearParams();
        q.setSql(sql);
        if (bind) bind(q);
        q.open();
        if (!q.eof()) out = q.asString(0);
    } catch (const db::DbError &) {
        out.clear();
    }
}

void GetCodeName(const QString &head, const QString &detail, const QStringList &items, QString &detailName)
{
    if (head.trimmed().isEmpty() || detail.isEmpty()) return;
    db::Query *shared = ConnectedSharedQuery();
    if (!shared) return;
    db::Query &q = *shared;
    QueryCloser closer{q};
    q.close();
    q.clearParams();
    q.setSql(
        QStringLiteral("SELECT DETAIL_NAME, ITEM1, ITEM2, ITEM3, ITEM4, ITEM5, ITEM6, ITEM7, ITEM8, ITEM9, ITEM10,\n"
                       "       ITEM11, ITEM12, ITEM13, ITEM14, ITEM15\n"
                       "  FROM ZX010MS\n"
                       " WHERE HEAD = :HEAD\n"
                       "   AND DETAIL = :DETAIL"));
    // The head's own title row has the detail " ".
    if (detail != QLatin1String(" ")) q.addLine(QStringLiteral("   AND LENGTH(RTRIM(DETAIL)) > 0"));
    // Item values are bound, never written into the statement.
    QList<int> filtered;
    // Only the first fifteen entries count, and empty ones filter nothing: items {"A", "", "B"}
    // add ITEM1 and ITEM3 only, and the same numbers are bound below.
    for (int n = 1; n <= 15 && n <= items.size(); ++n) {
        if (items.at(n - 1).isEmpty()) continue;
        q.addLine(QStringLiteral("   AND ITEM%1 = :ITEM%1").arg(n));
        filtered << n;
    }
    q.setParam(QStringLiteral("HEAD"), head);
    q.setParam(QStringLiteral("DETAIL"), detail);
    for (int n : filtered)
        q.setParam(QStringLiteral("ITEM%1").arg(n), items.at(n - 1));
    // Opened outside the try, so a database error here goes to the caller while the closer still
    // closes the query.
    q.open();
    try {
        detailName = q.eof() ? QString() : q.asString(QStringLiteral("DETAIL_NAME"));
    } catch (const db::DbError &) {
        detailName.clear();
    }
}

void GetCodeName(const QString &head, const QString &detail, QString &detailName)
{
    GetCodeName(head, detail, QStringList(), detailName);
}

void GetCurrentPeriod(const QString &codeHead, QString &period)
{
    SharedQueryValue(period,
                     QStringLiteral("SELECT DETAIL AS ANNUAL FROM ZX010MS\n"
                                    " WHERE HEAD = :HEAD\n"
                                    "   AND :TODAY BETWEEN ITEM1 AND ITEM2\n"
                                    "   AND DETAIL > ' '"),
                     [&](db::Query &q) {
                         q.setParam(QStringLiteral("HEAD"), codeHead);
                         // Uses the server's date rather than the workstation clock; the bind runs
                         // only after a connected query was found, so the data module exists here.
                         // DETAIL > ' ' keeps out the head's title row.
                         q.setParam(QStringLiteral("TODAY"), frmZZD000->dbsDB.serverToday());
                     });
}

void GetCurrentAnnual2(QString &annual)
{
    GetCurrentPeriod(QStringLiteral("C0038"), annual);
}

void GetLastLotRound(QString &lotCnt)
{
    SharedQueryValue(lotCnt, QStringLiteral("SELECT MAX(LOT_CNT) AS LOT_CNT FROM CF010MS"));
}

bool RsvNoExists(const QString &s)
{
    // Text with anything but digits is refused before any query is sent.
    if (!IsAllDigits(s)) return false;
    QString found;
    SharedQueryValue(found,
                     QStringLiteral("SELECT RSV_NO FROM (SELECT RSV_NO FROM CA010MS\n"
                                    "                    UNION ALL\n"
                                    "                    SELECT RSV_NO FROM CA020MS) R\n"
                                    " WHERE RSV_NO = :RSV_NO"),
                     [&](db::Query &q) { q.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(s)); });
    return !found.trimmed().isEmpty();
}
