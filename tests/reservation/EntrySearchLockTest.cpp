/*
 * Checks that a member search on the entry screen neither takes nor leaves a write lock. SetUp
 * seeds one member and opens a second connection that gives up at once on a busy SQLite database.
 * It then replaces five stored procedures with wrappers that first try a write from that
 * connection and, on Postgres, read whether the call's transaction is read only, before running
 * the real body. The test traces SQLite statements during the search, then checks the wrappers'
 * lists, the transaction state and the absence of BEGIN IMMEDIATE. TearDown puts the original
 * procedures back before closing the second connection.
 */
#include "reservation/CAI010.h"

#include "common/Globals.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/reservation/EntrySearch.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <map>
#include <memory>

namespace
{

// A search only reads: while it runs, and after it, another workstation can
// take the write turn at once, and the searching connection never asks for
// it. The procedures the search calls are wrapped so that each call checks
// from a second connection while it runs.
class EntrySearchLockTest : public DbTest
{
protected:
    // Only the framework, members and lookups seed sets are loaded.
    QStringList seeds() const override
    {
        return {QStringLiteral("framework"), QStringLiteral("members"), QStringLiteral("lookups")};
    }

    void SetUp() override
    {
        DbTest::SetUp();
        shared::EmpNo = QStringLiteral("D0001");
        exec({
            "INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MAIN_MEMBER_NO, CAP_MEMBER_NO, MEMBER_GROUP_CODE, "
            "COMMODITY_TYPE, GUEST_TYPE, USE_DATE_FROM, USE_DATE_TO) VALUES ('0012345600', '나누리', "
            "'0012345600', '0012345600', '01', 'E', '001', '20200101', '20991231')",
            "INSERT INTO AA010MS (MEMBER_NO, SALEINLOT_CNT, COMMODITY_TYPE, BUYING_CODE, BOND_CODE, "
            "FULL_PAYMENT_CODE) VALUES ('0012345600', '01', 'E', 'P', '04', 'Y')",
            "INSERT INTO CD020MS (MEMBER_NO, WEEK_CNT, WEEKEND_CNT, SUMMER_CNT, WINTER_CNT) "
            "VALUES ('00123456', 10, 6, 3, 3)",
        });
        second = testDb().openSecond(QStringLiteral("other_desk"));
        // busy_timeout 0 makes the probe's write fail at once, instead of waiting, while the
        // searching connection holds the lock.
        if (second->engine() == db::Engine::Sqlite) second->exec(QStringLiteral("PRAGMA busy_timeout = 0"));
        for (const char *name : {"PR_DC_MAIN", "PR_CAI010_20", "PR_CAI010_40", "PR_CAI010_50", "PR_CAI010_51"})
            wrap(QString::fromLatin1(name));
    }

    void TearDown() override
    {
        // Each saved definition is added back under its name, replacing the wrapper, before the
        // second connection is dropped.
        for (auto &[name, def] : originals)
            db::procedures::add(def);
        originals.clear();
        second.reset();
        DbTest::TearDown();
    }

    // The original body runs after the check, so the check sees the lock the call runs under.
    void wrap(const QString &name)
    {
        const db::ProcDef *def = db::procedures::find(name);
        ASSERT_NE(def, nullptr) << name.toStdString();
        // The unwrapped definition is saved before the wrapper replaces it, so TearDown has it to
        // restore.
        originals.emplace(name, *def);
        db::ProcDef wrapped = *def;
        // The original body is captured by value, so the wrapper runs it without looking itself up
        // again.
        wrapped.body = [this, name, body = def->body](db::ProcCall &call) {
            probed << name;
            if (!otherDeskCanWrite()) lockedDuring << name;
            // On Postgres the lock probe is joined by a read of transaction_read_only on the
            // call's own connection. Anything other than on counts as a writing transaction.
            if (call.db().engine() == db::Engine::Postgres) {
                db::Query q = call.query(QStringLiteral("SELECT current_setting('transaction_read_only') AS V"));
                q.open();
                if (q.asString(QStringLiteral("V")) != QLatin1String("on")) writableDuring << name;
            }
            body(call);
        };
        db::procedures::add(wrapped);
    }

    bool otherDeskCanWrite()
    {
        try {
            second->startTransaction();
            // A no-op update of one ZX010MS row still needs the write lock. It throws DbError when
            // the searching connection holds it.
            db::Query(*second, QStringLiteral("UPDATE ZX010MS SET ITEM10 = ITEM10 WHERE HEAD = 'Z0006'")).execSql();
            // Rolled back on both paths, so the probe leaves the second connection with no open
            // transaction.
            second->rollback();
            return true;
        } catch (const db::DbError &) {
            second->rollback();
            return false;
        }
    }

    std::unique_ptr<db::Database> second;
    std::map<QString, db::ProcDef> originals;
    QStringList probed, lockedDuring, writableDuring;
    ScriptedPrompter prompter;
};

// The statements a SQLite connection runs, as SQLite reports them.
int traceStatement(unsigned, void *context, void *, void *sql)
{
    // With SQLITE_TRACE_STMT the last argument is the statement's text, appended to the list
    // passed as context.
    static_cast<QStringList *>(context)->append(QString::fromUtf8(static_cast<const char *>(sql)));
    return 0;
}

sqlite3 *rawSqlite(db::Database &db)
{
    const QVariant handle = db.sql().driver()->handle();
    // The Qt SQLite driver's handle is a QVariant that holds the sqlite3 pointer.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

TEST_P(EntrySearchLockTest, SearchTakesNoWriteLockAndLeavesNoneBehind)
{
    QStringList statements;
    // Tracing is on only while the search runs and is switched off right after, so setup
    // statements are not counted.
    if (db().engine() == db::Engine::Sqlite)
        sqlite3_trace_v2(rawSqlite(db()), SQLITE_TRACE_STMT, &traceStatement, &statements);
    auto s = searchedEntry(0, QStringLiteral("123456"));
    if (db().engine() == db::Engine::Sqlite) sqlite3_trace_v2(rawSqlite(db()), 0, nullptr, nullptr);

    ASSERT_EQ(s->state.Member->MemberNo, QStringLiteral("0012345600")) << "the search ran";
    EXPECT_TRUE(probed.contains(QStringLiteral("PR_DC_MAIN")));
    EXPECT_TRUE(probed.contains(QStringLiteral("PR_CAI010_20"))) << "the member's usage grid was read";
    EXPECT_TRUE(lockedDuring.isEmpty()) << "another desk was locked out during "
                                        << lockedDuring.join(u' ').toStdString();
    EXPECT_TRUE(writableDuring.isEmpty())
        << "read in a writing transaction: " << writableDuring.join(u' ').toStdString();
    EXPECT_FALSE(db().inTransaction());
    // The probe after the search proves that no transaction was left open.
    EXPECT_TRUE(otherDeskCanWrite()) << "the search left a transaction open";
    for (const QString &sql : statements)
        EXPECT_FALSE(sql.trimmed().startsWith(QLatin1String("BEGIN IMMEDIATE"), Qt::CaseInsensitive))
            << "the search took the write lock";
}

NUVE_DB_TEST(EntrySearchLockTest);

} // namespace
