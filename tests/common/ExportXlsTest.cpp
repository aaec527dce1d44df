/*
 * Checks the Excel export from end to end: the CP949 text encoder, the BIFF record writer, the
 * extension rule, and the two grid exporters ExportGridToExcel and ExportGridToXls. Each file is
 * read back through a small record parser, through record-by-record hex listings, and in some
 * tests through python3 with xlrd or through LibreOffice run as child processes. Each fixture test
 * owns a temporary folder and a RecordingPrompter; its queued file names and yes/no answers stand
 * in for the save dialog and the questions, and its recorded texts show what the user was told.
 * The exported sheets put an optional title at row 0, column titles at row 2 and records from row
 * 3, so record i lands on row i + 3. Large generated lists, read through a wrapper that notes its
 * reading threads, check that encoding on worker threads gives the same bytes as one thread and
 * fails the same way.
 */
#include "common/ExportXls.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Prompter.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace
{

// A cell as found in the file's records.
struct XlsCell {
    // Set only for NUMBER records, whose value is then in value; for labels, bytes keep the stored
    // text undecoded so tests compare it with encodeText's output.
    bool number = false;
    double value = 0;
    QByteArray bytes; // label text, CP949
};

struct XlsFile {
    // Every record type in file order, including types the parser does not decode, so tests can
    // check the first and last records.
    std::vector<quint16> types; // record types in order
    // Keyed by (row, column); a later record for the same cell replaces the earlier one in the
    // map.
    std::map<std::pair<int, int>, XlsCell> cells;
    // Cleared when a record runs past the end of the data, when a LABEL or NUMBER length disagrees
    // with its contents, or when bytes are left over after the last whole record.
    bool wellFormed = true;
};

// Walks the data as BIFF records: a 4-byte header holding the little-endian type and body length,
// then the body. Only LABEL (0x0204) and NUMBER (0x0203) bodies are decoded, as the expected bytes
// in the record tests label them; both start with the row and column words.
XlsFile parseRecords(const QByteArray &data)
{
    XlsFile out;
    int pos = 0;
    while (pos + 4 <= data.size()) {
        const quint16 type = qFromLittleEndian<quint16>(data.constData() + pos);
        const quint16 length = qFromLittleEndian<quint16>(data.constData() + pos + 2);
        // A truncated last record ends the walk, and its type is not added to types.
        if (pos + 4 + length > data.size()) {
            out.wellFormed = false;
            break;
        }
        const char *body = data.constData() + pos + 4;
        out.types.push_back(type);
        // word(i) reads the i-th little-endian 16-bit field of the body.
        auto word = [body](int i) { return qFromLittleEndian<quint16>(body + 2 * std::ptrdiff_t(i)); };
        if (type == 0x0204) {
            XlsCell cell;
            // Label body: row, column, a third word not checked here, the byte count word(3), then
            // the text from offset 8. A 4-byte text therefore needs a body length of 12.
            cell.bytes = QByteArray(body + 8, word(3));
            if (word(3) + 8 != length) out.wellFormed = false;
            out.cells[{word(0), word(1)}] = cell;
        } else if (type == 0x0203) {
            XlsCell cell;
            cell.number = true;
            // Number body: the 8-byte little-endian double follows the three words at offset 6, so
            // the body must be 14 bytes; memcpy turns the bits into a double without reading
            // through a cast pointer.
            const quint64 bits = qFromLittleEndian<quint64>(body + 6);
            std::memcpy(&cell.value, &bits, sizeof bits);
            if (length != 14) out.wellFormed = false;
            out.cells[{word(0), word(1)}] = cell;
        }
        // Records of other types are stepped over by their length alone.
        pos += 4 + length;
    }
    // After a clean walk, pos equals the size; any shorter tail that could not form a header marks
    // the file malformed.
    if (pos != data.size()) out.wellFormed = false;
    return out;
}

// Where two files part, for a message that does not print them whole.
qsizetype firstDifference(const QByteArray &a, const QByteArray &b)
{
    // Returns the first index where the arrays differ, or the shorter size when one is a prefix of
    // the other; equal arrays give their common size.
    const qsizetype size = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < size; ++i)
        if (a.at(i) != b.at(i)) return i;
    return size;
}

XlsFile readXls(const QString &path)
{
    QFile file(path);
    // An unopenable file gives an empty, malformed result, so the tests' ASSERT_TRUE(wellFormed)
    // stops the test before any cells.at lookup can throw.
    if (!file.open(QIODevice::ReadOnly)) return XlsFile{{}, {}, false};
    return parseRecords(file.readAll());
}

// Reads a file with Debian's xlrd, the way Excel on a Korean workstation
// does (its ANSI code page): every cell as [row, col, "n"|"s", value].
QJsonArray readWithXlrd(const QString &path)
{
    // The script lists only number and text cells as [row, col, kind, value]; empty cells are
    // absent, so the lookup lambda in the tests finds nothing for them.
    static const char *script = R"(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], encoding_override="cp949")
sheet = book.sheet_by_index(0)
cells = []
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_NUMBER:
            cells.append([r, c, "n", cell.value])
        elif cell.ctype == xlrd.XL_CELL_TEXT:
            cells.append([r, c, "s", cell.value])
print(json.dumps({"rows": sheet.nrows, "cells": cells}))
)";
    QProcess python;
    // The script is passed with -c, and the file path becomes sys.argv[1].
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // A failed or non-zero run is recorded as a non-fatal failure with the reader's stderr, and
    // the empty array then makes every cell check of the test fail on its own.
    if (!runsToEnd(python) || python.exitCode() != 0) {
        ADD_FAILURE() << "xlrd failed: " << python.readAllStandardError().toStdString();
        return {};
    }
    const QJsonObject result = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    return result.value(QStringLiteral("cells")).toArray();
}

// Records what the save dialog was offered besides answering from the script.
class RecordingPrompter : public ScriptedPrompter
{
public:
    // One entry per saveFileName call, in call order, so tests can count dialogs and check the
    // proposed name and filter.
    QStringList proposedNames, filters;
    QString saveFileName(const QString &caption, const QString &defaultName, const QString &filter) override
    {
        proposedNames << defaultName;
        filters << filter;
        // Hands the call on afterwards, so the queued file name still decides the answer.
        return ScriptedPrompter::saveFileName(caption, defaultName, filter);
    }
};

// Builds a column whose field name equals its title; the defaults give a visible, left-aligned
// text column with no display format.
ExportColumn column(const QString &title, Qt::Alignment alignment = Qt::AlignLeft, bool visible = true,
                    ExportColumn::Kind kind = ExportColumn::Kind::Text, const QString &format = QString())
{
    ExportColumn c;
    c.title = title;
    c.fieldName = title;
    c.alignment = alignment;
    c.visible = visible;
    c.kind = kind;
    c.displayFormat = format;
    return c;
}

class ExportXlsTest : public ::testing::Test
{
protected:
    // Each export file goes in the fixture's temporary folder, which is removed with the fixture.
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
    // Tests queue file names and answers here before each export and read back what was shown.
    RecordingPrompter prompter;
};

} // namespace

