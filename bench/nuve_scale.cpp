// Makes the resort-scale database on SQLite (in bench::scale::directory())
// and, when NUVE_PG_HOST is set, on PostgreSQL (database nuve_scale):
// 200,000 members, 1,000,000 reservations over 2023-2025 with their nightly
// rows, 300,000 deposits, a year (2024) of calendars, room inventory and tee
// sheets, a weekend round of 20,000 applications, a lottery round of 50,000
// applications with 150,000 wishes and 1,000,000 SMS rows; the hotel lists'
// saved versions, stays and deposits (ScaleHotel.h) and 300,000 golf
// reservations with their history and rounds (ScaleGolf.h).
//
// Every value comes from the row number and NUVE_BENCH_SEED, so every run
// makes the same data. Keys stay clear of the ones the benchmarks make for
// themselves (members and reservations from 5000000000, rounds 9001), so a
// benchmark can add its own rows to a copy. A database already made with the
// same seed and data version is kept; `nuve_scale --again` makes it anew.
#include "BenchKit.h"
#include "ScaleData.h"
#include "ScaleGolf.h"
#include "ScaleHotel.h"
#include "platform/db/Query.h"
#include "server/Schema.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace
{

const qint64 Seed =
    qEnvironmentVariableIntValue("NUVE_BENCH_SEED") ? qEnvironmentVariableIntValue("NUVE_BENCH_SEED") : 20261215;
// Raised whenever the data changes: a database made with another is made anew.
constexpr int DataVersion = 4;
constexpr int Members = 200000;
constexpr int Reservations = 1000000;
constexpr int Deposits = 300000;
constexpr int WeekendApplications = 20000;
constexpr int LotteryApplications = 50000;
constexpr int SmsRows = 1000000;
const QDate First(2023, 1, 1); // reservations: 2023-2025
constexpr int StayDays = 1096;
const QDate CalendarFirst(2024, 1, 1); // calendars: 2024
constexpr int CalendarDays = 366;

// Row numbers 0 .. count-1 as n(i), made by the database.
QString numbers(int count)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n")
        .arg(count - 1);
}

