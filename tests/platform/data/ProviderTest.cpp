/*
 * Tests how a Provider turns a ClientDataSet's change log into bound INSERT, UPDATE and DELETE
 * statements and applies them to the database. The fixture opens a dataset over QA160MS and builds
 * a Provider on the same connection. Tests make edits through the dataset, compare the statements
 * from statementFor against expected text and values, then run applyUpdates and read the table
 * back on a separate reader. An ApplyResult lists applied rows and refused rows. The dataset's log
 * shrinks only when the test calls mergeChangeLog with that result.
 */
#include "platform/data/Provider.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/TestDb.h"

using data::ClientDataSet;
using data::Provider;
using data::UpdateStatus;

class ProviderTest : public DbTest
{
protected:
    // DbTest::SetUp runs first because the query and the Provider both need db() already
    // connected. The query lives in a member that lasts for the whole test, and the same Provider
    // serves every call in a test.
    void SetUp() override
    {
        DbTest::SetUp();
        query = std::make_unique<db::Query>(
            db(), QStringLiteral("SELECT AFF_DEPT_CODE, AFF_DEPT_NAME, USE_YN FROM QA160MS ORDER BY AFF_DEPT_CODE"));
        ds.open(*query);
        provider = std::make_unique<Provider>(db());
    }
    QString dbName(const QString &code)
    {
        return testDb().scalar(
            QStringLiteral("SELECT COALESCE(MAX(AFF_DEPT_NAME), '<none>') FROM QA160MS WHERE AFF_DEPT_CODE = '%1'")
                .arg(code));
    }
    // The assertion sits in a void helper, so on failure googletest returns from this helper only
    // and the calling test carries on. An edit followed by a post logs a Modified change for that
    // row.
    void setName(const QString &code, const QString &name)
    {
        ASSERT_TRUE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {code}));
        ds.edit();
        ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(name);
        ds.post();
    }
    // Another workstation's write, committed at once.
    void otherWrites(const QString &sql)
    {
        // Uses a second connection named "other", so the write commits apart from db() and any
        // transaction open on it. Expecting exactly one affected row makes sure the write hit the
        // intended row.
        auto other = testDb().openSecond(QStringLiteral("other"));
        db::Query q(*other, sql);
        ASSERT_EQ(q.execSql(), 1);
    }

    std::unique_ptr<db::Query> query;
    ClientDataSet ds;
    std::unique_ptr<Provider> provider;
};
NUVE_DB_TEST(ProviderTest);

TEST_P(ProviderTest, GeneratedStatementsBindEveryValueAndFindRowsByKeyAndChangedFields)
{
    // A tick column of the screen's own is never written.
    ds.close();
    // Adding the local field needs the dataset closed and reopened. It lands after the three
    // selected columns, hence index 3.
    ds.addLocalField(QStringLiteral("SEL"));
    ds.open();
    ASSERT_EQ(ds.fieldIndex(QStringLiteral("SEL")), 3);
    // The quote and statement text in this value must reach the table verbatim. That only holds
    // because every value travels as a bound :Pn parameter and is never spliced into the SQL.
    setName(QStringLiteral("D110"), QStringLiteral("프런트'; DROP TABLE QA160MS; --"));
    ds.edit();
    ds.fieldByName(QStringLiteral("SEL")).setValue(QStringLiteral("Y"));
    ds.post();
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D500"));
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("새팀"));
    ds.post();
    ASSERT_TRUE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D900")}));
    ds.deleteRecord();

    // The log lists deletions first, then modifications, then insertions, whatever order the edits
    // were made in. The expected table below follows that order.
    const QList<data::ChangeEntry> changes = ds.changes();
    ASSERT_EQ(changes.size(), 3);
    const struct {
        UpdateStatus status;
        QString sql;
        QVariantList values;
    } expected[] = {
        {UpdateStatus::Deleted, "DELETE FROM QA160MS WHERE AFF_DEPT_CODE = :P0", {"D900"}},
        {UpdateStatus::Modified,
         "UPDATE QA160MS SET AFF_DEPT_NAME = :P0 WHERE AFF_DEPT_CODE = :P1 AND AFF_DEPT_NAME = :P2",
         {"프런트'; DROP TABLE QA160MS; --", "D110", "프런트팀"}},
        {UpdateStatus::Inserted,
         "INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES (:P0, :P1)",
         {"D500", "새팀"}},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changes[i].status, expected[i].status);
        const data::GeneratedStatement s = provider->statementFor(ds, changes[i]);
        EXPECT_EQ(s.sql, expected[i].sql);
        EXPECT_EQ(s.values, expected[i].values);
    }

    // No transaction is open here, so the provider starts one itself and must commit it.
    const data::ApplyResult result = provider->applyUpdates(ds);
    EXPECT_EQ(result.errorCount(), 0);
    EXPECT_EQ(result.applied.size(), 3);
    EXPECT_FALSE(db().inTransaction()) << "the provider commits the transaction it started";
    EXPECT_EQ(dbName(QStringLiteral("D110")), QStringLiteral("프런트'; DROP TABLE QA160MS; --"));
    EXPECT_EQ(dbName(QStringLiteral("D500")), QStringLiteral("새팀"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT USE_YN FROM QA160MS WHERE AFF_DEPT_CODE = 'D500'")),
              QStringLiteral("Y"))
        << "a null column is left to the table's default";
    EXPECT_EQ(dbName(QStringLiteral("D900")), QStringLiteral("<none>"));

    // Applying does not clear the log. Only mergeChangeLog with the result drops the applied rows.
    EXPECT_EQ(ds.changeCount(), 3) << "the log waits for the caller's merge";
    ds.mergeChangeLog(result);
    EXPECT_EQ(ds.changeCount(), 0);
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 5);
}

