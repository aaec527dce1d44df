#include "platform/sheets/Sheets.h"

#include <QFile>
#include <QTemporaryDir>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <gtest/gtest.h>

namespace
{

// A workbook of one sheet whose data is `sheetData` (the inside of <sheetData>).
QString writeWorkbook(const QTemporaryDir &dir, const QByteArray &sheetData)
{
    const QString path = dir.filePath(QStringLiteral("hostile.xlsx"));
    const std::pair<const char *, QByteArray> parts[] = {
        {"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                            "</workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"},
    };
    QuaZip zip(path);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto &[name, bytes] : parts) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name))));
        file.write(bytes);
        file.close();
    }
    zip.close();
    return path;
}

// Workbooks a fuzzer made: each is refused with its reason instead of
// overflowing a counter or padding rows out to a sheet of billions of cells.
TEST(HostileSheets, ImpossibleCellsAndRowsAreRefusedByName)
{
    const struct {
        const char *data;
        const char *reason; // empty: read
    } cases[] = {
        {"<row r=\"3\"><c r=\"C3\"><v>5</v></c></row>", ""},
        {"<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>",
         "Sheet too large"},
        {"<row r=\"1\"><c r=\"AAAAAAAAAAAAAAAAAAAAAAAAA1\"><v>1</v></c></row>", "Bad cell reference"},
        {"<row r=\"1\"><c r=\"A1048577\"><v>1</v></c></row>", "Bad cell reference"},
        {"<row r=\"-2147483648\"><c><v>1</v></c></row>", "Bad row number"},
        {"<row r=\"0\"><c><v>1</v></c></row>", "Bad row number"},
        {"<row r=\"2147483647\"><c><v>1</v></c></row>", "Bad row number"},
        {"<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>", "Bad row number"},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString path = writeWorkbook(dir, QByteArray(c.data));
        if (*c.reason == 0) {
            const sheets::Rows rows = sheets::readXlsx(path);
            ASSERT_EQ(rows.size(), 3) << c.data;
            EXPECT_EQ(rows[2], (QStringList{QString(), QString(), QStringLiteral("5")}));
            continue;
        }
        try {
            sheets::readXlsx(path);
            ADD_FAILURE() << "read: " << c.data;
        } catch (const sheets::SheetError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QLatin1String(c.reason))) << e.what();
        }
    }
}

// A damaged .xls that makes the reading library read past its buffer is
// refused like any unreadable file, and the program lives on.
TEST(HostileSheets, AnXlsThatBreaksTheReaderIsRefused)
{
    const QString path = QStringLiteral(NUVE_FUZZ_CORPUS "/fuzz_xls/freexl-string-overread.xls");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_THROW(sheets::readXls(path), sheets::SheetError);
    // The reader still works afterwards.
    EXPECT_THROW(sheets::readXls(QStringLiteral("/nonexistent/list.xls")), sheets::SheetError);
}

} // namespace