TEST(Cp949Text, HangulGoesOutAsWindowsCodePage949)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // Hex is compared so a failure prints the bytes. 똠 checks a character that only the code page
    // 949 table holds, and the empty text must give no bytes at all.
    const Case cases[] = {
        {QStringLiteral("예약"), QByteArray::fromHex("bfb9bee0")},
        // Outside KS X 1001: only the real code page 949 table has it.
        {QStringLiteral("똠"), QByteArray::fromHex("8c63")},
        {QStringLiteral("A-1 "), QByteArray("A-1 ")},
        // One-byte and two-byte characters in turn.
        {QStringLiteral("김 A-1가B"), QByteArray::fromHex("b1e820412d31b0a142")},
        // A variation selector writes nothing, as the converter has it.
        {QStringLiteral("A") + QChar(0xFE00) + QStringLiteral("가"), QByteArray::fromHex("41b0a1")},
        {QString(), QByteArray()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(xls::encodeText(c.text).toHex(), c.bytes.toHex()) << c.text.toStdString();

    // A text with a surrogate pair goes through the converter whole, the
    // characters around it included.
    const QString wide = QStringLiteral("가") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("A");
    // The converter's own encoding of the whole text is the reference, so whatever it writes for
    // the surrogate pair, encodeText must write the same, including the characters on both sides.
    QStringEncoder converter("windows-949");
    EXPECT_EQ(xls::encodeText(wide).toHex(), QByteArray(converter.encode(wide)).toHex());
}

TEST(XlsRecords, BofCellsAndEofAreLaidOutAsTheFormatFixes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    xls::BiffWriter writer(buffer);
    writer.writeBof();
    writer.writeLabel(2, 1, QStringLiteral("예약"));
    // Row 65535 is the largest value a 16-bit row field holds, and it must still be written as
    // given.
    writer.writeNumber(65535, 3, -7.25);
    writer.writeEof();
    ASSERT_TRUE(writer.ok());
    // The hex groups are joined and stripped of spaces to match the buffer's plain hex dump.
    const QByteArray expected =
        QByteArrayList{
            "0908 0800 0000 1000 0000 0000",              // BOF: version 0, worksheet
            "4200 0200 b503",                             // CODEPAGE 949
            "0402 0c00 0200 0100 0000 0400 bfb9bee0",     // LABEL (2, 1), 4 bytes of CP949
            "0302 0e00 ffff 0300 0000 00000000 00001dc0", // NUMBER (65535, 3) -7.25
            "0a00 0000",                                  // EOF
        }
            .join()
            .replace(' ', "");
    EXPECT_EQ(buffer.data().toHex(), expected);

    QBuffer other;
    other.open(QIODevice::WriteOnly);
    // A fresh writer on a second buffer, so the refused record can be seen to leave nothing
    // behind.
    xls::BiffWriter outOfGrid(other);
    outOfGrid.writeNumber(65536, 0, 1);
    EXPECT_FALSE(outOfGrid.ok()) << "a row past 16 bits must not wrap to row 0";
    EXPECT_TRUE(other.data().isEmpty());
}

TEST(XlsRecords, OverlongTextIsCutOnACharacterBoundary)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    xls::BiffWriter writer(buffer);
    // 3000 two-byte characters make 6000 bytes, far past the 2072-byte bound checked below. The
    // cut must not split a character, so the byte count stays even and the first two bytes are 가's
    // code, as the encoder cases above give it.
    writer.writeLabel(3, 0, QString(3000, QChar(u'가')));
    writer.flush();
    // The buffer is parsed only after flush(), and wellFormed also confirms that the cut text's
    // length word matches the record length.
    const XlsFile file = parseRecords(buffer.data());
    ASSERT_TRUE(file.wellFormed);
    const QByteArray bytes = file.cells.at({3, 0}).bytes;
    EXPECT_LE(bytes.size(), 2072);
    EXPECT_EQ(bytes.size() % 2, 0);
    EXPECT_EQ(bytes.left(2).toHex(), QByteArray("b0a1"));
}

TEST(XlsFileName, ExtensionIsForcedToXls)
{
    // A missing extension is added, .XLS in capitals is kept, .txt and .xlsx are replaced, and a
    // dot in a folder name, after either / or \, is not taken for an extension.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/tmp/list"), QStringLiteral("/tmp/list.xls")},
        {QStringLiteral("/tmp/list.XLS"), QStringLiteral("/tmp/list.XLS")},
        {QStringLiteral("/tmp/list.txt"), QStringLiteral("/tmp/list.xls")},
        {QStringLiteral("/tmp/list.xlsx"), QStringLiteral("/tmp/list.xls")},
        {QStringLiteral("/tmp/v1.2/list"), QStringLiteral("/tmp/v1.2/list.xls")},
        {QStringLiteral("C:\\v1.2\\list"), QStringLiteral("C:\\v1.2\\list.xls")},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(xls::forceXlsExtension(in), out) << in.toStdString();
}

TEST_F(ExportXlsTest, GridWriterTurnsRightAlignedDigitTextsIntoNumbers)
{
    struct Case {
        const char *what;
        QVariant value;
        Qt::Alignment alignment;
        std::optional<double> number; // else a label with text
        QString text;
    };
    // Only right alignment turns digits into numbers. A decimal point or an inner minus keeps the
    // text a label, while a leading minus and leading zeros do not; a lone minus stays a label,
    // and a right-aligned null becomes 0.
    const Case cases[] = {
        {"right-aligned 1500", 1500, Qt::AlignRight, 1500.0, {}},
        {"right-aligned digit text", QStringLiteral("1500"), Qt::AlignRight | Qt::AlignVCenter, 1500.0, {}},
        {"decimal point is no digit", 12.5, Qt::AlignRight, std::nullopt, QStringLiteral("12.5")},
        {"leading minus", -7, Qt::AlignRight, -7.0, {}},
        {"null", QVariant(), Qt::AlignRight, 0.0, {}},
        {"left-aligned 1500", 1500, Qt::AlignLeft, std::nullopt, QStringLiteral("1500")},
        {"centred 1500", 1500, Qt::AlignHCenter, std::nullopt, QStringLiteral("1500")},
        {"leading zeros", QStringLiteral("007"), Qt::AlignRight, 7.0, {}},
        {"inner minus", QStringLiteral("1-2"), Qt::AlignRight, std::nullopt, QStringLiteral("1-2")},
        {"minus alone is no number", QStringLiteral("-"), Qt::AlignRight, std::nullopt, QStringLiteral("-")},
    };
    ExportRows table;
    table.columns << column(QStringLiteral("번호"));
    for (const Case &c : cases) {
        // Each case gets its own column after the index column and its own row, so case i lands at
        // file row i + 3, column i + 1.
        table.columns << column(QString::fromUtf8(c.what), c.alignment);
        table.rows << QVariantList{};
    }
    for (int i = 0; i < std::ssize(cases); ++i) {
        // Every row is as wide as the header; apart from the index and the case's own cell, the
        // cells stay null and are not checked.
        table.rows[i] = QVariantList(table.columns.size());
        table.rows[i][0] = i;
        table.rows[i][i + 1] = cases[i].value;
    }
    prompter.fileNames.push_back(path(QStringLiteral("rule")));
    // Set beforehand so the check below shows that a successful export clears the status.
    QString status = QStringLiteral("old");
    const QString written = ExportGridToExcel(&table, QStringLiteral("호텔 예약자"), QStringLiteral("CAS010"), &status);
    // The chosen name "rule" comes back with .xls added.
    ASSERT_EQ(written, path(QStringLiteral("rule.xls")));
    EXPECT_TRUE(status.isEmpty());
    // The program id is the proposed name, in the folder the dialogs start in.
    ASSERT_EQ(prompter.proposedNames.size(), 1);
    EXPECT_EQ(QFileInfo(prompter.proposedNames[0]).fileName(), QStringLiteral("CAS010"));
    EXPECT_EQ(prompter.filters, QStringList{QStringLiteral("Excel 파일(*.xls)")});
    // A successful export shows no message at all.
    EXPECT_TRUE(prompter.shown.empty());

    const XlsFile file = readXls(written);
    ASSERT_TRUE(file.wellFormed);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case &c = cases[i];
        const auto found = file.cells.find({i + 3, i + 1});
        ASSERT_NE(found, file.cells.end()) << c.what;
        const XlsCell &cell = found->second;
        if (c.number) {
            EXPECT_TRUE(cell.number) << c.what;
            EXPECT_EQ(cell.value, *c.number) << c.what;
        } else {
            EXPECT_FALSE(cell.number) << c.what;
            EXPECT_EQ(cell.bytes, xls::encodeText(c.text)) << c.what;
        }
    }
    // The file opens with the BOF record type and ends with EOF.
    EXPECT_EQ(file.types.front(), 0x0809);
    EXPECT_EQ(file.types.back(), 0x000A);
}

