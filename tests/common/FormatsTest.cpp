/*
 * Tests the text and widget helpers from Formats against tables of inputs and expected outputs:
 * reservation and member numbers, zip codes, phone numbers, locale-grouped amounts, times and
 * periods, text checks, search patterns, date arithmetic, discounts and edit highlighting.
 * One-argument routines go through expectTexts and expectFlags, and two-argument ones through the
 * local expectPairs. The FormatThousandsTest fixture captures the default locale when it is built
 * and restores it in TearDown, so the locales that test switches through do not leak into later
 * tests. The highlight test creates real widgets, so it needs a running QApplication.
 */
#include "common/Formats.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include "tests/support/Tables.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Two inputs and the expected result, kept as UTF-8 C strings so Korean outputs such as "이전" can
// be written as literals and converted with QString::fromUtf8.
struct PairCase {
    const char *a;
    const char *b;
    const char *out;
};

// Compares as std::string so gtest prints both sides readably, and adds the two inputs to each
// failure message; EXPECT_EQ keeps going, so every failing case in the table is reported.
void expectPairs(QString (*routine)(const QString &, const QString &), const std::vector<PairCase> &cases)
{
    for (const PairCase &c : cases)
        EXPECT_EQ(routine(QString::fromUtf8(c.a), QString::fromUtf8(c.b)).toStdString(), std::string(c.out))
            << "inputs \"" << c.a << "\", \"" << c.b << '"';
}

} // namespace

TEST(Formats, ReservationNumbers)
{
    // Eight or fewer digits are zero-padded to eight and prefixed with "99", e.g. "1234" becomes
    // "00001234" and then "9900001234"; nine digits, any non-digit or a space leave the text as it
    // is.
    expectTexts(ExpandRsvNo, {{"1234", "9900001234"},
                              {"12345678", "9912345678"},
                              {"123456789", "123456789"}, // nine digits
                              {"1234a678", "1234a678"},
                              {" 1234", " 1234"},
                              {"9912345678", "9912345678"},
                              {"", ""}});
    // Only a ten-digit number starting with "99" loses that prefix; shorter digit strings are
    // padded to eight, and "99abcdefgh" stays because it is not all digits.
    expectTexts(ShortRsvNo, {{"9912345678", "12345678"},
                             {"8812345678", "8812345678"},
                             {"1234", "00001234"},
                             {"12345678", "12345678"},
                             {"123456789", "123456789"},
                             {"99123456789", "99123456789"},
                             {"99abcdefgh", "99abcdefgh"},
                             {"", ""}});
}

TEST(Formats, MemberNumbers)
{
    // Six digits get "00" on both sides and eight digits get "00" appended, both giving ten; other
    // lengths or a letter leave the text unchanged.
    expectTexts(ExpandMemberNo, {{"123456", "0012345600"},
                                 {"12345678", "1234567800"},
                                 {"1234567", "1234567"},
                                 {"12345a", "12345a"},
                                 {"1234567890", "1234567890"},
                                 {"", ""}});
    // Groups as 2-6-2, or 2-6 when only eight characters are given, whatever the characters are;
    // three characters stay ungrouped.
    expectTexts(FormatMemberNo, {{"1234567890", "12-345678-90"},
                                 {"12345678", "12-345678"},
                                 {"ab345678", "ab-345678"}, // any characters
                                 {"123", "123"},
                                 {"", ""}});
}

TEST(Formats, ZipCodesAndPadding)
{
    // Only six characters are split 3-3; text that already has a dash is kept.
    expectTexts(FormatZipCode, {{"123456", "123-456"}, {"12345", "12345"}, {"123-456", "123-456"}, {"", ""}});
    // PadDigits5 keeps text that is longer than five or not all digits, while PadCode5OrEmpty
    // turns any non-digit input, even a leading space, into empty.
    expectTexts(PadDigits5, {{"12", "00012"}, {"12345", "12345"}, {"123456", "123456"}, {"1a", "1a"}, {"", ""}});
    expectTexts(PadCode5OrEmpty, {{"12", "00012"}, {"12345", "12345"}, {"1a", ""}, {" 12", ""}, {"", ""}});
    EXPECT_EQ(PadLeft(QStringLiteral("7"), 3, u'0'), u"007");
    EXPECT_EQ(PadLeft(QStringLiteral("1234"), 3, u'0'), u"1234");
    // PadLeft never truncates ("1234" stays at width 3) and pads an empty string out to the full
    // width.
    EXPECT_EQ(PadLeft(QString(), 2, u' '), u"  ");
}

