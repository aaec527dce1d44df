#pragma once

// What every benchmark shares: the floor and the project timed in turns
// (median of several runs), one printed line per path, and the engines to run on.
#include "ScaleData.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

namespace bench
{

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Wall: time on the clock, for paths that wait on a database server.
// Cpu: the process's processor time (kernel time included), for paths that
// run in the process alone, so a busy machine does not blur their ratio.
enum class Clock { Wall, Cpu };

inline double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

inline double seconds(const std::function<void()> &work, Clock clock = Clock::Wall)
{
    if (clock == Clock::Cpu) {
        const double start = cpuNow();
        work();
        return cpuNow() - start;
    }
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e9;
}

// Medians of the runs, and every run kept: the range shows how far the
// machine moved the figures, the ratios of runs taken side by side show
// whether a ratio over target is the code or a stray delay.
struct Figures {
    double floor = 0;
    double project = 0;
    std::vector<double> floors = {};
    std::vector<double> projects = {};
    double ratio() const { return floor > 0 ? project / floor : 0; }
    // Project over floor of each run, lowest first (runs are taken in pairs).
    std::vector<double> pairRatios() const
    {
        std::vector<double> r;
        for (size_t i = 0; i < floors.size() && i < projects.size(); ++i)
            if (floors[i] > 0) r.push_back(projects[i] / floors[i]);
        std::sort(r.begin(), r.end());
        return r;
    }
};

// Runs of every timing: at least what the benchmark asks and never fewer
// than five, so one stray delay cannot move a median; NUVE_BENCH_RUNS raises it.
inline int runsFor(int asked)
{
    return std::max({asked, 5, qEnvironmentVariableIntValue("NUVE_BENCH_RUNS")});
}

// Runs for a timing whose one run took `seconds`: a list of a few
// milliseconds moves with every stray delay, so it takes many more.
inline int runsFor(double seconds, int usual = 5)
{
    return seconds < 0.05 ? 41 : usual;
}

// Runs floor and project in turns (which goes first alternates, so neither
// pays for the other's leftovers); prepare runs untimed before each run.
inline Figures timeBoth(const std::function<void()> &floor, const std::function<void()> &project, int runs = 7,
                        const std::function<void()> &prepare = {}, Clock clock = Clock::Wall)
{
    runs = runsFor(runs);
    std::vector<double> f, p;
    auto one = [&](const std::function<void()> &work, std::vector<double> &into) {
        if (prepare) prepare();
        into.push_back(seconds(work, clock));
    };
    if (prepare) prepare();
    floor();
    if (prepare) prepare();
    project(); // warm up
    for (int i = 0; i < runs; ++i) {
        if (i % 2) {
            one(floor, f);
            one(project, p);
        } else {
            one(project, p);
            one(floor, f);
        }
    }
    return {median(f), median(p), f, p};
}

// One line: path, floor and project (median and range), the ratio of the
// medians with the range of the runs' own ratios, against its target. Over
// target, it says whether every run was over (the code) or only some (the
// machine: run again on a quiet one).
inline void report(const char *path, const char *engine, const Figures &figures, double target, const char *unit = "s")
{
    const bool seconds = unit[0] == 's';
    const double scale = seconds ? 1.0 : 1.0 / (1024.0 * 1024.0);
    const char *u = seconds ? "s " : "MB";
    const auto range = [](std::vector<double> v, double fallback) {
        std::sort(v.begin(), v.end());
        return v.empty() ? std::pair{fallback, fallback} : std::pair{v.front(), v.back()};
    };
    const auto [fLow, fHigh] = range(figures.floors, figures.floor);
    const auto [pLow, pHigh] = range(figures.projects, figures.project);
    const std::vector<double> ratios = figures.pairRatios();
    const double rLow = ratios.empty() ? figures.ratio() : ratios.front();
    const double rHigh = ratios.empty() ? figures.ratio() : ratios.back();
    const char *verdict = figures.ratio() <= target ? ""
                          : rLow <= target          ? "  OVER TARGET (some runs within: noise?)"
                                                    : "  OVER TARGET";
    std::printf("%-44s %-10s floor %9.4f %s [%.4f-%.4f]  project %9.4f %s [%.4f-%.4f]  ratio %5.2f [%.2f-%.2f] "
                "of %zu runs  (target <= %.1f)%s\n",
                path, engine, figures.floor * scale, u, fLow * scale, fHigh * scale, figures.project * scale, u,
                pLow * scale, pHigh * scale, figures.ratio(), rLow, rHigh, std::max<size_t>(ratios.size(), 1), target,
                verdict);
    std::fflush(stdout);
}

// Runs a statement as the driver takes it, on the bare connection, and reads
// every value of every row: the floor of a list. The row count.
inline int runRaw(db::Database &db, const QString &sql, const QHash<QString, QVariant> &params)
{
    const db::ParsedSql &parsed = db::parseSql(sql);
    const bool pg = db.engine() == db::Engine::Postgres;
    QSqlQuery q(db.sql());
    q.setForwardOnly(true);
    q.prepare(pg ? parsed.numberedText : parsed.text);
    const QStringList &order = pg ? parsed.names : parsed.occurrences;
    for (int i = 0; i < order.size(); ++i)
        q.bindValue(i, params.value(order[i]));
    if (!q.exec()) std::printf("raw statement failed: %s\n", qPrintable(q.lastError().text()));
    // The record once: the driver builds it afresh on every call.
    const int columns = q.record().count();
    int rows = 0;
    QString sink;
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            sink = q.value(c).toString();
        ++rows;
    }
    return rows;
}