TEST_F(ExportXlsTest, WritersDifferOnHiddenColumnsAndNumericKinds)
{
    ExportRows table;
    table.columns << column(QStringLiteral("정수"), Qt::AlignRight, true, ExportColumn::Kind::Integer)
                  << column(QStringLiteral("숨김"), Qt::AlignRight, false, ExportColumn::Kind::Integer)
                  << column(QStringLiteral("실수"), Qt::AlignRight, true, ExportColumn::Kind::Float)
                  << column(QStringLiteral("바이트"), Qt::AlignRight, true, ExportColumn::Kind::Byte)
                  << column(QStringLiteral("일자"), Qt::AlignRight, true, ExportColumn::Kind::Integer,
                            QStringLiteral("0000-00-00"))
                  << column(QStringLiteral("문자"), Qt::AlignRight, true, ExportColumn::Kind::Text)
                  << column(QStringLiteral("빈값"), Qt::AlignRight, true, ExportColumn::Kind::Integer);
    // One row goes through both writers; its columns differ in visibility, kind and display
    // format.
    table.rows << QVariantList{1500, 99, 12.5, 7, 20240101, QStringLiteral("1500"), QVariant()};

    // The in-memory grid writer: every column in grid order.
    QString result;
    // With false no dialog is shown; the given name is used, with .xls added.
    ExportGridToXls(table, QStringLiteral("입금 내역"), false, path(QStringLiteral("memory")), result);
    ASSERT_EQ(result, path(QStringLiteral("memory.xls")));
    const XlsFile memory = readXls(result);
    ASSERT_TRUE(memory.wellFormed);
    struct Expect {
        bool number;
        double value;
        QString text;
    };
    // Memory writer: the Integer and Float kinds become numbers, the hidden column included, and a
    // null Integer becomes 0. The Byte kind, the masked date and the Text column stay labels even
    // when they hold digits.
    const Expect expected[] = {
        {true, 1500, {}},
        {true, 99, {}},
        {true, 12.5, {}},
        {false, 0, QStringLiteral("7")},
        {false, 0, QStringLiteral("20240101")},
        {false, 0, QStringLiteral("1500")},
        {true, 0, {}},
    };
    for (int j = 0; j < std::ssize(expected); ++j) {
        SCOPED_TRACE(table.columns[j].title.toStdString());
        // Row 2 holds each column's title, in grid order.
        EXPECT_EQ(memory.cells.at({2, j}).bytes, xls::encodeText(table.columns[j].title));
        const XlsCell &cell = memory.cells.at({3, j});
        EXPECT_EQ(cell.number, expected[j].number);
        if (expected[j].number)
            EXPECT_EQ(cell.value, expected[j].value);
        else
            EXPECT_EQ(cell.bytes, xls::encodeText(expected[j].text));
    }

    // The list grid writer leaves the hidden column out and closes the gap.
    prompter.fileNames.push_back(path(QStringLiteral("grid.xls")));
    // The list writer drops the hidden column, so 실수 moves to column 1. With only six columns
    // left, there is nothing at column 6.
    const QString grid = ExportGridToExcel(&table, QStringLiteral("목록"), QStringLiteral("CAS010"));
    const XlsFile file = readXls(grid);
    ASSERT_TRUE(file.wellFormed);
    EXPECT_EQ(file.cells.at({2, 1}).bytes, xls::encodeText(QStringLiteral("실수")));
    EXPECT_EQ(file.cells.count({2, 6}), 0u);
    EXPECT_FALSE(file.cells.at({3, 1}).number) << "12.5 is a label in the list writer";
    EXPECT_TRUE(file.cells.at({3, 2}).number) << "a right-aligned byte column holding digits is a number there";
}

