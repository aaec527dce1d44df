// Members' usage entitlements and the booking status, over generated data:
// - the bulk usage recount of a period over 100,000 main members (400,000
//   allowed-day rows, 200,000 stays) against its own statement run raw (the
//   aggregate and its write-back), once with a tenth of the counts stale (a
//   day's changes) and once with every count stale (a new period's first
//   run); the aggregate alone is printed beside it, so the write's cost shows;
// - the booking status of 365 days over 1,000,000 reservations: the
//   screen's search with its grid against its statement read to the end.
// Target: each within 1.5x its floor.
#include "BenchKit.h"
#include "ScreenBench.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "framework/kit/Actions.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "server/Schema.h"
#include "server/procedures/Usage.h"
#include "setup/status/CXS021.h"

#include <QApplication>
#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>

namespace
{

// Zero, negative or unset values fall back to the default.
int setting(const char *name, int fallback)
{
    const int v = qEnvironmentVariableIntValue(name);
    return v > 0 ? v : fallback;
}

const int Members = setting("NUVE_BENCH_MEMBERS", 100000);
const int Reservations = setting("NUVE_BENCH_RESERVATIONS", 1000000);
// The two years from First. The day, D1, D2 and D3 columns reach up to day(k + 3).
constexpr int Days = 730; // 2026 and 2027
const QDate First(2026, 1, 1);

QString day(int k)
{
    // e.g. k = 31 gives "20260201".
    return First.addDays(k).toString(QStringLiteral("yyyyMMdd"));
}

// The rows are made by the database itself from a numbers sequence, so a
// million reservations take seconds, not minutes.
QString numbers(int count)
{
    // Yields i from 0 to count - 1, e.g. count 3 gives 0, 1 and 2. The caller appends a SELECT ...
    // FROM n.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1)\n")
        .arg(count - 1);
}

// Everything is written in one transaction. BENCH_DAYS holds each day, the three days after it and
// a kind code, so later inserts can pick dates by joining on K.
void fill(db::Database &db)
{
    db::TransactionGuard tx(db);
    db.exec(QStringLiteral("CREATE TABLE BENCH_DAYS (K INTEGER PRIMARY KEY, D VARCHAR(8), D1 VARCHAR(8), "
                           "D2 VARCHAR(8), D3 VARCHAR(8), USE_CODE VARCHAR(2))"));
    {
        db::Query days(db, QStringLiteral("INSERT INTO BENCH_DAYS VALUES (:K, :D, :D1, :D2, :D3, :U)"));
        db::Query calendar(db, QStringLiteral("INSERT INTO ZX020MS (USE_DATE) VALUES (:D)"));
        for (int k = 0; k < Days; ++k) {
            const QDate d = First.addDays(k);
            days.setParam(QStringLiteral("K"), k);
            days.setParam(QStringLiteral("D"), day(k));
            days.setParam(QStringLiteral("D1"), day(k + 1));
            days.setParam(QStringLiteral("D2"), day(k + 2));
            days.setParam(QStringLiteral("D3"), day(k + 3));
            const int month = d.month();
            // Month takes priority over weekday. July and August give "03", January and February
            // give "04", Saturday and Sunday (6 and 7) give "02", and all other days give "01". So
            // Saturday 2026-01-03 gets "04".
            days.setParam(QStringLiteral("U"), month == 7 || month == 8   ? QStringLiteral("03")
                                               : month == 1 || month == 2 ? QStringLiteral("04")
                                               : d.dayOfWeek() >= 6       ? QStringLiteral("02")
                                                                          : QStringLiteral("01"));
            days.execSql();
            calendar.setParam(QStringLiteral("D"), day(k));
            calendar.execSql();
        }
    }
    // Each day is repeated for three hotels: 730 × 3 = 2,190 rows.
    db.exec(QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, USE_CODE) SELECT b.D, h.U, b.USE_CODE "
                           "FROM BENCH_DAYS b CROSS JOIN (SELECT '1001' AS U UNION ALL SELECT '1002' UNION ALL "
                           "SELECT '1003') h"));
    db.exec(
        QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1) VALUES ('C0022', '01', '회원', 'Y'), "
                       "('C0022', '02', '일반', 'Y')"));
    // The reservations below use guest types 001, 002 and 100. The first two get '01' here; every
    // other detail, 100 included, gets '02'.
    db.exec(QStringLiteral("UPDATE ZX010MS SET ITEM10 = CASE WHEN DETAIL IN ('001', '002') THEN '01' ELSE '02' END "
                           "WHERE HEAD = 'Z0006'"));

    // Members: one main member per membership, four allowed-day rows each, two stays.
    const QString member = QStringLiteral("CAST(1000000000 + i * 100 AS VARCHAR(10))");
    db.exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, USE_DATE_TO)\n") +
            numbers(Members) + QStringLiteral("SELECT %1, '회원', %1, '99991231' FROM n").arg(member));
    db.exec(QStringLiteral("INSERT INTO AA010MS (MEMBER_NO, COMMODITY_TYPE)\n") + numbers(Members) +
            QStringLiteral("SELECT %1, 'H' FROM n").arg(member));
    // Four kinds per member, each with an allowance of 10 and none used: 100,000 members give
    // 400,000 rows.
    db.exec(QStringLiteral("INSERT INTO CD010MS (MEMBER_NO, ANNUAL, USE_CODE, HANDO_CNT, USE_CNT)\n") +
            numbers(Members) +
            QStringLiteral("SELECT %1, '2026', k.C, 10, 0 FROM n CROSS JOIN (SELECT '01' AS C UNION ALL SELECT '02' "
                           "UNION ALL SELECT '03' UNION ALL SELECT '04') k")
                .arg(member));
    // Stay i belongs to member i / 2, so each member has two stays. Check-in is day (i * 7) mod
    // 365, within 2026, and the stay lasts one to three nights by i mod 3. For example, i = 3
    // gives member 1000000100, check-in 20260122 and check-out 20260123.
    db.exec(QStringLiteral("INSERT INTO DA010MS (UPJANG_CODE, MANAGE_NO, MEMBER_NO, CHECKIN_DATE, CHECKOUT_DATE, "
                           "OUT_YN)\n") +
            numbers(2 * Members) +
            QStringLiteral("SELECT '1002', CAST(i AS VARCHAR(12)), CAST(1000000000 + (i / 2) * 100 AS VARCHAR(10)), "
                           "b.D, CASE i % 3 WHEN 0 THEN b.D1 WHEN 1 THEN b.D2 ELSE b.D3 END, 'Y'\n"
                           "  FROM n JOIN BENCH_DAYS b ON b.K = (i * 7) % 365"));

    // Reservations over two years at the three hotels.
    db.exec(
        QStringLiteral("INSERT INTO CA010MS (RSV_NO, STATUS_CODE, MEMBER_NO, GUEST_TYPE, UPJANG_CODE, ROOM_TYPE, "
                       "EXCLUSIVE_CODE, CHECKIN_DATE, NIGHTS, CHECKOUT_DATE, ROOM_CNT, CHECKIN_YN)\n") +
        numbers(Reservations) +
        QStringLiteral("SELECT CAST(9000000000 + i AS VARCHAR(10)), CASE WHEN i % 10 = 0 THEN 'C' ELSE 'R' END, NULL,\n"
                       "       CASE i % 4 WHEN 0 THEN '001' WHEN 1 THEN '002' ELSE '100' END,\n"
                       "       CASE i % 3 WHEN 0 THEN '1001' WHEN 1 THEN '1002' ELSE '1003' END,\n"
                       "       CASE i % 3 WHEN 0 THEN 'DX' WHEN 1 THEN 'S' ELSE 'NA' END,\n"
                       "       CASE WHEN i % 5 = 0 THEN '02' ELSE '01' END, b.D, i % 3 + 1,\n"
                       "       CASE i % 3 WHEN 0 THEN b.D1 WHEN 1 THEN b.D2 ELSE b.D3 END, i % 2 + 1, 'N'\n"
                       "  FROM n JOIN BENCH_DAYS b ON b.K = i % 727"));
    tx.commit();
    // Statistics are gathered after the commit, so they see all the new rows.
    db.exec(QStringLiteral("ANALYZE"));
}

