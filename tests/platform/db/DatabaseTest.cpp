#include "platform/db/DbClock.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"
#include "tests/support/TestDb.h"

class DatabaseTest : public DbTest
{
};
NUVE_DB_TEST(DatabaseTest);

TEST_P(DatabaseTest, NamedParametersMatchRegardlessOfCaseAndRepeatAsOneValue)
{
    db::Query q(
        db(), QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE (EMP_NO = :Emp OR :EMP IS NULL) AND USE_YN = :use_yn "
                             "ORDER BY EMP_NO"));
    EXPECT_EQ(q.paramNames(), (QStringList{"EMP", "USE_YN"}));
    q.setParam(QStringLiteral("emp"), QStringLiteral("R1002"));
    q.setParam(QStringLiteral("USE_YN"), QStringLiteral("Y"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.asString(QStringLiteral("emp_name")), QStringLiteral("서도윤"));
    q.next();
    EXPECT_TRUE(q.eof());

    q.setParam(QStringLiteral("EMP"), QVariant());
    q.open();
    int rows = 0;
    for (; !q.eof(); q.next())
        ++rows;
    EXPECT_EQ(rows, 5);
    EXPECT_THROW(q.setParam(QStringLiteral("nope"), 1), db::DbError);
    EXPECT_THROW(q.value(QStringLiteral("NO_SUCH_FIELD")), db::DbError);
}

TEST_P(DatabaseTest, ErrorsCarryTheDriversText)
{
    db::Query q(db(), QStringLiteral("SELECT * FROM NO_SUCH_TABLE"));
    try {
        q.open();
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("no_such_table"), Qt::CaseInsensitive)) << e.text().toStdString();
        EXPECT_EQ(e.where(), q.sql());
    }
}

TEST_P(DatabaseTest, GuardCommitsOnlyWhatItStartedAndRollsBackOnLeave)
{
    const auto count = [&] { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS")).toInt(); };
    const int before = count();
    const auto insert = [&](const QString &code) {
        db::Query q(db(), QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES (:C, 'x')"));
        q.setParam(QStringLiteral("C"), code);
        q.execSql();
    };
    {
        db::TransactionGuard tx(db());
        EXPECT_TRUE(tx.ownsTransaction());
        insert(QStringLiteral("T1"));
    } // left without commit
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(), before);

    db().startTransaction();
    {
        db::TransactionGuard inner(db());
        EXPECT_FALSE(inner.ownsTransaction());
        insert(QStringLiteral("T2"));
        inner.commit();
    }
    EXPECT_TRUE(db().inTransaction()) << "an inner save must not end the outer transaction";
    db().rollback();
    EXPECT_EQ(count(), before);

    {
        db::TransactionGuard tx(db());
        insert(QStringLiteral("T3"));
        tx.commit();
    }
    EXPECT_EQ(count(), before + 1);
}

TEST_P(DatabaseTest, LinkedTablesAreReachedThroughTheLinkForm)
{
    db::Query ins(db(), QStringLiteral("INSERT INTO SC_TRAN@SMS (TR_NUM, TR_PHONE, TR_MSG) VALUES (:N, :P, :M)"));
    ins.setParam(QStringLiteral("N"), 7);
    ins.setParam(QStringLiteral("P"), QStringLiteral("01012345678"));
    ins.setParam(QStringLiteral("M"), QStringLiteral("예약 안내"));
    ins.execSql();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT TR_MSG FROM SC_TRAN@SMS WHERE TR_NUM = 7")),
              QStringLiteral("예약 안내"));
}

