/*
 * Brings a database up to the schema this build ships and fills it with seed data. Numbered SQL
 * scripts are read from resources, filtered by engine, and compared with the highest version
 * recorded in ZZ_SCHEMA. Newer scripts run in file-name order inside one transaction under a
 * schema lock, and the new version is recorded in that same transaction. runScript splits each
 * script into statements and turns PostgreSQL's permission error into a message for the
 * administrator. Seed sets come from resource files and registered generators and run in
 * dependency order.
 */
#include "server/Schema.h"

#include "platform/db/Query.h"
#include "server/procedures/Procedures.h"
#include "server/seed/Generated.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace server
{
namespace
{

struct SchemaFile {
    int number;
    QString path;
};

QList<SchemaFile> schemaFiles(db::Engine engine)
{
    // Only names that start with three digits and "_" count: "012_golf.pg.sql" becomes version 12
    // on PostgreSQL and is skipped on SQLite.
    static const QRegularExpression numbered(QStringLiteral("^(\\d{3})_"));
    QList<SchemaFile> out;
    // QDir::Name sorts the names, and with three-digit prefixes name order is number order;
    // ensureSchema relies on this to run files oldest first.
    const QStringList names =
        QDir(QStringLiteral(":/server/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const auto match = numbered.match(name);
        if (!match.hasMatch()) continue;
        if (name.endsWith(QLatin1String(".pg.sql")) && engine != db::Engine::Postgres) continue;
        if (name.endsWith(QLatin1String(".sqlite.sql")) && engine != db::Engine::Sqlite) continue;
        out.push_back({match.captured(1).toInt(), QStringLiteral(":/server/schema/") + name});
    }
    return out;
}

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw db::DbError(QStringLiteral("Missing script ") + path, path);
    return QString::fromUtf8(file.readAll());
}

} // namespace

void runScript(db::Database &db, const QString &script, const QString &origin)
{
    QString statement;
    bool inBody = false;
    const QStringList lines = script.split(u'\n');
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        // Blank and "--" lines are dropped only outside $$ bodies, so function bodies keep their
        // text.
        if (!inBody && (trimmed.isEmpty() || trimmed.startsWith(QLatin1String("--")))) continue;
        statement += line + u'\n';
        // An odd count of "$$" on a line opens or closes a body: "AS $$" enters one, and "$$
        // LANGUAGE plpgsql;" leaves it and ends the statement.
        if (line.count(QStringLiteral("$$")) % 2 == 1) inBody = !inBody;
        if (!inBody && trimmed.endsWith(u';')) {
            statement = statement.trimmed();
            // The trailing ";" is removed before the statement goes to exec.
            statement.chop(1);
            // 42501 is PostgreSQL's SQLSTATE for insufficient privilege. Any other error is
            // rethrown with the script's path and the statement's first 200 characters.
            try {
                db.exec(statement);
            } catch (const db::DbError &e) {
                // A desk login on a server whose schema is behind: say who has to act,
                // not the driver's "permission denied".
                if (e.nativeCode() == QLatin1String("42501"))
                    throw db::DbError(
                        QStringLiteral("데이터베이스 사용자 %1에게 스키마를 만들거나 바꿀 권한이 없습니다 "
                                       "(no right to create the schema's tables).\r"
                                       "관리자에게 스키마 소유자로 'nuve_c --init-database <별칭> <소유자>'를 "
                                       "실행하도록 요청하십시오 (ask the administrator to run --init-database as "
                                       "the owner).")
                            .arg(db.settings().user),
                        origin, e.nativeCode());
                throw db::DbError(e.text(), origin + QStringLiteral(": ") + statement.left(200), e.nativeCode());
            }
            statement.clear();
        }
    }
    // Text after the last ";" still runs, as one statement.
    if (!statement.trimmed().isEmpty()) db.exec(statement);
}

int schemaVersion()
{
    int version = 0;
    // Files of both engines are counted, so a version that exists only as an engine-specific file
    // still counts.
    for (const SchemaFile &f : schemaFiles(db::Engine::Sqlite))
        version = std::max(version, f.number);
    for (const SchemaFile &f : schemaFiles(db::Engine::Postgres))
        version = std::max(version, f.number);
    return version;
}

int installedVersion(db::Database &db)
{
    // PostgreSQL stores unquoted names in lower case, so the probe looks for 'zz_schema' in the
    // public schema.
    const QString probe =
        db.engine() == db::Engine::Sqlite
            ? QStringLiteral("SELECT COUNT(*) AS N FROM sqlite_master WHERE type = 'table' AND name = 'ZZ_SCHEMA'")
            : QStringLiteral("SELECT COUNT(*) AS N FROM information_schema.tables WHERE table_schema = 'public' AND "
                             "table_name = 'zz_schema'");
    db::Query q(db, probe);
    q.open();
    // A missing ZZ_SCHEMA table means no schema, which reads as version 0.
    if (q.asInt(QStringLiteral("N")) == 0) return 0;
    db::Query v(db, QStringLiteral("SELECT MAX(VERSION) AS V FROM ZZ_SCHEMA"));
    v.open();
    return int(v.asInt(QStringLiteral("V")));
}