TEST_P(ProviderTest, AppliesInsideTheCallersTransactionAndLeavesItOpen)
{
    // The caller opens the transaction before applying. The provider's writes then belong to it
    // and are undone by the caller's rollback.
    setName(QStringLiteral("D100"), QStringLiteral("롤백될이름"));
    db().startTransaction();
    const data::ApplyResult result = provider->applyUpdates(ds);
    EXPECT_EQ(result.errorCount(), 0);
    EXPECT_TRUE(db().inTransaction());
    db().rollback();
    EXPECT_EQ(dbName(QStringLiteral("D100")), QStringLiteral("객실예약팀"));
    // The result was never merged, so the change is still logged and can be applied again.
    EXPECT_EQ(ds.changeCount(), 1) << "a rolled-back apply keeps the change to try again";

    // An empty log touches nothing.
    ds.cancelUpdates();
    // cancelUpdates empties the log; applying then yields no applied rows and no errors.
    EXPECT_TRUE(provider->applyUpdates(ds).applied.isEmpty());
}

TEST_P(ProviderTest, ARowChangedByAnotherWorkstationIsReportedNotOverwritten)
{
    setName(QStringLiteral("D110"), QStringLiteral("우리가바꾼이름"));
    setName(QStringLiteral("D200"), QStringLiteral("골프팀"));
    // D110's name no longer equals the old value our WHERE clause carries, so that update matches
    // no row and is reported as changed by another user.
    otherWrites(QStringLiteral("UPDATE QA160MS SET AFF_DEPT_NAME = '남이바꾼이름' WHERE AFF_DEPT_CODE = 'D110'"));
    // A column we did not change may change under us: where-changed still finds the row.
    otherWrites(QStringLiteral("UPDATE QA160MS SET USE_YN = 'N' WHERE AFF_DEPT_CODE = 'D200'"));

    // A row the server refuses outright comes first; the rows after it must still go through.
    setName(QStringLiteral("D100"), QString()); // NOT NULL
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D600"));
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("뒤에오는팀"));
    ds.post();

    // With -1 as the tolerance, refusals come back in the result and nothing is thrown.
    const data::ApplyResult result = provider->applyUpdates(ds, -1);
    ASSERT_EQ(result.errorCount(), 2);
    EXPECT_EQ(result.errors[0].status, UpdateStatus::Modified);
    EXPECT_FALSE(result.errors[0].message.isEmpty());
    EXPECT_EQ(result.errors[1].status, UpdateStatus::Modified);
    EXPECT_TRUE(result.errors[1].message.contains(QStringLiteral("다른 사용자가 이미 변경")))
        << result.errors[1].message.toStdString();
    // D200 and D600 are the two applied rows. D200 matches because where-changed compares only
    // AFF_DEPT_NAME, not the USE_YN the other workstation changed.
    EXPECT_EQ(result.applied.size(), 2);
    EXPECT_EQ(dbName(QStringLiteral("D100")), QStringLiteral("객실예약팀"));
    EXPECT_EQ(dbName(QStringLiteral("D110")), QStringLiteral("남이바꾼이름"));
    EXPECT_EQ(dbName(QStringLiteral("D200")), QStringLiteral("골프팀"));
    EXPECT_EQ(dbName(QStringLiteral("D600")), QStringLiteral("뒤에오는팀"));

    ds.mergeChangeLog(result);
    ASSERT_EQ(ds.changeCount(), 2) << "the refused rows stay in the log";
    // After the merge, the two refused rows stay in the log in their original order. The second
    // one is the D110 conflict.
    EXPECT_EQ(ds.changes()[1].rowId, result.errors[1].rowId);
}