// The same for a screen's statement, with the values bound to it.
inline int runRaw(db::Database &db, const db::Query &query)
{
    QHash<QString, QVariant> params;
    for (const QString &name : db::parseSql(query.sql()).names)
        params.insert(name, query.param(name));
    return runRaw(db, query.sql(), params);
}

// Runs body on a fresh SQLite file, then on PostgreSQL when NUVE_PG_HOST is set.
inline void onEachEngine(const std::function<void(db::Database &, const char *)> &body)
{
    QTemporaryDir dir;
    {
        db::Database sqlite(QStringLiteral("bench-sqlite"));
        db::ConnectionSettings s;
        s.file = dir.filePath(QStringLiteral("bench.db"));
        sqlite.setSettings(s);
        sqlite.open();
        body(sqlite, "SQLite");
    }
    if (!qEnvironmentVariable("NUVE_PG_HOST").isEmpty()) {
        db::Database pg(QStringLiteral("bench-pg"));
        db::ConnectionSettings s;
        s.driver = QStringLiteral("QPSQL");
        s.host = qEnvironmentVariable("NUVE_PG_HOST");
        s.port = qEnvironmentVariableIntValue("NUVE_PG_PORT") ? qEnvironmentVariableIntValue("NUVE_PG_PORT") : 5432;
        s.user = qEnvironmentVariable("NUVE_PG_USER", QStringLiteral("postgres"));
        s.database = QStringLiteral("postgres");
        pg.setSettings(s);
        pg.open();
        body(pg, "PostgreSQL");
    }
}

// Prints the engine's plan of a statement (EXPLAIN QUERY PLAN on SQLite,
// EXPLAIN on PostgreSQL), so a figure shows which indexes it rests on.
inline void printPlan(db::Database &db, const char *path, const QString &sql, const QHash<QString, QVariant> &params)
{
    const db::ParsedSql &parsed = db::parseSql(sql);
    const bool pg = db.engine() == db::Engine::Postgres;
    QSqlQuery q(db.sql());
    q.setForwardOnly(true);
    bool ran = false;
    if (pg) {
        // PostgreSQL prepares no EXPLAIN: the benchmark's own values go into
        // the text, last number first so $1 does not match inside $10.
        QString text = parsed.numberedText;
        for (qsizetype i = parsed.names.size(); i >= 1; --i) {
            QString value = params.value(parsed.names[i - 1]).toString();
            value.replace(u'\'', QStringLiteral("''"));
            text.replace(u'$' + QString::number(i), u'\'' + value + u'\'');
        }
        ran = q.exec(QStringLiteral("EXPLAIN ") + text);
    } else {
        q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + parsed.text);
        for (int i = 0; i < parsed.occurrences.size(); ++i)
            q.bindValue(i, params.value(parsed.occurrences[i]));
        ran = q.exec();
    }
    if (!ran) {
        std::printf("%s: no plan: %s\n", path, qPrintable(q.lastError().text()));
        return;
    }
    std::printf("plan of %s (%s):\n", path, pg ? "PostgreSQL" : "SQLite");
    const int detail = pg ? 0 : q.record().count() - 1; // SQLite: id, parent, notused, detail
    while (q.next())
        std::printf("    %s\n", qPrintable(q.value(detail).toString()));
    std::fflush(stdout);
}