// A pseudo-random whole number 0 .. range-1 of row i, the k-th draw of the row.
QString draw(int k, int range)
{
    return QStringLiteral("((i * 2654435761 + %1) %% %2)")
        .arg(Seed * 7919 + qint64(k) * 104729)
        .arg(range)
        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

QString day(const QDate &d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

void exec(db::Database &db, const char *what, const QString &sql)
{
    const double s = bench::seconds([&] { db.exec(sql); });
    std::printf("  %-34s %6.1f s\n", what, s);
    std::fflush(stdout);
}

void fill(db::Database &db)
{
    db::TransactionGuard tx(db);
    // Days with the three following ones, so a stay's dates are a join away.
    db.exec(QStringLiteral("CREATE TABLE SCALE_DAYS (K INTEGER PRIMARY KEY, D VARCHAR(8), D1 VARCHAR(8), "
                           "D2 VARCHAR(8), D3 VARCHAR(8), WEEKEND VARCHAR(1))"));
    {
        db::Query q(db, QStringLiteral("INSERT INTO SCALE_DAYS VALUES (:K, :D, :D1, :D2, :D3, :W)"));
        for (int k = 0; k < StayDays + 3; ++k) {
            const QDate d = First.addDays(k);
            q.setParam(QStringLiteral("K"), k);
            q.setParam(QStringLiteral("D"), day(d));
            q.setParam(QStringLiteral("D1"), day(d.addDays(1)));
            q.setParam(QStringLiteral("D2"), day(d.addDays(2)));
            q.setParam(QStringLiteral("D3"), day(d.addDays(3)));
            q.setParam(QStringLiteral("W"), d.dayOfWeek() >= 6 ? QStringLiteral("Y") : QStringLiteral("N"));
            q.execSql();
        }
    }
    const QString member = QStringLiteral("CAST(5000000000 + %1 * 100 AS VARCHAR(10))");
    // Members: three in four are main members, the fourth a family member of the one before.
    exec(db, "members",
         QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, GUEST_TYPE, USE_DATE_TO)\n") +
             numbers(Members) +
             QStringLiteral("SELECT %1, '회원' || CAST(%3 AS VARCHAR(10)), CASE WHEN i % 4 = 3 THEN %2 ELSE %1 END,\n"
                            "       CASE %4 WHEN 0 THEN '001' WHEN 1 THEN '002' ELSE '100' END, '20991231' FROM n")
                 .arg(member.arg(QStringLiteral("i")), member.arg(QStringLiteral("(i - 1)")), draw(1, 99991),
                      draw(2, 3)));
    exec(db, "memberships",
         QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE)\n") + numbers(Members) +
             QStringLiteral("SELECT %1, CASE WHEN i % 5 = 0 THEN 'G' ELSE 'H' END FROM n WHERE i % 4 <> 3")
                 .arg(member.arg(QStringLiteral("i"))));
    // Reservations: one in ten cancelled, six in ten a member's, 1-3 nights.
    exec(db, "reservations",
         QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
                        "EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, GUEST_NAME, MOBILE_NO, "
                        "RSV_WAY, CHECKIN_YN, USE_AMT, I_EMP_NO, I_DATE)\n") +
             numbers(Reservations) +
             QStringLiteral(
                 "SELECT CAST(5000000000 + i AS VARCHAR(10)), CASE WHEN i % 10 = 0 THEN 'C' ELSE 'R' END,\n"
                 "       CASE WHEN i % 10 < 6 THEN %1 END, CASE i % 4 WHEN 0 THEN '001' WHEN 1 THEN '002' ELSE "
                 "'100' END,\n"
                 "       CASE i % 3 WHEN 0 THEN '1001' WHEN 1 THEN '1002' ELSE '1003' END,\n"
                 "       CASE %2 WHEN 0 THEN 'DX' WHEN 1 THEN 'S' ELSE 'NA' END, CASE WHEN i % 5 = 0 THEN '02' "
                 "ELSE '01' END,\n"
                 "       b.D, %3 + 1, CASE %3 WHEN 0 THEN b.D1 WHEN 1 THEN b.D2 ELSE b.D3 END, 1,\n"
                 "       '투숙객' || CAST(%4 AS VARCHAR(10)), '010-' || CAST(1000 + i % 9000 AS VARCHAR(4)) || "
                 "'-5678',\n"
                 "       '01', CASE WHEN i % 10 = 0 THEN 'N' ELSE 'Y' END, 90000 * (%3 + 1), 'R1001', "
                 "'2022-12-01 10:00:00'\n"
                 "  FROM n JOIN SCALE_DAYS b ON b.K = %5")
                 .arg(member.arg(draw(3, Members)), draw(4, 3), draw(5, 3), draw(6, 99991), draw(7, StayDays)));
    for (int night = 0; night < 3; ++night)
        exec(db, night ? "nights (more)" : "nights",
             QStringLiteral("INSERT INTO CA011DT (RSV_NO, USE_DATE, UNIT_AMT, USE_AMT)\n"
                            "SELECT r.RSV_NO, b.%1, 90000, 90000 FROM CA010MS r JOIN SCALE_DAYS b ON b.D = "
                            "r.CHECKIN_DATE\n"
                            " WHERE r.RSV_NO >= '5000000000' AND r.NIGHTS > %2")
                 .arg(night ? QStringLiteral("D%1").arg(night) : QStringLiteral("D"))
                 .arg(night));
    exec(db, "deposits",
         QStringLiteral("INSERT INTO CB010MS (KEY_SEQ, RSV_NO, PAY_CODE, APP_DATE, RSV_AMT, IPGUM_YN, USE_YN)\n") +
             numbers(Deposits) +
             QStringLiteral("SELECT 5000000000 + i, CAST(5000000000 + i * 3 AS VARCHAR(10)), "
                            "CASE WHEN i % 4 = 0 THEN '200' ELSE '100' END, b.D, 10000 * (1 + %1), "
                            "CASE WHEN i % 7 = 0 THEN 'N' ELSE 'Y' END, 'Y'\n"
                            "  FROM n JOIN SCALE_DAYS b ON b.K = (i * 3) % %2")
                 .arg(draw(8, 30))
                 .arg(StayDays));

    // A year of calendars, room inventory and tee sheets (2024 lies in SCALE_DAYS from day 365).
    const int offset = int(First.daysTo(CalendarFirst));
    const QString year =
        QStringLiteral(" FROM SCALE_DAYS b WHERE b.K >= %1 AND b.K < %2").arg(offset).arg(offset + CalendarDays);
    exec(db, "calendar", QStringLiteral("INSERT INTO ZX020MS (USE_DATE) SELECT b.D") + year);
    exec(db, "hotel calendars",
         QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, USE_CODE) SELECT b.D, h.U, "
                        "CASE WHEN b.WEEKEND = 'Y' THEN '02' ELSE '01' END FROM SCALE_DAYS b CROSS JOIN "
                        "(SELECT '1001' AS U UNION ALL SELECT '1002' UNION ALL SELECT '1003') h "
                        "WHERE b.K >= %1 AND b.K < %2")
             .arg(offset)
             .arg(offset + CalendarDays));
    // Each hotel's own room type and view: the demo a benchmark adds on top
    // takes its hotels' rooms from the inventory, so a type or view a hotel
    // does not have would become one of its rooms, with no stock to sell.
    exec(db, "room inventory",
         QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT, "
                        "STAY_CNT) SELECT b.D, h.U, h.T, h.V, '01', 40, 25 FROM SCALE_DAYS b CROSS JOIN "
                        "(SELECT '1001' AS U, 'DX' AS T, '01' AS V UNION ALL SELECT '1002', 'S', '00' "
                        "UNION ALL SELECT '1003', 'NA', '00') h WHERE b.K >= %1 AND b.K < %2")
             .arg(offset)
             .arg(offset + CalendarDays));
    // Tee sheets: two courses, two parts of the day, a tee every 7 minutes from 06:00 (30 a part).
    exec(db, "tee sheets",
         QStringLiteral("INSERT INTO CX032MS (USE_DATE, COURSE_CODE, BU_CODE, TEE_TIME, STATUS_CODE)\n") + numbers(60) +
             QStringLiteral("SELECT b.D, c.C, CASE WHEN n.i < 30 THEN '1' ELSE '2' END,\n"
                            "       SUBSTR(CAST(10000 + (6 + (n.i * 7) / 60) * 100 + (n.i * 7) % 60 AS VARCHAR(5)), "
                            "2, 4),\n"
                            "       CASE WHEN (n.i + b.K) % 3 = 0 THEN '01' ELSE '02' END\n"
                            "  FROM n CROSS JOIN SCALE_DAYS b CROSS JOIN (SELECT '01' AS C UNION ALL SELECT '02') c\n"
                            " WHERE b.K >= %1 AND b.K < %2")
                 .arg(offset)
                 .arg(offset + CalendarDays));

    // A weekend golf round and a lottery round, numbered clear of the benchmarks' own.
    db.exec(QStringLiteral("INSERT INTO CC040MS (LOT_CNT, CALC_YN) VALUES (9001, 'N')"));
    exec(db, "weekend applications",
         QStringLiteral("INSERT INTO CC030MS (WAIT_DATE, WAIT_SEQ, LOT_CNT, STATUS_CODE, MEMBER_NO, PERSON_CNT, "
                        "GUEST_NAME)\n") +
             numbers(WeekendApplications) +
             QStringLiteral("SELECT b.D, i + 1, 9001, 'RW', %1, 4, '신청자' FROM n JOIN SCALE_DAYS b ON b.K = "
                            "1000 + (i % 8) * 7")
                 .arg(member.arg(draw(9, Members))));
    db.exec(QStringLiteral("INSERT INTO CF010MS (LOT_CNT, LOT_CNT_NAME, STATUS_CODE, LIMIT_NIGHTS, WISH_CNT) VALUES "
                           "(9001, '규모 회차', '01', 3, 3)"));
    exec(db, "lottery applications",
         QStringLiteral("INSERT INTO CF020MS (LOT_CNT, ACCEPT_NO, MEMBER_NO, MEMBER_NAME, ACCEPT_DATE, ACCEPT_NAME, "
                        "LOT_SCORE)\n") +
             numbers(LotteryApplications) +
             QStringLiteral("SELECT 9001, i + 1, %1, '회원', '20250301', '회원', %2 FROM n")
                 .arg(member.arg(QStringLiteral("((i * 4) % %1)").arg(Members)), draw(10, 100)));
    exec(db, "lottery wishes",
         QStringLiteral("INSERT INTO CF020DT (LOT_CNT, ACCEPT_NO, WISH_CNT, UPJANG_CODE, ROOM_TYPE, COMMODITY_TYPE, "
                        "CHECKIN_DATE, NIGHTS, CHECKOUT_DATE)\n") +
             numbers(LotteryApplications * 3) +
             QStringLiteral("SELECT 9001, i / 3 + 1, i % 3 + 1, CASE %1 WHEN 0 THEN '1001' WHEN 1 THEN '1002' ELSE "
                            "'1003' END, 'DX', 'H', b.D, 1, b.D1\n"
                            "  FROM n JOIN SCALE_DAYS b ON b.K = 1000 + %2")
                 .arg(draw(11, 3), draw(12, 60)));
    exec(db, "SMS rows",
         QStringLiteral("INSERT INTO SMS.SC_TRAN (TR_NUM, TR_SENDDATE, TR_ID, TR_SENDSTAT, TR_RSLTSTAT, TR_MSGTYPE, "
                        "TR_PHONE, TR_CALLBACK, TR_MSG)\n") +
             numbers(SmsRows) +
             QStringLiteral("SELECT 5000000000 + i, SUBSTR(b.D, 1, 4) || '-' || SUBSTR(b.D, 5, 2) || '-' || "
                            "SUBSTR(b.D, 7, 2) || ' 10:00:00', 'R1001', '2', '06', '0', '010' || CAST(1000 + i "
                            "% 9000 AS VARCHAR(4)) || '5678', '0331234567', '예약이 확정되었습니다.'\n"
                            "  FROM n JOIN SCALE_DAYS b ON b.K = %1")
                 .arg(draw(13, StayDays)));
    bench::hotel::addHotelRows(
        db, {QStringLiteral("5000000000"), QStringLiteral("5000999999"), 6000000000, QStringLiteral("20251230"), true});
    bench::scale::fillGolf(db, Seed);
    db.exec(QStringLiteral("DROP TABLE SCALE_DAYS"));
    db.exec(QStringLiteral("CREATE TABLE ZZ_BENCH_SCALE (SEED BIGINT NOT NULL, VERSION INTEGER NOT NULL)"));
    db::Query mark(db, QStringLiteral("INSERT INTO ZZ_BENCH_SCALE (SEED, VERSION) VALUES (:SEED, :VERSION)"));
    mark.setParam(QStringLiteral("SEED"), Seed);
    mark.setParam(QStringLiteral("VERSION"), DataVersion);
    mark.execSql();
    tx.commit();
    exec(db, "statistics", QStringLiteral("ANALYZE"));
}

