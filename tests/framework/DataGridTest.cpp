/*
 * Tests how DataGridLink and EditableDataGrid tie a ClientDataSet to a widgets::Grid, and the
 * boundgrid helpers applyFieldMask and bindColumns. BoundGridTest builds a grid whose columns name
 * QTY, nothing, CODE and an unknown field, links it to a fresh dataset, and prepares a query over
 * three rows. Each case runs once per link kind and checks the column-to-field map, the values
 * shown, the current row in both directions, posted edits and a dropped empty append. The
 * bindColumns tests need no database: they check how columns receive field names by name or by
 * position, and that a mismatch throws ColumnBindError naming the column while leaving every
 * column as it was.
 */
#include "framework/kit/DataGrid.h"
#include "framework/bases/CZI050.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridColumn.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The read-only and the editable link show a dataset the same way; each case
// runs on both.
struct LinkKind {
    const char *name;
    bool editable;
};
// Every loop over Kinds calls bind again, so no dataset, grid or link carries over from one kind
// to the next.
const LinkKind Kinds[] = {{"read-only", false}, {"editable", true}};

class BoundGridTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(
            QStringLiteral("CREATE TABLE ZT_BOUND (CODE VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20), QTY INTEGER)"));
        // Rows A, B and C carry QTY 1, 2 and 3, and the query returns them in code order.
        for (const char *row : {"'A', 'Apple', 1", "'B', 'Berry', 2", "'C', 'Cherry', 3"})
            db().exec(QStringLiteral("INSERT INTO ZT_BOUND VALUES (%1)").arg(QLatin1String(row)));
    }

    // Columns in another order than the fields, one without a field and one
    // with a field the query does not return.
    void bind(const LinkKind &kind)
    {
        // The old link is dropped first, before the dataset and grid it points at are replaced.
        link.reset();
        dataSet = std::make_unique<data::ClientDataSet>();
        grid = std::make_unique<widgets::Grid>();
        // An empty name gives a column with no field, and NO_SUCH names a field the query does not
        // return.
        for (const char *field : {"QTY", "", "CODE", "NO_SUCH"}) {
            widgets::GridColumn column;
            column.title = QString::fromLatin1(field);
            column.fieldName = QString::fromLatin1(field);
            grid->addColumn(column);
        }
        // The link is held as a QObject, so fieldOfColumn has to cast it back to whichever kind
        // was created here.
        if (kind.editable)
            link = std::make_unique<framework::EditableDataGrid>(dataSet.get(), grid.get());
        else
            link = std::make_unique<framework::DataGridLink>(dataSet.get(), grid.get());
        // The query is only prepared here; each test opens the dataset on it when it needs data.
        query = std::make_unique<db::Query>(db(), QStringLiteral("SELECT CODE, NAME, QTY FROM ZT_BOUND ORDER BY CODE"));
    }
    int fieldOfColumn(const LinkKind &kind, int column) const
    {
        // The static_cast is right only while kind matches the one passed to the most recent bind.
        return kind.editable ? static_cast<framework::EditableDataGrid &>(*link).fieldOfColumn(column)
                             : static_cast<framework::DataGridLink &>(*link).fieldOfColumn(column);
    }
    // Cell text of every row in column c, read through the gridColumn support helper.
    QStringList column(int c) const { return gridColumn(*grid, c); }

    std::unique_ptr<db::Query> query;
    std::unique_ptr<data::ClientDataSet> dataSet;
    std::unique_ptr<widgets::Grid> grid;
    // Declared last, so it is destroyed first, before the grid and dataset it links.
    std::unique_ptr<QObject> link;
};

TEST_P(BoundGridTest, ColumnsShowTheirFieldsByName)
{
    for (const LinkKind &kind : Kinds) {
        bind(kind);
        // Closed: no column has a field.
        for (int c : {0, 2})
            EXPECT_EQ(fieldOfColumn(kind, c), -1) << kind.name;
        dataSet->open(*query);
        // Indexes are positions in the query's CODE, NAME, QTY: column 0 (QTY) maps to 2, column 2
        // (CODE) to 0, and the unnamed and unknown columns to -1.
        const int expected[] = {2, -1, 0, -1};
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(fieldOfColumn(kind, c), expected[c]) << kind.name << " column " << c;
        // Column indexes outside the grid, below or past its four columns, also map to -1.
        EXPECT_EQ(fieldOfColumn(kind, -1), -1) << kind.name;
        EXPECT_EQ(fieldOfColumn(kind, 4), -1) << kind.name;
        EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})) << kind.name;
        EXPECT_EQ(column(2), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})) << kind.name;
        // Columns without a field show empty text in every row rather than failing.
        EXPECT_EQ(column(1), (QStringList{QString(), QString(), QString()})) << kind.name;
        EXPECT_EQ(column(3), (QStringList{QString(), QString(), QString()})) << kind.name;

        dataSet->close();
        // Closing the dataset empties the grid as well.
        EXPECT_EQ(grid->rowCount(), 0) << kind.name;
    }
}