TEST_P(DatabaseTest, ServerClockIsTextInTheAgreedForms)
{
    EXPECT_TRUE(QDate::fromString(db().serverToday(), QStringLiteral("yyyyMMdd")).isValid());
    EXPECT_TRUE(QDateTime::fromString(db().serverNow(), QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
    // A further connection opens with its first use, and asking the time can be that use.
    db::Database later(QStringLiteral("clock-first"));
    later.setSettings(testDb().settings());
    ASSERT_FALSE(later.isOpen());
    EXPECT_TRUE(QDate::fromString(later.serverToday(), QStringLiteral("yyyyMMdd")).isValid());
    EXPECT_TRUE(later.isOpen());
}

// Statements are kept for reuse: a reused one takes fresh values, and two
// open at once with the same text do not share a cursor.
TEST_P(DatabaseTest, ReusedStatementsTakeFreshValuesAndNeverShareACursor)
{
    const QString sql = QStringLiteral("SELECT EMP_NO FROM ZA010MS WHERE EMP_NO >= :FROM_NO ORDER BY EMP_NO");
    const auto first = [&](const QString &from) {
        db::Query q(db(), sql);
        q.setParam(QStringLiteral("FROM_NO"), from);
        q.open();
        QString value = q.asString(QStringLiteral("EMP_NO"));
        q.close();
        return value;
    };
    EXPECT_EQ(first(QStringLiteral("M")), QStringLiteral("M3001"));
    EXPECT_EQ(first(QStringLiteral("R")), QStringLiteral("R1001"));
    EXPECT_EQ(first(QStringLiteral("Z")), QString());

    db::Query outer(db(), sql), inner(db(), sql);
    outer.setParam(QStringLiteral("FROM_NO"), QStringLiteral("A"));
    inner.setParam(QStringLiteral("FROM_NO"), QStringLiteral("R"));
    outer.open();
    QStringList seen;
    for (; !outer.eof(); outer.next()) {
        inner.open();
        seen << outer.asString(QStringLiteral("EMP_NO")) + u'/' + inner.asString(QStringLiteral("EMP_NO"));
        inner.close();
    }
    EXPECT_EQ(seen,
              (QStringList{"D0001/R1001", "G2001/R1001", "M3001/R1001", "R1001/R1001", "R1002/R1001", "X9001/R1001"}));

    // After a table changes shape, its statements are prepared again.
    db().exec(QStringLiteral("CREATE TABLE ZZ_SCRATCH (A VARCHAR(5))"));
    db().exec(QStringLiteral("INSERT INTO ZZ_SCRATCH VALUES ('x')"));
    db::Query all(db(), QStringLiteral("SELECT * FROM ZZ_SCRATCH"));
    all.open();
    EXPECT_EQ(all.fieldCount(), 1);
    all.close();
    db().exec(QStringLiteral("ALTER TABLE ZZ_SCRATCH ADD COLUMN B VARCHAR(5)"));
    all.open();
    EXPECT_EQ(all.fieldCount(), 2);
}

// A kept statement run again and again is planned for each run's values: a
// list's window of dates decides its best plan, which one plan for any value
// (what PostgreSQL turns to after five runs) cannot know.
TEST_P(DatabaseTest, AKeptStatementIsPlannedForEachRunsValues)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite plans every run of a statement afresh";
    const QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ZA010MS WHERE EMP_NO BETWEEN :FROM_NO AND :TO_NO");
    for (int run = 0; run < 12; ++run) {
        db::Query q(db(), sql);
        q.setParam(QStringLiteral("FROM_NO"), run % 2 ? QStringLiteral("A") : QStringLiteral("R"));
        q.setParam(QStringLiteral("TO_NO"), QStringLiteral("Z"));
        q.open();
        EXPECT_EQ(q.asInt(QStringLiteral("N")), run % 2 ? 6 : 3);
        q.close();
    }
    db::Query plans(
        db(),
        QStringLiteral(
            "SELECT SUM(generic_plans) AS G, SUM(custom_plans) AS C FROM "
            "pg_prepared_statements WHERE statement LIKE '%EMP_NO BETWEEN%' AND statement NOT LIKE '%generic_plans%'"));
    plans.open();
    EXPECT_EQ(plans.asInt(QStringLiteral("G")), 0);
    EXPECT_GE(plans.asInt(QStringLiteral("C")), 12);
}

// Statements that failed inside a transaction are freed once it ends, and a
// connection keeps a bounded number of statements however many texts it runs.
TEST_P(DatabaseTest, FailedAndSurplusStatementsDoNotPileUpOnTheSession)
{
    const auto keptOnServer = [&] {
        if (GetParam() != db::Engine::Postgres) return 0;
        db::Query q(db(), QStringLiteral("SELECT COUNT(*) AS N FROM pg_prepared_statements"));
        q.open();
        return int(q.asInt(QStringLiteral("N")));
    };
    const int before = keptOnServer();
    for (int i = 0; i < 50; ++i) {
        db::TransactionGuard tx(db());
        db::Query failing(db(), QStringLiteral("INSERT INTO ZZ_SCHEMA (VERSION, APPLIED_AT) VALUES (:V, NULL)"));
        failing.setParam(QStringLiteral("V"), i);
        EXPECT_THROW(failing.execSql(), db::DbError);
    }
    EXPECT_LE(keptOnServer(), before + 2);

    for (int i = 0; i < 3 * db::Database::MaxKeptStatements; ++i) {
        db::Query q(db(), QStringLiteral("SELECT %1 AS N FROM ZZ_SCHEMA").arg(i));
        q.open();
    }
    EXPECT_LE(keptOnServer(), db::Database::MaxKeptStatements + 2);
}

// An alias's TLS settings reach the driver: this test server offers no TLS,
// so a connection that requires it is refused, and one that may go without
// it opens.
TEST_P(DatabaseTest, TlsSettingsReachTheDriver)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "TLS is PostgreSQL's";
    db::ConnectionSettings s = db().settings();
    s.sslMode = QStringLiteral("require");
    db::Database strict(QStringLiteral("tls-required"));
    strict.setSettings(s);
    try {
        strict.open();
        ADD_FAILURE() << "opened without TLS";
    } catch (const db::DbError &e) {
        // The clerk is told in Korean; the driver's reason is kept for the log.
        EXPECT_EQ(e.text(), db::ConnectFailedText);
        EXPECT_TRUE(e.driverText().contains(QLatin1String("SSL"), Qt::CaseInsensitive)) << e.driverText().toStdString();
    }
    s.sslMode = QStringLiteral("prefer");
    s.sslRootCert = QStringLiteral("/nonexistent/ca.pem");
    db::Database lenient(QStringLiteral("tls-preferred"));
    lenient.setSettings(s);
    EXPECT_NO_THROW(lenient.open());
}

