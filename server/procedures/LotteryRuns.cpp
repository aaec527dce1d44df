// The lottery's runs: scoring, ranking and the confirmations of the hotel
// and the village quotas. They work on whole sets of rows in a few
// statements each, never row by row; each is all or nothing (the caller's
// transaction). The rules are written down in docs/lottery-runs.md.
#include "platform/db/StoredProc.h"
#include "server/procedures/LotteryQuotas.h"
#include "server/procedures/LotteryRound.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

namespace server::procedures
{
namespace
{

void requireCriteria(const db::ProcCall &call, qint64 lot)
{
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF010DT WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), QString::number(lot)}}) == 0)
        call.raise(QStringLiteral("추첨 기준이 등록되지 않은 회차입니다."));
}

// Scoring: a criterion scores for an application when its member has no
// hotel stay (a reservation not cancelled) checking in within the criterion's
// period; the application's score is the total of its criteria. A criterion
// naming an earlier round takes that round's stay as it is now: the dates
// copied when the criterion was saved go stale when that round is corrected.
void scoreRun(db::ProcCall &call)
{
    const qint64 lot = lotteryRoundNo(call);
    takeLotteryRunTurn(call, QStringLiteral("score"), lot);
    requireCriteria(call, lot);
    runLotterySql(call, QStringLiteral("DELETE FROM CF030MS WHERE LOT_CNT = :L"), lot);
    runLotterySql(
        call,
        QStringLiteral("INSERT INTO CF030MS (LOT_CNT, ACCEPT_NO, KEY_SEQ, LOT_CODE, LOT_RANK, LOT_SCORE, U_EMP_NO, "
                       "U_DATE, U_IP) SELECT M.LOT_CNT, M.ACCEPT_NO, C.KEY_SEQ, C.LOT_CODE, C.LOT_RANK, C.LOT_SCORE, "
                       ":EMP, :NOW, :IP FROM CF020MS M JOIN (SELECT C1.KEY_SEQ, C1.LOT_CODE, C1.LOT_RANK, "
                       "C1.LOT_SCORE, COALESCE(P.CHECK_DATE_FROM, C1.LOT_BGN_DATE) AS BGN_DATE, "
                       "COALESCE(P.CHECK_DATE_TO, C1.LOT_END_DATE) AS END_DATE FROM CF010DT C1 LEFT JOIN CF010MS P ON "
                       "CAST(P.LOT_CNT AS VARCHAR(16)) = C1.PRI_LOT_CNT WHERE C1.LOT_CNT = :L) C ON 1 = 1 WHERE "
                       "M.LOT_CNT = :L AND NOT EXISTS (SELECT 1 FROM CA010MS R WHERE R.MEMBER_NO = M.MEMBER_NO AND "
                       "R.STATUS_CODE <> 'C' AND R.CHECKIN_DATE >= C.BGN_DATE AND R.CHECKIN_DATE <= C.END_DATE)"),
        lot);
    // One pass over the applications: each sums its own events through the
    // events' key, and the ranking of an earlier run is void.
    runLotterySql(
        call,
        QStringLiteral("UPDATE CF020MS SET LOT_SCORE = COALESCE((SELECT SUM(E.LOT_SCORE) FROM CF030MS E WHERE "
                       "E.LOT_CNT = CF020MS.LOT_CNT AND E.ACCEPT_NO = CF020MS.ACCEPT_NO), 0), LOT_RANK = NULL, "
                       "LOT_SEQ = NULL WHERE LOT_CNT = :L"),
        lot);
    setLotteryStatus(call, lot, QStringLiteral("02"));
}

// The order keys of the tie-break codes ("C0202"); an unknown code adds none.
QString tieBreakKey(const QString &code)
{
    if (code == QLatin1String("01")) return QStringLiteral("M.ACCEPT_DATE");
    if (code == QLatin1String("02")) return QStringLiteral("COALESCE(W.WISHES, 0)");
    if (code == QLatin1String("03")) return QStringLiteral("M.ACCEPT_NO");
    return {};
}