TEST_F(ExportXlsTest, IndependentReaderSeesHangulTitlesAndNumbers)
{
    ExportRows table;
    table.columns << column(QStringLiteral("예약번호")) << column(QStringLiteral("회원명"))
                  << column(QStringLiteral("총요금"), Qt::AlignRight) << column(QStringLiteral("박수"), Qt::AlignRight);
    // 00012345 sits in a left-aligned column and must keep its leading zeros as text; the second
    // row's null amount is right-aligned, so it is read back as 0.
    table.rows << QVariantList{QStringLiteral("00012345"), QStringLiteral("홍길동"), 1234500, 2}
               << QVariantList{QStringLiteral("00012346"), QStringLiteral("똠방각하 (VIP)"), QVariant(), -1};
    prompter.fileNames.push_back(path(QStringLiteral("호텔예약.xls")));
    const QString written = ExportGridToExcel(&table, QStringLiteral("호텔 예약자 조회"), QStringLiteral("CAS010"));
    ASSERT_FALSE(written.isEmpty());

    // The outside reader is told to use CP949, so matching Hangul texts show that the bytes were
    // encoded as that code page expects.
    const QJsonArray cells = readWithXlrd(written);
    // A linear search of the listed cells; an empty array means there is no text or number cell at
    // that place.
    auto cell = [&cells](int row, int col) -> QJsonArray {
        for (const auto &v : cells) {
            QJsonArray c = v.toArray();
            if (c.at(0).toInt() == row && c.at(1).toInt() == col) return c;
        }
        return {};
    };
    auto text = [&](int row, int col) {
        const QJsonArray c = cell(row, col);
        // The sentinel values equal no expected value, so a cell of the wrong type fails the
        // comparison instead of passing by chance.
        return c.at(2).toString() == QLatin1String("s") ? c.at(3).toString() : QStringLiteral("<not text>");
    };
    auto number = [&](int row, int col) {
        const QJsonArray c = cell(row, col);
        return c.at(2).toString() == QLatin1String("n") ? c.at(3).toDouble() : -999999.0;
    };
    EXPECT_EQ(text(0, 0), QStringLiteral("호텔 예약자 조회"));
    // Row 1 stays empty between the title and the column titles.
    EXPECT_TRUE(cell(1, 0).isEmpty());
    EXPECT_EQ(text(2, 0), QStringLiteral("예약번호"));
    EXPECT_EQ(text(2, 3), QStringLiteral("박수"));
    EXPECT_EQ(text(3, 0), QStringLiteral("00012345"));
    EXPECT_EQ(text(3, 1), QStringLiteral("홍길동"));
    EXPECT_EQ(number(3, 2), 1234500.0);
    EXPECT_EQ(number(3, 3), 2.0);
    EXPECT_EQ(text(4, 1), QStringLiteral("똠방각하 (VIP)"));
    EXPECT_EQ(number(4, 2), 0.0);
    EXPECT_EQ(number(4, 3), -1.0);
}

TEST_F(ExportXlsTest, GridWriterAsksBeforeOverwritingAndSaysWhyNothingWasWritten)
{
    ExportRows table;
    table.columns << column(QStringLiteral("A"));
    table.rows << QVariantList{QStringLiteral("new")};
    const QString existing = path(QStringLiteral("old.xls"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // The expected overwrite question, with \r between its two lines.
    const QString overwriteQuestion = QStringLiteral("이미 존재하는 파일입니다.\r새 내용으로 덮어쓸까요?");

    // Declined: the old file stays and no message follows the question.
    prompter.fileNames.push_back(path(QStringLiteral("old")));
    prompter.answers.push_back(false);
    QString status;
    EXPECT_TRUE(ExportGridToExcel(&table, QStringLiteral("T"), QStringLiteral("P"), &status).isEmpty());
    // Declining is not an error, so the status stays empty.
    EXPECT_TRUE(status.isEmpty());
    EXPECT_EQ(prompter.texts(), QStringList{overwriteQuestion});
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
    file.close();

    // Accepted: the file is emptied and rewritten.
    prompter.clear();
    prompter.fileNames.push_back(existing);
    prompter.answers.push_back(true);
    EXPECT_EQ(ExportGridToExcel(&table, QStringLiteral("T"), QStringLiteral("P"), &status), existing);
    // The rewritten file holds the new record at row 3, where "new" is pure ASCII and so equals
    // its CP949 bytes.
    EXPECT_EQ(readXls(existing).cells.at({3, 0}).bytes, QByteArray("new"));

    // Nothing searched yet, dialog cancelled, unwritable folder.
    prompter.clear();
    // A null table is refused before any dialog, with the reason given in the status.
    EXPECT_TRUE(ExportGridToExcel(nullptr, QStringLiteral("T"), QStringLiteral("P"), &status).isEmpty());
    EXPECT_EQ(status, QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
    // With no file name queued, the dialog yields none and the status says so; neither refusal
    // shows a message box.
    EXPECT_TRUE(ExportGridToExcel(&table, QStringLiteral("T"), QStringLiteral("P"), &status).isEmpty());
    EXPECT_EQ(status, QStringLiteral("저장할 파일 이름을 지정하지 않았습니다."));
    EXPECT_TRUE(prompter.shown.empty());
    // A missing folder makes the write fail, and that failure is shown as an error message.
    prompter.fileNames.push_back(path(QStringLiteral("no/such/folder/x.xls")));
    EXPECT_TRUE(ExportGridToExcel(&table, QStringLiteral("T"), QStringLiteral("P"), &status).isEmpty());
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("Excel 파일로 저장할 수 없습니다.")});
}

TEST_F(ExportXlsTest, OfferToOpenNamesTheFileWithoutItsFolder)
{
    const QString name = path(QStringLiteral("목록.xls"));
    // The first question is declined and the second accepted; only the accepted one opens the
    // file.
    prompter.answers = {false, true};
    OfferToOpenExport(name);
    EXPECT_TRUE(prompter.shellOpened.isEmpty());
    OfferToOpenExport(name);
    EXPECT_EQ(prompter.shellOpened, QStringList{name});
    // The question names the file alone, without its folder.
    EXPECT_EQ(prompter.texts(QStringLiteral("question")).value(0),
              QStringLiteral("저장한 파일(목록.xls)을 Excel로 불러올까요?"));
    // An empty name asks nothing, so only the two earlier questions were shown.
    OfferToOpenExport(QString());
    EXPECT_EQ(prompter.shown.size(), 2u);
}

TEST_F(ExportXlsTest, MemoryWriterReportsThroughItsResult)
{
    ExportRows table;
    // The only column is hidden, yet this writer still writes it, as the title check below shows.
    table.columns << column(QStringLiteral("A"), Qt::AlignLeft, false);
    table.rows << QVariantList{QStringLiteral("x")};
    QString result;

    // A cancelled dialog writes nothing, even with a default name to fall back on.
    ExportGridToXls(table, QString(), true, path(QStringLiteral("default")), result);
    // This writer reports an error as its text after a leading ^ in result, and success as the
    // written path.
    EXPECT_EQ(result, QStringLiteral("^저장할 파일 이름을 지정하지 않았습니다."));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("default.xls"))));
    EXPECT_EQ(prompter.proposedNames, QStringList{path(QStringLiteral("default"))});

    // With false and no name, there is nothing to write to, and the same reason is given.
    ExportGridToXls(table, QString(), false, QString(), result);
    EXPECT_EQ(result, QStringLiteral("^저장할 파일 이름을 지정하지 않았습니다."));

    prompter.fileNames.push_back(path(QStringLiteral("chosen.Xls")));
    ExportGridToXls(table, QString(), true, path(QStringLiteral("default")), result);
    EXPECT_EQ(result, path(QStringLiteral("chosen.Xls"))) << "an xls extension in capitals stays";
    const XlsFile file = readXls(result);
    EXPECT_EQ(file.cells.count({0, 0}), 0u) << "no title row without a title";
    EXPECT_EQ(file.cells.at({2, 0}).bytes, QByteArray("A"));

    ExportGridToXls(table, QStringLiteral("T"), false, path(QStringLiteral("no/folder/x")), result);
    EXPECT_EQ(result, QStringLiteral("^Excel 파일로 저장할 수 없습니다."));
    // None of these failures showed a message; each was reported only in result.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ExportXlsTest, ListsBeyondSixteenBitRowsAreRefusedNotWrapped)
{
    ExportRows table;
    table.columns << column(QStringLiteral("번호"), Qt::AlignRight);
    // MaxRecords rows are numbered 0 to MaxRecords - 1, and record i goes to row i + 3. The last
    // row is therefore 3 + MaxRecords - 1 = 65534, so MaxRecords is 65532, the figure in the
    // refusal below.
    table.rows.reserve(xls::MaxRecords + 1);
    for (int i = 0; i < xls::MaxRecords; ++i)
        table.rows << QVariantList{i};

    // The largest list that fits: its last record lands on row 65534.
    prompter.fileNames.push_back(path(QStringLiteral("full.xls")));
    const QString written = ExportGridToExcel(&table, QStringLiteral("T"), QStringLiteral("P"));
    ASSERT_FALSE(written.isEmpty());
    const XlsFile file = readXls(written);
    ASSERT_TRUE(file.wellFormed);
    EXPECT_EQ(file.cells.at({65534, 0}).value, double(xls::MaxRecords - 1));
    // The title is still the only cell at (0,0), so no record reached it by wrapping.
    EXPECT_EQ(file.cells.count({0, 0}), 1u) << "no record wrapped onto the title row";

    // One more is refused before the save dialog, with the reason.
    table.rows << QVariantList{xls::MaxRecords};
    prompter.fileNames.push_back(path(QStringLiteral("over.xls")));
    EXPECT_TRUE(ExportGridToExcel(&table, QStringLiteral("T"), QStringLiteral("P")).isEmpty());
    // The queued name is still unused, so the refusal came before the save dialog.
    EXPECT_EQ(prompter.fileNames.size(), 1u) << "no save dialog for a list that cannot be written";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("over.xls"))));
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.front(),
              QStringLiteral("Excel 파일에는 65,532건까지만 저장할 수 있습니다.\r조회된 자료는 65,533건입니다."));

    QString result;
    // The memory writer refuses the same list with the same text after ^ and writes no file.
    ExportGridToXls(table, QStringLiteral("T"), false, path(QStringLiteral("over2")), result);
    EXPECT_EQ(result, QStringLiteral("^") + errors.front());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("over2.xls"))));
}