TEST(Formats, FormatMobileNo)
{
    // The digits are pulled out first: ten digits regroup as 3-3-4 and eleven as 3-4-4, so
    // "010-1234-567", having ten digits, becomes "010-123-4567".
    expectTexts(FormatMobileNo, {{"01012345678", "010-1234-5678"},
                                 {"010 1234 5678", "010-1234-5678"},
                                 {"010-1234-5678", "010-1234-5678"},
                                 {"0111234567", "011-123-4567"},
                                 {"010-1234-567", "010-123-4567"}, // regrouped by the digits
                                 {"010123456", "010123456"},       // nine digits: unchanged
                                 {"010 123 456", "010 123 456"},
                                 {"010123456789", "010123456789"},
                                 {"010-1234-56789", "010123456789"}, // twelve digits: the digits alone
                                 {"-0101234567", "010-123-4567"},    // a stray minus stays out of the groups
                                 {"", ""}});
}

TEST(Formats, FormatTelNo)
{
    // Text with dashes is kept. Otherwise, for "02", nine digits give 2-3-4 and ten give 2-4-4;
    // for other area codes, ten give 3-3-4 and eleven give 3-4-4. Any other count gives the digits
    // alone, and fewer than nine leaves the input as written.
    expectTexts(FormatTelNo, {{"02-123-4567", "02-123-4567"}, // already has dashes
                              {"031-1234567", "031-1234567"},
                              {"021234567", "02-123-4567"},
                              {"0212345678", "02-1234-5678"},
                              {"02 1234 5678", "02-1234-5678"},
                              {"021234567890", "021234567890"}, // Seoul, other length: digits alone
                              {"02 12345 67890", "021234567890"},
                              {"0311234567", "031-123-4567"},
                              {"03112345678", "031-1234-5678"},
                              {"(031) 123 4567", "031-123-4567"},
                              {"031 12 3456", "031123456"}, // other area, nine digits: digits alone
                              {"12345678", "12345678"},     // fewer than nine digits
                              {"1234 5678", "1234 5678"},
                              {"", ""}});
}

// Pins the default locale for one test and restores it.
class FormatThousandsTest : public ::testing::Test
{
protected:
    // saved was built from the default locale in force when the fixture was made, so this puts
    // back whatever the test started with.
    void TearDown() override { QLocale::setDefault(saved); }
    QLocale saved;
};

TEST_F(FormatThousandsTest, GroupsByTheLocale)
{
    // Korean and English both group with commas. Only a whole number is accepted, a leading space
    // included; a trailing space, letters, a decimal or empty text all give "0".
    for (const QLocale &locale : {QLocale(QLocale::Korean, QLocale::SouthKorea), QLocale(QLocale::English)}) {
        QLocale::setDefault(locale);
        expectTexts(FormatThousands, {{"1234567", "1,234,567"},
                                      {"999", "999"},
                                      {"1000", "1,000"},
                                      {"-1234", "-1,234"},
                                      {" 1234", "1,234"},
                                      {"12 ", "0"},
                                      {"abc", "0"},
                                      {"1234.5", "0"},
                                      {"", "0"}});
    }
    // German uses dots, so the separator must come from the default locale rather than being
    // fixed.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatThousands(QStringLiteral("1234567")), u"1.234.567");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatThousands(QStringLiteral("1234567")), u"1,234,567");
}

TEST(Formats, TimesAndPeriods)
{
    // Valid only as exactly four digits with hours 00 to 23 and minutes 00 to 59; a sign, a space
    // or a colon is rejected.
    expectFlags(IsValidHHMM, {{"0000", true},
                              {"2359", true},
                              {"0930", true},
                              {"2400", false},
                              {"2360", false},
                              {"ab30", false}, // a pair that is no number is no time
                              {"12ab", false},
                              {"-100", false},
                              {"+100", false},
                              {" 930", false},
                              {"930", false},
                              {"09300", false},
                              {"09:3", false},
                              {"", false}});
    // Only a valid time gains its colon; invalid input is returned unchanged.
    expectTexts(FormatHHMM, {{"0930", "09:30"}, {"2359", "23:59"}, {"2400", "2400"}, {"930", "930"}, {"ab30", "ab30"}});
    // Valid eight-digit dates are dashed, while "20240230" is kept as typed. One empty side gives
    // "이전" or "이후", both empty give "전 체", and " " counts as set.
    expectPairs(FormatDatePeriod, {{"20240101", "20240131", "2024-01-01 ~ 2024-01-31"},
                                   {"", "20240131", "2024-01-31 이전"},
                                   {"20240101", "", "2024-01-01 이후"},
                                   {"", "", "전 체"},
                                   {"2024/01/01", "20240230", "2024-01-01 ~ 20240230"},
                                   {" ", "", "  이후"}}); // a blank counts as set
    // Same layout as FormatDatePeriod, but the values are joined as given without being
    // reformatted.
    expectPairs(FormatPeriod, {{"20240101", "20240131", "20240101 ~ 20240131"},
                               {"", "0930", "0930 이전"},
                               {"A", "", "A 이후"},
                               {"", "", "전 체"}});
}

