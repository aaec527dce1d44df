/*
 * Table-driven checks of the Utils helpers for numbers, Y flags, dates, weekday names and
 * registration numbers, plus the ticked-row helpers that read the tick column of a widgets::Grid.
 * Most cases pair an input with its expected result and echo the input on failure. The TickedRows
 * tests build ClientDataSet rows whose tick field is not field 0, named by grid column 0 in
 * another letter case. Only a helper that resolves the field through the grid column passes them.
 * TickedRowsDb repeats the walk over a query-backed dataset that starts closed.
 */
#include "common/Utils.h"

#include "platform/data/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"
#include "tests/support/TestDb.h"

#include <QDate>

#include "tests/support/Tables.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

// Every negative input, the most negative qint64 included, gives 0; zero and positive values come
// back unchanged, up to the maximum.
TEST(Utils, ZeroIfNegative)
{
    const qint64 min = std::numeric_limits<qint64>::min(), max = std::numeric_limits<qint64>::max();
    const std::vector<std::pair<qint64, qint64>> cases = {{-1, 0}, {0, 0}, {5, 5}, {min, 0}, {max, max}};
    for (const auto &[in, out] : cases)
        EXPECT_EQ(ZeroIfNegative(in), out) << in;
}

// Only the single upper-case Y counts as yes; lower case, blanks and longer words all fail.
TEST(Utils, IsYesIsExactUpperCaseY)
{
    expectFlags(IsYes,
                {{"Y", true}, {"y", false}, {" Y", false}, {"Y ", false}, {"YES", false}, {"", false}, {"N", false}});
}

// No trimming and no locale digits: only ASCII 0 to 9 count, and a text with no characters at all,
// empty or all blanks, is false.
TEST(Utils, IsAllDigitsTestsTheUntrimmedText)
{
    expectFlags(IsAllDigits, {{"123", true},
                              {"0", true},
                              {" 12", false},
                              {"12 ", false},
                              {"", false},
                              {"   ", false},
                              {"1a", false},
                              {"-1", false},
                              {"1.5", false},
                              {"١٢", false}, // Arabic-Indic digits are not 0 to 9
                              {"１２", false}});
}

// The most negative value is checked because its magnitude does not fit in qint64, yet it must
// still be written in full.
TEST(Utils, SafeInt64ToStr)
{
    EXPECT_EQ(SafeInt64ToStr(0), u"0");
    EXPECT_EQ(SafeInt64ToStr(-12), u"-12");
    EXPECT_EQ(SafeInt64ToStr(std::numeric_limits<qint64>::max()), u"9223372036854775807");
    EXPECT_EQ(SafeInt64ToStr(std::numeric_limits<qint64>::min()), u"-9223372036854775808");
}

