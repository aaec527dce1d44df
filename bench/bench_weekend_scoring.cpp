// The weekend scoring run over 100,000 applications and 1,000,000 score
// events: the stand-in PR_CCI031_02 as the round register calls it, against
// the raw statements it needs (the round's flag, the one scoring UPDATE and
// the log row) run bare on the connection. Target: within 1.5x. The plain
// aggregate of the events per family is printed beside them for scale.
#include "BenchKit.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "server/Schema.h"
#include "server/procedures/Weekend.h"

#include <QCoreApplication>

#include <cstdio>

namespace
{

// Reads the application count from NUVE_BENCH_APPLICATIONS; when that is unset or zero, 100000 is
// used, so every size below scales from this value.
const int Applications = qEnvironmentVariableIntValue("NUVE_BENCH_APPLICATIONS")
                             ? qEnvironmentVariableIntValue("NUVE_BENCH_APPLICATIONS")
                             : 100000;
// Ten events per application, so the default 100000 applications give the 1,000,000 score events.
constexpr int EventsPerMember = 10;
constexpr int Runs = 3;

void exec(db::Database &db, const QString &sql)
{
    db::Query(db, sql).execSql();
}

// Numbers 0 .. count-1 as a recursive statement both engines run.
QString numbers(int count)
{
    // The recursion starts at 0 and stops at count-1, so a count of 3 yields the rows 0, 1 and 2;
    // count must be at least 1.
    return QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < %1) ")
        .arg(count - 1);
}

void prepare(db::Database &db)
{
    // All setup rows go in one transaction and become visible together at the commit.
    db.startTransaction();
    // Pairs of members share a main member number: a family of two.
    exec(db, numbers(Applications) + QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO) "
                                                    "SELECT CAST(1000000000 + I AS VARCHAR(10)), 'M', "
                                                    "CAST(1000000000 + I - I % 2 AS VARCHAR(10)) FROM N"));
    // One application per member in round 1, with WAIT_SEQ running 1..Applications; LOT_SCORE is
    // not set here, and the final check counts the rows the run filled.
    exec(db, numbers(Applications) +
                 QStringLiteral("INSERT INTO CC030MS (WAIT_DATE, WAIT_SEQ, LOT_CNT, STATUS_CODE, MEMBER_NO) "
                                "SELECT '20300601', I + 1, 1, 'RW', CAST(1000000000 + I AS VARCHAR(10)) FROM N"));
    exec(db, numbers(Applications * EventsPerMember) +
                 QStringLiteral("INSERT INTO CC050MS (MEMBER_NO, KEY_SEQ, APP_DATE, LOT_CODE) "
                                "SELECT CAST(1000000000 + I / %1 AS VARCHAR(10)), I, "
                                "CAST(20300101 + I % 28 AS VARCHAR(8)), "
                                "CASE I % 3 WHEN 0 THEN '01' WHEN 1 THEN '02' ELSE '03' END FROM N")
                     .arg(EventsPerMember));
    // Every tenth member (I * 10) gets one July row with code '09'; there are Applications / 10
    // such rows.
    exec(db, numbers(Applications / 10) +
                 QStringLiteral("INSERT INTO CC060MS (MEMBER_NO, KEY_SEQ, LIMIT_BGN_DATE, LIMIT_END_DATE, CANCEL_YN, "
                                "LOT_CODE) SELECT CAST(1000000000 + I * 10 AS VARCHAR(10)), I, '20300701', "
                                "'20300731', 'N', '09' FROM N"));
    exec(db, QStringLiteral("INSERT INTO CC040MS (LOT_CNT, LOT_NAME, ASSIGN_BGN_DATE, ASSIGN_END_DATE, "
                            "CALC_BGN_DATE, CALC_END_DATE) VALUES (1, 'bench', '20300701', '20300731', '20300101', "
                            "'20300131')"));
    // Only codes 01, 02 and 09 have a score, so events coded '03' match no CC040DT row.
    exec(db, QStringLiteral("INSERT INTO CC040DT (LOT_CNT, KEY_SEQ, LOT_CODE, LOT_SCORE) VALUES (1, 1, '01', 10), "
                            "(1, 2, '02', 5), (1, 3, '09', 20)"));
    db.commit();
    // Runs after the commit so the Postgres planner sees the new row counts.
    if (db.engine() == db::Engine::Postgres) db.exec(QStringLiteral("ANALYZE"));
}

// Takes the same round, window, employee and address that runRaw binds, so both sides do
// comparable work.
void runProcedure(db::Database &db)
{
    db.startTransaction();
    db::StoredProc p(db, QStringLiteral("PR_CCI031_02"));
    p.setParam(QStringLiteral("ALot_Cnt"), QStringLiteral("1"));
    p.setParam(QStringLiteral("ACalc_Bgn_Date"), QStringLiteral("20300101"));
    p.setParam(QStringLiteral("ACalc_End_Date"), QStringLiteral("20300120"));
    p.setParam(QStringLiteral("AU_Emp_No"), QStringLiteral("B0001"));
    p.setParam(QStringLiteral("AU_Ip"), QStringLiteral("127.0.0.1"));
    p.execProc();
    db.commit();
}

