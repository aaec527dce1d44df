#include "common/Queries.h"

#include "common/Formats.h"
#include "common/ZZD000.h"

namespace
{

bool connected()
{
    return frmZZD000 && (frmZZD000->ConnectDatabase() || frmZZD000->ConnectDatabase());
}

// Closes the shared query however the scope is left.
struct CloseQuery {
    db::Query &q;
    ~CloseQuery() { q.close(); }
};

// The first column of the first row into `out`; empty on any error.
template <typename Bind> void firstValue(QString &out, const QString &sql, Bind bind)
{
    out.clear();
    if (!connected()) return;
    db::Query &q = frmZZD000->qryQuery;
    CloseQuery closer{q};
    try {
        q.close();
        q.clearParams();
        q.setSql(sql);
        bind(q);
        q.open();
        if (!q.eof()) out = q.asString(0);
    } catch (const db::DbError &) {
        out.clear();
    }
}

} // namespace

void GetCodeName(const QString &head, const QString &detail, const QStringList &items, QString &detailName)
{
    if (head.trimmed().isEmpty() || detail.isEmpty()) return;
    if (!connected()) return;
    db::Query &q = frmZZD000->qryQuery;
    CloseQuery closer{q};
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
    for (int n = 1; n <= 15 && n <= items.size(); ++n) {
        if (items.at(n - 1).isEmpty()) continue;
        q.addLine(QStringLiteral("   AND ITEM%1 = :ITEM%1").arg(n));
        filtered << n;
    }
    q.setParam(QStringLiteral("HEAD"), head);
    q.setParam(QStringLiteral("DETAIL"), detail);
    for (int n : filtered)
        q.setParam(QStringLiteral("ITEM%1").arg(n), items.at(n - 1));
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

void GetCurrentAnnual2(QString &annual)
{
    firstValue(annual,
               QStringLiteral("SELECT DETAIL AS ANNUAL FROM ZX010MS\n"
                              " WHERE HEAD = 'C0038'\n"
                              "   AND :TODAY BETWEEN ITEM1 AND ITEM2\n"
                              "   AND DETAIL > ' '"),
               [](db::Query &q) { q.setParam(QStringLiteral("TODAY"), frmZZD000->dbsDB.serverToday()); });
}

void GetLastLotRound(QString &lotCnt)
{
    firstValue(lotCnt, QStringLiteral("SELECT MAX(LOT_CNT) AS LOT_CNT FROM CF010MS"), [](db::Query &) {});
}

bool RsvNoExists(const QString &s)
{
    if (!IsDigitString(s)) return false;
    QString found;
    firstValue(found,
               QStringLiteral("SELECT RSV_NO FROM (SELECT RSV_NO FROM CA010MS\n"
                              "                    UNION ALL\n"
                              "                    SELECT RSV_NO FROM CA020MS) R\n"
                              " WHERE RSV_NO = :RSV_NO"),
               [&](db::Query &q) { q.setParam(QStringLiteral("RSV_NO"), ExpandRsvNo(s)); });
    return !found.trimmed().isEmpty();
}
