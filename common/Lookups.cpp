#include "common/Lookups.h"

#include "common/ZZD000.h"

namespace
{

// Ensures the connection (a second try after a failed first one), runs the
// statement and hands the first column of the first row to `out`.
template <typename Bind> void singleValue(QString &out, const QString &sql, Bind bind)
{
    out.clear();
    if (!frmZZD000) return;
    if (!frmZZD000->ConnectDatabase() && !frmZZD000->ConnectDatabase()) return;
    db::Query &q = frmZZD000->qryQuery;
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
    q.close();
}

} // namespace

void GetCurrentAnnual(QString &annual)
{
    singleValue(annual,
                QStringLiteral("SELECT DETAIL AS ANNUAL FROM ZX010MS\n"
                               " WHERE HEAD = 'C0018'\n"
                               "   AND :TODAY BETWEEN ITEM1 AND ITEM2\n"
                               "   AND DETAIL > ' '"),
                [](db::Query &q) { q.setParam(QStringLiteral("TODAY"), frmZZD000->dbsDB.serverToday()); });
}

void GetLastGolfLotRound(QString &lotCnt)
{
    singleValue(lotCnt, QStringLiteral("SELECT MAX(LOT_CNT) AS LOT_CNT FROM CC040MS"), [](db::Query &) {});
}
