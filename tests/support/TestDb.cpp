#include "tests/support/TestDb.h"

#include "common/Globals.h"
#include "platform/db/Aliases.h"
#include "platform/db/Query.h"
#include "platform/db/Statistics.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>

namespace
{

db::ConnectionSettings pgSettings(const QString &database)
{
    db::ConnectionSettings s;
    s.driver = QStringLiteral("QPSQL");
    s.host = qEnvironmentVariable("NUVE_PG_HOST");
    s.port = qEnvironmentVariableIntValue("NUVE_PG_PORT") ? qEnvironmentVariableIntValue("NUVE_PG_PORT") : 5432;
    s.user = qEnvironmentVariable("NUVE_PG_USER", QStringLiteral("postgres"));
    s.database = database;
    s.alias = database;
    return s;
}

// Runs an administrative statement on the server's "postgres" database.
void pgAdmin(const QString &statement)
{
    db::Database admin(QStringLiteral("pg-admin"));
    admin.setSettings(pgSettings(QStringLiteral("postgres")));
    admin.open();
    admin.exec(statement);
}

// A clone of a template: copying its files is about twice as fast as the
// page-by-page copy that servers from version 15 make by default.
QString pgClone(const QString &name, const QString &templateName)
{
    static const bool fileCopy = [] {
        db::Database admin(QStringLiteral("pg-admin"));
        admin.setSettings(pgSettings(QStringLiteral("postgres")));
        admin.open();
        db::Query q(admin, QStringLiteral("SELECT current_setting('server_version_num')::int AS V"));
        q.open();
        return q.asInt(QStringLiteral("V")) >= 150000;
    }();
    return QStringLiteral("CREATE DATABASE ") + name + QStringLiteral(" TEMPLATE ") + templateName +
           (fileCopy ? QStringLiteral(" STRATEGY FILE_COPY") : QString());
}

// The schema is built once per test program into a template database; every
// test clones it, which is much faster than running the DDL again.
QString pgTemplate()
{
    static QString name;
    if (!name.isEmpty()) return name;
    name = QStringLiteral("nuve_tpl_%1").arg(QCoreApplication::applicationPid());
    pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
    pgAdmin(QStringLiteral("CREATE DATABASE ") + name + QStringLiteral(" ENCODING 'UTF8' TEMPLATE template0"));
    {
        db::Database tpl(QStringLiteral("pg-template"));
        tpl.setSettings(pgSettings(name));
        tpl.open();
        server::ensureSchema(tpl);
    }
    static struct Dropper {
        ~Dropper()
        {
            try {
                pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + name);
            } catch (...) {
                // A destructor must not throw: a database left behind goes with the test cluster.
            }
        }
    } dropper;
    return name;
}

// A seeded database is made once per test program and set of seeds, and every
// test with those seeds starts from a copy: the seed sets cost more than the
// copy, and the DDL alone more than a SQLite file copy.
void buildDatabase(const db::ConnectionSettings &settings, const QStringList &seeds)
{
    TfrmZZD000 module(settings);
    server::ensureSchema(module.dbsDB);
    if (seeds.isEmpty()) return;
    server::seed(module.dbsDB, seeds);
    // A seed is a bulk load, which a live server's autovacuum would have
    // analyzed: without statistics PostgreSQL plans the forecast's views as
    // if each day had one row, most of a second a search. Clones keep them.
    if (module.dbsDB.engine() == db::Engine::Postgres)
        db::refreshStatistics(module.dbsDB, {QStringLiteral("CX020MS"), QStringLiteral("CX011MS")});
}

db::ConnectionSettings sqliteSettings(const QTemporaryDir &dir)
{
    db::ConnectionSettings s;
    s.driver = QStringLiteral("QSQLITE");
    s.file = dir.filePath(QStringLiteral("test.db"));
    for (const QString &link : db::aliases::Links)
        s.attach << link + u'=' + dir.filePath(QStringLiteral("test-") + link.toLower() + QStringLiteral(".db"));
    s.alias = QStringLiteral("TEST");
    return s;
}