// The rows go in one go; a refusal after rows already written undoes them and
// every row goes again on its own: none is written twice or lost.
TEST_P(ProviderTest, ARefusalAfterWrittenRowsIsReportedAndTheRestWrittenOnce)
{
    setName(QStringLiteral("D100"), QStringLiteral("첫째로바뀐이름"));
    setName(QStringLiteral("D110"), QStringLiteral("둘째로바뀐이름"));
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D700"));
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("새팀"));
    ds.post();
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D200")); // taken: refused last
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("중복"));
    ds.post();
    // currentRowId right after the post identifies the appended duplicate, so its refusal can be
    // matched by id.
    const quint64 refusedRow = ds.currentRowId();

    const data::ApplyResult result = provider->applyUpdates(ds, -1);
    ASSERT_EQ(result.errorCount(), 1);
    EXPECT_EQ(result.errors[0].rowId, refusedRow);
    EXPECT_EQ(result.errors[0].status, UpdateStatus::Inserted);
    EXPECT_FALSE(result.errors[0].message.isEmpty());
    EXPECT_EQ(result.applied.size(), 3);
    EXPECT_FALSE(result.applied.contains(refusedRow));
    EXPECT_EQ(dbName(QStringLiteral("D100")), QStringLiteral("첫째로바뀐이름"));
    EXPECT_EQ(dbName(QStringLiteral("D110")), QStringLiteral("둘째로바뀐이름"));
    EXPECT_EQ(dbName(QStringLiteral("D700")), QStringLiteral("새팀"));
    EXPECT_EQ(dbName(QStringLiteral("D200")), QStringLiteral("골프운영팀"));
    // A count of one for D700 shows the insert made before the refusal was not left written and
    // then written again.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM QA160MS WHERE AFF_DEPT_CODE = 'D700'")),
              QStringLiteral("1"));

    // Applied again after the merge, only the refused row is left to go.
    ds.mergeChangeLog(result);
    ASSERT_EQ(ds.changeCount(), 1);
    // The duplicate key is refused again on its own, since nothing about it changed.
    EXPECT_EQ(provider->applyUpdates(ds, -1).errorCount(), 1);
}

TEST_P(ProviderTest, MoreRefusalsThanToleratedUndoTheWholeApplyAndThrow)
{
    setName(QStringLiteral("D100"), QStringLiteral("먼저적용될이름"));
    ASSERT_TRUE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D300")}));
    ds.deleteRecord();
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D200")); // taken
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("중복"));
    ds.post();
    // The other workstation's delete means our logged delete of D300 will match no row.
    otherWrites(QStringLiteral("DELETE FROM QA160MS WHERE AFF_DEPT_CODE = 'D300'"));

    // Two refusals: the row deleted elsewhere and the duplicate key.
    db().startTransaction();
    try {
        // Two refusals exceed a tolerance of 1, so applyUpdates throws DbError carrying the
        // conflict text. Nothing it wrote stays, even inside the caller's open transaction.
        provider->applyUpdates(ds, 1);
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("다른 사용자가 이미 변경"))) << e.text().toStdString();
    }
    EXPECT_TRUE(db().inTransaction()) << "the caller's transaction is the caller's to end";
    db().commit();
    EXPECT_EQ(dbName(QStringLiteral("D100")), QStringLiteral("객실예약팀")) << "nothing of the apply stays";
    // A thrown apply leaves all three changes logged.
    EXPECT_EQ(ds.changeCount(), 3);

    // With room for both: the good row is written, the two refusals reported with the server's text.
    const data::ApplyResult result = provider->applyUpdates(ds, 2);
    EXPECT_EQ(dbName(QStringLiteral("D100")), QStringLiteral("먼저적용될이름"));
    ASSERT_EQ(result.errorCount(), 2);
    EXPECT_EQ(result.errors[0].status, UpdateStatus::Deleted);
    EXPECT_EQ(result.errors[1].status, UpdateStatus::Inserted);
    EXPECT_FALSE(result.errors[1].message.isEmpty());
    EXPECT_EQ(dbName(QStringLiteral("D200")), QStringLiteral("골프운영팀"));
}

