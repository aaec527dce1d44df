#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "tests/support/TestDb.h"
#include "tests/support/Workstations.h"

#include <QThread>

// What a clerk is told when the database refuses a statement: the kind of
// failure in Korean, naming the field, never the driver's words.
class DbErrorsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE ZT_ERR (CODE VARCHAR(10) NOT NULL PRIMARY KEY, "
                                 "NAME VARCHAR(20) NOT NULL, QTY INTEGER CONSTRAINT CK_ZT_ERR_QTY CHECK (QTY >= 0))"));
        db().exec(QStringLiteral("INSERT INTO ZT_ERR (CODE, NAME, QTY) VALUES ('A', 'a', 1)"));
        db().exec(QStringLiteral("INSERT INTO ZT_ERR (CODE, NAME, QTY) VALUES ('B', 'b', 1)"));
    }
    bool postgres() const { return GetParam() == db::Engine::Postgres; }
    std::unique_ptr<db::Database> desk(const QString &name, const std::function<void(db::ConnectionSettings &)> &adjust)
    {
        db::ConnectionSettings s = testDb().settings();
        adjust(s);
        auto other = std::make_unique<db::Database>(name);
        other->setSettings(s);
        other->open();
        return other;
    }
    // The error a statement raises; fails the test when it raises none.
    static db::DbError errorOf(const std::function<void()> &statement)
    {
        try {
            statement();
        } catch (const db::DbError &e) {
            return e;
        }
        ADD_FAILURE() << "the statement was taken";
        return db::DbError(QString());
    }
    static void expectNoDriverWords(const db::DbError &e)
    {
        for (const char *word : {"ERROR", "constraint", "violates", "duplicate", "locked", "deadlock", "QPSQL",
                                 "QSQLITE", "Connection refused", "canceling", "Unable", "timeout", "holds",
                                 "authentication", "does not exist", "permitted"})
            EXPECT_FALSE(e.text().contains(QLatin1String(word), Qt::CaseInsensitive))
                << word << ": " << e.text().toStdString();
        EXPECT_NE(e.driverText(), e.text()) << "the driver's words are kept for the log";
    }
};
NUVE_DB_TEST(DbErrorsTest);

