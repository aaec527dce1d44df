/*
 * Tests the list-print layout helper. layOutColumns puts title labels on a header band, and
 * fields, plus captions for second-line columns, on a detail band. It names each item by a prefix,
 * an optional tag and the column's index. The tests look items up by those names and compare their
 * rectangles. A Placement sets the title row, the left offset, whether titles are centred and the
 * name tag. maskedOf and dateOf build per-record formatters, which are checked against a two-row
 * ReportData.
 */
#include "framework/kit/ListPrint.h"

#include "platform/print/Report.h"

#include <gtest/gtest.h>

using framework::listprint::Column;
using report::ReportField;
using report::ReportLabel;

namespace
{

// Finds a band's item by object name and returns its geometry. A missing item records a non-fatal
// failure and yields an empty rectangle, so the caller's comparison fails as well instead of
// dereferencing null.
QRectF rectOf(const report::ReportBand &band, const QString &name)
{
    const auto *item = band.findChild<report::ReportItem *>(name);
    if (!item) {
        ADD_FAILURE() << "no item " << name.toStdString();
        return {};
    }
    return item->geometry;
}

} // namespace

// One line: boxes as wide as the table says, 1 mm apart, from the placement's
// left; titles on the header band's row, centred unless told otherwise.
TEST(ListPrintTest, ColumnsRunLeftToRightOneMillimetreApart)
{
    struct Case {
        framework::listprint::Placement at;
        Qt::Alignment titleAlignment;
    };
    // The first case uses every Placement default. The second moves the title row to 1 and the
    // left edge to 16, and turns centring off, which the title alignment must show.
    const Case cases[] = {
        {{}, Qt::AlignCenter},
        {{.titleTop = 1, .left = 16, .centreTitles = false}, Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const Case &c : cases) {
        // A fresh form for each case, so items laid out by the previous case cannot be found by
        // name.
        TfrmCZP002 form(QStringLiteral("E1"));
        const auto right = Qt::AlignRight | Qt::AlignVCenter;
        framework::listprint::layOutColumns(
            form,
            {{.title = QStringLiteral("번호"), .field = QStringLiteral("NO"), .width = 17},
             {.title = QStringLiteral("금액"),
              .field = QStringLiteral("AMT"),
              .width = 20,
              .alignment = right,
              .displayFormat = QStringLiteral("#,##0")}},
            c.at);
        // Worked numbers: the first box spans x to x+17, and the second starts after a 1 mm gap at
        // x+18 and is 20 wide. Both titles are 5 high on the placement's title row.
        const double x = c.at.left;
        EXPECT_EQ(rectOf(*form.ColumnHeaderBand2, QStringLiteral("qrlHead0")), QRectF(x, c.at.titleTop, 17, 5));
        EXPECT_EQ(rectOf(*form.ColumnHeaderBand2, QStringLiteral("qrlHead1")), QRectF(x + 18, c.at.titleTop, 20, 5));
        // Detail fields sit 0.5 below the band's top and share their titles' x and width.
        EXPECT_EQ(rectOf(*form.qrbDetail, QStringLiteral("qrdField1")), QRectF(x + 18, 0.5, 20, 5));
        const auto *title = form.ColumnHeaderBand2->findChild<ReportLabel *>(QStringLiteral("qrlHead0"));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->alignment, c.titleAlignment);
        const auto *amount = form.qrbDetail->findChild<ReportField *>(QStringLiteral("qrdField1"));
        ASSERT_TRUE(amount);
        // The column's own alignment reaches the field, while the title's alignment comes from the
        // placement.
        EXPECT_EQ(amount->alignment, right);
        EXPECT_EQ(amount->displayFormat, QStringLiteral("#,##0"));
        EXPECT_EQ(amount->fieldName, QStringLiteral("AMT"));
    }
}

// Columns of line 1 go under the first, each after its caption; the detail
// band doubles and the rule under it follows.
TEST(ListPrintTest, SecondLineTakesCaptionsAndDoublesTheDetail)
{
    TfrmCZP002 form(QStringLiteral("E1"));
    // Taken before layout, so the test can show that the second line makes the detail band grow.
    const double singleHeight = form.qrbDetail->height;
    framework::listprint::layOutColumns(
        form, {{.title = QStringLiteral("번호"), .field = QStringLiteral("NO"), .width = 17},
               {.title = QStringLiteral("참고사항"), .field = QStringLiteral("REMARKS"), .width = 150, .line = 1},
               {.title = QStringLiteral("입력자"), .field = QStringLiteral("U_DATE"), .width = 50, .line = 1}});
    // Line-1 items sit at y 5.5, just under the first row (0.5 + 5). Caption 1 is 22 wide at 0 and
    // its field runs from 22 to 172. Caption 2 starts at 174 and its field at 174 + 22 = 196.
    EXPECT_EQ(rectOf(*form.qrbDetail, QStringLiteral("qrlCaption1")), QRectF(0, 5.5, 22, 5));
    EXPECT_EQ(rectOf(*form.qrbDetail, QStringLiteral("qrdField1")), QRectF(22, 5.5, 150, 5));
    EXPECT_EQ(rectOf(*form.qrbDetail, QStringLiteral("qrlCaption2")), QRectF(174, 5.5, 22, 5));
    EXPECT_EQ(rectOf(*form.qrbDetail, QStringLiteral("qrdField2")), QRectF(196, 5.5, 50, 5));
    // A line-1 column gets no header title; its title appears as the caption in the detail band
    // instead.
    EXPECT_FALSE(form.ColumnHeaderBand2->findChild<ReportLabel *>(QStringLiteral("qrlHead1")));
    EXPECT_GT(form.qrbDetail->height, singleHeight);
    // The doubled band is 11.5 high, and the rule below it moves to 11.3, 0.2 above the new
    // bottom.
    EXPECT_DOUBLE_EQ(form.qrbDetail->height, 11.5);
    EXPECT_DOUBLE_EQ(form.QRShape30->geometry.top(), 11.3);
}