TEST_P(ProviderTest, WithoutAKeyRowsAreFoundByTheirValues)
{
    db().exec(QStringLiteral("CREATE TABLE T_NOKEY (A VARCHAR(10), B INTEGER, C VARCHAR(10))"));
    db().exec(QStringLiteral("INSERT INTO T_NOKEY VALUES ('x', 1, NULL)"));
    db().exec(QStringLiteral("INSERT INTO T_NOKEY VALUES ('x', 2, 'keep')"));
    db().exec(QStringLiteral("INSERT INTO T_NOKEY VALUES ('dup', 3, NULL)"));
    db().exec(QStringLiteral("INSERT INTO T_NOKEY VALUES ('dup', 3, NULL)"));
    // CALC is a computed select item, not a table column. The rows ordered by B then A put
    // ('x',1,NULL) first, ('x',2,'keep') second, and the two identical 'dup' rows last.
    db::Query q(db(), QStringLiteral("SELECT A, B, C, 'calc' AS CALC FROM T_NOKEY ORDER BY B, A"));
    ClientDataSet rows;
    rows.open(q);
    rows.edit();
    rows.fieldByName(QStringLiteral("C")).setValue(QStringLiteral("set"));
    rows.fieldByName(QStringLiteral("CALC")).setValue(QStringLiteral("not a column"));
    rows.post();
    rows.next();
    // The first delete removes ('x',2,'keep'). The current row then moves to a 'dup' row, which
    // the second delete removes.
    rows.deleteRecord();
    rows.deleteRecord(); // one of two identical rows: the statement would hit both

    const QList<data::ChangeEntry> changes = rows.changes();
    ASSERT_EQ(changes.size(), 3);
    // With no key, a delete matches on every table column, CALC excluded. changes[0] is the 'keep'
    // row's delete because deletions come first.
    EXPECT_EQ(provider->statementFor(rows, changes[0]).sql,
              QStringLiteral("DELETE FROM T_NOKEY WHERE A = :P0 AND B = :P1 AND C = :P2"));
    // The old value of C was null, so the condition becomes IS NULL rather than a bound comparison
    // with NULL.
    EXPECT_EQ(provider->statementFor(rows, changes[2]).sql,
              QStringLiteral("UPDATE T_NOKEY SET C = :P0 WHERE C IS NULL"))
        << "only the changed field identifies the row; the query's own column is not written";

    provider->setUpdateMode(data::UpdateMode::WhereAll);
    EXPECT_EQ(provider->statementFor(rows, changes[2]).sql,
              QStringLiteral("UPDATE T_NOKEY SET C = :P0 WHERE A = :P1 AND B = :P2 AND C IS NULL"));
    provider->setUpdateMode(data::UpdateMode::WhereKeyOnly);
    // Key-only mode has nothing to match on in a keyless table, so building the statement throws.
    EXPECT_THROW(provider->statementFor(rows, changes[2]), db::DbError);

    provider->setUpdateMode(data::UpdateMode::WhereAll);
    // The 'dup' delete matches both identical rows and is refused as too many records. The count
    // of 3 is four rows minus the one 'keep' delete, so neither 'dup' row is gone.
    const data::ApplyResult result = provider->applyUpdates(rows, -1);
    ASSERT_EQ(result.errorCount(), 1);
    EXPECT_EQ(result.errors[0].status, UpdateStatus::Deleted);
    EXPECT_TRUE(result.errors[0].message.contains(QLatin1String("Too many records")))
        << result.errors[0].message.toStdString();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_NOKEY")), QStringLiteral("3"));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT C FROM T_NOKEY WHERE B = 1")), QStringLiteral("set"));
}