TEST_P(DbErrorsTest, ConstraintFailuresAreSaidInKoreanNamingTheField)
{
    struct Case {
        const char *sql;
        db::ErrorKind kind;
        const char *expected;
        const char *onSqlite = nullptr; // where SQLite names another field
    };
    const Case cases[] = {
        {"INSERT INTO ZT_ERR (CODE, NAME, QTY) VALUES ('A', 'x', 1)", db::ErrorKind::Unique,
         "이미 등록된 자료입니다. (항목: CODE)"},
        {"INSERT INTO ZT_ERR (CODE, NAME, QTY) VALUES ('C', NULL, 1)", db::ErrorKind::NotNull,
         "반드시 입력해야 하는 항목이 비어 있습니다. (항목: NAME)"},
        {"UPDATE ZT_ERR SET QTY = -1 WHERE CODE = 'A'", db::ErrorKind::Check,
         "입력한 값이 허용되지 않는 값입니다. (항목: CK_ZT_ERR_QTY)"},
        // SQLite refuses it by a trigger in its own words, PostgreSQL by a check.
        {"INSERT INTO SMS.SC_TRAN (TR_NUM, TR_PHONE) VALUES (1, '010-1234-5678')", db::ErrorKind::Check,
         "입력한 값이 허용되지 않는 값입니다. (항목: CK_SC_TRAN_01)",
         "입력한 값이 허용되지 않는 값입니다. (항목: TR_PHONE)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        // Through a bound statement and through a plain one (the two ways the driver reports).
        const db::DbError bound = errorOf([&] { db::Query(db(), QString::fromLatin1(c.sql)).execSql(); });
        const db::DbError plain = errorOf([&] { db().exec(QString::fromLatin1(c.sql)); });
        for (const db::DbError &e : {bound, plain}) {
            EXPECT_EQ(e.kind(), c.kind) << e.driverText().toStdString();
            EXPECT_EQ(e.text(), QString::fromUtf8(!postgres() && c.onSqlite ? c.onSqlite : c.expected))
                << e.driverText().toStdString();
            expectNoDriverWords(e);
        }
    }
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZT_ERR WHERE QTY = 1")), QStringLiteral("2"));
}

TEST_P(DbErrorsTest, LockAndStatementTimeoutsAreSaidInKorean)
{
    // Another desk holds the rows (PostgreSQL) or the file's write lock (SQLite).
    auto other = desk(QStringLiteral("other"), [](db::ConnectionSettings &s) {
        s.lockTimeoutMs = 200;
        s.statementTimeoutMs = 400;
    });
    if (!postgres()) other->exec(QStringLiteral("PRAGMA busy_timeout = 100"));
    db().startTransaction();
    db().exec(QStringLiteral("UPDATE ZT_ERR SET QTY = 2 WHERE CODE = 'A'"));
    const db::DbError locked = errorOf([&] {
        db::TransactionGuard tx(*other);
        db::Query(*other, QStringLiteral("UPDATE ZT_ERR SET QTY = 3 WHERE CODE = 'A'")).execSql();
    });
    db().rollback();
    EXPECT_EQ(locked.kind(), db::ErrorKind::Conflict) << locked.driverText().toStdString();
    EXPECT_EQ(locked.text(), db::ConflictText);
    expectNoDriverWords(locked);

    if (!postgres()) return; // SQLite has no limit on a statement's time
    const db::DbError slow = errorOf([&] { db::Query(*other, QStringLiteral("SELECT pg_sleep(3)")).open(); });
    EXPECT_EQ(slow.kind(), db::ErrorKind::StatementTimeout) << slow.driverText().toStdString();
    EXPECT_TRUE(slow.text().startsWith(QStringLiteral("처리 시간이 제한 시간을 넘어"))) << slow.text().toStdString();
    expectNoDriverWords(slow);
}

TEST_P(DbErrorsTest, AServerOrFileThatCannotBeReachedIsSaidInKorean)
{
    db::ConnectionSettings s = testDb().settings();
    if (postgres())
        s.port = 1; // nothing listens there: refused
    else
        s.file = s.file + QStringLiteral(".missing/none/nuve.db");
    db::Database gone(QStringLiteral("gone"));
    gone.setSettings(s);
    const db::DbError e = errorOf([&] { gone.open(); });
    EXPECT_EQ(e.kind(), db::ErrorKind::Connection) << e.driverText().toStdString();
    EXPECT_EQ(e.text(), db::ConnectFailedText);
    expectNoDriverWords(e);
}

// A server that answers and refuses the login is not an unreachable one: the
// clerk is told to look at the user and password, or that the user may not
// log in at all.
TEST_P(DbErrorsTest, ARefusedLoginIsSaidAsSuch)
{
    if (!postgres()) GTEST_SKIP() << "a SQLite file has no login";
    const QString notLogin = QStringLiteral("nologin_") + testDb().settings().database;
    db().exec(QStringLiteral("DROP ROLE IF EXISTS ") + notLogin);
    db().exec(QStringLiteral("CREATE ROLE ") + notLogin + QStringLiteral(" NOLOGIN"));
    const struct {
        QString user;
        QString expected;
    } cases[] = {
        {QStringLiteral("nobody_") + testDb().settings().database, db::LoginRefusedText},
        {notLogin, db::LoginNotAllowedText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user.toStdString());
        db::ConnectionSettings s = testDb().settings();
        s.user = c.user;
        db::Database refused(QStringLiteral("refused"));
        refused.setSettings(s);
        const db::DbError e = errorOf([&] { refused.open(); });
        EXPECT_EQ(e.kind(), db::ErrorKind::Connection) << e.driverText().toStdString();
        EXPECT_EQ(e.text(), c.expected) << e.driverText().toStdString();
        expectNoDriverWords(e);
    }
    db().exec(QStringLiteral("DROP ROLE ") + notLogin);
}

// A server that answers without the alias's database is reachable: the
// clerk is told which database is missing, not that the server is down.
TEST_P(DbErrorsTest, AMissingDatabaseIsNamed)
{
    if (!postgres()) GTEST_SKIP() << "SQLite creates its file";
    db::ConnectionSettings s = testDb().settings();
    s.database = QStringLiteral("no_such_") + s.database;
    db::Database missing(QStringLiteral("missing"));
    missing.setSettings(s);
    const db::DbError e = errorOf([&] { missing.open(); });
    EXPECT_EQ(e.kind(), db::ErrorKind::Connection) << e.driverText().toStdString();
    EXPECT_EQ(e.text(), db::missingDatabaseText(s.database)) << e.driverText().toStdString();
    expectNoDriverWords(e);
}

// Two desks that lock the same two rows in opposite order: the server ends
// one of them with a deadlock; its transaction is its own, so it is run
// again and both saves stand. Without the second run one desk is refused.
TEST_P(DbErrorsTest, ADeadlockedTransactionOfOurOwnIsRunAgain)
{
    if (!postgres()) GTEST_SKIP() << "SQLite's one writer cannot deadlock";
    std::atomic<int> runs{0};
    const QStringList errors = runWorkstations(testDb().settings(), 2, [&](db::Database &desk, int w) {
        db::runTransaction(desk, [&] {
            ++runs;
            const QString first = w == 0 ? QStringLiteral("A") : QStringLiteral("B");
            const QString second = w == 0 ? QStringLiteral("B") : QStringLiteral("A");
            db::Query q(desk, QStringLiteral("UPDATE ZT_ERR SET QTY = QTY + 1 WHERE CODE = :C"));
            q.setParam(QStringLiteral("C"), first);
            q.execSql();
            QThread::msleep(300);
            q.setParam(QStringLiteral("C"), second);
            q.execSql();
        });
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(runs.load(), 3) << "the desk the server refused ran once more";
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT SUM(QTY) FROM ZT_ERR")), QStringLiteral("6"));
}

// A conflict is run again only where nothing of it can have stayed: in a
// transaction of its own. Inside another's, it is raised at once, and the
// owner's transaction is still usable.
TEST_P(DbErrorsTest, AConflictIsRunAgainOnlyInATransactionOfItsOwn)
{
    const auto conflict = [&] {
        if (postgres())
            db().exec(QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'deadlock detected' USING ERRCODE = '40P01'; "
                                     "END $$"));
        else // SQLite reports a busy file only between connections; its code is what the driver carries
            throw db::DbError::fromDriver(QStringLiteral("database is locked"), QStringLiteral("test"),
                                          QStringLiteral("5"));
    };
    struct Case {
        bool inside;
        int failures;
        int expectedRuns;
        bool saved;
    };
    const Case cases[] = {
        {false, 1, 2, true},                        // once refused, then saved
        {false, 2, 3, true},                        // twice refused, then saved
        {false, 9, 1 + db::ConflictRetries, false}, // refused every time: said after the last
        {true, 1, 1, false},                        // someone else's transaction: never repeated
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "inside " << c.inside << " failures " << c.failures);
        db().exec(QStringLiteral("DELETE FROM ZT_ERR WHERE CODE = 'N'"));
        if (c.inside) {
            db().startTransaction();
            db().exec(QStringLiteral("UPDATE ZT_ERR SET NAME = 'outer' WHERE CODE = 'B'"));
        }
        int runs = 0;
        bool raised = false;
        try {
            db::runTransaction(db(), [&] {
                ++runs;
                db().exec(QStringLiteral("INSERT INTO ZT_ERR (CODE, NAME, QTY) VALUES ('N', 'n', 1)"));
                if (runs <= c.failures) conflict();
            });
        } catch (const db::DbError &e) {
            raised = true;
            EXPECT_EQ(e.text(), db::ConflictText);
        }
        EXPECT_EQ(runs, c.expectedRuns);
        EXPECT_EQ(raised, !c.saved);
        EXPECT_EQ(db().inTransaction(), c.inside);
        if (c.inside) db().commit();
        EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZT_ERR WHERE CODE = 'N'")),
                  c.saved ? QStringLiteral("1") : QStringLiteral("0"));
        if (c.inside) {
            EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT NAME FROM ZT_ERR WHERE CODE = 'B'")),
                      QStringLiteral("outer"));
        }
    }
}

