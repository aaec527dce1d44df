#pragma once

// What the hotel lists read besides the reservations and their nights: who
// changed each reservation last and when (the day it was checked in), the
// saved versions of half of them (one to three each, with their nights, as the
// entry's saves record them), the stays of those checked in with their room
// charges, and deposits for three in ten (transfers, cards, virtual accounts,
// some not yet paid) with a few transfers no reservation was found for.
//
// Made from the reservations of CA010MS numbered from..to (ten digits), by
// their digits alone, so a benchmark's own small data is made the same way as
// the resort-scale database and every run makes the same rows.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QElapsedTimer>
#include <QString>

#include <cstdio>

namespace bench::hotel
{

struct Range {
    QString from, to;      // reservation numbers
    qint64 depositKey = 0; // the deposits' keys start here, clear of any other's
    QString inHouseAfter;  // stays checking out after this day are still in house
    bool verbose = false;  // prints the time of every step
};

// Digit n (1-based) of the reservation number r.RSV_NO as a whole number.
inline QString digit(int n)
{
    return QStringLiteral("CAST(SUBSTR(r.RSV_NO, %1, 1) AS INTEGER)").arg(n);
}

// A yyyyMMdd column as the stored time stamp of that day, at the time given.
inline QString stampOf(const QString &column, const QString &time)
{
    return QStringLiteral("SUBSTR(%1, 1, 4) || '-' || SUBSTR(%1, 5, 2) || '-' || SUBSTR(%1, 7, 2) || ' ' || %2")
        .arg(column, time);
}

inline void addHotelRows(db::Database &db, const Range &range)
{
    const auto step = [&](const char *what, const QString &sql, const QHash<QString, QVariant> &more = {}) {
        QElapsedTimer t;
        t.start();
        db::Query q(db, sql);
        if (q.hasParam(QStringLiteral("LO"))) q.setParam(QStringLiteral("LO"), range.from);
        if (q.hasParam(QStringLiteral("HI"))) q.setParam(QStringLiteral("HI"), range.to);
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execSql();
        if (range.verbose) {
            std::printf("  %-34s %6.1f s\n", what, double(t.elapsed()) / 1000.0);
            std::fflush(stdout);
        }
    };
    const QString inRange = QStringLiteral("r.RSV_NO BETWEEN :LO AND :HI");

    // Last changed on the day of check-in, between 10:00 and 19:59, by one of three clerks.
    step("last changes",
         QStringLiteral("UPDATE CA010MS SET U_EMP_NO = CASE SUBSTR(RSV_NO, 10, 1) WHEN '0' THEN 'R1002' WHEN '5' THEN "
                        "'D0001' ELSE 'R1001' END,\n"
                        "       U_DATE = ") +
             stampOf(QStringLiteral("CHECKIN_DATE"),
                     QStringLiteral("'1' || SUBSTR(RSV_NO, 10, 1) || ':' || CAST(CAST(SUBSTR(RSV_NO, 8, 1) AS "
                                    "INTEGER) % 6 AS VARCHAR(1)) || SUBSTR(RSV_NO, 9, 1) || ':00'")) +
             QStringLiteral("\n WHERE RSV_NO BETWEEN :LO AND :HI AND U_DATE IS NULL"));

    // Versions 1..n of every other reservation; the last is the reservation as it stands.
    const QString versions = QStringLiteral("(1 + %1 % 3)").arg(digit(9));
    step(
        "reservation history",
        QStringLiteral(
            "INSERT INTO CA010MH (RSV_NO, KEY_SEQ, STATUS_CODE, ACCEPT_NO, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, "
            "ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, "
            "GUEST_TEL_NO, MOBILE_NO, VIP_YN, TAX_YN, ACCEPT_NAME, ACCEPT_TEL_NO, RSV_WAY, RSV_GUBUN, REMARKS, RAO_YN, "
            "CHECKIN_YN, USE_AMT, TOT_AMT, I_EMP_NO, I_DATE, U_EMP_NO, U_DATE, U_IP)\n"
            "SELECT r.RSV_NO, v.K, CASE WHEN v.K = %1 THEN r.STATUS_CODE ELSE 'R' END, r.ACCEPT_NO, r.MEMBER_NO, "
            "r.GUEST_TYPE, r.UPJANG_CODE, r.ROOM_TYPE, r.ROOM_VIEW, r.EXCLUSIVE_CODE, r.CHECKIN_DATE, r.NIGHTS, "
            "r.CHECKOUT_DATE, r.ROOM_CNT, r.GUEST_NAME, r.GUEST_TEL_NO, r.MOBILE_NO, r.VIP_YN, r.TAX_YN, "
            "r.ACCEPT_NAME, r.ACCEPT_TEL_NO, r.RSV_WAY, r.RSV_GUBUN,\n"
            "       CASE WHEN v.K = %1 THEN r.REMARKS ELSE '변경 전' END, r.RAO_YN,\n"
            "       CASE WHEN v.K = %1 THEN r.CHECKIN_YN ELSE 'N' END, r.USE_AMT, r.TOT_AMT, r.I_EMP_NO, r.I_DATE, "
            "r.U_EMP_NO,\n"
            "       CASE WHEN v.K = %1 THEN r.U_DATE WHEN v.K = 1 THEN COALESCE(r.I_DATE, r.U_DATE) ELSE "
            "SUBSTR(r.U_DATE, 1, 11) || '09:00:00' END, r.U_IP\n"
            "  FROM CA010MS r CROSS JOIN (SELECT 1 AS K UNION ALL SELECT 2 UNION ALL SELECT 3) v\n"
            " WHERE %2 AND SUBSTR(r.RSV_NO, 10, 1) IN ('0', '2', '4', '6', '8') AND v.K <= %1")
            .arg(versions, inRange));
    step("reservation history nights",
         QStringLiteral("INSERT INTO CA011DH (RSV_NO, KEY_SEQ, USE_DATE, UPJANG_CODE, MENU_ITEM2, MENU_ITEM3, "
                        "SEASON_CODE, UNIT_AMT, HALIN_RATE, USE_AMT, U_EMP_NO, U_DATE)\n"
                        "SELECT d.RSV_NO, r.KEY_SEQ, d.USE_DATE, r.UPJANG_CODE, r.GUEST_TYPE, COALESCE(d.MENU_ITEM3, "
                        "r.ROOM_TYPE), d.SEASON_CODE, d.UNIT_AMT, d.HALIN_RATE, d.USE_AMT, r.U_EMP_NO, r.U_DATE\n"
                        "  FROM CA010MH r JOIN CA011DT d ON d.RSV_NO = r.RSV_NO\n"
                        " WHERE ") +
             inRange);

    // One stay (one room) per reservation checked in, its folio number the reservation's.
    step("stays",
         QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, MANAGE_NO, RSV_NO, MAIN_YN, MEMBER_NAME, REMARKS, ROOM_NO, "
                        "ROOM_TYPE, MEMBER_NO, GUEST_NAME, GUEST_TYPE, CHECKIN_DATE, CHECKOUT_DATE, CHECKIN_TYPE, "
                        "OUT_YN, U_EMP_NO, U_DATE)\n"
                        "SELECT r.UPJANG_CODE, r.RSV_NO || '01', r.RSV_NO, 'Y', b.MEMBER_NAME, r.REMARKS,\n"
                        "       '1' || SUBSTR(r.RSV_NO, 8, 1) || '0' || SUBSTR(r.RSV_NO, 9, 2), r.ROOM_TYPE, "
                        "r.MEMBER_NO, r.GUEST_NAME, r.GUEST_TYPE,\n"
                        "       r.CHECKIN_DATE, r.CHECKOUT_DATE, '1', CASE WHEN r.CHECKOUT_DATE > :IN_HOUSE THEN 'N' "
                        "ELSE 'Y' END, 'R1002', ") +
             stampOf(QStringLiteral("r.CHECKOUT_DATE"), QStringLiteral("'11:00:00'")) +
             QStringLiteral("\n  FROM CA010MS r LEFT JOIN BB010MS b ON b.MEMBER_NO = r.MEMBER_NO\n"
                            " WHERE ") +
             inRange + QStringLiteral(" AND r.CHECKIN_YN = 'Y' AND r.STATUS_CODE NOT IN ('C', 'N')"),
         {{QStringLiteral("IN_HOUSE"), range.inHouseAfter}});
    step("stay charges",
         QStringLiteral("INSERT INTO DA030MS (UPJANG_CODE, MANAGE_NO, TASK_DATE, SEQ, RSV_NO, UNIT_AMT)\n"
                        "SELECT r.UPJANG_CODE, r.MANAGE_NO, d.USE_DATE, 1, r.RSV_NO, d.UNIT_AMT\n"
                        "  FROM DA010MS r JOIN CA011DT d ON d.RSV_NO = r.RSV_NO\n"
                        " WHERE ") +
             inRange);

