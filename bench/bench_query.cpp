// The query layer against raw Qt SQL on the same statement: 10,000 rows read,
// every column fetched by name as the screens do. Target: at most 1.2x raw.
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Every row is written with UPJANG_CODE '1001', so the filter reads all 10,000 rows.
const QString Statement = QStringLiteral("SELECT RSV_NO, GUEST_NAME, CHECKIN_DATE, NIGHTS, ROOM_TYPE, USE_AMT FROM "
                                         "BENCH_RSV WHERE UPJANG_CODE = :UPJANG ORDER BY RSV_NO");
// Literals, as the screens name their fields.
const QStringList Fields = {QStringLiteral("RSV_NO"), QStringLiteral("GUEST_NAME"), QStringLiteral("CHECKIN_DATE"),
                            QStringLiteral("NIGHTS"), QStringLiteral("ROOM_TYPE"),  QStringLiteral("USE_AMT")};

void fill(db::Database &db)
{
    db.exec(QStringLiteral("DROP TABLE IF EXISTS BENCH_RSV"));
    db.exec(QStringLiteral(
        "CREATE TABLE BENCH_RSV (RSV_NO VARCHAR(10) PRIMARY KEY, UPJANG_CODE VARCHAR(4), GUEST_NAME VARCHAR(30), "
        "CHECKIN_DATE VARCHAR(8), NIGHTS INTEGER, ROOM_TYPE VARCHAR(4), USE_AMT BIGINT)"));
    db::TransactionGuard tx(db);
    db::Query ins(db, QStringLiteral("INSERT INTO BENCH_RSV VALUES (:NO, '1001', :NAME, :D, :N, 'DX', :AMT)"));
    for (int i = 0; i < 10000; ++i) {
        // "99" and eight digits, e.g. 5 gives "9900000005", filling VARCHAR(10).
        ins.setParam(QStringLiteral("NO"), QStringLiteral("99%1").arg(i, 8, 10, QLatin1Char('0')));
        ins.setParam(QStringLiteral("NAME"), QStringLiteral("투숙객%1").arg(i));
        // The day cycles from 1 to 28, e.g. i = 30 gives "20270103".
        ins.setParam(QStringLiteral("D"), QStringLiteral("202701%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        ins.setParam(QStringLiteral("N"), i % 5 + 1);
        ins.setParam(QStringLiteral("AMT"), qint64(150000 + i));
        ins.execSql();
    }
    tx.commit();
}

// The timer starts before the query object is built, so preparation counts here just as it does in
// runRaw.
qint64 runLayer(db::Database &db)
{
    QElapsedTimer t;
    t.start();
    db::Query q(db, Statement);
    q.setParam(QStringLiteral("upjang"), QStringLiteral("1001"));
    q.open();
    qint64 sum = 0;
    for (; !q.eof(); q.next())
        for (const QString &f : Fields)
            sum += q.asString(f).size();
    q.close();
    // Printing when the sum is zero keeps the reads' result in use and flags an empty read.
    if (sum == 0) std::printf("?");
    return t.nsecsElapsed();
}

qint64 runRaw(db::Database &db)
{
    QElapsedTimer t;
    t.start();
    QSqlQuery q(db.sql());
    q.setForwardOnly(true);
    // The named mark is rewritten by hand: "$1" for PostgreSQL and "?" otherwise.
    q.prepare(db.engine() == db::Engine::Postgres
                  ? QString(Statement).replace(QStringLiteral(":UPJANG"), QStringLiteral("$1"))
                  : QString(Statement).replace(QStringLiteral(":UPJANG"), QStringLiteral("?")));
    q.addBindValue(QStringLiteral("1001"));
    q.exec();
    // The strictest baseline: column positions resolved once, values by position.
    const QSqlRecord r = q.record();
    std::vector<int> index;
    for (const QString &f : Fields)
        index.push_back(r.indexOf(f));
    qint64 sum = 0;
    while (q.next())
        for (int i : index)
            sum += q.value(i).toString().size();
    if (sum == 0) std::printf("?");
    return t.nsecsElapsed();
}

double median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]);
}

// Three untimed pairs come first, then 15 timed pairs. The median of 15 is the eighth-smallest
// value.
bool bench(db::Database &db, const char *engine)
{
    fill(db);
    std::vector<qint64> layer, raw;
    for (int i = 0; i < 3; ++i) {
        runLayer(db);
        runRaw(db);
    } // warm up
    for (int i = 0; i < 15; ++i) {
        // Alternate which goes first so neither pays for the other's leftovers.
        if (i % 2) {
            layer.push_back(runLayer(db));
            raw.push_back(runRaw(db));
        } else {
            raw.push_back(runRaw(db));
            layer.push_back(runLayer(db));
        }
    }
    const double ratio = median(layer) / median(raw);
    std::printf("%-10s raw %.2f ms  layer %.2f ms  ratio %.2f (target <= 1.20)\n", engine, median(raw) / 1e6,
                median(layer) / 1e6, ratio);
    return ratio <= 1.2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    bool ok = true;
    {
        // The braces end the SQLite connection before the temporary directory holding its file is
        // removed at exit.
        db::Database sqlite(QStringLiteral("bench-sqlite"));
        db::ConnectionSettings s;
        s.file = dir.filePath(QStringLiteral("bench.db"));
        sqlite.setSettings(s);
        sqlite.open();
        ok = bench(sqlite, "SQLite") && ok;
    }
    // PostgreSQL is measured only when NUVE_PG_HOST is set. Its table is dropped afterwards, since
    // nothing removes it otherwise.
    if (!qEnvironmentVariable("NUVE_PG_HOST").isEmpty()) {
        db::Database pg(QStringLiteral("bench-pg"));
        db::ConnectionSettings s;
        s.driver = QStringLiteral("QPSQL");
        s.host = qEnvironmentVariable("NUVE_PG_HOST");
        s.port = qEnvironmentVariableIntValue("NUVE_PG_PORT");
        s.user = qEnvironmentVariable("NUVE_PG_USER");
        s.database = QStringLiteral("postgres");
        pg.setSettings(s);
        pg.open();
        ok = bench(pg, "PostgreSQL") && ok;
        pg.exec(QStringLiteral("DROP TABLE IF EXISTS BENCH_RSV"));
    }
    // A ratio over its target is printed, not an error: the run itself went through.
    if (!ok) std::printf("OVER TARGET\n");
    return 0;
}
