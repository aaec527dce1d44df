/*
 * Tests GridColumnsTable, which presents a Grid's columns to an export. Its columns follow the
 * header's shown order, include hidden columns, and carry each column's kind, visibility,
 * alignment and format. ColumnsOnly stubs out the rows and exposes the protected gridColumn
 * mapping, while Rows reads real values through that same mapping.
 */
#include "framework/kit/GridExport.h"
#include "platform/widgets/Grid.h"

#include <QHeaderView>

#include <gtest/gtest.h>

namespace
{

// Rows are the subclass's business; the columns are what is under test.
class ColumnsOnly : public framework::GridColumnsTable
{
public:
    using GridColumnsTable::GridColumnsTable;
    // No rows are needed, because only the column description is checked.
    int rowCount() const override { return 0; }
    QVariant value(int, int) const override { return QVariant(); }
    // This exposes the protected mapping from export index to grid column.
    int gridColumnOf(int index) const { return gridColumn(index); }
};

// The field name is "F_" plus the title. Text columns align left and all others right, and only
// Float gets a display format.
widgets::GridColumn gridColumn(const char *title, widgets::ColumnType type, bool visible = true)
{
    widgets::GridColumn c;
    c.title = QString::fromLatin1(title);
    c.fieldName = QStringLiteral("F_") + c.title;
    c.type = type;
    c.visible = visible;
    c.alignment = type == widgets::ColumnType::Text ? Qt::AlignLeft : Qt::AlignRight;
    c.displayFormat = type == widgets::ColumnType::Float ? QStringLiteral("#,##0.00") : QString();
    return c;
}

} // namespace

TEST(GridExportTest, ColumnsFollowTheShownOrderHiddenOnesIncludedWithTheirKinds)
{
    widgets::Grid grid;
    grid.setColumns({gridColumn("TXT", widgets::ColumnType::Text), gridColumn("INT", widgets::ColumnType::Integer),
                     gridColumn("FLT", widgets::ColumnType::Float),
                     gridColumn("BYT", widgets::ColumnType::Byte, false)});
    // Moving logical section 2 to visual position 0 makes the shown order FLT, TXT, INT, BYT. That
    // is grid columns 2, 0, 1, 3.
    grid.horizontalHeader()->moveSection(2, 0); // FLT shown first

    EXPECT_EQ(framework::columnsInShownOrder(&grid), (QList<int>{2, 0, 1, 3}));

    const ColumnsOnly table(&grid);
    ASSERT_EQ(table.columnCount(), 4);
    struct Expected {
        int gridColumn;
        const char *title;
        ExportColumn::Kind kind;
        bool visible;
        Qt::Alignment alignment;
        const char *displayFormat;
    };
    // BYT is hidden but still exported, last in shown order, with visible false.
    const Expected expected[] = {
        {2, "FLT", ExportColumn::Kind::Float, true, Qt::AlignRight, "#,##0.00"},
        {0, "TXT", ExportColumn::Kind::Text, true, Qt::AlignLeft, ""},
        {1, "INT", ExportColumn::Kind::Integer, true, Qt::AlignRight, ""},
        {3, "BYT", ExportColumn::Kind::Byte, false, Qt::AlignRight, ""},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].title);
        const ExportColumn c = table.column(i);
        EXPECT_EQ(table.gridColumnOf(i), expected[i].gridColumn);
        EXPECT_EQ(c.title, QString::fromLatin1(expected[i].title));
        EXPECT_EQ(c.fieldName, QStringLiteral("F_") + QString::fromLatin1(expected[i].title));
        EXPECT_EQ(c.kind, expected[i].kind);
        EXPECT_EQ(c.visible, expected[i].visible);
        EXPECT_EQ(c.alignment, expected[i].alignment);
        EXPECT_EQ(c.displayFormat, QString::fromLatin1(expected[i].displayFormat));
    }
}

TEST(GridExportTest, ARecordOnTwoLinesExportsAsOneRowWithBothLines)
{
    // The rows as a memory grid's export reads them: one per record.
    class Rows : public framework::GridColumnsTable
    {
    public:
        using GridColumnsTable::GridColumnsTable;
        int rowCount() const override { return grid()->rowCount(); }
        // Each value is read through gridColumn, so export index 2 reaches REFUND on the record's
        // second line.
        QVariant value(int row, int index) const override { return grid()->value(row, gridColumn(index)); }
    };
    widgets::Grid grid;
    widgets::GridColumn refund = gridColumn("REFUND", widgets::ColumnType::Integer);
    refund.line = 1;
    refund.under = QStringLiteral("F_AMT");
    grid.setColumns(
        {gridColumn("NAME", widgets::ColumnType::Text), gridColumn("AMT", widgets::ColumnType::Integer), refund});
    grid.loadRow({QStringLiteral("김철수"), 1000, 900});
    grid.loadRow({QStringLiteral("이영희"), 2000, 1800});
    // There are two lines per record, while rowCount below counts records, not lines.
    ASSERT_EQ(grid.recordLines(), 2);

    const Rows table(&grid);
    ASSERT_EQ(table.rowCount(), 2);
    ASSERT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.column(2).title, QStringLiteral("REFUND"));
    EXPECT_TRUE(table.column(2).visible);
    EXPECT_EQ(table.value(1, 0).toString(), QStringLiteral("이영희"));
    EXPECT_EQ(table.value(1, 2).toInt(), 1800);
}