// The main file and its attached files, closed: a plain copy of them is the database.
const QTemporaryDir &sqliteTemplate(const QStringList &seeds)
{
    static std::map<QString, std::unique_ptr<QTemporaryDir>> made;
    std::unique_ptr<QTemporaryDir> &dir = made[seeds.join(u',')];
    if (!dir) {
        auto fresh = std::make_unique<QTemporaryDir>();
        buildDatabase(sqliteSettings(*fresh), seeds);
        dir = std::move(fresh);
    }
    return *dir;
}

void copySqlite(const QTemporaryDir &from, const QTemporaryDir &to)
{
    for (const QString &file : QDir(from.path()).entryList({QStringLiteral("*.db")}, QDir::Files))
        if (!QFile::copy(from.filePath(file), to.filePath(file)))
            throw std::runtime_error("cannot copy the template database file " + file.toStdString());
}

// A PostgreSQL template of its own per set of seeds, cloned from the schema's.
QString pgSeededTemplate(const QStringList &seeds)
{
    static std::map<QString, QString> made;
    QString &name = made[seeds.join(u',')];
    if (name.isEmpty()) {
        const QString seeded = QStringLiteral("%1_%2").arg(pgTemplate()).arg(made.size());
        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + seeded);
        pgAdmin(pgClone(seeded, pgTemplate()));
        static struct Dropper {
            QStringList names;
            ~Dropper()
            {
                for (const QString &n : names) {
                    try {
                        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + n);
                    } catch (...) {
                        // A destructor must not throw: a database left behind goes with the test cluster.
                    }
                }
            }
        } dropper;
        dropper.names << seeded;
        buildDatabase(pgSettings(seeded), seeds);
        name = seeded;
    }
    return name;
}

std::atomic<int> counter{0};

} // namespace

std::vector<db::Engine> testEngines()
{
    std::vector<db::Engine> engines{db::Engine::Sqlite};
    if (!qEnvironmentVariable("NUVE_PG_HOST").isEmpty()) engines.push_back(db::Engine::Postgres);
    return engines;
}

std::string engineName(const ::testing::TestParamInfo<db::Engine> &info)
{
    return info.param == db::Engine::Sqlite ? "SQLite" : "PostgreSQL";
}

TestDatabase::TestDatabase(db::Engine engine, const QStringList &seeds)
{
    server::install();
    server::setPersonalKeyText(QStringLiteral("test installation key"));
    shared::EmpNo = QStringLiteral("D0001");
    shared::LocalIP = QStringLiteral("10.0.0.7");
    if (engine == db::Engine::Sqlite) {
        copySqlite(sqliteTemplate(seeds), m_dir);
        m_settings = sqliteSettings(m_dir);
    } else {
        const QString tpl = pgSeededTemplate(seeds);
        m_pgName = QStringLiteral("nuve_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgName);
        pgAdmin(pgClone(m_pgName, tpl));
        m_settings = pgSettings(m_pgName);
    }
    m_module = std::make_unique<TfrmZZD000>(m_settings);
}

TestDatabase::~TestDatabase()
{
    m_module.reset();
    if (!m_pgName.isEmpty()) {
        try {
            pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgName + QStringLiteral(" WITH (FORCE)"));
        } catch (...) {
            // A destructor must not throw: a database left behind goes with the test cluster.
        }
    }
}

std::unique_ptr<db::Database> TestDatabase::openSecond(const QString &name)
{
    auto second = std::make_unique<db::Database>(name);
    second->setSettings(m_settings);
    second->open();
    return second;
}

QString TestDatabase::scalar(const QString &sql)
{
    db::Query q(db(), sql);
    q.open();
    return q.asString(0);
}

void DbTest::SetUp()
{
    m_db = std::make_unique<TestDatabase>(GetParam(), seeds());
}

void DbTest::TearDown()
{
    m_db.reset();
}