namespace
{

// A file as its records, one line each ("type length body" in hex), so a
// difference shows as the records that differ.
std::string recordsOf(const QByteArray &data)
{
    std::string out;
    // Each record becomes one line of type, length and body hex; the position steps by the stated
    // length, and mid clips a body that runs past the end.
    for (qsizetype pos = 0; pos + 4 <= data.size();) {
        const quint16 length = qFromLittleEndian<quint16>(data.constData() + pos + 2);
        out += (data.mid(pos, 2).toHex() + ' ' + data.mid(pos + 2, 2).toHex() + ' ' +
                data.mid(pos + 4, length).toHex() + '\n')
                   .toStdString();
        pos += 4 + length;
    }
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, which then differ visibly from the expected records.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Numbers, Hangul, empty and null cells, a hidden column and a numeric kind
// with a mask: every branch of both writers.
ExportRows mixedSheet()
{
    ExportRows table;
    table.columns << column(QStringLiteral("번호"), Qt::AlignRight, true, ExportColumn::Kind::Integer)
                  << column(QStringLiteral("회원명"))
                  << column(QStringLiteral("숨김"), Qt::AlignRight, false, ExportColumn::Kind::Integer)
                  << column(QStringLiteral("금액"), Qt::AlignRight | Qt::AlignVCenter, true, ExportColumn::Kind::Float)
                  << column(QStringLiteral("일자"), Qt::AlignRight, true, ExportColumn::Kind::Integer,
                            QStringLiteral("0000-00-00"));
    // The first row holds plain values. The second holds a digit text with leading zeros, a null
    // text and a fractional amount. The third holds a null, an empty text, a negative digit text
    // and a Hangul text in the masked column.
    table.rows << QVariantList{1, QStringLiteral("홍길동"), 9, 1234500, 20261214}
               << QVariantList{QStringLiteral("002"), QVariant(), 8, 12.5, QVariant()}
               << QVariantList{QVariant(), QString(), 7, QStringLiteral("-7"), QStringLiteral("똠 A")};
    return table;
}

} // namespace

// The exported bytes, record by record, for each writer and number rule.
TEST_F(ExportXlsTest, ExportedBytesArePinnedRecordByRecord)
{
    const ExportRows table = mixedSheet();
    // Joins the records one per line, with a newline after each, to match recordsOf's format.
    auto lines = [](std::initializer_list<const char *> records) {
        std::string out;
        for (const char *r : records)
            out += std::string(r) + '\n';
        return out;
    };
    // Both writers share the BOF, CODEPAGE, the title at (0,0) and the first two column titles;
    // they part from the third title on.
    const std::string head = lines({
        "0908 0800 0000100000000000",                   // BOF
        "4200 0200 b503",                               // CODEPAGE 949
        "0402 1100 0000000000000900bfb9bee020b8f1b7cf", // (0,0) "예약 목록"
        "0402 0c00 0200000000000400b9f8c8a3",           // titles on row 2
        "0402 0e00 0200010000000600c8b8bff8b8ed",
    });
    // The list writer's remaining titles, with the hidden column left out.
    const std::string listTitles = lines({
        "0402 0c00 0200020000000400b1ddbed7",
        "0402 0c00 0200030000000400c0cfc0da",
    });
    // The EOF record's empty body leaves a trailing space after the length.
    const std::string eof = lines({"0a00 0000 "});

    prompter.fileNames.push_back(path(QStringLiteral("list")));
    const QString list = ExportGridToExcel(&table, QStringLiteral("예약 목록"), QStringLiteral("CAS010"));
    ASSERT_FALSE(list.isEmpty());
    const std::string rowsOfList = lines({
        "0302 0e00 030000000000000000000000f03f", // 1
        "0402 0e00 0300010000000600c8abb1e6b5bf", // "홍길동"
        "0302 0e00 0300020000000000000044d63241", // 1234500
        "0302 0e00 030003000000000000e095527341", // 20261214
        "0302 0e00 0400000000000000000000000040", // "002" is 2
        "0402 0800 0400010000000000",             // null text: an empty label
        "0402 0c00 040002000000040031322e35",     // 12.5 stays text in the list rule
        "0302 0e00 0400030000000000000000000000", // right-aligned null: 0
        "0302 0e00 0500000000000000000000000000", "0402 0800 0500010000000000",
        "0302 0e00 0500020000000000000000001cc0", // "-7"
        "0402 0c00 05000300000004008c632041",     // "똠 A"
    });
    EXPECT_EQ(recordsOf(fileBytes(list)), head + listTitles + rowsOfList + eof);

    prompter.fileNames.push_back(path(QStringLiteral("kinds")));
    // NumericColumns makes the Float kind's 12.5 a number; every other record matches the default
    // rule.
    const QString kinds = ExportGridToExcel(&table, QStringLiteral("예약 목록"), QStringLiteral("CAS010"), nullptr,
                                            NumberCells::NumericColumns);
    ASSERT_FALSE(kinds.isEmpty());
    std::string rowsOfKinds = rowsOfList;
    // 34 is the length of the replaced line without its newline: four type digits, a space, four
    // length digits, a space and 24 body digits.
    rowsOfKinds.replace(rowsOfKinds.find("0402 0c00 040002000000040031322e35"), 34,
                        "0302 0e00 0400020000000000000000002940"); // 12.5 as a number by its kind
    EXPECT_EQ(recordsOf(fileBytes(kinds)), head + listTitles + rowsOfKinds + eof);

    QString memory;
    // The memory writer writes all five titles and the hidden column's values, and it writes the
    // masked date as a label.
    ExportGridToXls(table, QStringLiteral("예약 목록"), false, path(QStringLiteral("memory")), memory);
    ASSERT_EQ(memory, path(QStringLiteral("memory.xls")));
    const std::string rowsOfMemory = lines({
        "0402 0c00 0200020000000400bcfbb1e8", // the hidden column is written
        "0402 0c00 0200030000000400b1ddbed7",
        "0402 0c00 0200040000000400c0cfc0da",
        "0302 0e00 030000000000000000000000f03f",
        "0402 0e00 0300010000000600c8abb1e6b5bf",
        "0302 0e00 0300020000000000000000002240",
        "0302 0e00 0300030000000000000044d63241",
        "0402 1000 03000400000008003230323631323134", // a masked number is text
        "0302 0e00 0400000000000000000000000040",
        "0402 0800 0400010000000000",
        "0302 0e00 0400020000000000000000002040",
        "0302 0e00 0400030000000000000000002940",
        "0402 0800 0400040000000000",
        "0302 0e00 0500000000000000000000000000",
        "0402 0800 0500010000000000",
        "0302 0e00 0500020000000000000000001c40",
        "0302 0e00 0500030000000000000000001cc0",
        "0402 0c00 05000400000004008c632041",
    });
    EXPECT_EQ(recordsOf(fileBytes(memory)), head + rowsOfMemory + eof);
}

// Strings, whole numbers and empty cells are read in place; typed nulls
// (as a database hands them) and other values go through their text. Both
// must come out by the same rules.
TEST_F(ExportXlsTest, EveryKindOfValueComesOutByItsColumnsRule)
{
    struct Case {
        const char *what;
        QVariant value;
        // As a label in a text column, as a number (or a label when null) in
        // a numeric one.
        QString label;
        std::optional<double> number;
    };
    // Typed nulls behave like untyped ones. -9007199254740993 has no exact double and comes out as
    // -9007199254740992. The whole double 3.0 is labelled "3", spaces around digits still give a
    // number in the numeric column, and a Hangul text stays a label there.
    const Case cases[] = {
        {"nothing", QVariant(), QString(), 0.0},
        {"null int", QVariant(QMetaType::fromType<int>()), QString(), 0.0},
        {"null bigint", QVariant(QMetaType::fromType<qlonglong>()), QString(), 0.0},
        {"null text", QVariant(QMetaType::fromType<QString>()), QString(), 0.0},
        {"null double", QVariant(QMetaType::fromType<double>()), QString(), 0.0},
        {"int", -2147483647 - 1, QStringLiteral("-2147483648"), -2147483648.0},
        {"bigint", qlonglong(-9007199254740993LL), QStringLiteral("-9007199254740993"), -9007199254740992.0},
        {"unsigned", 4000000000u, QStringLiteral("4000000000"), 4000000000.0},
        {"double", 12.5, QStringLiteral("12.5"), 12.5},
        {"whole double", 3.0, QStringLiteral("3"), 3.0},
        {"text", QStringLiteral("홍길동"), QStringLiteral("홍길동"), std::nullopt},
        {"digit text", QStringLiteral(" 12 "), QStringLiteral(" 12 "), 12.0},
        {"empty text", QString(), QString(), 0.0},
    };
    ExportRows table;
    table.columns << column(QStringLiteral("글자"))
                  << column(QStringLiteral("수"), Qt::AlignRight, true, ExportColumn::Kind::Integer);
    // Each value goes into both columns of its row, so one case checks both rules.
    for (const Case &c : cases)
        table.rows << QVariantList{c.value, c.value};
    // An empty row and a row holding only its text cell test the cells past a row's end.
    table.rows << QVariantList{} << QVariantList{QStringLiteral("x")}; // short rows: the rest is empty
    QString result;
    // The memory writer is used without a title, so records still start at row 3.
    ExportGridToXls(table, QString(), false, path(QStringLiteral("kinds")), result);
    const XlsFile file = readXls(result);
    ASSERT_TRUE(file.wellFormed) << qPrintable(result);
    auto expectCell = [&](int row, int column, const QString &label, std::optional<double> number, const char *what) {
        const XlsCell &cell = file.cells.at({row, column});
        EXPECT_EQ(cell.number, number.has_value()) << what << " in column " << column;
        if (number)
            EXPECT_EQ(cell.value, *number) << what;
        else
            EXPECT_EQ(cell.bytes, xls::encodeText(label)) << what;
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case &c = cases[i];
        expectCell(3 + i, 0, c.label, std::nullopt, c.what);
        expectCell(3 + i, 1, c.label, c.number, c.what);
    }
    const int last = 3 + int(std::ssize(cases));
    expectCell(last, 0, QString(), std::nullopt, "missing text");
    // In the empty row both cells are missing: the text column gives an empty label and the
    // numeric one gives 0.
    expectCell(last, 1, QString(), 0.0, "missing number");
    expectCell(last + 1, 1, QString(), 0.0, "missing number after a value");
}

namespace
{

// Reads a file with LibreOffice Calc, a reader that knows no Korean default:
// the rows of its CSV (UTF-8), cells split at commas (the test's texts hold none).
QList<QStringList> readWithLibreOffice(const QString &path, const QString &workDir)
{
    // A profile folder under the work directory keeps soffice away from the user's own settings.
    const QString profile = QUrl::fromLocalFile(workDir + QStringLiteral("/lo-profile")).toString();
    QProcess soffice;
    // 44 and 34 are the character codes of the comma and the double quote, used as separator and
    // quote; the last option selects the character set, UTF-8 as stated above.
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                   QStringLiteral("--outdir"), workDir, path});
    if (!runsToEnd(soffice) || soffice.exitCode() != 0) {
        ADD_FAILURE() << "soffice failed: " << soffice.errorString().toStdString()
                      << soffice.readAllStandardError().toStdString();
        return {};
    }
    // soffice names its output after the input's base name, with .csv, in the output folder.
    QFile csv(workDir + u'/' + QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
    if (!csv.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no CSV from soffice";
        return {};
    }
    QList<QStringList> rows;
    // Blank lines, including the one after the final newline, are skipped.
    for (const QByteArray &line : csv.readAll().split('\n'))
        if (!line.isEmpty()) rows << QString::fromUtf8(line).split(u',');
    return rows;
}

} // namespace