TEST(Formats, TextTests)
{
    // Empty text and blanks are not all digits.
    expectFlags(IsAllDigits,
                {{"123", true}, {"12 ", false}, {" 12", false}, {"", false}, {"  ", false}, {"1a", false}});
    // Needs an at sign with a full stop somewhere after it.
    expectFlags(IsEmailAddress, {{"kim@resort.co.kr", true},
                                 {"a@b.c", true},
                                 {"a.b@c", false}, // the full stop comes before the at sign
                                 {"a@b", false},
                                 {"a.b@c.d", true},
                                 {"kim", false},
                                 {"   ", false},
                                 {"", false}});
    // Only an exact uppercase "Y" is yes.
    expectFlags(IsYes, {{"Y", true}, {"y", false}, {"N", false}, {" Y", false}, {"", false}});
}

TEST(Formats, SearchPatternsAndTexts)
{
    // "%" is appended unless the text is empty or blank; DigitsLikePattern appends it only to
    // all-digit text.
    expectTexts(LikePattern, {{"kim", "kim%"}, {"김", "김%"}, {" k", " k%"}, {"  ", "  "}, {"", ""}});
    expectTexts(DigitsLikePattern, {{"123", "123%"}, {"12a", "12a"}, {"12 ", "12 "}, {"", ""}});

    struct ReplaceCase {
        const char *text, *oldText, *newText, *out;
    };
    // Case-sensitive, left to right without overlap ("aaa" with "aa" becomes "ba"); an empty
    // search text changes nothing, and doubling quotes works.
    const std::vector<ReplaceCase> replaces = {
        {"aaa", "aa", "b", "ba"}, // left to right, no overlap
        {"abcABC", "a", "x", "xbcABC"}, {"abc", "", "x", "abc"}, {"a-b-c", "-", "", "abc"},
        {"a'b", "'", "''", "a''b"},     {"", "a", "b", ""},
    };
    for (const ReplaceCase &c : replaces)
        EXPECT_EQ(ReplaceAll(QString::fromUtf8(c.text), QString::fromUtf8(c.oldText), QString::fromUtf8(c.newText))
                      .toStdString(),
                  c.out)
            << c.text << " / " << c.oldText;

    // A single space counts as non-empty, so it wins over "b".
    expectPairs(FirstNonEmpty, {{"a", "b", "a"}, {"", "b", "b"}, {" ", "b", " "}, {"", "", ""}});
    EXPECT_EQ(BoolToYN(true), u"Y");
    EXPECT_EQ(BoolToYN(false), u"N");
    EXPECT_EQ(ZeroIfNegative(-3), 0);
    EXPECT_EQ(ZeroIfNegative(0), 0);
    EXPECT_EQ(ZeroIfNegative(7), 7);
    // Korean weekday names only for a real eight-digit date; a dashed form or 2023-02-29 gives
    // empty.
    expectTexts(GetWeekdayName, {{"20240105", "금요일"}, {"20240107", "일요일"}, {"2024-01-05", ""}, {"20230229", ""}});
}