// Ranking: an application's rank is the best (lowest) rank among the
// criteria that scored for it, else the round's last rank; the final order
// is rank, score descending, the round's tie-break rules, then a draw number
// computed from the round and the application number, so the same data
// always gives the same order.
void rankRun(db::ProcCall &call)
{
    const qint64 lot = lotteryRoundNo(call);
    takeLotteryRunTurn(call, QStringLiteral("rank"), lot);
    requireCriteria(call, lot);
    const qint64 lastRank =
        queryNumber(call, QStringLiteral("SELECT MAX(LOT_RANK) AS N FROM CF010DT WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), QString::number(lot)}});
    const QString rank = QStringLiteral("COALESCE(E.BEST, :LAST)");
    QStringList order = {rank, QStringLiteral("M.LOT_SCORE DESC")};
    db::Query codes = call.query(QStringLiteral("SELECT SAME_CODE1, SAME_CODE2, SAME_CODE3 FROM CF010MS "
                                                "WHERE LOT_CNT = :L"));
    codes.setParam(QStringLiteral("L"), lot);
    codes.open();
    for (const char *column : {"SAME_CODE1", "SAME_CODE2", "SAME_CODE3"}) {
        const QString key = tieBreakKey(codes.asString(QString::fromLatin1(column)).trimmed());
        if (!key.isEmpty() && !order.contains(key)) order << key;
    }
    codes.close();
    order << QStringLiteral("MOD(M.ACCEPT_NO * 7919 + M.LOT_CNT * 104729, 1000003)") << QStringLiteral("M.ACCEPT_NO");
    // Rank and order in one pass over the applications.
    runLotterySql(
        call,
        QStringLiteral("UPDATE CF020MS SET LOT_RANK = O.RANK_NO, LOT_SEQ = O.SEQ FROM (SELECT M.ACCEPT_NO, ") + rank +
            QStringLiteral(" AS RANK_NO, ROW_NUMBER() OVER (ORDER BY ") + order.join(QStringLiteral(", ")) +
            QStringLiteral(") AS SEQ FROM CF020MS M LEFT JOIN (SELECT ACCEPT_NO, MIN(LOT_RANK) AS BEST FROM CF030MS "
                           "WHERE LOT_CNT = :L GROUP BY ACCEPT_NO) E ON E.ACCEPT_NO = M.ACCEPT_NO LEFT JOIN (SELECT "
                           "ACCEPT_NO, COUNT(*) AS WISHES FROM CF020DT WHERE LOT_CNT = :L GROUP BY ACCEPT_NO) W ON "
                           "W.ACCEPT_NO = M.ACCEPT_NO WHERE M.LOT_CNT = :L) O WHERE CF020MS.LOT_CNT = :L AND "
                           "CF020MS.ACCEPT_NO = O.ACCEPT_NO"),
        lot, {{QStringLiteral("LAST"), lastRank}});
    setLotteryStatus(call, lot, QStringLiteral("03"));
}

// One confirmation over a quota table. `flag` is the wish's column set to
// "Y" for a win; `candidates` limits the wishes taking part (column, value).
struct Confirmation {
    const LotteryQuota &quota;
    QString flag;
    QList<std::pair<QString, QString>> candidates;

    // The candidates' condition over the wishes, with their alias ("D.") or none.
    QString candidatesOf(const QString &prefix) const
    {
        QStringList parts;
        for (const auto &[column, value] : candidates)
            parts << QStringLiteral("%1%2 = '%3'").arg(prefix, column, value);
        return parts.join(QStringLiteral(" AND "));
    }
};

// What the round holds in a quota table is given back and its flags cleared:
// a repeated run starts afresh from what was really taken.
void giveBack(const db::ProcCall &call, qint64 lot, const LotteryQuota &t, const QString &flag)
{
    giveBackLotteryNights(call, lot, t, QStringLiteral("1 = 1"), {}, LotteryQuotaChanged);
    runLotterySql(call, QStringLiteral("UPDATE CF020DT SET %1 = 'N' WHERE LOT_CNT = :L AND %1 = 'Y'").arg(flag), lot);
}

// In rank order, pass by pass over the wish numbers: in pass k every
// application that has not won yet offers its k-th wish. Only a wish that
// can be met takes its place: one with a night that has no room left (or no
// quota row) stands aside on all its nights. Among the others a wish wins
// when each of its nights still has a room after the better-ordered ones
// that need it; the winners take their nights and the rest are looked at
// again, until no more win. This gives the same winners as taking the wishes
// one by one in order, in a few statements a pass.
void confirm(const db::ProcCall &call, qint64 lot, const Confirmation &c, bool byWishNumber)
{
    const LotteryQuota &t = c.quota;

    const qint64 passes =
        byWishNumber
            ? queryNumber(call,
                          QStringLiteral("SELECT COALESCE(MAX(WISH_CNT), 0) AS N FROM CF020DT WHERE LOT_CNT = :L"),
                          {{QStringLiteral("L"), QString::number(lot)}})
            : 1;
    const QString pass = byWishNumber ? QStringLiteral(" AND D.WISH_CNT = :K") : QString();
    QStringList keys;
    for (const QString &k : t.keyColumns().split(QStringLiteral(", ")))
        keys << QStringLiteral("F.") + k;
    const QString open = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM CF020DT V WHERE V.LOT_CNT = D.LOT_CNT AND "
                                        "V.ACCEPT_NO = D.ACCEPT_NO AND V.%1 = 'Y')")
                             .arg(c.flag);
    // Per night of each open wish: the rooms left, and over the whole wish
    // the nights found and the fewest rooms left; then the place among the
    // wishes that can be met.
    const QString winners =
        QStringLiteral("SELECT P.ACCEPT_NO * 100 + P.WISH_CNT FROM (SELECT F.ACCEPT_NO, F.WISH_CNT, F.LEFT_CNT, "
                       "ROW_NUMBER() OVER (PARTITION BY ") +
        keys.join(QStringLiteral(", ")) +
        QStringLiteral(" ORDER BY F.LOT_SEQ, F.WISH_CNT) AS POS FROM (SELECT D.ACCEPT_NO, D.WISH_CNT, D.NIGHTS, "
                       "M.LOT_SEQ, ") +
        lotteryQuotaColumns(t, QStringLiteral("Q")) +
        QStringLiteral(", Q.USE_CNT - Q.WIN_CNT AS LEFT_CNT, COUNT(*) OVER (PARTITION BY D.ACCEPT_NO, D.WISH_CNT) AS "
                       "NIGHTS_FOUND, MIN(Q.USE_CNT - Q.WIN_CNT) OVER (PARTITION BY D.ACCEPT_NO, D.WISH_CNT) AS FEWEST "
                       "FROM "
                       "CF020DT D JOIN CF020MS M ON M.LOT_CNT = D.LOT_CNT AND M.ACCEPT_NO = D.ACCEPT_NO JOIN %1 Q ON ")
            .arg(t.table) +
        lotteryQuotaJoin(t) + QStringLiteral(" WHERE D.LOT_CNT = :L") + pass + QStringLiteral(" AND ") +
        c.candidatesOf(QStringLiteral("D.")) + open +
        QStringLiteral(
            ") F WHERE F.NIGHTS_FOUND = F.NIGHTS AND F.FEWEST > 0) P GROUP BY P.ACCEPT_NO, P.WISH_CNT HAVING "
            "MIN(P.LEFT_CNT - P.POS) >= 0");
    // The winners of one marking are "T" (taking) until their nights are
    // taken, so the take needs no look at what is already held.
    const QString mark = QStringLiteral("UPDATE CF020DT SET %1 = 'T' WHERE LOT_CNT = :L").arg(c.flag) +
                         (byWishNumber ? QStringLiteral(" AND WISH_CNT = :K") : QString()) + QStringLiteral(" AND ") +
                         c.candidatesOf(QString()) + QStringLiteral(" AND ACCEPT_NO * 100 + WISH_CNT IN (") + winners +
                         u')';
    for (qint64 k = 1; k <= passes; ++k) {
        const LotteryParams params = byWishNumber ? LotteryParams{{QStringLiteral("K"), k}} : LotteryParams{};
        // Each marking wins at least the best-ordered wish that can be met,
        // so the loop ends when none is left.
        while (runLotterySql(call, mark, lot, params) > 0) {
            takeLotteryNights(call, lot, t, QStringLiteral("D.%1 = 'T'").arg(c.flag) + pass, params,
                              LotteryQuotaChanged);
            runLotterySql(
                call, QStringLiteral("UPDATE CF020DT SET %1 = 'Y' WHERE LOT_CNT = :L AND %1 = 'T'").arg(c.flag), lot);
        }
    }
}

void requireRanking(const db::ProcCall &call, qint64 lot)
{
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF020MS WHERE LOT_CNT = :L AND LOT_SEQ IS NULL"),
                    {{QStringLiteral("L"), QString::number(lot)}}) > 0)
        call.raise(QStringLiteral("순위가 발생되지 않은 신청이 있습니다. 점수산정과 순위발생을 먼저 실행하십시오."));
}