// The statements the run needs, bound and run as the driver takes them.
void runRaw(db::Database &db, int &logKey)
{
    // A fixed timestamp, so every run writes the same U_DATE.
    const QString now = QStringLiteral("2026-12-14 10:00:00");
    db.startTransaction();
    db::Query round(db, QStringLiteral("UPDATE CC040MS SET CALC_YN = 'Y', CALC_BGN_DATE = :BGN, CALC_END_DATE = :END, "
                                       "U_EMP_NO = :EMP, U_DATE = :NOW, U_IP = :IP WHERE LOT_CNT = 1"));
    db::Query score(db, server::procedures::weekendScoreStatement());
    // Both statements take the same five named parameters, so they are bound in one loop.
    for (db::Query *q : {&round, &score}) {
        q->setParam(QStringLiteral("BGN"), QStringLiteral("20300101"));
        q->setParam(QStringLiteral("END"), QStringLiteral("20300120"));
        q->setParam(QStringLiteral("EMP"), QStringLiteral("B0001"));
        q->setParam(QStringLiteral("NOW"), now);
        q->setParam(QStringLiteral("IP"), QStringLiteral("127.0.0.1"));
    }
    // Only the scoring statement also takes the round number and the assignment window, which
    // match the CC040MS row from prepare.
    score.setParam(QStringLiteral("LOT"), 1);
    score.setParam(QStringLiteral("ASSIGN_BGN"), QStringLiteral("20300701"));
    score.setParam(QStringLiteral("ASSIGN_END"), QStringLiteral("20300731"));
    // The round flag, the scoring UPDATE and then the log row all commit in one transaction.
    round.execSql();
    score.execSql();
    db::Query log(db, QStringLiteral("INSERT INTO CC041DT (KEY_SEQ, LOT_CNT, CLOSE_BGN_DATE, CLOSE_END_DATE) "
                                     "VALUES (:K, 1, '20300101', '20300120')"));
    // logKey falls by one on each call (-1, -2, -3 …), so repeated runs never reuse a KEY_SEQ.
    log.setParam(QStringLiteral("K"), -(++logKey)); // below the keys the procedure hands out
    log.execSql();
    db.commit();
}

// The family sums alone, read and thrown away.
void runAggregate(db::Database &db)
{
    // Joins each member's events in the window to their code's score and sums them per main
    // member; '03' events drop out in the join.
    db::Query q(db, QStringLiteral("SELECT F.MAIN_MEMBER_NO, SUM(D.LOT_SCORE) AS S FROM BB010MS F "
                                   "JOIN CC050MS E ON E.MEMBER_NO = F.MEMBER_NO "
                                   "JOIN CC040DT D ON D.LOT_CNT = 1 AND D.LOT_CODE = E.LOT_CODE "
                                   "WHERE E.APP_DATE BETWEEN '20300101' AND '20300120' GROUP BY F.MAIN_MEMBER_NO"));
    q.open();
    // Every row is fetched so that the whole query runs, not just its first page.
    for (; !q.eof(); q.next()) {
    }
    q.close();
}

bool runBench(const db::ConnectionSettings &settings, const char *engine)
{
    db::Database db(QStringLiteral("bench-weekend"));
    db.setSettings(settings);
    db.open();
    server::ensureSchema(db);
    // Setup time is printed on its own and is kept out of the compared figures.
    const double setup = bench::seconds([&] { prepare(db); });
    std::printf("  %d applications, %d events generated in %.1f s\n", Applications, Applications * EventsPerMember,
                setup);
    // Shared by all raw runs, so each log row gets a new key.
    int logKey = 0;
    // Times the raw statements against the procedure over Runs repetitions each; report receives
    // 1.5 as the target ratio.
    const bench::Figures f = bench::timeBoth([&] { runRaw(db, logKey); }, [&] { runProcedure(db); }, Runs);
    bench::report("weekend scoring run (100k apps, 1M events)", engine, f, 1.5);
    // Median of three aggregate runs.
    const double aggregate =
        bench::median({bench::seconds([&] { runAggregate(db); }), bench::seconds([&] { runAggregate(db); }),
                       bench::seconds([&] { runAggregate(db); })});
    std::printf("  raw aggregate of the events per family: %.4f s\n", aggregate);
    // Counts the applications that received a score once all runs are done.
    db::Query check(db, QStringLiteral("SELECT COUNT(*) AS N FROM CC030MS WHERE LOT_SCORE IS NOT NULL"));
    check.open();
    const qint64 scored = check.asInt(QStringLiteral("N"));
    check.close();
    std::printf("  scored %lld applications\n", scored);
    // Succeeds only when every generated application was scored.
    return scored == Applications;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    server::install();
    // Runs runBench on each fresh database and exits with 1 if any run fails.
    return bench::onFreshDatabases(QStringLiteral("weekend_scoring"), runBench) ? 0 : 1;
}
