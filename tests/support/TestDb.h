#pragma once

#include "common/ZZD000.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// The engines this run tests on: SQLite always, PostgreSQL when NUVE_PG_HOST
// is set (scripts/test starts a throwaway server and sets it).
std::vector<db::Engine> testEngines();
std::string engineName(const ::testing::TestParamInfo<db::Engine> &info);

// A fresh database with the schema and the named seed sets, reached as the
// data module's dbsDB (so common routines and screens use it as in the program).
class TestDatabase
{
public:
    TestDatabase(db::Engine engine, const QStringList &seeds);
    ~TestDatabase();

    db::Database &db() { return m_module->dbsDB; }
    TfrmZZD000 &module() { return *m_module; }
    const db::ConnectionSettings &settings() const { return m_settings; }

    // A second, independent connection to the same database (another workstation).
    std::unique_ptr<db::Database> openSecond(const QString &name);

    // One value of a query (first row, first column) as text.
    QString scalar(const QString &sql);

private:
    QTemporaryDir m_dir;
    QString m_pgName;
    db::ConnectionSettings m_settings;
    std::unique_ptr<TfrmZZD000> m_module;
};

// Database test on every engine: derive, call seeds() for the sets it needs,
// and write TEST_P; instantiate with NUVE_DB_TEST(Suite).
class DbTest : public ::testing::TestWithParam<db::Engine>
{
protected:
    virtual QStringList seeds() const { return {QStringLiteral("framework")}; }
    void SetUp() override;
    void TearDown() override;
    db::Database &db() { return m_db->db(); }
    TestDatabase &testDb() { return *m_db; }
    // A statement of the test's own (rows set up, a row changed behind a
    // screen's back): the rows it changed.
    int exec(const QString &sql) { return db::Query(db(), sql).execSql(); }
    // Statements of the test's own, run in order.
    void exec(std::initializer_list<const char *> statements)
    {
        for (const char *sql : statements)
            db::Query(db(), QString::fromUtf8(sql)).execSql();
    }
    QString scalar(const QString &sql) { return m_db->scalar(sql); }

    std::unique_ptr<TestDatabase> m_db;
};

#define NUVE_DB_TEST(Suite) INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::ValuesIn(testEngines()), engineName)