TEST_P(ProviderTest, TheTableAndKeyComeFromCodeAndTheCatalogueOnly)
{
    const struct {
        const char *sql;
        const char *table;
    } statements[] = {
        {"SELECT * FROM QA160MS", "QA160MS"},
        {"select a.x from za010ms a, qa160ms b", "za010ms"},
        {"SELECT * FROM SC_TRAN@SMS WHERE 1 = 1", "SC_TRAN@SMS"},
        {"SELECT * FROM (SELECT 1 FROM DUAL)", ""},
        {"SELECT 1", ""},
    };
    // tableOfStatement takes the first table after FROM as written, in the same case and with its
    // @link. It returns empty for a subquery or no FROM.
    for (const auto &s : statements)
        EXPECT_EQ(data::tableOfStatement(QLatin1String(s.sql)), QLatin1String(s.table)) << s.sql;

    setName(QStringLiteral("D100"), QStringLiteral("x"));
    const data::ChangeEntry change = ds.changes().first();
    // A table name holding more than a name, or one the catalogue does not know, makes
    // statementFor throw. So does a declared key field the dataset lacks.
    provider->setTableName(QStringLiteral("QA160MS; DELETE FROM ZA010MS"));
    EXPECT_THROW(provider->statementFor(ds, change), db::DbError);
    provider->setTableName(QStringLiteral("NO_SUCH_TABLE"));
    EXPECT_THROW(provider->statementFor(ds, change), db::DbError);
    provider->setTableName(QStringLiteral("QA160MS"));
    provider->setKeyFields({QStringLiteral("NOT_IN_DATASET")});
    EXPECT_THROW(provider->statementFor(ds, change), db::DbError);

    // A declared key replaces the primary key; excluded fields are never written.
    provider->setKeyFields({QStringLiteral("aff_dept_code"), QStringLiteral("use_yn")});
    EXPECT_EQ(provider->statementFor(ds, change).sql,
              QStringLiteral("UPDATE QA160MS SET AFF_DEPT_NAME = :P0 WHERE AFF_DEPT_CODE = :P1 AND USE_YN = :P2 AND "
                             "AFF_DEPT_NAME = :P3"));
    provider->setExcludedFields({QStringLiteral("AFF_DEPT_NAME")});
    // Excluding the only changed field leaves nothing to set, so the statement text is empty.
    EXPECT_TRUE(provider->statementFor(ds, change).sql.isEmpty());
}

TEST_P(ProviderTest, ATableOverADatabaseLinkIsWrittenThere)
{
    db::Query q(db(), QStringLiteral("SELECT TR_NUM, TR_PHONE, TR_MSG, TR_SENDSTAT FROM SC_TRAN@SMS ORDER BY TR_NUM"));
    ClientDataSet queue;
    queue.open(q);
    queue.append();
    queue.fieldByName(QStringLiteral("TR_NUM")).setValue(900001);
    queue.fieldByName(QStringLiteral("TR_PHONE")).setValue(QStringLiteral("0101234"));
    queue.fieldByName(QStringLiteral("TR_MSG")).setValue(QStringLiteral("예약 안내"));
    queue.post();
    // TR_SENDSTAT was left null, so it is omitted from the insert and the table's own default
    // fills it.
    const data::ApplyResult added = provider->applyUpdates(queue);
    EXPECT_EQ(added.errorCount(), 0);
    queue.mergeChangeLog(added);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT TR_SENDSTAT FROM SC_TRAN@SMS WHERE TR_NUM = 900001")),
              QStringLiteral("0"));

    ASSERT_TRUE(queue.locate({QStringLiteral("TR_NUM")}, {900001}));
    queue.edit();
    queue.fieldByName(QStringLiteral("TR_MSG")).setValue(QStringLiteral("변경 안내"));
    queue.post();
    // The generated UPDATE names the linked table as SMS.SC_TRAN, not in the @link form the query
    // used.
    EXPECT_EQ(provider->statementFor(queue, queue.changes().first()).sql,
              QStringLiteral("UPDATE SMS.SC_TRAN SET TR_MSG = :P0 WHERE TR_NUM = :P1 AND TR_MSG = :P2"));
    EXPECT_EQ(provider->applyUpdates(queue).errorCount(), 0);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT TR_MSG FROM SC_TRAN@SMS WHERE TR_NUM = 900001")),
              QStringLiteral("변경 안내"));
}