// The PostgreSQL server of the environment, its maintenance database.
inline db::ConnectionSettings postgresAdmin()
{
    db::ConnectionSettings admin;
    admin.driver = QStringLiteral("QPSQL");
    admin.host = qEnvironmentVariable("NUVE_PG_HOST");
    admin.port = qEnvironmentVariableIntValue("NUVE_PG_PORT") ? qEnvironmentVariableIntValue("NUVE_PG_PORT") : 5432;
    admin.user = qEnvironmentVariable("NUVE_PG_USER", QStringLiteral("postgres"));
    admin.database = QStringLiteral("postgres");
    return admin;
}

// Runs body against a new database called name: a SQLite file (with the
// messaging links attached) and, when NUVE_PG_HOST is set, a PostgreSQL
// database made for the run and dropped after it. With NUVE_BENCH_SCALE set
// each starts as a copy of the resort-scale database (bench/nuve_scale), so
// the benchmark's own rows sit among a resort's. True when every run was.
inline bool onFreshDatabases(const QString &name,
                             const std::function<bool(const db::ConnectionSettings &, const char *engine)> &body)
{
    bool ok = true;
    const bool atScale = scale::wanted();
    // NUVE_BENCH_ENGINE=SQLite or PostgreSQL runs on that one alone.
    const QString only = qEnvironmentVariable("NUVE_BENCH_ENGINE");
    QTemporaryDir dir;
    if (only.isEmpty() || only == QLatin1String("SQLite")) {
        db::ConnectionSettings s;
        s.file = dir.filePath(name + QStringLiteral(".db"));
        for (const QString &link : {QStringLiteral("SMS"), QStringLiteral("LMS")})
            s.attach << link + u'=' + dir.filePath(link.toLower() + QStringLiteral(".db"));
        if (atScale) {
            const QDir from(scale::directory());
            const QStringList to{s.file, dir.filePath(QStringLiteral("sms.db")),
                                 dir.filePath(QStringLiteral("lms.db"))};
            for (int i = 0; i < to.size(); ++i)
                if (!QFile::copy(from.filePath(scale::files()[i]), to[i])) {
                    std::printf("%s: no resort-scale database in %s (run bench/nuve_scale)\n", qPrintable(name),
                                qPrintable(from.path()));
                    return false;
                }
        }
        ok = body(s, "SQLite") && ok;
    }
    if (qEnvironmentVariable("NUVE_PG_HOST").isEmpty() || (!only.isEmpty() && only != QLatin1String("PostgreSQL")))
        return ok;
    const db::ConnectionSettings admin = postgresAdmin();
    const QString database = QStringLiteral("nuve_bench_") + name;
    const auto adminExec = [&admin](const QStringList &statements) {
        db::Database a(QStringLiteral("bench-admin"));
        a.setSettings(admin);
        a.open();
        for (const QString &statement : statements)
            a.exec(statement);
    };
    adminExec({QStringLiteral("DROP DATABASE IF EXISTS ") + database,
               QStringLiteral("CREATE DATABASE ") + database +
                   (atScale ? QStringLiteral(" TEMPLATE ") + scale::postgresName() : QString())});
    db::ConnectionSettings s = admin;
    s.database = database;
    ok = body(s, "PostgreSQL") && ok;
    adminExec({QStringLiteral("DROP DATABASE IF EXISTS ") + database});
    return ok;
}

} // namespace bench