TEST(Formats, AddDaysToDate)
{
    struct Case {
        const char *date;
        int days;
        const char *out;
    };
    // Results are always eight digits with no separators. An invalid date, or a result outside
    // 00010101 to 99991231, gives empty.
    const std::vector<Case> cases = {
        {"20240131", 1, "20240201"}, // across a month end
        {"20240228", 1, "20240229"},
        {"20230228", 1, "20230301"},
        {"20240301", -1, "20240229"},
        {"2024-12-31", 1, "20250101"}, // separators allowed
        {"20240105", 0, "20240105"},
        {"20240105", -365, "20230105"},
        {"20240230", 1, ""}, // no such day
        {"", 1, ""},
        {"abc", 1, ""},
        {"99991231", 1, ""}, // would leave the eight-digit range
        {"00010101", -1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AddDaysToDate(QString::fromUtf8(c.date), c.days).toStdString(), c.out) << c.date << " + " << c.days;
}

TEST(Formats, CalcDiscount)
{
    struct Case {
        double amount, part, rate, kind, out;
    };
    // Kind 1 is amount × (100 − rate) / 100 to one decimal, with halves going to even: 12.5 × 0.9
    // = 11.25 gives 11.2. Kind 2 is (amount − part) / amount × 100: (80000 − 70000) / 80000 gives
    // 12.5, and 397 / 400 gives 99.25, which becomes 99.2. A zero amount and any other kind give
    // 0.
    const std::vector<Case> cases = {
        {100000, 0, 10, 1, 90000}, {12.5, 0, 10, 1, 11.2}, // 11.25: the half goes to the even 11.2
        {13.5, 0, 10, 1, 12.2},                            // 12.15: to the even 12.2
        {227, 0, 95, 1, 11.4},                             // 11.35: to the even 11.4
        {11.26, 0, 0, 1, 11.3},    {0, 0, 10, 1, 0},       {80000, 70000, 0, 2, 12.5},
        {3, 1, 0, 2, 66.7},                               // 33.33 rounds to 33.3
        {400, 1, 0, 2, 99.8},                             // 0.25 rounds to the even 0.2
        {400, 3, 0, 2, 99.2},                             // 0.75 rounds to the even 0.8
        {0, 100, 0, 2, 0},                                // no amount: 0, not a division fault
        {0, 0, 0, 2, 0},           {1000, 100, 10, 3, 0}, // unknown kind
        {1000, 100, 10, 0, 0},
    };
    // The 1e-9 tolerance means the rounding has to land on the one-decimal value itself.
    for (const Case &c : cases)
        EXPECT_NEAR(CalcDiscount(c.amount, c.part, c.rate, c.kind), c.out, 1e-9)
            << c.amount << ", " << c.part << ", " << c.rate << ", kind " << c.kind;
}

TEST(Formats, EditStatusText)
{
    // Only 0 to 3 map to their digits; anything else gives an empty string.
    EXPECT_EQ(EditStatusText(0), u"0");
    EXPECT_EQ(EditStatusText(1), u"1");
    EXPECT_EQ(EditStatusText(2), u"2");
    EXPECT_EQ(EditStatusText(3), u"3");
    EXPECT_EQ(EditStatusText(4), QString());
    EXPECT_EQ(EditStatusText(-1), QString());
}

namespace
{

// Without Q_OBJECT, its metaObject is QLineEdit's, so a failure message names QLineEdit; the case
// checks that a subclass is still treated as an edit.
class CodeEdit : public QLineEdit
{ // a subclass without its own meta-object
};

} // namespace

TEST(Formats, HighlightTouchesEditLikeControlsOnly)
{
    const QColor window = QApplication::palette().color(QPalette::Base);
    // If the default Base colour already equalled FocusColour, a highlight would be undetectable.
    ASSERT_NE(window, FocusColour);
    std::vector<std::unique_ptr<QWidget>> edits;
    edits.emplace_back(new QLineEdit);
    edits.emplace_back(new CodeEdit);
    edits.emplace_back(new QComboBox);
    edits.emplace_back(new QTextEdit);
    edits.emplace_back(new QPlainTextEdit);
    edits.emplace_back(new QSpinBox);
    edits.emplace_back(new QDoubleSpinBox);
    // Each edit-like widget must switch to FocusColour and then return to the application's own
    // Base colour.
    for (const auto &w : edits) {
        HighlightEdit(w.get());
        EXPECT_EQ(w->palette().color(QPalette::Base), FocusColour) << w->metaObject()->className();
        UnhighlightEdit(w.get());
        EXPECT_EQ(w->palette().color(QPalette::Base), window) << w->metaObject()->className();
    }

    std::vector<std::unique_ptr<QWidget>> others;
    others.emplace_back(new QLabel);
    others.emplace_back(new QPushButton);
    others.emplace_back(new QWidget);
    // A red Base is set first so that any change would show; both calls must leave it red.
    for (const auto &w : others) {
        QPalette own = w->palette();
        own.setColor(QPalette::Base, Qt::red);
        w->setPalette(own);
        HighlightEdit(w.get());
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::red)) << w->metaObject()->className();
        UnhighlightEdit(w.get());
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(Qt::red)) << w->metaObject()->className();
    }

    // Null widgets must be accepted without a crash.
    HighlightEdit(nullptr);
    UnhighlightEdit(nullptr);
}
