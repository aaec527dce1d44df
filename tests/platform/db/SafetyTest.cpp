#include "platform/db/GuardedRead.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"
#include "tests/support/TestDb.h"

#include <QElapsedTimer>

// Limits every workstation session has, and what a clerk is told when the
// server refuses a value or the connection is gone.
class SafetyTest : public DbTest
{
protected:
    bool postgres() const { return GetParam() == db::Engine::Postgres; }
    // Copies the test database's settings and lets adjust change only what the test needs, such as
    // a timeout, before opening a new named connection; the returned pointer is its only owner.
    std::unique_ptr<db::Database> second(const QString &name,
                                         const std::function<void(db::ConnectionSettings &)> &adjust)
    {
        db::ConnectionSettings s = testDb().settings();
        adjust(s);
        auto other = std::make_unique<db::Database>(name);
        other->setSettings(s);
        other->open();
        return other;
    }
};
NUVE_DB_TEST(SafetyTest);

TEST_P(SafetyTest, SessionsWaitForLocksAndStatementsOnlySoLong)
{
    if (!postgres()) GTEST_SKIP() << "SQLite waits for its one writer through its busy timeout";
    // The lock limit is shorter than the statement limit, so the blocked update below ends on the
    // lock limit (55P03) before the statement limit could end it.
    auto desk = second(QStringLiteral("desk"), [](db::ConnectionSettings &s) {
        s.statementTimeoutMs = 700;
        s.lockTimeoutMs = 300;
    });
    // Reading the settings back from the server proves the limits reached the session itself;
    // PostgreSQL shows them with a unit, as in "700ms".
    db::Query shown(*desk, QStringLiteral("SELECT current_setting('statement_timeout') AS S, "
                                          "current_setting('lock_timeout') AS L"));
    shown.open();
    EXPECT_EQ(shown.asString(QStringLiteral("S")), QStringLiteral("700ms"));
    EXPECT_EQ(shown.asString(QStringLiteral("L")), QStringLiteral("300ms"));
    shown.close();

    // The guard keeps db()'s transaction open, so the update's row locks are held until the
    // rollback below; without it the desk's update would not wait at all.
    db::TransactionGuard holding(db());
    db().exec(QStringLiteral("UPDATE QA160MS SET USE_YN = 'Y'"));
    db::Query blocked(*desk, QStringLiteral("UPDATE QA160MS SET USE_YN = 'N'"));
    try {
        blocked.execSql();
        FAIL() << "a held row lock was waited for without limit";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.nativeCode(), QStringLiteral("55P03"));
    }
    holding.rollback();

    // The locks are released by now, so this failure can only come from the statement limit: a 5 s
    // sleep outruns 700 ms and is cancelled with 57014.
    db::Query slow(*desk, QStringLiteral("SELECT pg_sleep(5)"));
    try {
        slow.open();
        FAIL() << "a statement ran without limit";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.nativeCode(), QStringLiteral("57014"));
    }
}

// A save behind another desk's lock waits the alias's limit once and ends in
// its message: it is not tried again, which would make the clerk wait the
// limit as many times over.
TEST_P(SafetyTest, ASaveBlockedByAnotherDesksLockWaitsTheLimitOnce)
{
    if (!postgres()) GTEST_SKIP() << "SQLite waits for its one writer through its busy timeout";
    constexpr int Limit = 400;
    auto desk = second(QStringLiteral("desk"), [](db::ConnectionSettings &s) { s.lockTimeoutMs = Limit; });
    db::TransactionGuard holding(db());
    db().exec(QStringLiteral("UPDATE QA160MS SET USE_YN = 'Y'"));
    int tries = 0;
    QElapsedTimer waited;
    waited.start();
    try {
        // runTransaction runs a conflict again, but a lock timeout must not count as one: tries
        // stays 1.
        db::runTransaction(*desk, [&] {
            ++tries;
            db::Query(*desk, QStringLiteral("UPDATE QA160MS SET USE_YN = 'N'")).execSql();
        });
        FAIL() << "a held row lock was waited for without limit";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.nativeCode(), QStringLiteral("55P03"));
    }
    EXPECT_EQ(tries, 1);
    // One wait takes about 400 ms; a second try would bring the total to at least 800 ms, which
    // this bound rejects.
    EXPECT_LT(waited.elapsed(), 2 * Limit);
    holding.rollback();
}