bool ensureSchema(db::Database &db, const std::function<void(db::Database &)> &afterCreate)
{
    const QList<SchemaFile> files = schemaFiles(db.engine());
    // current is true when no file's number is above the installed version.
    const auto current = [&](int installed) {
        return std::none_of(files.begin(), files.end(), [&](const SchemaFile &f) { return f.number > installed; });
    };
    // This first check runs without a transaction, so a start on an up-to-date database takes no
    // lock.
    if (current(installedVersion(db))) return false;
    // Workstations that start together on a new or older database: one
    // installs, the others wait here and then find the version current.
    // SQLite's immediate transaction is that wait; PostgreSQL needs a lock
    // of its own, as DDL takes none on tables that do not exist yet.
    db::TransactionGuard tx(db);
    db.lockForSchema();
    // The version is read again under the lock, since another workstation may have finished the
    // upgrade while this one waited.
    const int installed = installedVersion(db);
    if (current(installed)) return false;
    int version = installed;
    // files is in name order, so scripts run in ascending version, and version ends at the highest
    // one applied.
    for (const SchemaFile &f : files) {
        if (f.number <= installed) continue;
        runScript(db, readResource(f.path), f.path);
        version = std::max(version, f.number);
    }
    // The shipped roles reach the tables any file just added.
    if (db.engine() == db::Engine::Postgres) {
        // The grant runs only where some script has created nuve_grant_roles.
        db::Query grant(db, QStringLiteral("SELECT COUNT(*) AS N FROM pg_proc WHERE proname = 'nuve_grant_roles'"));
        grant.open();
        const bool hasGrants = grant.asInt(QStringLiteral("N")) > 0;
        grant.close();
        if (hasGrants) db.exec(QStringLiteral("SELECT nuve_grant_roles()"));
    }
    // Each upgrade adds one row, so MAX(VERSION) in installedVersion finds the newest.
    db::Query record(db, QStringLiteral("INSERT INTO ZZ_SCHEMA (VERSION, APPLIED_AT) VALUES (:V, :AT)"));
    record.setParam(QStringLiteral("V"), version);
    record.setParam(QStringLiteral("AT"), db.serverNow());
    record.execSql();
    // afterCreate runs only on a fresh database and before the commit, so its data is written
    // together with the schema.
    if (installed == 0 && afterCreate) afterCreate(db);
    tx.commit();
    db.clearStatementCache(); // tables changed under any statement kept for reuse
    return installed == 0;
}

QStringList seedNames()
{
    // Sets that build on others come after them; any other set follows by name.
    static const QStringList ordered = {QStringLiteral("framework"), QStringLiteral("members"),
                                        QStringLiteral("calendar"), QStringLiteral("lookups")};
    QStringList available;
    for (const QString &file :
         QDir(QStringLiteral(":/server/seed")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        available << file.chopped(4);
    available << seeds::generatedNames();
    // A name that has both a file and a generator appears once. Example: available framework,
    // calendar, zeta and demo gives framework, calendar, zeta, demo.
    available.removeDuplicates();
    available.sort();
    QStringList names;
    for (const QString &name : ordered)
        if (available.contains(name)) names << name;
    for (const QString &name : available)
        if (!names.contains(name) && name != QLatin1String("demo")) names << name;
    // The demo's business runs on everything the other sets hold.
    if (available.contains(QStringLiteral("demo"))) names << QStringLiteral("demo");
    return names;
}

void seed(db::Database &db, const QStringList &names)
{
    // All requested sets share one transaction, committed only after every set has run.
    db::TransactionGuard tx(db);
    for (const QString &name : names) {
        const QString path = QStringLiteral(":/server/seed/") + name + QStringLiteral(".sql");
        const bool hasFile = QFile::exists(path);
        // A set may have both a file and a generator: the file runs first, then the generator. A
        // name with neither throws before the commit.
        if (hasFile) runScript(db, readResource(path), path);
        const bool hasGenerator = seeds::runGenerated(db, name);
        if (!hasFile && !hasGenerator) throw db::DbError(QStringLiteral("Unknown seed set ") + name, name);
    }
    tx.commit();
}

void install()
{
    // The static flag makes every call after the first do nothing.
    static bool done = false;
    if (done) return;
    done = true;
    procedures::registerAll();
}

} // namespace server
