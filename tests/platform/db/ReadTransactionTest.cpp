#include "platform/db/Query.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/StoredProc.h"
#include "tests/support/TestDb.h"

#include <functional>
#include <memory>

// What a read holds against the other workstations: a procedure that only
// reads, or a read-only transaction, leaves the write turn free while it runs
// and can write nothing itself; a procedure that writes keeps its
// all-or-nothing transaction.
class ReadTransactionTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        desk = testDb().openSecond(QStringLiteral("desk"));
        // SQLite: a held write lock answers at once instead of after the busy timeout.
        if (desk->engine() == db::Engine::Sqlite) desk->exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    }
    void TearDown() override
    {
        desk.reset();
        DbTest::TearDown();
    }

    bool deskCanWrite()
    {
        try {
            desk->startTransaction();
            insert(*desk, QStringLiteral("D1"));
            desk->rollback();
            return true;
        } catch (const db::DbError &) {
            desk->rollback();
            return false;
        }
    }

    static void insert(db::Database &on, const QString &code)
    {
        db::Query q(on, QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES (:C, 'x')"));
        q.setParam(QStringLiteral("C"), code);
        q.execSql();
    }

    int rows(const QString &code)
    {
        return testDb()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS WHERE AFF_DEPT_CODE = '%1'").arg(code))
            .toInt();
    }

    // A procedure of this test: reads the count of a code, then does what it is told.
    void define(const QString &name, bool readsOnly, std::function<void(db::ProcCall &)> then)
    {
        db::procedures::add(
            {name,
             {{QStringLiteral("ACODE"), db::ParamDir::In}, {QStringLiteral("ACOUNT"), db::ParamDir::Out}},
             [then](db::ProcCall &call) {
                 db::Query q = call.query(QStringLiteral("SELECT COUNT(*) AS N FROM QA160MS WHERE AFF_DEPT_CODE = :C"));
                 q.setParam(QStringLiteral("C"), call.in(QStringLiteral("ACODE")));
                 q.open();
                 call.out(QStringLiteral("ACOUNT"), q.asString(QStringLiteral("N")));
                 q.close();
                 then(call);
             },
             {},
             readsOnly});
    }

    QString run(const QString &name, const QString &code)
    {
        db::StoredProc proc(db(), name);
        proc.setParam(QStringLiteral("ACODE"), code);
        proc.execProc();
        return proc.asString(QStringLiteral("ACOUNT"));
    }

    std::unique_ptr<db::Database> desk;
};
NUVE_DB_TEST(ReadTransactionTest);

TEST_P(ReadTransactionTest, AReadingProcedureLeavesTheWriteTurnFreeAndCannotWrite)
{
    bool freeDuring = false;
    define(QStringLiteral("ZT_READ"), true, [&](db::ProcCall &) { freeDuring = deskCanWrite(); });
    insert(db(), QStringLiteral("R1"));
    EXPECT_EQ(run(QStringLiteral("ZT_READ"), QStringLiteral("R1")), QStringLiteral("1"));
    EXPECT_TRUE(freeDuring) << "another desk was locked out while the procedure read";
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(deskCanWrite());

    // Declared reading, it is refused a write: the declaration cannot hide a writer.
    define(QStringLiteral("ZT_READ"), true, [&](db::ProcCall &call) { insert(call.db(), QStringLiteral("R2")); });
    EXPECT_THROW(run(QStringLiteral("ZT_READ"), QStringLiteral("R2")), db::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(rows(QStringLiteral("R2")), 0);
    insert(db(), QStringLiteral("R3")); // the connection writes again afterwards
    EXPECT_EQ(rows(QStringLiteral("R3")), 1);
}

TEST_P(ReadTransactionTest, InsideACallersTransactionAReadingProcedureSeesItsWork)
{
    define(QStringLiteral("ZT_READ"), true, [](db::ProcCall &) {});
    db::TransactionGuard tx(db());
    insert(db(), QStringLiteral("C1"));
    EXPECT_EQ(run(QStringLiteral("ZT_READ"), QStringLiteral("C1")), QStringLiteral("1"));
    EXPECT_TRUE(db().inTransaction()) << "the caller's transaction stays the caller's";
    tx.commit();
    EXPECT_EQ(rows(QStringLiteral("C1")), 1);
}

TEST_P(ReadTransactionTest, AWritingProcedureStillTakesTheWriteTurnAndIsAllOrNothing)
{
    bool freeDuring = true;
    define(QStringLiteral("ZT_WRITE"), false, [&](db::ProcCall &call) {
        const QString code = call.in(QStringLiteral("ACODE"));
        insert(call.db(), code);
        freeDuring = deskCanWrite();
        if (code == QLatin1String("F1")) call.raise(QStringLiteral("실패"));
    });
    run(QStringLiteral("ZT_WRITE"), QStringLiteral("W1"));
    EXPECT_EQ(rows(QStringLiteral("W1")), 1);
    // PostgreSQL locks rows, not the database: only SQLite keeps the other desk out.
    if (GetParam() == db::Engine::Sqlite) {
        EXPECT_FALSE(freeDuring);
    }
    EXPECT_THROW(run(QStringLiteral("ZT_WRITE"), QStringLiteral("F1")), db::DbError);
    EXPECT_EQ(rows(QStringLiteral("F1")), 0) << "the failed call's row was undone";
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(ReadTransactionTest, AReadOnlyTransactionLeavesTheWriteTurnFree)
{
    {
        db::ReadOnlyTransaction readOnly(db());
        testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS"));
        EXPECT_TRUE(deskCanWrite());
        EXPECT_THROW(insert(db(), QStringLiteral("O1")), db::DbError);
    }
    EXPECT_FALSE(db().inTransaction());
    insert(db(), QStringLiteral("O2"));
    EXPECT_EQ(rows(QStringLiteral("O1")) + rows(QStringLiteral("O2")), 1);
}