    // Deposits fall 0..29 days before check-in: the days of the range, numbered.
    QString first, last;
    {
        db::Query q(db, QStringLiteral("SELECT MIN(CHECKIN_DATE) AS F, MAX(CHECKIN_DATE) AS L FROM CA010MS "
                                       "WHERE RSV_NO BETWEEN :LO AND :HI"));
        q.setParam(QStringLiteral("LO"), range.from);
        q.setParam(QStringLiteral("HI"), range.to);
        q.open();
        first = q.asString(QStringLiteral("F"));
        last = q.asString(QStringLiteral("L"));
    }
    const QDate from = QDate::fromString(first, QStringLiteral("yyyyMMdd")).addDays(-30);
    const QDate to = QDate::fromString(last, QStringLiteral("yyyyMMdd"));
    if (!from.isValid() || !to.isValid()) return;
    db.exec(QStringLiteral("CREATE TABLE SCALE_HOTEL_DAYS (K INTEGER PRIMARY KEY, D VARCHAR(8) NOT NULL)"));
    db.exec(QStringLiteral("CREATE UNIQUE INDEX IX_SCALE_HOTEL_DAYS ON SCALE_HOTEL_DAYS (D)"));
    {
        db::Query day(db, QStringLiteral("INSERT INTO SCALE_HOTEL_DAYS (K, D) VALUES (:K, :D)"));
        int k = 0;
        for (QDate d = from; d <= to; d = d.addDays(1), ++k) {
            day.setParam(QStringLiteral("K"), k);
            day.setParam(QStringLiteral("D"), d.toString(QStringLiteral("yyyyMMdd")));
            day.execSql();
        }
    }
    const QString deposit = QStringLiteral(
        "INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, IPGUM_NAME, RSV_AMT, IPGUM_YN, USE_YN, "
        "IPGUM_EMP_NO, AGREE_YN, AGREE_NO, I_EMP_NO, I_DATE, U_EMP_NO, U_DATE)\n"
        "SELECT :KEY + CAST(SUBSTR(r.RSV_NO, 3, 8) AS BIGINT), %1, %2, p.D, r.GUEST_NAME, 50000 * (1 + %3 %% 4), "
        "%4, 'Y',\n"
        "       'R1001', CASE WHEN %2 = '120' THEN 'Y' END, CASE WHEN %2 = '120' THEN SUBSTR(r.RSV_NO, 3, 8) END, "
        "'R1001', %5, 'R1001', %5\n"
        "  FROM CA010MS r JOIN SCALE_HOTEL_DAYS c ON c.D = r.CHECKIN_DATE JOIN SCALE_HOTEL_DAYS p ON p.K = c.K - %6\n"
        " WHERE %7 AND %8");
    const QString stamp = stampOf(QStringLiteral("p.D"), QStringLiteral("'15:30:00'"));
    // Four in ten transfers, three card payments, two virtual accounts (one of them not yet paid), one cash.
    const QString payCode = QStringLiteral("CASE WHEN %1 <= 3 THEN '115' WHEN %1 <= 6 THEN '120' WHEN %1 <= 8 THEN "
                                           "'125' ELSE '110' END")
                                .arg(digit(9));
    step("deposits",
         QString(deposit)
             .arg(QStringLiteral("r.RSV_NO"), payCode, digit(8),
                  QStringLiteral("CASE WHEN %1 = 7 THEN 'N' ELSE 'Y' END").arg(digit(9)), stamp,
                  QStringLiteral("(%1 * 10 + %2) % 30").arg(digit(8), digit(9)), inRange,
                  QStringLiteral("SUBSTR(r.RSV_NO, 10, 1) IN ('1', '4', '7')"))
             .replace(QStringLiteral("%%"), QStringLiteral("%")),
         {{QStringLiteral("KEY"), range.depositKey}});
    // One transfer in a thousand reservations came in without a number the clerk could match.
    step("unmatched deposits",
         QString(deposit)
             .arg(QStringLiteral("''"), QStringLiteral("'115'"), digit(8), QStringLiteral("'Y'"), stamp,
                  QStringLiteral("3"), inRange, QStringLiteral("SUBSTR(r.RSV_NO, 8, 3) = '003'"))
             .replace(QStringLiteral("%%"), QStringLiteral("%")),
         {{QStringLiteral("KEY"), range.depositKey + 100000000}});
    db.exec(QStringLiteral("DROP TABLE SCALE_HOTEL_DAYS"));
}

} // namespace bench::hotel
