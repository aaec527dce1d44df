/*
 * Checks that sheets::readFirstSheet turns the first sheet of an .xls or .xlsx workbook into rows
 * of cell texts, that it throws SheetError for damaged, missing or wrongly named files, and that
 * parseCellRef maps A1-style references to a zero-based row and column. Each parameterised test
 * writes its workbook with makeSheet into the fixture's temporary directory, in the format given
 * by the suite's extension, and then reads it back.
 */
#include "platform/sheets/Sheets.h"
#include "tests/support/MakeSheet.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Parameterised by file extension. Each test instance gets its own QTemporaryDir, which is removed
// with the fixture, so files written for one format never meet the other's.
class SheetsTest : public ::testing::TestWithParam<const char *>
{
protected:
    // Joins a base name with the current extension: "list" under ".xlsx" gives "<dir>/list.xlsx".
    // This lets one test body write and read both formats.
    QString file(const QString &base) const { return dir.filePath(base + QString::fromLatin1(GetParam())); }
    QTemporaryDir dir;
};

// Converts a row to std::string so that EXPECT_EQ can compare it with a brace-initialised vector
// and print both sides on failure.
std::vector<std::string> texts(const QStringList &row)
{
    std::vector<std::string> out;
    for (const QString &t : row)
        out.push_back(t.toStdString());
    return out;
}

TEST_P(SheetsTest, ReadsTextsNumbersAndGapsOfTheFirstSheet)
{
    const QString path = file(QStringLiteral("list"));
    // makeSheet returns an empty string on success, so any other value is its error text. The
    // expectations below show each cell read back without its "s:" or "n:" prefix, with inner runs
    // of spaces and quotes kept as they are.
    ASSERT_EQ(makeSheet(path, {{"s:성   명", "s:전화번호", "s:비고란"},
                               {"s:김 하늘", "s:010-1234-5678", "s:VIP \"단골\""},
                               {"s:이서윤", "n:1098765432", ""},
                               {"", "", ""},
                               {"s:박", "n:3.25", "n:-7"}}),
              QString());

    // Five rows come back, although the fourth is blank, so a blank row between filled ones is
    // kept in place.
    const sheets::Rows rows = sheets::readFirstSheet(path);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(texts(rows[0]), (std::vector<std::string>{"성   명", "전화번호", "비고란"}));
    EXPECT_EQ(texts(rows[1]), (std::vector<std::string>{"김 하늘", "010-1234-5678", "VIP \"단골\""}));
    // A number cell: whole values without a decimal part (the leading zero
    // of a phone stored as a number is already gone in the file).
    EXPECT_EQ(texts(rows[2]), (std::vector<std::string>{"이서윤", "1098765432", ""}));
    // An all-empty row keeps all three of its cells instead of being shortened or dropped.
    EXPECT_EQ(texts(rows[3]), (std::vector<std::string>{"", "", ""}));
    // Fractions keep their decimal part and negatives their sign: 3.25 reads as "3.25" and -7 as
    // "-7".
    EXPECT_EQ(texts(rows[4]), (std::vector<std::string>{"박", "3.25", "-7"}));
}

TEST_P(SheetsTest, EmptySheetHasNoRowsAndDamagedFilesAreRefused)
{
    const QString empty = file(QStringLiteral("empty"));
    // An empty list makes a workbook without cells; reading it gives no rows and no exception.
    ASSERT_EQ(makeSheet(empty, {}), QString());
    EXPECT_TRUE(sheets::readFirstSheet(empty).isEmpty());

    const QString damaged = file(QStringLiteral("damaged"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("not a spreadsheet at all");
    out.close();
    // Bytes of neither format throw instead of giving empty rows, so a caller can tell a damaged
    // file from an empty sheet.
    EXPECT_THROW(sheets::readFirstSheet(damaged), sheets::SheetError);
    EXPECT_THROW(sheets::readFirstSheet(file(QStringLiteral("missing"))), sheets::SheetError);
}

// Runs every TEST_P above once per extension. The name generator skips the leading dot (param +
// 1), so the instances are named "xls" and "xlsx", which are valid test names.
INSTANTIATE_TEST_SUITE_P(Formats, SheetsTest, ::testing::Values(".xls", ".xlsx"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                             return std::string(param.param + 1);
                         });

TEST(SheetsTest, RefusesOtherExtensions)
{
    EXPECT_THROW(sheets::readFirstSheet(QStringLiteral("/tmp/list.csv")), sheets::SheetError);
}

TEST(SheetsTest, CellReferences)
{
    struct Case {
        const char *ref;
        bool ok;
        int row, column;
    };
    // Letters give the column in bijective base 26 (A=0, Z=25, AA=26, AB=27), and digits give the
    // one-based row minus one, so "AB12" is row 11, column 27. XFD1048576 is the largest accepted
    // reference: X=24, F=6, D=4 gives 24*676+6*26+4-1 = 16383. One past either bound, row 0, an
    // overlong letter run, or a reference missing its letters or digits returns false. Lower case
    // is accepted.
    for (const Case &c : std::vector<Case>{{"A1", true, 0, 0},
                                           {"b3", true, 2, 1},
                                           {"Z10", true, 9, 25},
                                           {"AA1", true, 0, 26},
                                           {"AB12", true, 11, 27},
                                           {"XFD1048576", true, 1048575, 16383},
                                           {"XFE1", false, 0, 0},
                                           {"A1048577", false, 0, 0},
                                           {"ZZZZZZZZZZZZZZ1", false, 0, 0},
                                           {"A0", false, 0, 0},
                                           {"12", false, 0, 0},
                                           {"A", false, 0, 0},
                                           {"", false, 0, 0}}) {
        // Both outputs start at -1 so that no case can pass on values left from an earlier parse.
        // They are compared only when the parse reports success.
        int row = -1, column = -1;
        EXPECT_EQ(sheets::parseCellRef(QString::fromLatin1(c.ref), row, column), c.ok) << c.ref;
        if (c.ok) {
            EXPECT_EQ(std::make_pair(row, column), std::make_pair(c.row, c.column)) << c.ref;
        }
    }
}

} // namespace