TEST_P(SafetyTest, ASchemaInstallHeldTooLongEndsInAMessage)
{
    if (!postgres()) GTEST_SKIP() << "SQLite's immediate transaction is the install's turn";
    auto installer = testDb().openSecond(QStringLiteral("installer"));
    // An open transaction that holds the schema lock stands for an install that hangs; the next
    // connection may wait for it only 400 ms.
    db::TransactionGuard hung(*installer);
    installer->lockForSchema();
    auto next = second(QStringLiteral("next"), [](db::ConnectionSettings &s) { s.schemaLockWaitMs = 400; });
    db::TransactionGuard tx(*next);
    try {
        next->lockForSchema();
        FAIL() << "waited for the install's turn without limit";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("스키마"))) << e.text().toStdString();
        EXPECT_FALSE(e.text().contains(QLatin1String("ERROR")));
    }
    // Both transactions are rolled back, which frees the schema lock, so a new transaction on the
    // same connection gets the lock without error.
    tx.rollback();
    hung.rollback();
    db::TransactionGuard after(*next);
    EXPECT_NO_THROW(next->lockForSchema());
}

TEST_P(SafetyTest, ValuesTheServerRefusesAreNamedByTheirParameter)
{
    if (!postgres()) GTEST_SKIP() << "SQLite stores any value in any column";
    struct Case {
        const char *sql, *param, *value, *code;
    };
    // Each case binds a value that PostgreSQL refuses while converting or storing it: text as an
    // integer, an integer too large, a day that does not exist, and a name that the insert would
    // have to cut short.
    const Case cases[] = {
        {"SELECT CAST(:AMOUNT AS INTEGER) AS V", "AMOUNT", "12x", "22P02"},
        {"SELECT CAST(:AMOUNT AS INTEGER) AS V", "AMOUNT", "99999999999", "22003"},
        {"SELECT CAST(:DAY AS DATE) AS V", "DAY", "2025-02-30", "22008"},
        {"INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('T9', :NAME)", "NAME",
         "012345678901234567890123456789012345678901234567890", "22001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        db::Query q(db(), QString::fromLatin1(c.sql));
        q.setParam(QString::fromLatin1(c.param), QString::fromLatin1(c.value));
        try {
            // The insert returns no rows, so it goes through execSql; the casts return a row and
            // go through open.
            if (QString::fromLatin1(c.sql).startsWith(QLatin1String("INSERT")))
                q.execSql();
            else
                q.open();
            FAIL() << "accepted";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.nativeCode(), QString::fromLatin1(c.code));
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("입력한 값"))) << e.text().toStdString();
            // The field is named by its parameter and followed by a comma, as in "(항목: AMOUNT,",
            // because the message goes on after the field.
            EXPECT_TRUE(e.text().contains(QStringLiteral("(항목: %1,").arg(QString::fromLatin1(c.param))))
                << e.text().toStdString();
            for (const char *driverWord : {"invalid input syntax", "out of range", "character varying", "ERROR"})
                EXPECT_FALSE(e.text().contains(QLatin1String(driverWord))) << e.text().toStdString();
            EXPECT_NE(e.driverText(), e.text()) << "the server's words are kept for the log";
        }
    }
}

