#pragma once

// What every benchmark shares: the floor and the project timed in turns
// (median of several runs), one printed line per path, and the engines to run on.
#include "platform/db/Database.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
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

struct Figures {
    double floor = 0;
    double project = 0;
    double ratio() const { return floor > 0 ? project / floor : 0; }
};

// Runs floor and project in turns (which goes first alternates, so neither
// pays for the other's leftovers); prepare runs untimed before each run.
inline Figures timeBoth(const std::function<void()> &floor, const std::function<void()> &project, int runs = 7,
                        const std::function<void()> &prepare = {}, Clock clock = Clock::Wall)
{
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
    return {median(f), median(p)};
}

// One line: path, floor, project, ratio against its target.
inline void report(const char *path, const char *engine, const Figures &figures, double target, const char *unit = "s")
{
    const bool seconds = unit[0] == 's';
    const double scale = seconds ? 1.0 : 1.0 / (1024.0 * 1024.0);
    std::printf("%-44s %-10s floor %9.4f %s  project %9.4f %s  ratio %5.2f  (target <= %.1f)%s\n", path, engine,
                figures.floor * scale, seconds ? "s " : "MB", figures.project * scale, seconds ? "s " : "MB",
                figures.ratio(), target, figures.ratio() <= target ? "" : "  OVER TARGET");
    std::fflush(stdout);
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

// Runs body against a new database called name: a SQLite file (with the
// messaging links attached) and, when NUVE_PG_HOST is set, a PostgreSQL
// database made for the run and dropped after it. True when every run was.
inline bool onFreshDatabases(const QString &name,
                             const std::function<bool(const db::ConnectionSettings &, const char *engine)> &body)
{
    bool ok = true;
    QTemporaryDir dir;
    {
        db::ConnectionSettings s;
        s.file = dir.filePath(name + QStringLiteral(".db"));
        for (const QString &link : {QStringLiteral("SMS"), QStringLiteral("LMS")})
            s.attach << link + u'=' + dir.filePath(link.toLower() + QStringLiteral(".db"));
        ok = body(s, "SQLite") && ok;
    }
    if (qEnvironmentVariable("NUVE_PG_HOST").isEmpty()) return ok;
    db::ConnectionSettings admin;
    admin.driver = QStringLiteral("QPSQL");
    admin.host = qEnvironmentVariable("NUVE_PG_HOST");
    admin.port = qEnvironmentVariableIntValue("NUVE_PG_PORT");
    admin.user = qEnvironmentVariable("NUVE_PG_USER");
    admin.database = QStringLiteral("postgres");
    const QString database = QStringLiteral("nuve_bench_") + name;
    const auto adminExec = [&admin](const QStringList &statements) {
        db::Database a(QStringLiteral("bench-admin"));
        a.setSettings(admin);
        a.open();
        for (const QString &statement : statements)
            a.exec(statement);
    };
    adminExec({QStringLiteral("DROP DATABASE IF EXISTS ") + database, QStringLiteral("CREATE DATABASE ") + database});
    db::ConnectionSettings s = admin;
    s.database = database;
    ok = body(s, "PostgreSQL") && ok;
    adminExec({QStringLiteral("DROP DATABASE IF EXISTS ") + database});
    return ok;
}

} // namespace bench
