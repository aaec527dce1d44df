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
    int rowCount() const override { return 0; }
    QVariant value(int, int) const override { return QVariant(); }
    int gridColumnOf(int index) const { return gridColumn(index); }
};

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
