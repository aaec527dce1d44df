/*
 * Weighs a booking's money from its deposit rows (CB010MS) and refund records (CB020MS), and
 * refuses a penalty larger than what the booking still keeps. refuseOversizedPenalty locks the
 * booking through lockBooking before it weighs the money with bookingMoney, so the sums it
 * compares hold until the transaction ends.
 */
#include "server/procedures/BookingMoney.h"

#include "platform/db/RowLocks.h"
#include "server/procedures/ProcKit.h"

#include <QLocale>

namespace server::procedures
{

BookingMoney bookingMoney(const db::ProcCall &call, const QString &rsvNo, qint64 exceptRecord, qint64 exceptDeposit)
{
    BookingMoney money;
    // One pass over the received rows: a 213 row counts only as penalty, any other only as
    // received.
    db::Query paid = call.query(
        QStringLiteral("SELECT COALESCE(SUM(CASE WHEN PAY_CODE = '213' THEN 0 ELSE RSV_AMT END), 0) AS RECEIVED, "
                       "COALESCE(SUM(CASE WHEN PAY_CODE = '213' THEN RSV_AMT ELSE 0 END), 0) AS PENALTIES FROM CB010MS "
                       "WHERE RSV_NO = :RSV_NO AND IPGUM_YN = 'Y' AND KEY_SEQ <> :EXCEPT"));
    paid.setParam(QStringLiteral("RSV_NO"), rsvNo);
    paid.setParam(QStringLiteral("EXCEPT"), exceptDeposit);
    paid.open();
    money.received = paid.asInt(QStringLiteral("RECEIVED"));
    money.penalties = paid.asInt(QStringLiteral("PENALTIES"));
    paid.close();
    // A refund stored below zero (before the saves refused one) gives nothing.
    money.refunded =
        queryNumber(call,
                    QStringLiteral("SELECT COALESCE(SUM(CASE WHEN REFUND_AMT > 0 THEN REFUND_AMT ELSE 0 "
                                   "END), 0) AS N FROM CB020MS WHERE RSV_NO = :RSV_NO AND KEY_SEQ <> "
                                   ":EXCEPT"),
                    {{QStringLiteral("RSV_NO"), rsvNo}, {QStringLiteral("EXCEPT"), QString::number(exceptRecord)}});
    return money;
}

void lockBooking(const db::ProcCall &call, const QString &rsvNo)
{
    // The tables are always taken in this one order.
    for (const QString &table : {QStringLiteral("CA010MS"), QStringLiteral("CA020MS")}) {
        db::Query q = call.query(QStringLiteral("SELECT RSV_NO FROM ") + table +
                                 QStringLiteral(" WHERE RSV_NO = :RSV_NO ORDER BY RSV_NO"));
        q.setParam(QStringLiteral("RSV_NO"), rsvNo);
        db::lockRowsInOrder(q);
    }
}

QString wonText(qint64 amount)
{
    // The English locale groups digits with commas: 1500000 gives "1,500,000원".
    return QLocale(QLocale::English).toString(amount) + QStringLiteral("원");
}

void refuseOversizedPenalty(const db::ProcCall &call, const QString &rsvNo, qint64 depositKey, qint64 amount)
{
    // An empty booking number, an amount of zero or less, or a cancelled booking passes without
    // locking.
    if (rsvNo.isEmpty() || amount <= 0 || bookingCancelled(call, rsvNo)) return;
    lockBooking(call, rsvNo);
    // Leaving out the row's own key keeps its stored amount from being counted along with
    // `amount`.
    const BookingMoney money = bookingMoney(call, rsvNo, 0, depositKey);
    const qint64 kept = money.received - money.refunded;
    // Received 100000 and refunded 30000 keep 70000: penalties 50000 plus 20000 pass, plus 20001
    // is refused.
    if (money.penalties + amount <= kept) return;
    call.raise(QStringLiteral("취소되지 않은 예약의 위약금(%1)은 받은 예약금(%2)보다 많을 수 없습니다.")
                   .arg(wonText(money.penalties + amount), wonText(kept)));
}

} // namespace server::procedures