// The benchmarks split time into the database's and the client's: every call
// into the driver counts.
TEST_P(DatabaseTest, DatabaseTimeCountsEveryCallIntoTheDriver)
{
    db::DbClock::reset();
    db().exec(QStringLiteral("SELECT 1"));
    EXPECT_GT(db::DbClock::elapsedNs(), 0) << "a statement run without parameters";

    db::Query q(db(), QStringLiteral("SELECT EMP_NO, EMP_NAME FROM ZA010MS ORDER BY EMP_NO"));
    db::DbClock::reset();
    q.open();
    EXPECT_GT(db::DbClock::elapsedNs(), 0) << "open";
    db::DbClock::reset();
    for (int i = 0; i < 200; ++i)
        q.value(1);
    // Both drivers' conversions of a row are counted as it is fetched, so
    // reading a field again is no call into the driver.
    EXPECT_EQ(db::DbClock::elapsedNs(), 0) << "reading fields";
    db::DbClock::reset();
    q.next();
    EXPECT_GT(db::DbClock::elapsedNs(), 0) << "next";
}

// Text of a value as the screens read it, by type: null is empty whatever
// the type, whole doubles carry no fraction.
TEST(VariantText, EachTypeReadsAsTheScreensExpect)
{
    const struct {
        QVariant value;
        QString text;
        bool null;
    } cases[] = {
        {QVariant(), QString(), true},
        {QVariant(QMetaType::fromType<QString>()), QString(), true},
        {QVariant(QMetaType::fromType<int>()), QString(), true},
        {QVariant(QMetaType::fromType<qlonglong>()), QString(), true},
        {QVariant(QMetaType::fromType<double>()), QString(), true},
        {QVariant(QString()), QString(), true},
        {QVariant(QStringLiteral("")), QStringLiteral(""), false},
        {QVariant(QStringLiteral("투숙객 7")), QStringLiteral("투숙객 7"), false},
        {QVariant(0), QStringLiteral("0"), false},
        {QVariant(-42), QStringLiteral("-42"), false},
        {QVariant(qlonglong(9007199254740993LL)), QStringLiteral("9007199254740993"), false},
        {QVariant(150000.0), QStringLiteral("150000"), false},
        {QVariant(-0.25), QStringLiteral("-0.25"), false},
        {QVariant(true), QStringLiteral("true"), false},
        {QVariant(QByteArray("AB")), QStringLiteral("AB"), false},
    };
    for (const auto &c : cases) {
        const QString text = db::variantText(c.value);
        EXPECT_EQ(text, c.text) << c.value.typeName();
        EXPECT_EQ(text.isNull(), c.null) << c.value.typeName();
    }
}

