#include "framework/kit/DataGrid.h"
#include "framework/bases/CZI050.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"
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
const LinkKind Kinds[] = {{"read-only", false}, {"editable", true}};

class BoundGridTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(
            QStringLiteral("CREATE TABLE ZT_BOUND (CODE VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20), QTY INTEGER)"));
        for (const char *row : {"'A', 'Apple', 1", "'B', 'Berry', 2", "'C', 'Cherry', 3"})
            db().exec(QStringLiteral("INSERT INTO ZT_BOUND VALUES (%1)").arg(QLatin1String(row)));
    }

    // Columns in another order than the fields, one without a field and one
    // with a field the query does not return.
    void bind(const LinkKind &kind)
    {
        link.reset();
        dataSet = std::make_unique<data::ClientDataSet>();
        grid = std::make_unique<widgets::Grid>();
        for (const char *field : {"QTY", "", "CODE", "NO_SUCH"}) {
            widgets::GridColumn column;
            column.title = QString::fromLatin1(field);
            column.fieldName = QString::fromLatin1(field);
            grid->addColumn(column);
        }
        if (kind.editable)
            link = std::make_unique<framework::EditableDataGrid>(dataSet.get(), grid.get());
        else
            link = std::make_unique<framework::DataGridLink>(dataSet.get(), grid.get());
        query = std::make_unique<db::Query>(db(), QStringLiteral("SELECT CODE, NAME, QTY FROM ZT_BOUND ORDER BY CODE"));
    }
    int fieldOfColumn(const LinkKind &kind, int column) const
    {
        return kind.editable ? static_cast<framework::EditableDataGrid &>(*link).fieldOfColumn(column)
                             : static_cast<framework::DataGridLink &>(*link).fieldOfColumn(column);
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < grid->rowCount(); ++r)
            texts << grid->text(r, c);
        return texts;
    }

    std::unique_ptr<db::Query> query;
    std::unique_ptr<data::ClientDataSet> dataSet;
    std::unique_ptr<widgets::Grid> grid;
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
        const int expected[] = {2, -1, 0, -1};
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(fieldOfColumn(kind, c), expected[c]) << kind.name << " column " << c;
        EXPECT_EQ(fieldOfColumn(kind, -1), -1) << kind.name;
        EXPECT_EQ(fieldOfColumn(kind, 4), -1) << kind.name;
        EXPECT_EQ(column(0), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})) << kind.name;
        EXPECT_EQ(column(2), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})) << kind.name;
        EXPECT_EQ(column(1), (QStringList{QString(), QString(), QString()})) << kind.name;
        EXPECT_EQ(column(3), (QStringList{QString(), QString(), QString()})) << kind.name;

        dataSet->close();
        EXPECT_EQ(grid->rowCount(), 0) << kind.name;
    }
}

TEST_P(BoundGridTest, CurrentRowsMoveTogether)
{
    for (const LinkKind &kind : Kinds) {
        bind(kind);
        dataSet->open(*query);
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
    db().exec(
        QStringLiteral("CREATE TABLE ZT_MASK (CODE VARCHAR(10), AMT NUMERIC(12,0), RATE NUMERIC(5,2), QTY INTEGER)"));
    struct Case {
        const char *field;
        const char *format;      // the column's format before
        const char *mask;        // the field's edit mask after
        const char *shownFormat; // the column's format after
    };
    const Case cases[] = {
        {"CODE", "", "", ""},
        {"AMT", "", "0,", "0,"},
        {"RATE", "#,##0.00", "0,", "#,##0.00"},
        {"QTY", "#,##0", "#,##0", "#,##0"},
    };
    db::Query masked(db(), QStringLiteral("SELECT CODE, AMT, RATE, QTY FROM ZT_MASK"));
    data::ClientDataSet ds;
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

TEST(BindColumns, NamesGoToColumnsByPosition)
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
        {"fewer columns: their titles stay",
         {QStringLiteral("X"), QStringLiteral("Y")},
         {QString(), QStringLiteral("OLD")},
         {QStringLiteral("X"), QStringLiteral("Y")},
         {QStringLiteral("A"), QStringLiteral("B")}},
        {"more columns: the rest keep their fields",
         {QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")},
         {QString(), QString(), QString(), QStringLiteral("KEEP")},
         {QStringLiteral("W"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")},
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("KEEP")}},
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

NUVE_DB_TEST(BoundGridTest);

} // namespace