// The aggregate the recount writes back: used nights per main member and kind of day.
const QString Aggregate = QStringLiteral(
    "SELECT b.MAIN_MEMBER_NO, c.USE_CODE, COUNT(*) AS N\n"
    "  FROM BB010MS b\n"
    "  JOIN DA010MS d ON d.MEMBER_NO = b.MEMBER_NO\n"
    " CROSS JOIN CX011MS c\n"
    " WHERE c.UPJANG_CODE = d.UPJANG_CODE AND c.USE_DATE >= d.CHECKIN_DATE AND c.USE_DATE < d.CHECKOUT_DATE\n"
    "   AND b.MAIN_MEMBER_NO >= :LOW AND b.MAIN_MEMBER_NO <= :HIGH\n"
    "   AND d.CHECKIN_DATE <= :DATE_TO AND d.CHECKOUT_DATE > :DATE_FROM\n"
    "   AND c.USE_DATE >= :DATE_FROM AND c.USE_DATE <= :DATE_TO\n"
    " GROUP BY b.MAIN_MEMBER_NO, c.USE_CODE");

bool recountBench(db::Database &db, const char *engine)
{
    // These bounds take in every generated member and all of 2026.
    const QHash<QString, QVariant> params{{QStringLiteral("LOW"), QStringLiteral("0000000000")},
                                          {QStringLiteral("HIGH"), QStringLiteral("9999999999")},
                                          {QStringLiteral("DATE_FROM"), QStringLiteral("20260101")},
                                          {QStringLiteral("DATE_TO"), QStringLiteral("20261231")}};
    bench::printPlan(db, "usage aggregate", Aggregate, params);
    QHash<QString, QVariant> recountParams = params;
    recountParams.insert(QStringLiteral("ANNUAL"), QStringLiteral("2026"));
    const QString recountSql = server::procedures::usageRecountSql();
    bench::printPlan(db, "usage recount statement", recountSql, recountParams);
    int groups = 0;
    // groups keeps what runRaw returns for the aggregate. It is printed below and must be above
    // zero to pass.
    const auto aggregate = [&] { groups = bench::runRaw(db, Aggregate, params); };
    // The floor: the recount's own statement on the bare connection, which
    // commits it as the project does.
    const auto floor = [&] { bench::runRaw(db, recountSql, recountParams); };
    // The path under test: procedure PR_CDI011_01 for 2026 over a member range, inside a guarded
    // transaction.
    const auto project = [&] {
        db::TransactionGuard tx(db);
        db::StoredProc proc(db, QStringLiteral("PR_CDI011_01"));
        proc.setParam(QStringLiteral("AANNUAL"), QStringLiteral("2026"));
        proc.setParam(QStringLiteral("AFROM_MEMBER_NO"), QStringLiteral("00000000"));
        proc.setParam(QStringLiteral("ATO_MEMBER_NO"), QStringLiteral("99999999"));
        proc.execProc();
        tx.commit();
    };
    bool ok = true;
    struct Case {
        const char *path;
        const char *stale;
    };
    // Marking USE_CNT 999 makes a count stale. The eighth character of 1000000000 + i * 100 is i
    // mod 10, so '0' selects a tenth of the members: i = 10 gives "1000001000" and matches, while
    // i = 3 gives "1000000300" and does not.
    for (const Case &c : {Case{"usage recount, a tenth stale", "SUBSTR(MEMBER_NO, 8, 1) = '0'"},
                          Case{"usage recount, all stale", "1 = 1"}}) {
        const auto prepare = [&] {
            db.exec(QStringLiteral("UPDATE CD010MS SET USE_CNT = 999 WHERE ") + QString::fromLatin1(c.stale));
        };
        const bench::Figures f = bench::timeBoth(floor, project, 5, prepare);
        bench::report(c.path, engine, f, 1.5);
        ok = f.ratio() <= 1.5 && ok;
        std::vector<double> reads;
        for (int run = 0; run < bench::runsFor(5); ++run)
            reads.push_back(bench::seconds(aggregate));
        const double read = bench::median(reads);
        std::printf("%-44s %-10s the aggregate alone %.3f s; its statement with the write-back %.3f s = %.2fx\n",
                    c.path, engine, read, f.floor, read > 0 ? f.floor / read : 0.0);
    }
    project(); // the timing left its last preparation behind
    // No count left at 999 means the procedure rewrote every stale row.
    db::Query check(db, QStringLiteral("SELECT COUNT(*) AS N FROM CD010MS WHERE USE_CNT = 999"));
    check.open();
    const bool recounted = check.asInt(QStringLiteral("N")) == 0;
    std::printf("%-44s %-10s %d member-kind counts, none left stale: %s\n", "usage recount", engine, groups,
                recounted ? "yes" : "NO");
    return ok && recounted && groups > 0;
}