TEST_F(ExportXlsTest, LibreOfficeReadsEveryHangulTextByTheCodePageRecord)
{
    ExportRows table;
    table.columns << column(QStringLiteral("회원명")) << column(QStringLiteral("금액"), Qt::AlignRight);
    const QStringList names = {QStringLiteral("홍길동"), QStringLiteral("똠방각하"), QStringLiteral("김 A-1"),
                               QStringLiteral("뷁")};
    // 300 records cycle through the four names. The amount column is right-aligned, so each amount
    // 1000 * i is a number, read back as its integer text.
    for (int i = 0; i < 300; ++i)
        table.rows << QVariantList{names.at(i % names.size()), 1000 * i};
    prompter.fileNames.push_back(path(QStringLiteral("members")));
    const QString written = ExportGridToExcel(&table, QStringLiteral("회원 목록"), QStringLiteral("CAS010"));
    ASSERT_FALSE(written.isEmpty());

    const QList<QStringList> rows = readWithLibreOffice(written, dir.path());
    // 3 + 300 lines: the title, the empty row, the titles and the records.
    ASSERT_EQ(rows.size(), 3 + 300) << "title, an empty row, titles and every record";
    EXPECT_EQ(rows.at(0).value(0), QStringLiteral("회원 목록"));
    EXPECT_EQ(rows.at(2), QStringList({QStringLiteral("회원명"), QStringLiteral("금액")}));
    for (int i = 0; i < 300; ++i) {
        const QStringList expected = {names.at(i % names.size()), QString::number(1000 * i)};
        ASSERT_EQ(rows.at(3 + i), expected) << "record " << i;
    }
}

