#include "framework/kit/GridFill.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

class GridFillTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(u"CREATE TABLE ZT001TM (K VARCHAR(4), NAME VARCHAR(20), FLAG VARCHAR(1), QTY INTEGER)"_s);
        db().exec(u"INSERT INTO ZT001TM VALUES ('1', '첫째', 'Y', 3)"_s);
        db().exec(u"INSERT INTO ZT001TM VALUES ('2', NULL, 'y', NULL)"_s);
        // Rows a fill must replace, a change log included.
        grid.setColumns(columns);
        grid.appendRow({u"old"_s, u"old"_s, u"Y"_s, u"old"_s});
    }

    // Named out of the query's order; NOTE is in no query.
    const QList<widgets::GridColumn> columns{{.fieldName = u"QTY"_s},
                                             {.fieldName = u"NAME"_s},
                                             {.fieldName = u"FLAG"_s, .checkColumn = true},
                                             {.fieldName = u"NOTE"_s, .defaultValue = u"-"_s}};
    widgets::Grid grid;
};

TEST_P(GridFillTest, ByFieldNameAndByPosition)
{
    db::Query query(db(), u"SELECT K, NAME, FLAG, QTY FROM ZT001TM ORDER BY K"_s);
    framework::fillGrid(query, grid, {.by = framework::FillBy::FieldName});
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(0, 0), u"3"_s);
    EXPECT_EQ(grid.text(0, 1), u"첫째"_s);
    EXPECT_EQ(grid.text(0, 3), u"-"_s);    // no such field: the column's default
    EXPECT_EQ(grid.text(1, 0), QString()); // NULLs read as empty text
    EXPECT_EQ(grid.text(1, 1), QString());
    EXPECT_EQ(grid.text(1, 2), u"y"_s); // kept as read unless asked
    EXPECT_FALSE(query.isActive());
    EXPECT_FALSE(grid.gridModel()->hasChanges());
    EXPECT_EQ(grid.currentRow(), 0);

    // By position the names do not matter; fewer fields than columns leave the rest at their defaults.
    db::Query narrow(db(), u"SELECT K, NAME, FLAG FROM ZT001TM ORDER BY K"_s);
    framework::fillGrid(narrow, grid, {.ticksAsYesNo = true});
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(0, 0), u"1"_s);
    EXPECT_EQ(grid.text(1, 2), u"N"_s); // "y" is not a tick
    EXPECT_EQ(grid.text(0, 2), u"Y"_s);
    EXPECT_EQ(grid.text(1, 3), u"-"_s);
}

TEST_P(GridFillTest, AnEmptyResultEmptiesTheGrid)
{
    db::Query query(db(), u"SELECT K, NAME, FLAG, QTY FROM ZT001TM WHERE K = 'none'"_s);
    int lastRow = 99;
    QObject::connect(&grid, &widgets::Grid::currentRowChanged, [&](int row) { lastRow = row; });
    framework::fillGrid(query, grid);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_EQ(lastRow, -1);
    EXPECT_FALSE(grid.gridModel()->hasChanges());
}

NUVE_DB_TEST(GridFillTest);

} // namespace