// Work that declines (a procedure's refusal by message code) leaves nothing
// behind and raises nothing; on its own or inside another's transaction,
// whose work stands.
TEST_P(DbErrorsTest, DeclinedWorkIsRolledBackWithoutAnError)
{
    for (const bool inside : {false, true}) {
        for (const bool accept : {false, true}) {
            SCOPED_TRACE(testing::Message() << "inside " << inside << " accept " << accept);
            db().exec(QStringLiteral("DELETE FROM ZT_ERR WHERE CODE = 'N'"));
            db().exec(QStringLiteral("UPDATE ZT_ERR SET NAME = 'b' WHERE CODE = 'B'"));
            if (inside) {
                db().startTransaction();
                db().exec(QStringLiteral("UPDATE ZT_ERR SET NAME = 'outer' WHERE CODE = 'B'"));
            }
            const bool done = db::runTransactionIf(db(), [&] {
                db().exec(QStringLiteral("INSERT INTO ZT_ERR (CODE, NAME, QTY) VALUES ('N', 'n', 1)"));
                return accept;
            });
            EXPECT_EQ(done, accept);
            EXPECT_EQ(db().inTransaction(), inside);
            if (inside) db().commit();
            EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZT_ERR WHERE CODE = 'N'")),
                      accept ? QStringLiteral("1") : QStringLiteral("0"));
            EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT NAME FROM ZT_ERR WHERE CODE = 'B'")),
                      inside ? QStringLiteral("outer") : QStringLiteral("b"));
        }
    }
}