TEST_P(SafetyTest, ALostConnectionSaysSoAndOpensAgainOnTheNextUse)
{
    if (!postgres()) GTEST_SKIP() << "a SQLite file has no server to lose";
    auto desk = testDb().openSecond(QStringLiteral("desk"));
    // The desk's own backend pid is read from its session and then ended from db()'s connection;
    // the pid is bound as text and cast to an integer for pg_terminate_backend.
    db::Query pid(*desk, QStringLiteral("SELECT pg_backend_pid() AS P"));
    pid.open();
    const QString deskPid = pid.asString(QStringLiteral("P"));
    pid.close();
    db::Query end(db(), QStringLiteral("SELECT pg_terminate_backend(CAST(:P AS INTEGER)) AS DONE"));
    end.setParam(QStringLiteral("P"), deskPid);
    end.open();
    end.close();

    db::Query read(*desk, QStringLiteral("SELECT COUNT(*) AS N FROM QA160MS"));
    for (int attempt = 0; attempt < 2; ++attempt) { // inside a transaction and outside one
        try {
            db::TransactionGuard tx(*desk);
            read.open();
            FAIL() << "the ended session answered";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.connectionLost());
            EXPECT_TRUE(e.text().startsWith(db::ConnectionLostText)) << e.text().toStdString();
        }
        // After the loss, the desk must report itself closed and out of any transaction, so the
        // next use opens it again.
        EXPECT_FALSE(desk->isOpen());
        EXPECT_FALSE(desk->inTransaction());
        // The first attempt then uses read to reconnect, reads the new pid, and ends that session
        // too, so the second attempt meets a freshly lost connection.
        if (attempt == 0) {
            // Opening again works; end it once more to see the same outside a transaction.
            read.open();
            read.close();
            db::Query again(*desk, QStringLiteral("SELECT pg_backend_pid() AS P"));
            again.open();
            end.setParam(QStringLiteral("P"), again.asString(QStringLiteral("P")));
            again.close();
            end.open();
            end.close();
        }
    }
    // After the second loss, the next open reconnects; a count of zero or more only shows that a
    // row came back.
    read.open();
    EXPECT_GE(read.asInt(QStringLiteral("N")), 0);
}

TEST_P(SafetyTest, AGuardedReadEndsAtItsTimeLimit)
{
    // The recursive query never stops, so only the 300 ms limit can end it, with 57014; count is
    // allowed so that the query is ended by time rather than refused by the rules.
    db::GuardedReadRules rules;
    rules.timeoutMs = 300;
    rules.functions = {QStringLiteral("count")};
    const QString endless = QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                                           "SELECT COUNT(*) FROM r");
    try {
        db::runGuardedRead(db(), endless, rules);
        FAIL() << "an endless read returned";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.nativeCode(), QStringLiteral("57014")) << e.text().toStdString();
    }
    EXPECT_FALSE(db().inTransaction());
    // Once QA160MS is among the allowed tables, an ordinary read must return one column and every
    // row of the table.
    rules.tables = {QStringLiteral("QA160MS")};
    const db::GuardedRows rows =
        db::runGuardedRead(db(), QStringLiteral("SELECT AFF_DEPT_CODE FROM QA160MS ORDER BY 1"), rules);
    EXPECT_EQ(rows.columns.size(), 1);
    EXPECT_EQ(QString::number(rows.rows.size()), testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS")));
}

// A pragma's table function reads the engine's own state (the file's path,
// the columns of any table): a guarded read may call none of them.
TEST_P(SafetyTest, AGuardedReadCallsNoPragmaFunction)
{
    db::GuardedReadRules rules;
    rules.tables = {QStringLiteral("QA160MS")};
    rules.functions = {QStringLiteral("count")};
    for (const char *sql :
         {"SELECT name, file FROM pragma_database_list", "SELECT COUNT(*) FROM pragma_database_list",
          "SELECT 'Y', file, name FROM main.pragma_database_list", "SELECT name FROM pragma_table_info('QA160MS')",
          "SELECT AFF_DEPT_CODE FROM QA160MS WHERE EXISTS (SELECT 1 FROM pragma_database_list)"}) {
        SCOPED_TRACE(sql);
        try {
            const db::GuardedRows rows = db::runGuardedRead(db(), QString::fromLatin1(sql), rules);
            ADD_FAILURE() << "read " << rows.rows.size() << " rows";
        } catch (const db::DbError &e) {
            // On SQLite the refusal must come from the guarded read's own rules, not from the
            // engine; on PostgreSQL any DbError is enough.
            if (!postgres()) { // PostgreSQL has no such relation at all
                EXPECT_EQ(e.where(), db::GuardedRefusal) << e.text().toStdString();
            }
        }
    }
}