void confirmRun(db::ProcCall &call)
{
    const qint64 lot = lotteryRoundNo(call);
    takeLotteryRunTurn(call, QStringLiteral("confirm"), lot);
    requireRanking(call, lot);
    // The village's flags hang on the wins: they are given back first.
    giveBack(call, lot, VillageQuota, QStringLiteral("RAO_YN"));
    giveBack(call, lot, HotelQuota, QStringLiteral("WIN_YN"));
    confirm(call, lot, {HotelQuota, QStringLiteral("WIN_YN"), {{QStringLiteral("WIN_YN"), QStringLiteral("N")}}}, true);
    setLotteryStatus(call, lot, QStringLiteral("05"));
}

void villageRun(db::ProcCall &call)
{
    const qint64 lot = lotteryRoundNo(call);
    takeLotteryRunTurn(call, QStringLiteral("confirm"), lot);
    requireRanking(call, lot);
    giveBack(call, lot, VillageQuota, QStringLiteral("RAO_YN"));
    confirm(call, lot,
            {VillageQuota,
             QStringLiteral("RAO_YN"),
             {{QStringLiteral("WIN_YN"), QStringLiteral("Y")}, {QStringLiteral("RAO_ACCEPT_YN"), QStringLiteral("Y")}}},
            false);
}

} // namespace

void registerLotteryRuns()
{
    db::procedures::add({QStringLiteral("PR_CFI030_01"), lotteryRunParams(), &scoreRun});
    db::procedures::add({QStringLiteral("PR_CFI030_02"), lotteryRunParams(), &rankRun});
    db::procedures::add({QStringLiteral("PR_CFI050_03"), lotteryRunParams(), &confirmRun});
    db::procedures::add({QStringLiteral("PR_CFI050_05"), lotteryRunParams(), &villageRun});
}

} // namespace server::procedures
