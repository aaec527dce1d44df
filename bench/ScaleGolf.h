#pragma once

// The golf side of the resort-scale database (see nuve_scale.cpp): 300,000
// golf reservations over 2023-2025 on the tee sheets' two courses and times,
// one in ten cancelled, six in ten a member's; a change history for a third
// of them, the round records of every one played (four players a round),
// companions and deposits for a share, the golf calendar of 2024 and the
// 2024 tee slots they take marked reserved.
//
// Runs inside nuve_scale's fill(), while its SCALE_DAYS table (day K from
// 2023-01-01: D, D1..D3, WEEKEND) and the 2024 tee sheets are there.
// Numbers: reservations and deposits from 5200000000, clear of the hotel
// rows (5000000000..) and of the benchmarks' own ("99..." numbers).
#include "BenchKit.h"
#include "platform/db/Database.h"

#include <QString>

#include <cstdio>

namespace bench::scale
{

inline void fillGolf(db::Database &db, qint64 seed)
{
    constexpr int Reservations = 300000;
    constexpr int Days = 1096; // 2023-2025
    constexpr int Year = 365;  // 2024 starts at day 365
    constexpr int Slots = 120; // two courses of 60 tees (two parts of 30)
    const auto numbers = [](int count) {
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n")
            .arg(count - 1);
    };
    // A pseudo-random whole number 0 .. range-1 of row i, the k-th draw (apart from the hotel side's).
    const auto draw = [seed](int k, int range) {
        return QStringLiteral("((i * 2654435761 + %1) % %2)").arg(seed * 7919 + qint64(100 + k) * 104729).arg(range);
    };
    const auto run = [&db](const char *what, const QString &sql) {
        const double s = bench::seconds([&] { db.exec(sql); });
        std::printf("  %-34s %6.1f s\n", what, s);
        std::fflush(stdout);
    };
    // "yyyy-mm-dd" of a yyyymmdd column.
    const auto dashed = [](const QString &d) {
        return QStringLiteral("SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2)").arg(d);
    };
    const auto twoDigits = [](const QString &v) {
        return QStringLiteral("SUBSTR(CAST(100 + %1 AS VARCHAR(3)), 2, 2)").arg(v);
    };
    const QString ours = QStringLiteral("RSV_NO >= '5200000000' AND RSV_NO < '5300000000'");

    run("golf calendar", QStringLiteral("INSERT INTO CX030MS (USE_DATE, BUSI_CODE, USE_CODE, U_EMP_NO, U_DATE)\n"
                                        "SELECT b.D, CASE WHEN b.WEEKEND = 'Y' THEN '02' ELSE '01' END, '01', 'R1001', "
                                        "'2023-11-01 09:00:00' FROM SCALE_DAYS b WHERE b.K >= %1 AND b.K < %2")
                             .arg(Year)
                             .arg(Year + 366));

    // Each reservation draws its day and slot (course, part and tee time as the
    // tee sheets lay them out) as one number, so every day has every slot, and
    // how many days before play it was last saved over a range prime to the
    // days, so every day has its saves.
    const QString slot = QStringLiteral("(r.t % 60)");
    const QString tee =
        QStringLiteral("SUBSTR(CAST(10000 + (6 + (%1 * 7) / 60) * 100 + (%1 * 7) % 60 AS VARCHAR(5)), 2, 4)").arg(slot);
    const QString stamp = dashed(QStringLiteral("u.D")) + QStringLiteral(" || ' ' || ") +
                          twoDigits(QStringLiteral("8 + r.i % 11")) + QStringLiteral(" || ':' || ") +
                          twoDigits(QStringLiteral("r.i % 60")) + QStringLiteral(" || ':' || ") +
                          twoDigits(QStringLiteral("(r.i / 60) % 60"));
    run("golf reservations",
        QStringLiteral("INSERT INTO CA020MS (RSV_NO, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, CHARGE_GUBUN, "
                       "RATE_GUBUN, ROUND_GUBUN, COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, GUEST_TEL_NO, "
                       "MOBILE_NO, VIP_YN, PERSON_CNT, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_GUBUN, RSV_WAY, REMARKS, "
                       "CHECKIN_YN, USE_AMT, I_EMP_NO, I_DATE, U_EMP_NO, U_DATE)\n") +
            numbers(Reservations) +
            QStringLiteral(
                "SELECT CAST(5200000000 + r.i AS VARCHAR(10)),\n"
                "       CASE r.i % 10 WHEN 0 THEN 'RC' WHEN 5 THEN 'RU' ELSE 'RR' END, NULL,\n"
                "       CASE WHEN r.i % 10 < 6 THEN CAST(5000000000 + r.m * 100 AS VARCHAR(10)) END,\n"
                "       CASE WHEN r.i % 10 < 6 THEN '001' ELSE '100' END,\n"
                "       CASE WHEN r.i % 10 < 6 THEN 'G1' ELSE 'G2' END, '01', '18', b.D, %1,\n"
                "       CASE WHEN r.t < 60 THEN '01' ELSE '02' END,\n"
                "       '내장객' || CAST(r.g AS VARCHAR(10)), '033-610-' || CAST(1000 + r.i % 9000 AS VARCHAR(4)),\n"
                "       '010-' || CAST(1000 + r.i % 9000 AS VARCHAR(4)) || '-4321',\n"
                "       CASE WHEN r.i % 50 = 0 THEN 'Y' ELSE 'N' END, 4, '신청자' || CAST(r.g AS VARCHAR(10)),\n"
                "       '010-' || CAST(2000 + r.i % 7000 AS VARCHAR(4)) || '-8765', '01',\n"
                "       CASE r.i % 3 WHEN 0 THEN '01' WHEN 1 THEN '02' ELSE '03' END,\n"
                "       CASE WHEN r.i % 7 = 0 THEN '카트 요청' END, CASE WHEN r.i % 10 = 0 THEN 'N' ELSE 'Y' END,\n"
                "       720000, 'R1001', %2, CASE WHEN r.i % 2 = 0 THEN 'R1001' ELSE 'R1002' END, %2\n"
                "  FROM (SELECT i, x % %7 AS k, x / %7 AS t, ahead, m, g\n"
                "          FROM (SELECT i, %3 AS x, %4 AS ahead, %5 AS m, %6 AS g FROM n) d) r\n"
                "  JOIN SCALE_DAYS b ON b.K = r.k\n"
                "  JOIN SCALE_DAYS u ON u.K = CASE WHEN r.k >= r.ahead THEN r.k - r.ahead ELSE 0 END")
                .arg(tee, stamp, draw(1, Days * Slots), draw(3, 61), draw(4, 199999), draw(5, 99991),
                     QString::number(Days)));

    // The change log: the booking of one in three, a later change of one in six.
    run("golf history",
        QStringLiteral("INSERT INTO CA020MH (RSV_NO, KEY_SEQ, STATUS_CODE, MEMBER_NO, CHARGE_GUBUN, RATE_GUBUN, "
                       "COME_DATE, COME_TIME, COURSE_CODE, GUEST_NAME, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, REMARKS, "
                       "U_EMP_NO, U_DATE)\n"
                       "SELECT c.RSV_NO, k.S, CASE k.S WHEN 1 THEN 'RR' ELSE c.STATUS_CODE END, c.MEMBER_NO, "
                       "c.CHARGE_GUBUN, c.RATE_GUBUN, c.COME_DATE, c.COME_TIME, c.COURSE_CODE, c.GUEST_NAME, "
                       "c.ACCEPT_NAME, c.ACCEPT_TEL_NO, c.RSV_WAY, c.REMARKS, c.I_EMP_NO, c.I_DATE\n"
                       "  FROM CA020MS c CROSS JOIN (SELECT 1 AS S UNION ALL SELECT 2) k\n"
                       " WHERE c.%1 AND CAST(c.RSV_NO AS BIGINT) % (3 * k.S) = 0")
            .arg(ours));

    // Round records: four players a played round, the booker first; a few
    // fees left to the price list and a few players not checked out.
    run("golf rounds",
        QStringLiteral("INSERT INTO HA010MS (SALE_DATE, LOCKER_NO, LOCKER_SEQ, MEMBER_NO, COME_NAME, RSV_NO, "
                       "COME_TIME, COME_COURSE, COME_SEQ, CHARGE_GUBUN, RATE_GUBUN, ROUND_GUBUN, GREEN_FEE, "
                       "CHECKOUT_TIME, U_EMP_NO, U_DATE)\n"
                       "SELECT c.COME_DATE, SUBSTR(c.RSV_NO, 5, 6), CAST(p.P AS VARCHAR(2)),\n"
                       "       CASE WHEN p.P = 1 THEN c.MEMBER_NO END,\n"
                       "       CASE WHEN p.P = 1 THEN c.GUEST_NAME ELSE '동반' || CAST(p.P AS VARCHAR(1)) END,\n"
                       "       c.RSV_NO, c.COME_TIME, c.COURSE_CODE, p.P,\n"
                       "       CASE WHEN p.P = 1 THEN c.CHARGE_GUBUN ELSE 'G2' END, c.RATE_GUBUN, '18',\n"
                       "       CASE WHEN CAST(c.RSV_NO AS BIGINT) % 10 = 3 THEN NULL ELSE 180000 END,\n"
                       "       CASE WHEN CAST(c.RSV_NO AS BIGINT) % 20 = 7 THEN NULL ELSE '1530' END, 'R1001',\n"
                       "       %2 || ' 15:30:00'\n"
                       "  FROM CA020MS c CROSS JOIN (SELECT 1 AS P UNION ALL SELECT 2 UNION ALL SELECT 3 "
                       "UNION ALL SELECT 4) p\n"
                       " WHERE c.%1 AND c.STATUS_CODE <> 'RC'")
            .arg(ours, dashed(QStringLiteral("c.COME_DATE"))));

    run("golf companions",
        QStringLiteral("INSERT INTO CA021DT (RSV_NO, KEY_SEQ, GUEST_NAME, U_EMP_NO, U_DATE)\n"
                       "SELECT c.RSV_NO, k.S, '동반' || CAST(k.S AS VARCHAR(1)), c.U_EMP_NO, c.U_DATE\n"
                       "  FROM CA020MS c CROSS JOIN (SELECT 1 AS S UNION ALL SELECT 2) k\n"
                       " WHERE c.%1 AND CAST(c.RSV_NO AS BIGINT) % 4 = 0")
            .arg(ours));

    run("golf deposits",
        QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN, USE_YN)\n"
                       "SELECT CAST(c.RSV_NO AS BIGINT), c.RSV_NO, '100', SUBSTR(c.I_DATE, 1, 4) || "
                       "SUBSTR(c.I_DATE, 6, 2) || SUBSTR(c.I_DATE, 9, 2), 200000, "
                       "CASE WHEN CAST(c.RSV_NO AS BIGINT) % 8 = 1 THEN 'N' ELSE 'Y' END, 'Y'\n"
                       "  FROM CA020MS c WHERE c.%1 AND CAST(c.RSV_NO AS BIGINT) % 4 = 1")
            .arg(ours));

    // The 2024 slots with a live booking are reserved, stamped by the clerk who booked.
    run("golf tee slots taken",
        QStringLiteral("UPDATE CX032MS SET STATUS_CODE = 'RR', U_EMP_NO = 'R1001', U_DATE = '2023-12-01 09:00:00'\n"
                       " WHERE USE_DATE >= '20240101' AND USE_DATE <= '20241231'\n"
                       "   AND EXISTS (SELECT 1 FROM CA020MS c WHERE c.COME_DATE = CX032MS.USE_DATE\n"
                       "               AND c.COURSE_CODE = CX032MS.COURSE_CODE AND c.COME_TIME = CX032MS.TEE_TIME\n"
                       "               AND c.STATUS_CODE <> 'RC')"));
}

} // namespace bench::scale