TEST(Cp949Text, CharactersFirstMetOnSeveralThreadsAtOnceComeOutRight)
{
    // Hanja, which no other text here uses: every thread meets each one before
    // the table knows it.
    QString hanja;
    // The loop covers U+4E00 to U+9FA5, 20902 characters.
    for (char16_t u = 0x4E00; u < 0x9FA6; ++u)
        hanja += QChar(u);
    QStringEncoder converter("windows-949");
    const QByteArray expected = converter.encode(hanja);
    std::vector<QByteArray> results(4);
    {
        std::vector<std::thread> threads;
        for (QByteArray &result : results)
            threads.emplace_back([&hanja, &result] { result = xls::encodeText(hanja); });
        for (std::thread &thread : threads)
            thread.join();
    }
    for (const QByteArray &result : results)
        EXPECT_TRUE(result == expected) << "differs from the converter at byte " << firstDifference(result, expected);
}

namespace
{

// Another table's rows read through storedRow() or value() alone, or on the
// calling thread alone; notes the threads that read rows, and fails a row on
// request as a table might.
class ReadRecorder : public ExportTable
{
public:
    // StoredRows hands out the stored rows. ValuesOnly returns null from storedRow, so cells come
    // through value(). CallingThreadOnly also does that and makes readsFromThreads() return false.
    enum class Reads { StoredRows, ValuesOnly, CallingThreadOnly };

    // Keeps a reference to rows, which must outlive the recorder; the default failingRow of -1
    // matches no row.
    ReadRecorder(const ExportRows &rows, Reads reads, int failingRow = -1)
        : m_rows(rows), m_reads(reads), m_failingRow(failingRow)
    {
    }
    int columnCount() const override { return m_rows.columnCount(); }
    ExportColumn column(int index) const override { return m_rows.column(index); }
    int rowCount() const override { return m_rows.rowCount(); }
    QVariant value(int row, int column) const override
    {
        // Only column 0 notes a read, so a row read cell by cell is noted once.
        if (column == 0) noteRead(row);
        return m_rows.value(row, column);
    }
    const QVariantList *storedRow(int row) const override
    {
        // Any mode other than StoredRows returns null here, leaving value() as the only way to
        // reach the cells.
        if (m_reads != Reads::StoredRows) return nullptr;
        noteRead(row);
        return m_rows.storedRow(row);
    }
    bool readsFromThreads() const override { return m_reads != Reads::CallingThreadOnly; }

    // Returns a copy taken under the lock.
    std::set<std::thread::id> readers() const
    {
        const std::lock_guard lock(m_lock);
        return m_readers;
    }

private:
    // Throws before taking the lock, so the failing row adds no reader; otherwise the current
    // thread's id is added.
    void noteRead(int row) const
    {
        if (row == m_failingRow) throw std::runtime_error("row cannot be read");
        const std::lock_guard lock(m_lock);
        m_readers.insert(std::this_thread::get_id());
    }

    const ExportRows &m_rows;
    const Reads m_reads;
    const int m_failingRow;
    // Mutable, so the const read methods can record; the lock guards m_readers, which the reading
    // threads update.
    mutable std::mutex m_lock;
    mutable std::set<std::thread::id> m_readers;
};

// A list large enough to be encoded on several threads, in chunks of a few
// hundred rows that wrap round the ring of buffers and outgrow a block, with
// every kind of cell: strings, Hangul, texts too long for a record, whole and
// fractional numbers, dates, typed and untyped nulls, digit texts, surrogate
// pairs, and short rows.
ExportRows largeSheet()
{
    // 150 columns and 6000 rows; the columns cycle through eight kinds by c % 8.
    constexpr int Columns = 150;
    constexpr int Rows = 6000;
    ExportRows table;
    for (int c = 0; c < Columns; ++c) {
        const QString title = QStringLiteral("항목%1").arg(c);
        switch (c % 8) {
        case 0:
        case 2:
            table.columns << column(title, Qt::AlignRight, true, ExportColumn::Kind::Integer);
            break;
        case 3:
            // A Float column is hidden when c is also a multiple of 3, as for columns 3, 27 and
            // 51, so hidden columns recur across the sheet.
            table.columns << column(title, Qt::AlignRight, c % 3 != 0, ExportColumn::Kind::Float);
            break;
        case 5:
            table.columns << column(title, Qt::AlignRight, true, ExportColumn::Kind::Integer,
                                    QStringLiteral("0000-00-00"));
            break;
        case 6:
            table.columns << column(title, Qt::AlignRight);
            break;
        default:
            table.columns << column(title);
        }
    }
    // Shared texts keep the list quick to build.
    QStringList names;
    // 997 shared names, spread over the cells by (r + c) % 997.
    for (int i = 0; i < 997; ++i)
        names << QStringLiteral("회원%1 똠").arg(i);
    // 1037 two-byte characters make 2074 bytes.
    const QString tooLong(1037, QChar(u'가')); // two bytes past a record
    const QString longLatin(1100, QChar(u'x'));
    const QString wide = QStringLiteral("가") + QString::fromUcs4(U"\U0001F600");
    table.rows.reserve(Rows);
    for (int r = 0; r < Rows; ++r) {
        QVariantList row;
        // Every seventh row (r % 7 == 6) is only r % 150 cells wide. Row 5998 has 148 cells, while
        // row 5999 is full; both still have column 0.
        const int width = r % 7 == 6 ? r % Columns : Columns;
        row.reserve(width);
        for (int c = 0; c < width; ++c) {
            switch (c % 8) {
            case 0:
                // Column 0 holds r itself, which the tests read back on the last rows.
                row << r * (c + 1);
                break;
            case 1:
                // Long texts but on every fifth row: chunks judged by round
                // rows come out larger than judged.
                row << (c == 1 && r % 5 ? (r % 2 ? tooLong : longLatin) : names.at((r + c) % names.size()));
                break;
            case 2:
                // Values past 32 bits, different in each row and column.
                row << qlonglong(r) * 1000000007LL - c;
                break;
            case 3:
                // Every fifth row has a typed null double; the others hold fractions such as r +
                // 0.75 in column 3.
                row << (r % 5 ? QVariant(r + 0.25 * c) : QVariant(QMetaType::fromType<double>()));
                break;
            case 4:
                // A date is a value that is neither a string nor a number.
                row << QDate(2026, 1 + r % 12, 1 + c % 28);
                break;
            case 5:
                // A typed null int on odd rows and an untyped null on even ones, both in the
                // masked column.
                row << (r % 2 ? QVariant(QMetaType::fromType<int>()) : QVariant());
                break;
            case 6:
                // The right-aligned text column holds digit texts, negative below row 3000, except
                // on every third row, which holds a name.
                row << (r % 3 ? QString::number(r - 3000) : names.at(c));
                break;
            default:
                // Mostly empty text, with a surrogate-pair text on every fifth row.
                row << (r % 5 ? QString() : wide);
            }
        }
        table.rows << row;
    }
    return table;
}

} // namespace