// Leading blanks are skipped. Trailing text, a sign without digits, group separators, decimals and
// non-ASCII digits all give 0. 9223372036854775807 is the largest qint64, so the next value up
// overflows and gives 0 rather than wrapping round.
TEST(Utils, SafeStrToInt64AcceptsLeadingBlanksOnly)
{
    const std::vector<std::pair<const char *, qint64>> cases = {
        {"12", 12},
        {" 12", 12},
        {"\t12", 12},
        {"12 ", 0}, // a trailing blank makes it invalid
        {"  ", 0},
        {"", 0},
        {"-7", -7},
        {"+5", 5},
        {"007", 7},
        {"1a", 0},
        {"1.5", 0},
        {"1,000", 0},
        {"-", 0},
        {"- 7", 0},
        {"٣", 0},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", 0}, // overflow
        {"99999999999999999999", 0},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(SafeStrToInt64(QString::fromUtf8(in)), out) << '"' << in << '"';
}

// Unlike SafeStrToInt64, blanks are allowed on both sides. Exponents are read, but trailing text,
// separators, inf, nan and values too large for a double, such as 1e999, all give 0.
TEST(Utils, SafeStrToFloat)
{
    const std::vector<std::pair<const char *, double>> cases = {
        {"1.5", 1.5}, {" 2.25 ", 2.25}, {"-3", -3},  {"1e3", 1000}, {"", 0},    {"   ", 0},
        {"abc", 0},   {"1,000", 0},     {"1.5x", 0}, {"inf", 0},    {"nan", 0}, {"1e999", 0},
    };
    for (const auto &[in, out] : cases)
        EXPECT_DOUBLE_EQ(SafeStrToFloat(QString::fromUtf8(in)), out) << '"' << in << '"';
}

// Every non-digit is dropped except a minus that is the first character. In a-5 the minus is not
// first, so the result is 5; in --1 only the first minus survives, so the result is -1.
TEST(Utils, KeepDigitsKeepsOnlyALeadingMinus)
{
    expectTexts(KeepDigits, {{"2024-01-05", "20240105"},
                             {"-5", "-5"},
                             {"a-5", "5"},
                             {"-12a3", "-123"},
                             {"1-2", "12"},
                             {"--1", "-1"},
                             {"", ""},
                             {"abc", ""},
                             {"010 1234 5678", "01012345678"},
                             {"٣4", "4"}});
}

// One table feeds both validators, so they must agree on every case. Dates separated with - or /
// pass like plain eight digits. A day past the end of its month, month 00 or 13, day 00, seven or
// nine digits and a leading minus are refused.
TEST(Utils, ValidDatesFollowTheCalendar)
{
    const std::vector<FlagCase> cases = {
        {"20240105", true},   {"2024-01-05", true},  {"2024/01/05", true}, {"20240229", true}, // leap year
        {"2024-02-29", true}, {"20230229", false},   {"19000229", false}, // century, not a leap year
        {"20000229", true},                                               // every 400 years it is
        {"20240230", false},  {"20240431", false},   {"20241231", true},   {"20241301", false},
        {"20240001", false},  {"20240100", false},   {"00000101", false}, // no year 0
        {"00010101", true},   {"abcdefghij", false}, {"2024010", false},   {"202401055", false},
        {"-20240105", false}, {"", false},
    };
    expectFlags(IsValidDate8, cases);
    expectFlags(IsValidDate, cases);
}

// A real date comes out as yyyy-MM-dd whatever its separators; any text that is not a real date is
// returned unchanged.
TEST(Utils, FormatDate8)
{
    expectTexts(FormatDate8, {{"20240105", "2024-01-05"},
                              {"2024/01/05", "2024-01-05"},
                              {"2024-01-05", "2024-01-05"},
                              {"20240230", "20240230"}, // no such day: unchanged
                              {"2024-02-30", "2024-02-30"},
                              {"20240229", "2024-02-29"},
                              {"2024010", "2024010"},
                              {"-20240105", "-20240105"},
                              {"abc", "abc"},
                              {"", ""}});
}

// This is the reverse of FormatDate8: a real date with - or / becomes eight digits, and eight
// digits pass through. Any other text, even ten characters long, comes back as it was.
TEST(Utils, UnformatDate10)
{
    expectTexts(UnformatDate10, {{"2024-01-05", "20240105"},
                                 {"2024/01/05", "20240105"},
                                 {"20240105", "20240105"},     // already eight digits
                                 {"2024-02-30", "2024-02-30"}, // no such day
                                 {"2023-02-29", "2023-02-29"},
                                 {"2024-0105x", "2024-0105x"}, // ten characters, but not a dashed date
                                 {"2024-1-5  ", "2024-1-5  "},
                                 {"abcdefghij", "abcdefghij"},
                                 {"", ""}});
}

// Only a valid date of exactly eight characters gets a name, so the dashed ten-character form
// gives an empty string. The cases for days 05 to 08 cross from the last name in WeekdayNames back
// to the first.
TEST(Utils, GetWeekdayNameNeedsEightCharacters)
{
    expectTexts(GetWeekdayName, {{"20240105", "금요일"},
                                 {"2024-01-05", ""}, // ten characters
                                 {"20240107", "일요일"},
                                 {"20240106", "토요일"},
                                 {"20240108", "월요일"},
                                 {"20240229", "목요일"},
                                 {"20240230", ""},
                                 {"2024-1-5", ""},
                                 {"-2024010", ""},
                                 {"", ""}});
}

// WeekdayNames is indexed from 0, with 일요일 at index 0 and 토요일 at index 6.
TEST(Utils, WeekdayNamesStartOnSunday)
{
    const char *names[] = {"일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(WeekdayNames[i].toStdString(), names[i]);
}

// Thirteen digits are checked as a resident number and ten as a business number, each with or
// without dashes; twelve or fourteen digits fail. The required flag only decides whether an empty
// string passes. Changing just the last digit turns each valid case invalid, so that digit is the
// one checked.
TEST(Utils, CheckRegistrationNo)
{
    struct Case {
        const char *in;
        bool required;
        bool valid;
    };
    const std::vector<Case> cases = {
        // Resident numbers: 8,0,0,1,0,1,1,2,3,4,5,6 weighted 2..9,2..5 sum to 122;
        // 122 mod 11 = 1, (11 - 1) mod 10 = 0.
        {"8001011234560", true, true},
        {"800101-1234560", true, true},
        {"8001011234561", true, false},
        // 9,0,0,2,1,5,2,3,4,5,6,7 sum to 194; 194 mod 11 = 7, check 4.
        {"900215-2345674", false, true},
        {"900215-2345675", false, false},
        // Sum 132 = 12 x 11: (11 - 0) mod 10 = 1.
        {"8001011234581", true, true},
        {"8001011234580", true, false},
        // Business numbers: 1,2,4,8,1,0,0,9 weighted 1,3,7,1,3,7,1,3 sum to 73;
        // ninth digit 9 x 5 = 45 adds 4 + 5: 82, check 8.
        {"124-81-00998", true, true},
        {"1248100997", true, false},
        // Ninth digit 5 x 5 = 25 adds 2 + 5: 80, a multiple of 10, check 0.
        {"124-81-00950", true, true},
        {"1248100951", true, false},
        // Empty passes only when optional.
        {"", false, true},
        {"", true, false},
        {"-", false, false}, // a lone minus is no empty number
        {"123456789012", false, false},
        {"123456789012", true, false},
        {"12345678901234", false, false},
        {"-124810095", true, false}, // ten characters with a leading minus
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckRegistrationNo(QString::fromUtf8(c.in), c.required), c.valid)
            << '"' << c.in << "\" required " << c.required;
}

// What the system fills in or the clerk types is checked as its digits; text
// that is no number written with dashes stays for the check to refuse.
TEST(Utils, IdNoDigitsDropsOnlyTheWayANumberIsWritten)
{
    // Both 660311 1158384 and 660311-1158384 give the same thirteen digits. 66O311-1158384, with a
    // letter O, comes back untouched, dash included.
    const std::pair<const char *, const char *> cases[] = {
        {"660311-1158384", "6603111158384"},
        {" 124-81-00998 ", "1248100998"},
        {"660311 1158384", "6603111158384"},
        {"66O311-1158384", "66O311-1158384"},
        {"", ""},
        {"-", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(idNoDigits(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(Utils, GetTodayIsTheClockDate)
{
    // The clock is read before and after, so a change of day between the two reads cannot fail the
    // test.
    const QString before = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString today = GetToday();
    const QString after = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    EXPECT_TRUE(today == before || today == after) << today.toStdString();
    EXPECT_TRUE(IsValidDate8(today));
    EXPECT_EQ(today.size(), 8);
}

using namespace Qt::StringLiterals;

namespace
{

// An in-memory dataset whose tick field is not its first field, so a
// routine that reads field 0 instead of the field of grid column 0 fails.
void fillTicks(data::ClientDataSet &ds, const QVariantList &ticks)
{
    // NAME is defined first so that SMS_YN is field 1. Each row is appended, filled and posted,
    // and ds.first() at the end leaves the cursor on row 0 for the helpers to walk.
    ds.addLocalField(QStringLiteral("NAME"));
    ds.addLocalField(QStringLiteral("SMS_YN"));
    ds.createDataSet();
    for (const QVariant &tick : ticks) {
        ds.append();
        ds.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Y")); // a "Y" in the wrong field
        ds.fieldByName(QStringLiteral("SMS_YN")).setValue(tick);
        ds.post();
    }
    ds.first();
}

// Reads each value by row and field index without calling first or next, so checking values does
// not move the cursor whose eof state the tests assert.
QVariantList fieldValues(data::ClientDataSet &ds, const QString &field)
{
    QVariantList out;
    const int index = ds.fieldIndex(field);
    for (int row = 0; row < ds.recordCount(); ++row)
        out << ds.value(row, index);
    return out;
}

} // namespace

// Of the six rows, only the "Y" in row 0 and the true in row 2 count, giving 2. "N", false, null
// and lower-case y do not count, and a Y in column 1 is ignored.
TEST(TickedRows, CountCheckedRowsReadsTheCheckCellsOfColumnZero)
{
    widgets::Grid grid;
    grid.setColumns({{.title = u"CHK"_s, .fieldName = u"CHK"_s, .checkColumn = true},
                     {.title = u"NAME"_s, .fieldName = u"NAME"_s}});
    grid.setRows({{QStringLiteral("Y"), QStringLiteral("Y")},
                  {QStringLiteral("N"), QStringLiteral("Y")},
                  {true, QStringLiteral("N")},
                  {false, QStringLiteral("Y")},
                  {QVariant(), QStringLiteral("Y")},
                  {QStringLiteral("y"), QStringLiteral("Y")}});
    EXPECT_EQ(CountCheckedRows(grid), 2);

    widgets::Grid empty;
    EXPECT_EQ(CountCheckedRows(empty), 0);
}

// Of the six ticks, only the two exact Y count; " Y" and "y" do not. Both helpers must finish at
// eof with no record left in edit.
TEST(TickedRows, CountAndClearWorkOnTheFieldOfGridColumnZeroAndEndAtTheEnd)
{
    widgets::Grid grid;
    // Column 0 names the tick field in another case than the dataset does.
    grid.setColumns({{.title = u"sms_yn"_s, .fieldName = u"sms_yn"_s, .checkColumn = true},
                     {.title = u"NAME"_s, .fieldName = u"NAME"_s}});

    data::ClientDataSet ds;
    fillTicks(ds, {QStringLiteral("Y"), QStringLiteral("N"), QVariant(), QStringLiteral("y"), QStringLiteral("Y"),
                   QStringLiteral(" Y")});
    EXPECT_EQ(CountYesRecords(ds, grid), 2);
    EXPECT_TRUE(ds.eof());
    EXPECT_FALSE(ds.isEditing());

    // Only exact Y becomes N. With each change posted, the count that follows is 0.
    ClearYesRecords(ds, grid);
    EXPECT_TRUE(ds.eof());
    EXPECT_FALSE(ds.isEditing());
    // Only the "Y"s turn to "N"; everything else, and the other field, stays.
    EXPECT_EQ(fieldValues(ds, QStringLiteral("SMS_YN")),
              (QVariantList{QStringLiteral("N"), QStringLiteral("N"), QVariant(), QStringLiteral("y"),
                            QStringLiteral("N"), QStringLiteral(" Y")}));
    EXPECT_EQ(fieldValues(ds, QStringLiteral("NAME")), QVariantList(6, QStringLiteral("Y")));
    EXPECT_EQ(CountYesRecords(ds, grid), 0);
}

// A grid with no columns, or whose column 0 names a field the dataset lacks, counts 0. In that
// case the clear leaves SMS_YN alone, even though NAME holds Y.
TEST(TickedRows, AGridWithoutColumnsOrAnUnknownFieldCountsNothingAndChangesNothing)
{
    data::ClientDataSet ds;
    fillTicks(ds, {QStringLiteral("Y")});
    widgets::Grid noColumns;
    EXPECT_EQ(CountYesRecords(ds, noColumns), 0);
    widgets::Grid unknown;
    unknown.setColumns({{.title = u"NO_SUCH"_s, .fieldName = u"NO_SUCH"_s, .checkColumn = true}});
    EXPECT_EQ(CountYesRecords(ds, unknown), 0);
    ClearYesRecords(ds, unknown);
    EXPECT_EQ(fieldValues(ds, QStringLiteral("SMS_YN")), QVariantList{QStringLiteral("Y")});
}

class TickedRowsDb : public DbTest
{
};

// A list whose dataset is still closed is read from its statement first.
TEST_P(TickedRowsDb, AClosedDataSetIsOpenedBeforeTheWalk)
{
    // Two of the three selected rows have Y in SMS_YN, so the expected count is 2.
    db::Query query(db(), QStringLiteral("select 'Y' as SMS_YN, 'a' as NAME union all "
                                         "select 'N', 'b' union all select 'Y', 'c'"));
    data::ClientDataSet ds;
    ds.setQuery(&query);
    widgets::Grid grid;
    grid.setColumns({{.title = u"SMS_YN"_s, .fieldName = u"SMS_YN"_s, .checkColumn = true},
                     {.title = u"NAME"_s, .fieldName = u"NAME"_s}});
    ASSERT_FALSE(ds.isActive());
    EXPECT_EQ(CountYesRecords(ds, grid), 2);
    EXPECT_TRUE(ds.isActive());

    // After close, ClearYesRecords must open the dataset again. The count that follows finds it
    // already open and reads the cleared values, which gives 0.
    ds.close();
    ClearYesRecords(ds, grid);
    EXPECT_EQ(CountYesRecords(ds, grid), 0);
}

NUVE_DB_TEST(TickedRowsDb);