// A row reads the same however the layer holds it: as fetched, or read ahead
// into memory when another statement needed the connection mid-result.
TEST_P(DatabaseTest, FieldsReadTheSameAsFetchedAndWhenReadAhead)
{
    db().exec(
        QStringLiteral("CREATE TABLE ZZ_READ (K INTEGER, T VARCHAR(10), N INTEGER, B BIGINT, D DOUBLE PRECISION)"));
    db::Query ins(db(), QStringLiteral("INSERT INTO ZZ_READ VALUES (:K, :T, :N, :B, :D)"));
    const QVariantList rows[] = {
        {1, QStringLiteral("서도윤"), -7, qlonglong(1234567890123LL), 150000.0},
        {2, QStringLiteral(""), 0, qlonglong(0), 0.5},
        {3, QVariant(), QVariant(), QVariant(), QVariant()},
    };
    for (const QVariantList &r : rows) {
        int i = 0;
        for (const char *name : {"K", "T", "N", "B", "D"})
            ins.setParam(QLatin1String(name), r[i++]);
        ins.execSql();
    }
    const QStringList expected = {"1|서도윤|-7|1234567890123|150000|-7|nulls:00000", "2||0|0|0.5|0|nulls:00000",
                                  "3|||||0|nulls:01111"};
    const QString sql = QStringLiteral("SELECT K, T, N, B, D FROM ZZ_READ ORDER BY K");
    const auto rowText = [](const db::Query &q) {
        QStringList out;
        for (const QString &f :
             {QStringLiteral("K"), QStringLiteral("t"), QStringLiteral("N"), QStringLiteral("B"), QStringLiteral("D")})
            out << q.asString(f);
        out << QString::number(q.asInt(QStringLiteral("N")));
        QString nulls = QStringLiteral("nulls:");
        for (int i = 0; i < q.fieldCount(); ++i) {
            nulls += q.value(i).isNull() ? u'1' : u'0';
            EXPECT_EQ(q.asString(i), q.asString(q.fieldNames()[i]));
            EXPECT_EQ(q.isNull(q.fieldNames()[i]), q.value(i).isNull());
        }
        return out.join(u'|') + u'|' + nulls;
    };

    db::Query q(db(), sql);
    q.open();
    QStringList fetched;
    for (; !q.eof(); q.next())
        fetched << rowText(q);
    EXPECT_EQ(fetched, expected);
    EXPECT_TRUE(q.asString(QStringLiteral("T")).isNull()) << "past the last row";

    // Another statement on the connection takes the rest of the rows into
    // memory while the first row is current.
    q.open();
    QStringList readAhead{rowText(q)};
    db::Query other(db(), QStringLiteral("SELECT COUNT(*) AS N FROM ZZ_READ"));
    other.open();
    EXPECT_EQ(other.asInt(QStringLiteral("N")), 3);
    other.close();
    for (; !q.eof(); q.next())
        readAhead << rowText(q);
    EXPECT_EQ(readAhead.mid(1), expected) << "the current row reads the same once more, then the rest";
    EXPECT_EQ(readAhead.first(), expected.first());
    EXPECT_THROW(q.asString(QStringLiteral("NO_SUCH_FIELD")), db::DbError);
}