// The chunks encoded on worker threads come out in order, byte for byte as
// one thread writes them, whether the table hands over its stored rows or
// its values one by one, by either writer's rules.
TEST_F(ExportXlsTest, LargeListsEncodedOnSeveralThreadsMatchOneThreadByteForByte)
{
    const ExportRows rows = largeSheet();
    using Reads = ReadRecorder::Reads;
    // Both writers, each with three read modes; the file from CallingThreadOnly is the reference
    // for the other two.
    for (const bool gridWriter : {false, true}) {
        std::map<Reads, QByteArray> written;
        for (const Reads reads : {Reads::CallingThreadOnly, Reads::StoredRows, Reads::ValuesOnly}) {
            const ReadRecorder table(rows, reads);
            const QString name = path(QStringLiteral("large%1%2").arg(gridWriter).arg(int(reads)));
            if (gridWriter) {
                prompter.fileNames.push_back(name);
                ASSERT_EQ(ExportGridToExcel(&table, QStringLiteral("대용량"), QStringLiteral("P")),
                          name + QStringLiteral(".xls"));
            } else {
                QString result;
                ExportGridToXls(table, QStringLiteral("대용량"), false, name, result);
                ASSERT_EQ(result, name + QStringLiteral(".xls"));
            }
            written[reads] = fileBytes(name + QStringLiteral(".xls"));
            const std::set<std::thread::id> readers = table.readers();
            // A table read on the calling thread alone must have been read by this thread only.
            if (reads == Reads::CallingThreadOnly) {
                EXPECT_EQ(readers, std::set{std::this_thread::get_id()})
                    << "a table that says so is read on one thread";
            } else if (QThread::idealThreadCount() > 1) {
                EXPECT_GT(readers.size(), 1u) << "a list this large is read on several threads";
            }
        }
        const QByteArray &one = written.at(Reads::CallingThreadOnly);
        const XlsFile file = parseRecords(one);
        ASSERT_TRUE(file.wellFormed);
        // Row 5999 lands on file row 6002. Its column 0 holds 5999, and the short row 5998 before
        // it holds 5998, so the end of the list came out whole and in order.
        ASSERT_EQ(file.cells.count({3 + 5999, 0}), 1u) << "the last row is written";
        EXPECT_EQ(file.cells.at({3 + 5999, 0}).value, 5999.0);
        EXPECT_EQ(file.cells.at({3 + 5998, 0}).value, 5998.0);
        for (const Reads reads : {Reads::StoredRows, Reads::ValuesOnly})
            EXPECT_TRUE(written.at(reads) == one)
                << "grid writer " << gridWriter << ", reads " << int(reads) << ": first difference at byte "
                << firstDifference(written.at(reads), one) << " of " << one.size();
    }
}

// A write that fails, a folder that is not there and a row that cannot be
// read end the export as they do on one thread, with the workers stopped.
TEST_F(ExportXlsTest, FailuresOfLargeListsEndTheExportAsOfSmallOnes)
{
    const ExportRows large = largeSheet();
    ExportRows small;
    small.columns = large.columns;
    small.rows = large.rows.mid(0, 10);
    // A full disk: every write fails.
    const QString full = path(QStringLiteral("full.xls"));
    // /dev/full opens but fails every write for lack of space; the link also makes the file exist,
    // so the grid writer asks about overwriting.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), full));

    for (const ExportRows *rows : {&std::as_const(small), &large}) {
        const ReadRecorder table(*rows, ReadRecorder::Reads::StoredRows);
        // Each writer meets both the full disk and a missing folder, for the small list and for
        // the large one.
        for (const QString &name : {full, path(QStringLiteral("no/folder/x"))}) {
            QString result;
            ExportGridToXls(table, QStringLiteral("T"), false, name, result);
            EXPECT_EQ(result, QStringLiteral("^Excel 파일로 저장할 수 없습니다."))
                << rows->rows.size() << " rows to " << name.toStdString();
            // Fresh answers for each grid export: the name, then yes to the overwrite question.
            prompter.clear();
            prompter.fileNames.push_back(name);
            prompter.answers.push_back(true); // overwrite: the full disk is there already
            // The grid writer reports the same failure as an error message instead of a result
            // text.
            EXPECT_TRUE(ExportGridToExcel(&table, QStringLiteral("T"), QStringLiteral("P")).isEmpty());
            EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                      QStringList{QStringLiteral("Excel 파일로 저장할 수 없습니다.")});
        }
    }

    // A row that throws: the exception leaves the export as it would on one
    // thread, near the start, in the middle or on the last row.
    for (const int failingRow : {0, 3000, 5999}) {
        for (const auto reads : {ReadRecorder::Reads::StoredRows, ReadRecorder::Reads::ValuesOnly,
                                 ReadRecorder::Reads::CallingThreadOnly}) {
            // The failing row throws when its column 0 is read; row 5999 is full width, so its
            // column 0 is always read.
            const ReadRecorder table(large, reads, failingRow);
            QString result;
            EXPECT_THROW(ExportGridToXls(table, QStringLiteral("T"), false, path(QStringLiteral("thrown")), result),
                         std::runtime_error)
                << "row " << failingRow << ", reads " << int(reads);
        }
    }

    // The workers are gone: the next export writes the whole list.
    QString result;
    // The plain list, read with no failures, after all the throws.
    ExportGridToXls(large, QStringLiteral("T"), false, path(QStringLiteral("after")), result);
    ASSERT_EQ(result, path(QStringLiteral("after.xls")));
    const XlsFile file = readXls(result);
    ASSERT_TRUE(file.wellFormed);
    EXPECT_EQ(file.cells.count({3 + 5999, 0}), 1u);
}
