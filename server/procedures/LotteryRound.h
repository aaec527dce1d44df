#pragma once

#include "platform/db/StoredProc.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// What the lottery's procedures do with their round: read its number, hold
// its row, take a run's turn on it, set its status, and run a statement with
// the round and the audit values bound.
namespace server::procedures
{

inline const QString LotteryTransferredRound = QStringLiteral("예약으로 이관된 회차입니다. 변경/삭제가 불가능합니다.");
inline const QString LotteryBusy =
    QStringLiteral("다른 작업장에서 같은 회차를 처리하고 있습니다. 잠시 후 다시 실행하십시오.");
inline const QString LotteryQuotaChanged =
    QStringLiteral("추첨 포캐스팅이 그 사이에 변경되었습니다. 다시 실행하십시오.");

// The round of the call (ALOT_CNT); refuses one that is no round number.
qint64 lotteryRoundNo(const db::ProcCall &call);
// Holds the round's row for the rest of the caller's transaction, so that
// every save of the round waits for the one before it; refuses a missing or
// transferred round.
void holdOpenLotteryRound(const db::ProcCall &call, qint64 lot,
                          const QString &transferredText = LotteryTransferredRound);
// A run's turn on its round: a second workstation starting the same run is
// refused at once rather than queued behind the first.
void takeLotteryRunTurn(const db::ProcCall &call, const QString &run, qint64 lot);
void setLotteryStatus(const db::ProcCall &call, qint64 lot, const QString &status);
// Runs one statement with the round and the audit values bound where named.
int runLotterySql(const db::ProcCall &call, const QString &sql, qint64 lot,
                  const QList<std::pair<QString, QVariant>> &more = {});
// The parameters of a run: the round and the audit values.
QList<db::ProcParamDecl> lotteryRunParams();

// One application holds one room a night: the first other wish of the
// application (of its won wishes only, when wonOnly) whose nights meet
// checkin..checkout (yyyymmdd, checkout not a night), named as
// "제2희망(2027-03-01, 1박)"; empty when none does.
QString lotteryWishOverlap(const db::ProcCall &call, qint64 lot, qint64 acceptNo, qint64 wish, const QString &checkin,
                           const QString &checkout, bool wonOnly);

} // namespace server::procedures