// Two tables on one header band (a list and its sub-rows): the tag keeps the
// names apart, a column without a title prints none, and a title row lower
// down makes the header band grow.
TEST(ListPrintTest, TablesSharingAHeaderBandKeepTheirNames)
{
    TfrmCZP002 form(QStringLiteral("E1"));
    // A second band, 5.5 high, whose fields share the header band with the master's titles.
    auto *sub = form.qrpReport->addBand(report::BandKind::SubDetail, QStringLiteral("qrbSub"), 5.5);
    // The master keeps the default title row and left edge. The expectations below show these are
    // 1.5 and 0, and that the default width is 20.
    const framework::listprint::Placement master{.centreTitles = false, .nameTag = QStringLiteral("qrbDetail")};
    const framework::listprint::Placement rows{
        .titleTop = 7.5, .left = 16, .centreTitles = false, .nameTag = QStringLiteral("qrbSub")};
    framework::listprint::layOutColumns(*form.ColumnHeaderBand2, *form.qrbDetail,
                                        {{.title = QStringLiteral("접수No"), .field = QStringLiteral("ACCEPT_NO")}},
                                        master);
    framework::listprint::layOutColumns(*form.ColumnHeaderBand2, *sub,
                                        {{.field = QStringLiteral("SPACER"), .width = 5},
                                         {.title = QStringLiteral("차수"), .field = QStringLiteral("WISH_CNT")}},
                                        rows);
    // The tag goes between the prefix and the index, so the two tables' items cannot collide on
    // one band.
    EXPECT_EQ(rectOf(*form.ColumnHeaderBand2, QStringLiteral("qrlHeadqrbDetail0")), QRectF(0, 1.5, 20, 5));
    // The index counts the untitled spacer too: WISH_CNT is column 1, placed at 16 + 5 + 1 = 22
    // with the default width 20.
    EXPECT_EQ(rectOf(*form.ColumnHeaderBand2, QStringLiteral("qrlHeadqrbSub1")), QRectF(22, 7.5, 20, 5));
    // A column with no title gets no label at all, not an empty one.
    EXPECT_FALSE(form.ColumnHeaderBand2->findChild<ReportLabel *>(QStringLiteral("qrlHeadqrbSub0")));
    // The spacer still gets its field at the placement's left edge.
    EXPECT_EQ(rectOf(*sub, QStringLiteral("qrdFieldqrbSub0")), QRectF(16, 0.5, 5, 5));
    // Sub-row titles at 7.5, 5 high, end at 12.5, and the header band grows to 14 to hold them.
    EXPECT_DOUBLE_EQ(form.ColumnHeaderBand2->height, 14);
}

TEST(ListPrintTest, FormatsMaskPhonesAndDashDates)
{
    // Row 0 holds real values; row 1 has a null phone and an empty date.
    const report::ReportData data(
        {QStringLiteral("TEL"), QStringLiteral("DAY")},
        {{QStringLiteral("01012345678"), QStringLiteral("20260315")}, {QVariant(), QString()}});
    const auto phone = framework::listprint::maskedOf(QStringLiteral("TEL"));
    const auto day = framework::listprint::dateOf(QStringLiteral("DAY"));
    // Compared with MaskPhone itself, so the test follows the masking rule. The next line checks
    // that the rule changed the number.
    EXPECT_EQ(phone(report::ReportRecord(&data, 0)), report::MaskPhone(QStringLiteral("01012345678")));
    EXPECT_NE(phone(report::ReportRecord(&data, 0)), QStringLiteral("01012345678"));
    EXPECT_EQ(day(report::ReportRecord(&data, 0)), QStringLiteral("2026-03-15"));
    // An empty date yields an empty string, not bare dashes.
    EXPECT_EQ(day(report::ReportRecord(&data, 1)), QString());
}
