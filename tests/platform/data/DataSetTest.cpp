/*
 * Exercises data::ClientDataSet, which loads every row of a db::Query into memory, in a fixture
 * parameterized over databases by NUVE_DB_TEST. The tests cover cursor movement, field kinds and
 * text conversion, and edit, insert, post and cancel with their change log. They also cover
 * merging and cancelling updates, refresh, locate, filtering, master-detail links, the
 * DataSetModel item model over a dataset, and DbClock timing. Each test starts from the fixture's
 * seeded QA160MS departments and ZA010MS employees, with a fixture dataset bound to a department
 * query ordered by code.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/db/DbClock.h"
#include "tests/support/TestDb.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using data::ClientDataSet;
using data::DataSetState;
using data::UpdateStatus;

namespace
{

// Reads every row by index through value() instead of moving the cursor, so the cursor a test
// checks stays where it was.
QStringList column(ClientDataSet &ds, const QString &field)
{
    QStringList out;
    for (int r = 0; r < ds.recordCount(); ++r)
        out << db::variantText(ds.value(r, ds.fieldIndex(field)));
    return out;
}

} // namespace

class DataSetTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Kept as a member so tests can change its text with setSql and reopen or refresh ds
        // without passing a query again.
        depts = std::make_unique<db::Query>(
            db(), QStringLiteral("select aff_dept_code, aff_dept_name, use_yn from QA160MS order by aff_dept_code"));
    }
    // Opens the five seeded departments D100, D110, D200, D300, D900.
    void openDepts()
    {
        ds.open(*depts);
        // The key lets refresh find the same department again after re-reading.
        ds.setKeyFields({QStringLiteral("AFF_DEPT_CODE")});
    }
    QString name() { return ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).asString(); }
    // Field lookup ignores case, so the lowercase name finds AFF_DEPT_CODE.
    QString code() { return ds.fieldByName(QStringLiteral("aff_dept_code")).asString(); }

    std::unique_ptr<db::Query> depts;
    ClientDataSet ds;
};
NUVE_DB_TEST(DataSetTest);

TEST_P(DataSetTest, OpenLoadsEveryRowAndTheCursorWalksThem)
{
    openDepts();
    EXPECT_EQ(ds.fieldNames(), (QStringList{"AFF_DEPT_CODE", "AFF_DEPT_NAME", "USE_YN"}));
    EXPECT_EQ(ds.recordCount(), 5);
    // On open the cursor sits on row 1 and bof is already true; recNo is 1-based.
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());

    QStringList walked;
    // The loop ends because next on the last row sets eof instead of leaving the rows.
    for (ds.first(); !ds.eof(); ds.next())
        walked << code();
    EXPECT_EQ(walked, (QStringList{"D100", "D110", "D200", "D300", "D900"}));
    EXPECT_EQ(ds.recNo(), 5) << "next past the end stays on the last row";
    EXPECT_EQ(name(), QStringLiteral("전산실(구)"));

    ds.prior();
    EXPECT_FALSE(ds.eof());
    EXPECT_EQ(code(), QStringLiteral("D300"));
    ds.first();
    // prior on the first row sets bof and stays on row 1.
    ds.prior();
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), 1);
    ds.last();
    // last sets eof at once, without a next past the end.
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(code(), QStringLiteral("D900"));
    ds.setRecNo(2);
    EXPECT_EQ(code(), QStringLiteral("D110"));
    // moveBy is relative: from row 2 it moves to row 4, D300.
    ds.moveBy(2);
    EXPECT_EQ(code(), QStringLiteral("D300"));

    EXPECT_THROW(ds.fieldByName(QStringLiteral("NO_SUCH")), db::DbError);
    // fieldByName throws for an unknown name, while findField returns an invalid field the caller
    // can test.
    EXPECT_FALSE(ds.findField(QStringLiteral("NO_SUCH")).isValid());

    ds.close();
    EXPECT_FALSE(ds.isActive());
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_THROW(ds.next(), db::DbError);

    // An empty result: both ends at once, no current row, fields still known.
    depts->setSql(QStringLiteral("SELECT AFF_DEPT_CODE FROM QA160MS WHERE AFF_DEPT_CODE = 'NONE'"));
    // open() without an argument reuses the query given before, now with its new text.
    ds.open();
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    // With no rows, recNo is 0 and the field reads as null instead of throwing.
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).isNull());
    EXPECT_THROW(ds.deleteRecord(), db::DbError);
}

// BIGINT maps to Integer like INTEGER, NUMERIC maps to Bcd, and a NULL reads as an empty string.
TEST_P(DataSetTest, FieldKindsComeFromTheQueryAndValuesAreConvertedOnSet)
{
    db().exec(QStringLiteral("CREATE TABLE T_KINDS (K VARCHAR(10) NOT NULL PRIMARY KEY, N INTEGER, B BIGINT, "
                             "AMT NUMERIC(12,2), MEMO VARCHAR(20))"));
    db().exec(QStringLiteral("INSERT INTO T_KINDS VALUES ('A', 7, 1234567890123, 1500.5, NULL)"));
    db::Query q(db(), QStringLiteral("SELECT K, N, B, AMT, MEMO FROM T_KINDS"));
    ds.open(q);
    const struct {
        const char *field;
        data::FieldKind kind;
        QString text;
    } cases[] = {
        {"K", data::FieldKind::String, "A"},
        {"N", data::FieldKind::Integer, "7"},
        {"B", data::FieldKind::Integer, "1234567890123"},
        {"AMT", data::FieldKind::Bcd, "1500.5"},
        {"MEMO", data::FieldKind::String, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const data::Field f = ds.fieldByName(QLatin1String(c.field));
        EXPECT_EQ(f.kind(), c.kind);
        EXPECT_EQ(f.asString(), c.text);
    }
    EXPECT_EQ(ds.fieldByName(QStringLiteral("b")).asInteger(), 1234567890123LL);
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("amt")).asFloat(), 1500.5);
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("memo")).isNull());

    EXPECT_THROW(ds.fieldByName(QStringLiteral("N")).setValue(8), db::DbError) << "browse state refuses values";
    ds.edit();
    data::Field n = ds.fieldByName(QStringLiteral("N"));
    // Text is trimmed and stored as a 64-bit integer: " 42 " becomes 42.
    n.setAsString(QStringLiteral(" 42 "));
    EXPECT_EQ(n.value().typeId(), QMetaType::LongLong);
    EXPECT_EQ(n.asInteger(), 42);
    EXPECT_THROW(n.setAsString(QStringLiteral("4x")), db::DbError);
    EXPECT_EQ(n.asInteger(), 42) << "a refused value leaves the field alone";
    n.setAsString(QString());
    EXPECT_TRUE(n.isNull());
    // A grouping comma is accepted, so "2,500.25" is stored as 2500.25.
    ds.fieldByName(QStringLiteral("AMT")).setAsString(QStringLiteral("2,500.25"));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("AMT")).asFloat(), 2500.25);
    ds.fieldByName(QStringLiteral("MEMO")).setAsString(QString());
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("MEMO")).isNull()) << "an empty text is stored as null";
    ds.fieldByName(QStringLiteral("K")).setReadOnly(true);
    // A read-only field refuses a value even in Edit state.
    EXPECT_THROW(ds.fieldByName(QStringLiteral("K")).setValue(QStringLiteral("B")), db::DbError);
    ds.cancel();

    // An in-memory table of local fields only.
    ClientDataSet memory;
    memory.addLocalField(QStringLiteral("code"));
    memory.addLocalField(QStringLiteral("qty"), data::FieldKind::Integer);
    // createDataSet turns the local fields into an empty table, with their names upper-cased.
    memory.createDataSet();
    EXPECT_EQ(memory.fieldNames(), (QStringList{"CODE", "QTY"}));
    memory.append();
    memory.fieldByName(QStringLiteral("QTY")).setAsString(QStringLiteral("3"));
    memory.post();
    EXPECT_EQ(memory.fieldByName(QStringLiteral("qty")).asInteger(), 3);
    EXPECT_EQ(memory.updateStatus(), UpdateStatus::Inserted);
}

TEST_P(DataSetTest, PostRunsTheStampCallbackAndKeepsTheOriginalValues)
{
    db::Query q(db(), QStringLiteral("SELECT * FROM ZA010MS ORDER BY EMP_NO"));
    ds.open(q);
    QStringList calls;
    ds.beforePost = [&](ClientDataSet &d) {
        // beforePost runs after the field was set, so it sees the new name; the stamp fields it
        // writes are part of the posted row.
        calls << QStringLiteral("before:") + d.fieldByName(QStringLiteral("EMP_NAME")).asString();
        for (const char *f : {"U_EMP_NO", "U_DATE", "U_IP", "I_EMP_NO"})
            if (data::Field field = d.findField(QLatin1String(f)); field.isValid())
                field.setValue(QStringLiteral("stamp-") + QLatin1String(f));
    };
    ds.afterPost = [&](ClientDataSet &) { calls << QStringLiteral("after"); };

    ASSERT_TRUE(ds.locate({QStringLiteral("EMP_NO")}, {QStringLiteral("R1001")}));
    ds.edit();
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    ds.fieldByName(QStringLiteral("EMP_NAME")).setValue(QStringLiteral("한예림2"));
    EXPECT_EQ(ds.changeCount(), 0) << "nothing is logged before the post";
    ds.post();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(calls, (QStringList{"before:한예림2", "after"}));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("U_EMP_NO")).asString(), QStringLiteral("stamp-U_EMP_NO"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("U_IP")).asString(), QStringLiteral("stamp-U_IP"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("EMP_NAME")).oldValue().toString(), QStringLiteral("한예림"));
    // oldValue is the value as read, which for the stamp fields was null.
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("U_EMP_NO")).oldValue().isNull());
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(ds.changeCount(), 1);

    // A second post of the same row keeps the first originals.
    ds.edit();
    ds.fieldByName(QStringLiteral("EMP_NAME")).setValue(QStringLiteral("한예림3"));
    ds.post();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("EMP_NAME")).oldValue().toString(), QStringLiteral("한예림"));
    // Posting the same row again replaces its log entry instead of adding one.
    EXPECT_EQ(ds.changeCount(), 1);

    // A before-post that throws is the platform's abort: still editing, nothing stored.
    ds.beforePost = [](ClientDataSet &) { throw db::DbError(QStringLiteral("abort")); };
    ds.edit();
    ds.fieldByName(QStringLiteral("EMP_NAME")).setValue(QStringLiteral("거부"));
    EXPECT_THROW(ds.post(), db::DbError);
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    const int at = ds.recNo();
    // Moving off a modified row posts it first, so the throwing beforePost also stops the move and
    // the record number stays as it was.
    EXPECT_THROW(ds.next(), db::DbError) << "a modified edit is posted before a move, and the abort stops the move";
    EXPECT_EQ(ds.recNo(), at);
    ds.cancel();
    // cancel goes back to the last posted values, "한예림3", not to the values as read.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("EMP_NAME")).asString(), QStringLiteral("한예림3"));

    // Edited back to the values as read: no longer a change.
    ds.beforePost = nullptr;
    ds.edit();
    // The stamps were null as read and are cleared again, so that with the name restored as well
    // every value matches the original.
    for (const char *f : {"U_EMP_NO", "U_DATE", "U_IP"})
        ds.fieldByName(QLatin1String(f)).clear();
    ds.fieldByName(QStringLiteral("EMP_NAME")).setValue(QStringLiteral("한예림"));
    ds.post();
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Unmodified);
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_P(DataSetTest, InsertAppendDeleteAndCancelUpdatesKeepTheLogStraight)
{
    openDepts();
    int newRecords = 0;
    ds.onNewRecord = [&](ClientDataSet &d) {
        ++newRecords;
        d.fieldByName(QStringLiteral("USE_YN")).setValue(QStringLiteral("Y"));
    };
    // onNewRecord runs for insert and for each of the two appends below, which is why newRecords
    // ends at 3.
    ds.setRecNo(2); // D110
    ds.insert();
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.recNo(), 2) << "insert puts the new row before the current one";
    EXPECT_EQ(ds.recordCount(), 6);
    // Values set by onNewRecord do not mark the row modified.
    EXPECT_FALSE(ds.modified()) << "defaults of a new row do not count as a change";
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D105"));
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("신규팀"));
    ds.post();
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_CODE")),
              (QStringList{"D100", "D105", "D110", "D200", "D300", "D900"}));
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Inserted);

    // An appended row nobody typed into is dropped when the cursor moves on.
    ds.append();
    EXPECT_EQ(ds.recNo(), 7);
    ds.first();
    // The untouched appended row was dropped, so the count is back to 6.
    EXPECT_EQ(ds.recordCount(), 6);
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(code(), QStringLiteral("D100"));
    // Cancelling an insertion returns to the row that was current.
    ds.setRecNo(4);
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("DX"));
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 6);
    // After D105 was inserted, row 4 is D200, the row that was current before append.
    EXPECT_EQ(code(), QStringLiteral("D200"));
    EXPECT_EQ(newRecords, 3);

    // Delete a read row, a changed row, and the inserted one.
    ASSERT_TRUE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D300")}));
    ds.edit();
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("바뀐이름"));
    ds.post();
    ds.deleteRecord();
    // With six rows D100, D105, D110, D200, D300, D900, deleting D300 leaves the cursor on D900,
    // and deleting that last row moves it back to D200.
    EXPECT_EQ(code(), QStringLiteral("D900")) << "the cursor goes to the row after the deleted one";
    ds.deleteRecord();
    EXPECT_EQ(code(), QStringLiteral("D200")) << "deleting the last row moves back one";
    ASSERT_TRUE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D105")}));
    ds.deleteRecord();
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_CODE")), (QStringList{"D100", "D110", "D200"}));

    const QList<data::ChangeEntry> changes = ds.changes();
    ASSERT_EQ(changes.size(), 2) << "an inserted row deleted again leaves no trace";
    EXPECT_EQ(changes[0].status, UpdateStatus::Deleted);
    // The D300 entry carries the name as read, not the posted "바뀐이름".
    EXPECT_EQ(changes[0].original[1].toString(), QStringLiteral("회원관리팀"))
        << "a deletion carries the values as read";
    EXPECT_EQ(changes[1].original[0].toString(), QStringLiteral("D900"));
    EXPECT_EQ(ds.changeCount(), 2);

    ds.cancelUpdates();
    EXPECT_EQ(ds.changeCount(), 0);
    // cancelUpdates also drops the insertion and restores both deleted rows and the original name.
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_CODE")), (QStringList{"D100", "D110", "D200", "D300", "D900"}));
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_NAME"))[3], QStringLiteral("회원관리팀"));

    // Edit on an empty dataset starts an insertion, as the platform does.
    ds.onNewRecord = nullptr;
    depts->setSql(QStringLiteral("SELECT AFF_DEPT_CODE, AFF_DEPT_NAME FROM QA160MS WHERE 1 = 0"));
    ds.close();
    ds.open();
    ds.edit();
    EXPECT_EQ(ds.state(), DataSetState::Insert);
}

TEST_P(DataSetTest, MergeChangeLogMakesTheCurrentValuesTheOriginals)
{
    openDepts();
    ds.edit();
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("A"));
    // The three changes are the D100 rename posted by next, the deletion of D110 (row 2), and the
    // appended Z1.
    ds.next(); // posts
    ds.deleteRecord();
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("Z1"));
    ds.post();
    ASSERT_EQ(ds.changeCount(), 3);

    // Only the rows a provider reports as applied leave the log.
    data::ApplyResult partial;
    // The current row is the appended Z1, so only its entry leaves the log.
    partial.applied << ds.currentRowId();
    ds.mergeChangeLog(partial);
    EXPECT_EQ(ds.changeCount(), 2);
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Unmodified);

    ds.mergeChangeLog();
    EXPECT_EQ(ds.changeCount(), 0);
    ds.cancelUpdates();
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_CODE")), (QStringList{"D100", "D200", "D300", "D900", "Z1"}))
        << "after a merge there is nothing to revert";
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_NAME"))[0], QStringLiteral("A"));
}

// A second connection adds D000 ahead of all rows, so D200 moves from row 3 to row 4 while refresh
// keeps the cursor on its key.
TEST_P(DataSetTest, RefreshRereadsAndKeepsTheCursorOnTheSameKey)
{
    openDepts();
    ASSERT_TRUE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D200")}));
    auto other = testDb().openSecond(QStringLiteral("other"));
    db::Query ins(*other,
                  QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('D000', '맨앞팀')"));
    ins.execSql();
    db::Query upd(*other, QStringLiteral("UPDATE QA160MS SET AFF_DEPT_NAME = '골프팀' WHERE AFF_DEPT_CODE = 'D200'"));
    upd.execSql();

    QSignalSpy resets(&ds, &ClientDataSet::rowsReset);
    ds.refresh();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(ds.recordCount(), 6);
    EXPECT_EQ(code(), QStringLiteral("D200"));
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(name(), QStringLiteral("골프팀"));

    // The statement text may change between refreshes (the sort line of the list screens).
    depts->setSql(
        QStringLiteral("SELECT AFF_DEPT_CODE, AFF_DEPT_NAME, USE_YN FROM QA160MS\n order by AFF_DEPT_CODE Desc "));
    ds.refresh();
    EXPECT_EQ(code(), QStringLiteral("D200"));
    // In descending order the six codes run D900, D300, D200, …, so D200 is row 3.
    EXPECT_EQ(ds.recNo(), 3);

    // The current key gone: the same record number.
    db::Query del(*other, QStringLiteral("DELETE FROM QA160MS WHERE AFF_DEPT_CODE = 'D200'"));
    del.execSql();
    ds.refresh();
    EXPECT_EQ(ds.recNo(), 3);
    // With D200 gone, row 3 of D900, D300, D110, … is D110.
    EXPECT_EQ(code(), QStringLiteral("D110"));

    // Pending changes are never thrown away by a refresh.
    ds.edit();
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("미저장"));
    EXPECT_THROW(ds.refresh(), db::DbError);
    // refresh posts the open edit before refusing, so the change is kept in the log.
    EXPECT_EQ(ds.changeCount(), 1) << "the edit was posted, not lost";
    EXPECT_EQ(name(), QStringLiteral("미저장"));
}

TEST_P(DataSetTest, LocateMatchesByFieldsWithItsOptions)
{
    openDepts();
    const struct {
        QStringList fields;
        QVariantList values;
        int options;
        bool found;
        QString code;
    } cases[] = {
        {{"AFF_DEPT_CODE"}, {"D300"}, ClientDataSet::NoOptions, true, "D300"},
        {{"aff_dept_code"}, {"d300"}, ClientDataSet::NoOptions, false, "D100"},
        {{"AFF_DEPT_CODE"}, {"d300"}, ClientDataSet::CaseInsensitive, true, "D300"},
        {{"AFF_DEPT_NAME"}, {"골프"}, ClientDataSet::NoOptions, false, "D100"},
        {{"AFF_DEPT_NAME"}, {"골프"}, ClientDataSet::PartialKey, true, "D200"},
        {{"USE_YN", "AFF_DEPT_CODE"}, {"N", "D900"}, ClientDataSet::NoOptions, true, "D900"},
        {{"USE_YN", "AFF_DEPT_CODE"}, {"Y", "D900"}, ClientDataSet::NoOptions, false, "D100"},
        {{"AFF_DEPT_NAME"}, {QVariant()}, ClientDataSet::NoOptions, false, "D100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fields.join(u',').toStdString() + "=" + c.values.value(0).toString().toStdString());
        ds.first();
        EXPECT_EQ(ds.locate(c.fields, c.values, c.options), c.found);
        EXPECT_EQ(code(), c.code) << "a miss leaves the cursor where it was";
    }
    EXPECT_THROW(ds.locate({QStringLiteral("NOPE")}, {1}), db::DbError);
}

TEST_P(DataSetTest, FilterHidesRowsAndAPostedRowThatFailsItLeaves)
{
    openDepts();
    const int useYn = ds.fieldIndex(QStringLiteral("USE_YN"));
    ds.setFilter([useYn](const data::RowRef &row) { return row.value(useYn).toString() == u"Y"; });
    // setFilter only stores the predicate; setFiltered turns it on.
    EXPECT_EQ(ds.recordCount(), 5) << "a filter acts only while filtered";
    ds.last();
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 4);
    // The cursor was on D900, whose USE_YN is N, so filtering sends it to the first visible row.
    EXPECT_EQ(code(), QStringLiteral("D100")) << "the current row filtered out: back to the first";

    ASSERT_TRUE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D200")}));
    ds.edit();
    ds.fieldByName(QStringLiteral("USE_YN")).setValue(QStringLiteral("N"));
    EXPECT_EQ(ds.recordCount(), 4) << "the row stays visible while it is edited";
    ds.post();
    // Once posted with N, D200 leaves the visible rows and the cursor goes to the next visible
    // one, D300.
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_CODE")), (QStringList{"D100", "D110", "D300"}));
    EXPECT_EQ(code(), QStringLiteral("D300"));
    EXPECT_FALSE(ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D900")}))
        << "locate looks at visible rows only";

    // A new row is visible until posted, whatever the filter says.
    ds.append();
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D950"));
    ds.fieldByName(QStringLiteral("USE_YN")).setValue(QStringLiteral("N"));
    EXPECT_EQ(ds.recordCount(), 4);
    ds.post();
    // The new row is hidden once posted with N, so the count drops from 4 to 3.
    EXPECT_EQ(ds.recordCount(), 3);

    ds.setFiltered(false);
    EXPECT_EQ(column(ds, QStringLiteral("AFF_DEPT_CODE")),
              (QStringList{"D100", "D110", "D200", "D300", "D900", "D950"}));
    // The two changes are D200's modified USE_YN and the inserted D950.
    EXPECT_EQ(ds.changeCount(), 2);
}

TEST_P(DataSetTest, DetailFollowsTheMastersCurrentRow)
{
    openDepts();
    db::Query empQuery(db(),
                       QStringLiteral("SELECT EMP_NO, EMP_NAME FROM ZA010MS WHERE DEPT_CODE = :DEPT ORDER BY EMP_NO"));
    ClientDataSet emps;
    emps.setQuery(&empQuery);
    int opens = 0;
    emps.afterOpen = [&](ClientDataSet &) { ++opens; };
    // setMaster opens the detail at once, binding the master's current AFF_DEPT_CODE to :DEPT, so
    // D100 gives D0001 and R1001.
    emps.setMaster(&ds, {QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("DEPT")});
    EXPECT_TRUE(emps.isActive());
    EXPECT_EQ(column(emps, QStringLiteral("EMP_NO")), (QStringList{"D0001", "R1001"}));

    ds.next();
    EXPECT_EQ(column(emps, QStringLiteral("EMP_NO")), (QStringList{"R1002"}));
    ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D900")});
    EXPECT_EQ(column(emps, QStringLiteral("EMP_NO")), (QStringList{"X9001"}));

    // A master row without details, then a new master row without a key.
    db().exec(QStringLiteral("INSERT INTO QA160MS (AFF_DEPT_CODE, AFF_DEPT_NAME) VALUES ('D999', '빈팀')"));
    ds.refresh();
    ds.last();
    EXPECT_EQ(code(), QStringLiteral("D999"));
    EXPECT_TRUE(emps.isActive());
    EXPECT_EQ(emps.recordCount(), 0);
    ds.append();
    // A new master row has no key yet, so the detail stays open and empty.
    EXPECT_EQ(emps.recordCount(), 0);
    ds.fieldByName(QStringLiteral("AFF_DEPT_CODE")).setValue(QStringLiteral("D300"));
    EXPECT_EQ(column(emps, QStringLiteral("EMP_NO")), (QStringList{"M3001"})) << "a changed master key re-reads";
    ds.cancel();

    // A loop with controls disabled reads the detail once, at the end.
    const int before = opens;
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
    }
    // While controls are disabled, master moves do not re-open the detail; enableControls reads it
    // once, for the current row D100.
    EXPECT_EQ(opens, before);
    ds.first();
    ds.enableControls();
    EXPECT_EQ(opens, before + 1);
    EXPECT_EQ(column(emps, QStringLiteral("EMP_NO")), (QStringList{"D0001", "R1001"}));

    // Scrolling to a row with the same key value does not re-read.
    ds.locate({QStringLiteral("AFF_DEPT_CODE")}, {QStringLiteral("D110")});
    const int afterMove = opens;
    ds.edit();
    ds.fieldByName(QStringLiteral("AFF_DEPT_NAME")).setValue(QStringLiteral("이름만"));
    ds.post();
    // Posting a change to a non-key field keeps the key value, so the detail is not read again.
    EXPECT_EQ(opens, afterMove);

    ds.close();
    // Closing the master closes its detail.
    EXPECT_FALSE(emps.isActive());
}

TEST_P(DataSetTest, ModelFollowsTheDataSetAndEditsThroughIt)
{
    openDepts();
    data::DataSetModel model(&ds);
    // Fatal mode aborts the test at the first broken model rule the tester finds.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("AFF_DEPT_NAME"));
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("골프운영팀"));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(model.setData(model.index(3, 1), QStringLiteral("모델편집")));
    // setData on model row 3 moves the dataset cursor to record 4 and starts an edit there.
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(ds.state(), DataSetState::Edit) << "the grid edits; the post comes when the row is left";
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(model.data(model.index(3, 1)).toString(), QStringLiteral("모델편집"));
    ASSERT_TRUE(model.setData(model.index(0, 2), QStringLiteral("N")));
    // Editing row 0 moves the cursor off row 3, posting it, while the row 0 edit is still open, so
    // the log holds one change.
    EXPECT_EQ(ds.changeCount(), 1);
    EXPECT_EQ(model.data(model.index(3, 0), data::DataSetModel::StatusRole).toInt(), int(UpdateStatus::Modified));

    // The grid follows the cursor through currentRowChanged.
    QSignalSpy current(&ds, &ClientDataSet::currentRowChanged);
    ds.last();
    ds.last();
    ds.first();
    ds.next();
    ASSERT_EQ(current.count(), 3) << "a move to the same row says nothing";
    EXPECT_EQ(current[0][0].toInt(), 4);
    // The signal carries a 0-based row: last sends 4, the second last sends nothing, first sends 0
    // and next sends 1, making 3 signals.
    EXPECT_EQ(current[2][0].toInt(), 1);
    ds.first();

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    ds.insert();
    EXPECT_EQ(model.rowCount(), 6);
    ds.cancel();
    ds.deleteRecord();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(inserted.count(), 1);
    // Cancelling the inserted row removes it again, and the deletion removes one more, making 2
    // removals.
    EXPECT_EQ(removed.count(), 2);

    ds.setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("읽기전용")));

    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    depts->setSql(QStringLiteral("SELECT EMP_NO, EMP_NAME, DEPT_CODE, USE_YN FROM ZA010MS"));
    ds.open();
    // The model follows a reopen with a different statement: 4 columns and 6 rows.
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.rowCount(), 6);
}

TEST_P(DataSetTest, LoadingCountsAsDatabaseTime)
{
    db::DbClock::reset();
    openDepts();
    // Opening the dataset adds its load time to DbClock, so the time is above zero right after a
    // reset.
    EXPECT_GT(db::DbClock::elapsedNs(), 0);
    EXPECT_EQ(ds.recordCount(), 5);
}
