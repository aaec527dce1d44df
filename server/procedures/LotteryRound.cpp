/*
 * Shared steps of the lottery procedures on a round's CF010MS row. lotteryRoundNo reads the round
 * number. holdOpenLotteryRound locks the row by updating it, refusing a transferred ("04") or
 * missing round. takeLotteryRunTurn takes a named work lock per run and round before that hold.
 * runLotterySql binds L, EMP, IP and NOW only where a statement names them. lotteryWishOverlap
 * names the first other wish of an application whose nights meet a given stay.
 */
#include "server/procedures/LotteryRound.h"

#include "platform/db/SqlText.h"
#include "server/procedures/ProcKit.h"

namespace server::procedures
{
namespace
{

const QString NoLotteryRound = QStringLiteral("추첨 회차을(를) 정확히 입력하십시오.");

} // namespace

qint64 lotteryRoundNo(const db::ProcCall &call)
{
    bool ok = false;
    const qint64 lot = call.in(QStringLiteral("ALOT_CNT")).trimmed().toLongLong(&ok);
    // Text that is not a number, or is zero or negative, is refused; " 12 " gives 12 after
    // trimming.
    if (!ok || lot <= 0) call.raise(NoLotteryRound);
    return lot;
}

void holdOpenLotteryRound(const db::ProcCall &call, qint64 lot, const QString &transferredText)
{
    // The update both locks the row and skips a transferred round, so one affected row means the
    // round is open and now held.
    db::Query hold = call.query(QStringLiteral("UPDATE CF010MS SET U_DATE = :NOW WHERE LOT_CNT = :L "
                                               "AND STATUS_CODE <> '04'"));
    hold.setParam(QStringLiteral("NOW"), call.db().serverNow());
    hold.setParam(QStringLiteral("L"), lot);
    if (hold.execSql() == 1) return;
    // Zero rows can mean a missing round or a transferred one; the count tells them apart.
    if (queryNumber(call, QStringLiteral("SELECT COUNT(*) AS N FROM CF010MS WHERE LOT_CNT = :L"),
                    {{QStringLiteral("L"), QString::number(lot)}}) == 0)
        call.raise(NoLotteryRound);
    call.raise(transferredText);
}

void takeLotteryRunTurn(const db::ProcCall &call, const QString &run, qint64 lot)
{
    // The lock name joins run and round, e.g. "score:12". A busy lock refuses at once with
    // LotteryBusy; only then is the row held.
    if (!call.db().tryLockWork(run + u':' + QString::number(lot))) call.raise(LotteryBusy);
    holdOpenLotteryRound(call, lot);
}

void setLotteryStatus(const db::ProcCall &call, qint64 lot, const QString &status)
{
    db::Query q = call.query(QStringLiteral("UPDATE CF010MS SET STATUS_CODE = :S, U_EMP_NO = :EMP, U_DATE = :NOW, "
                                            "U_IP = :IP WHERE LOT_CNT = :L"));
    q.setParam(QStringLiteral("S"), status);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.setParam(QStringLiteral("L"), lot);
    q.execSql();
}

// Returns the affected row count. The pairs in `more` are bound without checking whether the
// statement names them.
int runLotterySql(const db::ProcCall &call, const QString &sql, qint64 lot,
                  const QList<std::pair<QString, QVariant>> &more)
{
    db::Query q = call.query(sql);
    const auto &names = db::parseSql(sql).names;
    if (names.contains(QStringLiteral("L"))) q.setParam(QStringLiteral("L"), lot);
    if (names.contains(QStringLiteral("EMP"))) q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    if (names.contains(QStringLiteral("IP"))) q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    // NOW is read from the server clock for each statement.
    if (names.contains(QStringLiteral("NOW"))) q.setParam(QStringLiteral("NOW"), call.db().serverNow());
    for (const auto &[name, value] : more)
        q.setParam(name, value);
    return q.execSql();
}

QList<db::ProcParamDecl> lotteryRunParams()
{
    return inParams({{QStringLiteral("ALOT_CNT"), 0}}) + auditInputs();
}

QString lotteryWishOverlap(const db::ProcCall &call, qint64 lot, qint64 acceptNo, qint64 wish, const QString &checkin,
                           const QString &checkout, bool wonOnly)
{
    // Stays are half-open: 20270301–20270303 and 20270303–20270305 do not meet, since the checkout
    // day is not a night. Ordering by WISH_CNT names the lowest other wish number.
    db::Query q = call.query(
        QStringLiteral("SELECT WISH_CNT, CHECKIN_DATE, NIGHTS FROM CF020DT WHERE LOT_CNT = :L AND ACCEPT_NO = :A AND "
                       "WISH_CNT <> :W AND CHECKIN_DATE < :CO AND CHECKOUT_DATE > :CI") +
        (wonOnly ? QStringLiteral(" AND WIN_YN = 'Y'") : QString()) + QStringLiteral(" ORDER BY WISH_CNT"));
    q.setParam(QStringLiteral("L"), lot);
    q.setParam(QStringLiteral("A"), acceptNo);
    q.setParam(QStringLiteral("W"), wish);
    q.setParam(QStringLiteral("CI"), checkin);
    q.setParam(QStringLiteral("CO"), checkout);
    q.open();
    // An empty string means no other wish meets the stay.
    if (q.eof()) return {};
    return QStringLiteral("제%1희망(%2, %3박)")
        .arg(q.asString(QStringLiteral("WISH_CNT")).trimmed(),
             shownDate8(q.asString(QStringLiteral("CHECKIN_DATE")).trimmed()),
             q.asString(QStringLiteral("NIGHTS")).trimmed());
}

} // namespace server::procedures