bool alreadyMade(db::Database &db)
{
    try {
        db::Query q(db, QStringLiteral("SELECT MAX(SEED) AS SEED, MAX(VERSION) AS VERSION FROM ZZ_BENCH_SCALE"));
        q.open();
        return q.asString(QStringLiteral("SEED")).toLongLong() == Seed &&
               q.asInt(QStringLiteral("VERSION")) == DataVersion;
    } catch (const std::exception &) {
        return false;
    }
}

// Made by another seed or version of this program (its marker is there, but
// not this one's): the whole database is made anew, never filled on top.
bool madeOtherwise(const db::ConnectionSettings &settings)
{
    db::Database db(QStringLiteral("scale-check"));
    db.setSettings(settings);
    db.open();
    if (alreadyMade(db)) return false;
    try {
        db::Query q(db, QStringLiteral("SELECT COUNT(*) AS N FROM ZZ_BENCH_SCALE"));
        q.open();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void make(const db::ConnectionSettings &settings, const char *engine)
{
    db::Database db(QStringLiteral("scale"));
    db.setSettings(settings);
    db.open();
    if (alreadyMade(db)) {
        std::printf("%-10s resort-scale database already made (seed %lld)\n", engine, Seed);
        return;
    }
    std::printf("%-10s making the resort-scale database (seed %lld)\n", engine, Seed);
    const double s = bench::seconds([&] {
        server::ensureSchema(db);
        fill(db);
    });
    std::printf("%-10s resort-scale database made in %.0f s\n", engine, s);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    server::install();
    const bool again = app.arguments().contains(QStringLiteral("--again"));
    const QDir dir(bench::scale::directory());
    QDir().mkpath(dir.path());
    db::ConnectionSettings sqlite;
    sqlite.file = dir.filePath(bench::scale::files()[0]);
    sqlite.attach << QStringLiteral("SMS=") + dir.filePath(bench::scale::files()[1])
                  << QStringLiteral("LMS=") + dir.filePath(bench::scale::files()[2]);
    if (again || (QFile::exists(sqlite.file) && madeOtherwise(sqlite)))
        for (const QString &f : bench::scale::files())
            QFile::remove(dir.filePath(f));
    make(sqlite, "SQLite");
    if (qEnvironmentVariable("NUVE_PG_HOST").isEmpty()) return 0;
    db::ConnectionSettings pg = bench::postgresAdmin();
    {
        db::Database admin(QStringLiteral("scale-admin"));
        admin.setSettings(pg);
        admin.open();
        const auto exists = [&admin] {
            db::Query q(admin, QStringLiteral("SELECT COUNT(*) AS N FROM pg_database WHERE datname = :NAME"));
            q.setParam(QStringLiteral("NAME"), bench::scale::postgresName());
            q.open();
            return q.asInt(QStringLiteral("N")) > 0;
        };
        db::ConnectionSettings made = pg;
        made.database = bench::scale::postgresName();
        if (again || (exists() && madeOtherwise(made)))
            admin.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + bench::scale::postgresName());
        if (!exists()) admin.exec(QStringLiteral("CREATE DATABASE ") + bench::scale::postgresName());
    }
    pg.database = bench::scale::postgresName();
    make(pg, "PostgreSQL");
    return 0;
}