TEST_P(BoundGridTest, CurrentRowsMoveTogether)
{
    for (const LinkKind &kind : Kinds) {
        bind(kind);
        dataSet->open(*query);
        // Moving the dataset moves the grid's current row, and choosing a grid cell moves the
        // dataset back the other way.
        dataSet->moveTo(2);
        EXPECT_EQ(grid->currentRow(), 2) << kind.name;
        grid->setCurrentCell(1, 0);
        EXPECT_EQ(dataSet->currentRow(), 1) << kind.name;
    }
}

TEST_P(BoundGridTest, PostedChangeShowsInItsRow)
{
    for (const LinkKind &kind : Kinds) {
        bind(kind);
        dataSet->open(*query);
        dataSet->moveTo(1);
        dataSet->edit();
        dataSet->fieldByName(QStringLiteral("QTY")).setValue(20);
        // After the post, row 1 shows 20 and its row state stays Unchanged.
        dataSet->post();
        EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("3")}))
            << kind.name;
        EXPECT_EQ(grid->rowState(1), widgets::RowState::Unchanged) << kind.name;
    }
}

TEST_P(BoundGridTest, LeavingAnUntouchedNewRecordLandsOnTheChosenRow)
{
    for (const LinkKind &kind : Kinds) {
        bind(kind);
        dataSet->open(*query);
        // The append adds a fourth grid row for the new record.
        dataSet->append();
        ASSERT_EQ(grid->rowCount(), 4) << kind.name;
        // The new record is dropped and the grid is loaded again: both stay on the row chosen.
        grid->setCurrentCell(1, 0);
        EXPECT_EQ(grid->rowCount(), 3) << kind.name;
        EXPECT_EQ(dataSet->currentRow(), 1) << kind.name;
        EXPECT_EQ(grid->currentRow(), 1) << kind.name;
    }
}

TEST_P(BoundGridTest, FieldMasksFollowTheColumnsFormats)
{
    // Column formats and field masks are compared for four types: text, whole numeric, two-decimal
    // numeric and integer.
    db().exec(
        QStringLiteral("CREATE TABLE ZT_MASK (CODE VARCHAR(10), AMT NUMERIC(12,0), RATE NUMERIC(5,2), QTY INTEGER)"));
    struct Case {
        const char *field;
        const char *format;      // the column's format before
        const char *mask;        // the field's edit mask after
        const char *shownFormat; // the column's format after
    };
    // A whole number with no format gets 0, as both mask and format; the two-decimal field gets 0,
    // while its column keeps #,##0.00; the integer's #,##0 becomes its mask too; text gets
    // neither.
    const Case cases[] = {
        {"CODE", "", "", ""},
        {"AMT", "", "0,", "0,"},
        {"RATE", "#,##0.00", "0,", "#,##0.00"},
        {"QTY", "#,##0", "#,##0", "#,##0"},
    };
    db::Query masked(db(), QStringLiteral("SELECT CODE, AMT, RATE, QTY FROM ZT_MASK"));
    data::ClientDataSet ds;
    // Opened on the empty table, the dataset still has one field per selected column, which is all
    // applyFieldMask needs.
    ds.open(masked);
    widgets::Grid shown;
    for (const Case &c : cases) {
        widgets::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.displayFormat = QString::fromLatin1(c.format);
        shown.addColumn(column);
    }
    for (int i = 0; i < shown.columnCount(); ++i)
        framework::boundgrid::applyFieldMask(ds.field(i), shown, i);
    for (int i = 0; i < shown.columnCount(); ++i) {
        EXPECT_EQ(ds.fieldDefs().at(i).editMask, QString::fromLatin1(cases[i].mask)) << cases[i].field;
        EXPECT_EQ(shown.column(i).displayFormat, QString::fromLatin1(cases[i].shownFormat)) << cases[i].field;
    }
}

