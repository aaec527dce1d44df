// Lottery results: the win adjustment of single wishes. A transferred round
// ("04") keeps its flags: its won wishes already are reservations, and a flag
// turned afterwards would no longer say which of them exist.
#include "platform/db/StoredProc.h"
#include "server/procedures/ProcKit.h"
#include "server/procedures/Procedures.h"

namespace server::procedures
{
namespace
{

const QString NoWish = QStringLiteral("희망 자료가 없습니다.");
const QString LotteryResultsTransferred = QStringLiteral("예약으로 이관된 회차입니다. 변경/삭제가 불가능합니다.");
const QString BadFlag = QStringLiteral("당첨 여부는 Y 또는 N으로 입력하십시오.");

qint64 wholeNumber(const db::ProcCall &call, const QString &param, const QString &refusal)
{
    bool ok = false;
    const qint64 n = call.in(param).trimmed().toLongLong(&ok);
    if (!ok || n <= 0) call.raise(refusal);
    return n;
}

// PR_CFI060_03: one wish's WIN_YN. The row offers every column of the popup's
// grid; only the flag is the user's to change.
void winAdjust(db::ProcCall &call)
{
    if (call.in(QStringLiteral("AEDITSTATUS")) != QLatin1String("1")) return;
    const qint64 lot =
        wholeNumber(call, QStringLiteral("ALOT_CNT"), QStringLiteral("추첨 회차을(를) 정확히 입력하십시오."));
    const qint64 accept = wholeNumber(call, QStringLiteral("AACCEPT_NO"), NoWish);
    const qint64 wish = wholeNumber(call, QStringLiteral("AWISH_CNT"), NoWish);
    const QString flag = call.in(QStringLiteral("AWIN_YN")).trimmed().toUpper();
    if (flag != QLatin1String("Y") && flag != QLatin1String("N")) call.raise(BadFlag);

    // The round's row is held for the caller's transaction, as the runs hold
    // it: a transfer in progress makes this wait, and then refuses it.
    const QString now = call.db().serverNow();
    db::Query hold =
        call.query(QStringLiteral("UPDATE CF010MS SET U_DATE = :NOW WHERE LOT_CNT = :L AND STATUS_CODE <> '04'"));
    hold.setParam(QStringLiteral("NOW"), now);
    hold.setParam(QStringLiteral("L"), lot);
    if (hold.execSql() != 1) {
        const qint64 transferred = queryNumber(
            call, QStringLiteral("SELECT COUNT(*) AS N FROM CF010MS WHERE LOT_CNT = :L AND STATUS_CODE = '04'"),
            {{QStringLiteral("L"), QString::number(lot)}});
        call.raise(transferred > 0 ? LotteryResultsTransferred
                                   : QStringLiteral("추첨 회차을(를) 정확히 입력하십시오."));
    }
    db::Query q =
        call.query(QStringLiteral("UPDATE CF020DT SET WIN_YN = :F, U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP "
                                  "WHERE LOT_CNT = :L AND ACCEPT_NO = :A AND WISH_CNT = :W"));
    q.setParam(QStringLiteral("F"), flag);
    q.setParam(QStringLiteral("EMP"), call.in(QStringLiteral("AU_EMP_NO")));
    q.setParam(QStringLiteral("NOW"), now);
    q.setParam(QStringLiteral("IP"), call.in(QStringLiteral("AU_IP")));
    q.setParam(QStringLiteral("L"), lot);
    q.setParam(QStringLiteral("A"), accept);
    q.setParam(QStringLiteral("W"), wish);
    if (q.execSql() != 1) call.raise(NoWish);
}

} // namespace

void registerLotteryResults()
{
    QList<db::ProcParamDecl> params = inParams({{QStringLiteral("ALOT_CNT"), 0},
                                                {QStringLiteral("AACCEPT_NO"), 0},
                                                {QStringLiteral("AWISH_CNT"), 0},
                                                {QStringLiteral("ACOMMODITY_TYPE"), 2},
                                                {QStringLiteral("AROOM_TYPE"), 4},
                                                {QStringLiteral("ACHECKIN_DATE"), 8},
                                                {QStringLiteral("ANIGHTS"), 0},
                                                {QStringLiteral("ACHECKOUT_DATE"), 8},
                                                {QStringLiteral("ARSV_NO"), 8},
                                                {QStringLiteral("AWIN_YN"), 1},
                                                {QStringLiteral("AU_EMP_NO"), 10},
                                                {QStringLiteral("AU_IP"), 15},
                                                {QStringLiteral("AEDITSTATUS"), 1}});
    db::procedures::add({QStringLiteral("PR_CFI060_03"), params, &winAdjust});
}

} // namespace server::procedures
