#include "tests/support/TestDb.h"

#include "common/Globals.h"
#include "platform/db/Aliases.h"
#include "platform/db/Query.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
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
        m_settings.driver = QStringLiteral("QSQLITE");
        m_settings.file = m_dir.filePath(QStringLiteral("test.db"));
        for (const QString &link : db::aliases::Links)
            m_settings.attach << link + u'=' +
                                     m_dir.filePath(QStringLiteral("test-") + link.toLower() + QStringLiteral(".db"));
        m_settings.alias = QStringLiteral("TEST");
    } else {
        const QString tpl = pgTemplate();
        m_pgName = QStringLiteral("nuve_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgName);
        pgAdmin(QStringLiteral("CREATE DATABASE ") + m_pgName + QStringLiteral(" TEMPLATE ") + tpl);
        m_settings = pgSettings(m_pgName);
    }
    m_module = std::make_unique<TfrmZZD000>(m_settings);
    server::ensureSchema(db());
    if (!seeds.isEmpty()) server::seed(db(), seeds);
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