bool statusBench(db::Database &db, const char *engine)
{
    TfrmCXS021 screen;
    screen.show();
    // The screen's range matches the raw parameters, so both paths read the same 365 days.
    screen.wmeFrom->setText(QStringLiteral("20260101"));
    screen.wmeTo->setText(QStringLiteral("20261231"));
    // Parameter names as the statement parser keeps them: upper case.
    const QHash<QString, QVariant> params{{QStringLiteral("DATE_FROM"), QStringLiteral("20260101")},
                                          {QStringLiteral("DATE_TO"), QStringLiteral("20261231")}};
    const QString sql =
        setup::status::BookingStatus::statement(false) + QStringLiteral(" order by sort_date, kind, grp_key ");
    bench::printPlan(db, "booking status", sql, params);
    int rawRows = 0, listed = 0;
    const bench::Figures f = bench::timeBoth([&] { rawRows = bench::runRaw(db, sql, params); },
                                             [&] {
                                                 framework::runAction([&] { screen.bbtSearchClick(); });
                                                 listed = screen.rgrGrid->rowCount();
                                             },
                                             5);
    bench::report("booking status 365 days / 1M reservations", engine, f, 1.5);
    std::printf("%-44s %-10s %d rows listed (raw %d)\n", "booking status", engine, listed, rawRows);
    // Passing also needs the grid to list exactly as many rows as the raw statement returned, and
    // at least one.
    return f.ratio() <= 1.5 && listed == rawRows && listed > 0;
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    TfrmZZD000 module(settings);
    db::Database &db = module.dbsDB;
    server::ensureSchema(db);
    server::seed(db, {QStringLiteral("framework")});
    // The data is made and timed once. The recount and the status bench both share it.
    const double made = bench::seconds([&] { fill(db); });
    std::printf("%-44s %-10s %d members, %d reservations made in %.1f s\n", "data", engine, Members, Reservations,
                made);
    // Both benches run before their results are combined, so a failed recount still leaves the
    // status figures printed.
    const bool recount = recountBench(db, engine);
    const bool status = statusBench(db, engine);
    return recount && status;
}

} // namespace

int main(int argc, char **argv)
{
    return bench::screensMain(argc, argv, QStringLiteral("usage"), runBench, QStringLiteral("R1001"), false);
}
