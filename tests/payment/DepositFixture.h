/*
 * Shared fixture of the deposit tests. On top of MessagingTest it loads four seed sets, signs in
 * as clerk D0001, and inserts the reservations, room rows and five CB010MS deposits that the
 * deposit screens read. Deposit dates are counted back from today through dayFromToday, so the
 * rows stay recent on whatever day the tests run. Tests add further deposits with addDeposit.
 */
#pragma once

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "platform/db/Query.h"
#include "server/procedures/Members.h"
#include "tests/support/MessagingFixture.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QDate>

#include <gtest/gtest.h>

// A day relative to today as yyyymmdd.
inline QString dayFromToday(int days)
{
    // Negative days give past dates: dayFromToday(-2) is two days ago.
    return QDate::currentDate().addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

// Reservations and deposits of the deposit register: a hotel stay in house
// (two rooms), a golf round, a cancelled hotel stay with a paid and an
// unpaid deposit, and a deposit tied to no reservation.
class DepositTest : public MessagingTest
{
protected:
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("messaging"), QStringLiteral("deposits"),
                QStringLiteral("notices")};
    }
    void SetUp() override
    {
        // The base SetUp runs first, so the seeds are loaded before these inserts.
        MessagingTest::SetUp();
        shared::EmpNo = QStringLiteral("D0001");
        shared::UserName = QStringLiteral("데모사원");
        // 9900000123 is a hotel stay already checked in (CHECKIN_YN Y); 9900000300 is cancelled
        // (status C).
        exec(QStringLiteral(
            "INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, UPJANG_CODE, ROOM_TYPE, CHECKIN_DATE, NIGHTS, "
            "CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, ACCEPT_NAME, CHECKIN_YN) VALUES "
            "('9900000123', 'R', '1234567800', '1002', 'H', '20261224', 2, '20261226', 1, '김호텔', '이신청', 'Y'), "
            "('9900000300', 'C', '1234567800', '1002', 'G', '20261220', 1, '20261221', 1, '취소객', '취소객', 'N')"));
        // Two nights' charges on the stay, 120000 and 80000.
        exec(
            QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, USE_AMT) VALUES ('9900000123', '20261224', 120000), "
                           "('9900000123', '20261225', 80000)"));
        exec(QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, MEMBER_NO, COME_DATE, COME_TIME, COURSE_CODE, "
                            "GUEST_NAME, ACCEPT_NAME) VALUES ('9900000200', 'RR', '7654321000', '20260715', '0730', "
                            "'IC', '박골프', '최신청')"));
        // Three room rows for the stay; M0009 has already checked out (OUT_YN Y), which leaves two
        // rooms in house.
        exec(QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, MANAGE_NO, RSV_NO, MAIN_YN, ROOM_NO, CHECKIN_DATE, "
                            "CHECKOUT_DATE, OUT_YN) VALUES ('1002', 'M0002', '9900000123', 'N', '2101', '20261224', "
                            "'20261226', 'N'), ('1002', 'M0001', '9900000123', 'Y', '2305', '20261224', '20261226', "
                            "'N'), ('1002', 'M0009', '9900000123', 'Y', '1101', '20261224', '20261226', 'Y')"));
        // Each deposit is dated one to four days back; keys 1 and 3 are paid, keys 2 and 4 are
        // unpaid.
        addDeposit(1, QStringLiteral("9900000123"), dayFromToday(-2), QStringLiteral("Y"), 50000,
                   QStringLiteral("김호텔"));
        addDeposit(2, QStringLiteral("9900000200"), dayFromToday(-1), QStringLiteral("N"), 30000,
                   QStringLiteral("박골프"));
        addDeposit(3, QStringLiteral("9900000300"), dayFromToday(-3), QStringLiteral("Y"), 70000,
                   QStringLiteral("취소객"));
        addDeposit(4, QStringLiteral("9900000300"), dayFromToday(-3), QStringLiteral("N"), 60000,
                   QStringLiteral("취소미납"));
        addDeposit(5, QString(), dayFromToday(-4), QStringLiteral("N"), 10000, QStringLiteral("무명입금"));
    }

    void addDeposit(int key, const QString &rsvNo, const QString &appDate, const QString &paid, qint64 amount,
                    const QString &payer, const QString &payCode = QStringLiteral("115"))
    {
        // Every row starts unused, with USE_YN N.
        db::Query q(db(), QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, "
                                         "IPGUM_PHONE, RSV_AMT, IPGUM_YN, USE_YN) VALUES (:K, :R, :P, :D, :N, :PH, "
                                         ":A, :Y, 'N')"));
        q.setParam(QStringLiteral("K"), key);
        // An empty reservation number is bound as a non-null empty literal.
        q.setParam(QStringLiteral("R"), rsvNo.isEmpty() ? QStringLiteral("") : rsvNo);
        q.setParam(QStringLiteral("P"), payCode);
        q.setParam(QStringLiteral("D"), appDate);
        q.setParam(QStringLiteral("N"), payer);
        // Every deposit gets the same phone, enciphered through server::encipherPersonal on the
        // test database.
        q.setParam(QStringLiteral("PH"), server::encipherPersonal(db(), QStringLiteral("010-1234-5678")));
        q.setParam(QStringLiteral("A"), amount);
        q.setParam(QStringLiteral("Y"), paid);
        q.execSql();
    }
};
