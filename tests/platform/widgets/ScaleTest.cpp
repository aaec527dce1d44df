#include "platform/widgets/Scale.h"
#include "platform/widgets/Grid.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>

#include <cmath>

using namespace widgets;

namespace
{

// A width scale in force for the life of the object.
struct ScaleInForce {
    explicit ScaleInForce(WidthScale s) : previous(widthScale()) { setWidthScale(s); }
    ~ScaleInForce() { setWidthScale(previous); }
    WidthScale previous;
};

GridColumn column(const QString &field, int width)
{
    GridColumn c;
    c.fieldName = field;
    c.title = field;
    c.width = width;
    return c;
}

} // namespace

TEST(Scale, WhatTheDesignedFontWroteInAColumnFitsInItsScaledWidth)
{
    // The designed columns were as tight as 6 px a digit plus 2 px margins a side.
    const struct {
        const char *text;
        int designed;
    } columns[] = {{"00-100100-00", 85}, {"600101-1000000", 88}, {"99,999,999", 64}};
    for (const int pixels : {6, 9, 12, 16, 20}) {
        SCOPED_TRACE(pixels);
        QFont font(QStringLiteral("NanumBarunGothic"));
        font.setPixelSize(pixels);
        const WidthScale s = widthScaleFor(font);
        EXPECT_GE(s.factor, 1.0) << "a narrower font never shrinks a layout";
        const ScaleInForce inForce(s);
        const QFontMetricsF metrics(font);
        for (const auto &c : columns) // our cells keep 3 px a side
            EXPECT_GE(scaledWidth(c.designed), metrics.horizontalAdvance(QString::fromLatin1(c.text)) + 6) << c.text;
    }
}

TEST(Scale, WidthsAsDesignedUntilAScaleIsSet)
{
    EXPECT_EQ(scaledWidth(85), 85);
    const ScaleInForce inForce({1.5, 2});
    const struct {
        int designed, real;
    } cases[] = {{85, 130}, {1, 4}, {0, 0}, {-1, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(scaledWidth(c.designed), c.real) << c.designed;
    QLineEdit edit;
    setDesignedWidth(&edit, 100);
    EXPECT_EQ(edit.width(), 152);
}

TEST(Scale, GridColumnsTakeTheScaledWidthHoweverTheyArrive)
{
    const ScaleInForce inForce({1.5, 0});
    Grid grid;
    grid.setColumns({column("A", 80), column("B", 40)});
    grid.addColumn(column("C", 20));
    EXPECT_EQ(grid.columnWidth(0), 120);
    EXPECT_EQ(grid.columnWidth(1), 60);
    EXPECT_EQ(grid.columnWidth(2), 30);
    grid.setColumnVisible(1, false);
    grid.setColumnVisible(1, true);
    EXPECT_EQ(grid.columnWidth(1), 60);
    grid.horizontalHeader()->resizeSection(0, 77); // the user's own width stays
    grid.setColumnVisible(2, false);
    EXPECT_EQ(grid.columnWidth(0), 77);
}

TEST(Scale, AScaleSetForAFontIsThatFontsOnceUsed)
{
    QFont font(QStringLiteral("NanumBarunGothic"));
    font.setPixelSize(16);
    const WidthScale wanted = widthScaleFor(font);
    ASSERT_GT(wanted.factor, 1.0) << "a font the designed widths do not fit";
    const ScaleInForce before({1.0, 0});
    setWidthScaleFor(font);
    // However a width is first asked for: a grid's column, a control, the scale itself.
    Grid grid;
    grid.setColumns({column("A", 80)});
    EXPECT_EQ(grid.columnWidth(0), int(std::ceil(80 * wanted.factor)) + wanted.allowance);
    EXPECT_EQ(scaledWidth(85), int(std::ceil(85 * wanted.factor)) + wanted.allowance);
    EXPECT_DOUBLE_EQ(widthScale().factor, wanted.factor);
    EXPECT_EQ(widthScale().allowance, wanted.allowance);

    // A scale set afterwards replaces one not yet measured.
    setWidthScaleFor(font);
    setWidthScale({1.0, 0});
    EXPECT_EQ(scaledWidth(85), 85);
}
