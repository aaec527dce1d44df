/*
 * Tells whether a member account already holds a live stay in a date range, using one COUNT query.
 */
#include "server/AccountNights.h"

#include "platform/db/Query.h"

#include <QDate>

namespace server
{

bool accountHoldsNights(db::Database &db, const QString &memberNo, const QString &checkin, qint64 nights)
{
    const QDate first = QDate::fromString(checkin, QStringLiteral("yyyyMMdd"));
    // A member number not starting with "00", or an unreadable check-in date, answers false
    // without querying.
    if (!memberNo.startsWith(QLatin1String("00")) || !first.isValid()) return false;
    // Counts the stay nights of reservations with status R or U and guest type other than 420
    // whose member number shares its first eight characters with `memberNo`. The account must also
    // have a fully paid, uncancelled membership row with bond code 04.
    db::Query q(db, QStringLiteral("SELECT COUNT(*) AS N FROM CA011DT D\n"
                                   "  JOIN CA010MS M ON M.RSV_NO = D.RSV_NO\n"
                                   "  JOIN ZX020MS Z ON Z.USE_DATE = D.USE_DATE\n"
                                   " WHERE M.STATUS_CODE IN ('R', 'U') AND M.GUEST_TYPE <> '420'\n"
                                   "   AND SUBSTR(M.MEMBER_NO, 1, 8) = SUBSTR(:MEMBER_NO, 1, 8)\n"
                                   "   AND EXISTS (SELECT 1 FROM AA010MS A WHERE SUBSTR(A.MEMBER_NO, 1, 8) = "
                                   "SUBSTR(M.MEMBER_NO, 1, 8)\n"
                                   "               AND A.FULL_PAYMENT_CODE = 'Y' AND A.CANCEL_DATE IS NULL AND "
                                   "A.BOND_CODE = '04')\n"
                                   "   AND D.USE_DATE >= :FROM_DATE AND D.USE_DATE <= :TO_DATE"));
    q.setParam(QStringLiteral("MEMBER_NO"), memberNo);
    q.setParam(QStringLiteral("FROM_DATE"), checkin);
    // The range is inclusive: three nights from 20240101 end on 20240103, and zero or negative
    // nights count as one, so the check-in day alone is checked.
    q.setParam(QStringLiteral("TO_DATE"),
               first.addDays(qMax<qint64>(nights, 1) - 1).toString(QStringLiteral("yyyyMMdd")));
    q.open();
    const qint64 found = q.asInt(QStringLiteral("N"));
    q.close();
    return found > 0;
}

QString accountNightsTakenText()
{
    return QStringLiteral("입력된 회원번호와 같은 일자로 이미 예약되어 있습니다. 확인하시기 바랍니다.");
}

} // namespace server