// bindColumns fills empty field names from names by position, adds columns only when the grid has
// none, and leaves titles and already named columns alone.
TEST(BindColumns, NamesGoToUnnamedColumnsByPosition)
{
    const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    struct Case {
        const char *what;
        QStringList titlesBefore;
        QStringList fieldsBefore;
        QStringList titles;
        QStringList fields;
    };
    const Case cases[] = {
        {"no columns: one per field", {}, {}, names, names},
        {"fewer columns: their titles stay, a named one keeps its field",
         {QStringLiteral("X"), QStringLiteral("Y")},
         {QString(), QStringLiteral("C")},
         {QStringLiteral("X"), QStringLiteral("Y")},
         {QStringLiteral("A"), QStringLiteral("C")}},
        {"more columns: one beyond the fields shows the field it names",
         {QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")},
         {QString(), QString(), QString(), QStringLiteral("A")},
         {QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")},
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")}},
    };
    for (const Case &c : cases) {
        widgets::Grid grid;
        for (int i = 0; i < c.titlesBefore.size(); ++i) {
            widgets::GridColumn column;
            column.title = c.titlesBefore.at(i);
            column.fieldName = c.fieldsBefore.at(i);
            grid.addColumn(column);
        }
        framework::boundgrid::bindColumns(names, grid);
        QStringList titles, fields;
        for (int i = 0; i < grid.columnCount(); ++i) {
            titles << grid.column(i).title;
            fields << grid.column(i).fieldName;
        }
        EXPECT_EQ(titles, c.titles) << c.what;
        EXPECT_EQ(fields, c.fields) << c.what;
    }
}

// Instantiates the BoundGridTest tests for each engine parameter.
NUVE_DB_TEST(BoundGridTest);

} // namespace

namespace
{

using namespace Qt::StringLiterals;

// The first search ties columns to fields: by name where the column names
// its field, else by position; a column the query cannot fill is refused
// with its place, its title and the field, and no column is changed.
TEST(BindColumns, ByNameOrPositionAndRefusedWhenTheQueryDisagrees)
{
    const QStringList fields = {u"CODE"_s, u"NAME"_s, u"QTY"_s};
    struct Case {
        const char *name;
        QList<widgets::GridColumn> columns;
        bool extraAllowed;
        QStringList bound;  // the field names afterwards, when accepted
        QStringList errors; // what the refusal names
    };
    // Binding by name ignores case but keeps the name as written (qty). An unnamed column takes
    // the field at its own position, not the next one left over. The refusal text carries the
    // column's 1-based place and title, and either the missing field, or 3 (the field count) when
    // an unnamed column runs past the fields.
    const std::vector<Case> cases = {
        {"by position", {{.title = u"코드"_s}, {.title = u"이름"_s}}, false, {u"CODE"_s, u"NAME"_s}, {}},
        {"by name, out of order, any case",
         {{.title = u"수량"_s, .fieldName = u"qty"_s}, {.title = u"코드"_s, .fieldName = u"CODE"_s}},
         false,
         {u"qty"_s, u"CODE"_s},
         {}},
        {"mixed: an unnamed column takes its own position",
         {{.title = u"수량"_s, .fieldName = u"QTY"_s}, {.title = u"이름"_s}},
         false,
         {u"QTY"_s, u"NAME"_s},
         {}},
        {"a named field the query lacks",
         {{.title = u"코드"_s}, {.title = u"요금"_s, .fieldName = u"RATE"_s}},
         false,
         {},
         {u"2"_s, u"요금"_s, u"RATE"_s}},
        {"more unnamed columns than fields",
         {{.title = u"a"_s}, {.title = u"b"_s}, {.title = u"c"_s}, {.title = u"비고"_s}},
         false,
         {},
         {u"4"_s, u"비고"_s, u"3"_s}},
        {"the editable grids' own entry columns",
         {{.title = u"a"_s}, {.title = u"b"_s}, {.title = u"c"_s}, {.title = u"비고"_s}},
         true,
         {u"CODE"_s, u"NAME"_s, u"QTY"_s, QString()},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        widgets::Grid grid;
        // The refusal text must name the grid, so every case gives it the same object name.
        grid.setObjectName(u"rgrGrid"_s);
        grid.setColumns(c.columns);
        QStringList bound;
        try {
            // With extraAllowed, unnamed columns past the fields stay unbound with an empty name
            // instead of being refused.
            framework::boundgrid::bindColumns(fields, grid, c.extraAllowed);
            for (int i = 0; i < grid.columnCount(); ++i)
                bound << grid.column(i).fieldName;
            EXPECT_EQ(bound, c.bound);
            EXPECT_TRUE(c.errors.isEmpty()) << "accepted";
        } catch (const framework::boundgrid::ColumnBindError &e) {
            const QString text = QString::fromUtf8(e.what());
            ASSERT_FALSE(c.errors.isEmpty()) << text.toStdString();
            for (const QString &part : c.errors)
                EXPECT_TRUE(text.contains(part)) << text.toStdString() << " lacks " << part.toStdString();
            EXPECT_TRUE(text.contains(u"rgrGrid"_s));
            // On refusal every column keeps the field name it had, so no partial binding is ever
            // left behind.
            for (int i = 0; i < grid.columnCount(); ++i)
                EXPECT_EQ(grid.column(i).fieldName, c.columns.at(i).fieldName) << "column " << i << " unchanged";
        }
    }
}

} // namespace
