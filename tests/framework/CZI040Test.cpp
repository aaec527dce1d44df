/*
 * Tests the Excel export of the TfrmCZI040 list base by running a small descendant screen against
 * a test database and reading the written file back. TfrmTST040 supplies a title, three grid
 * columns and a query over tst_packages. The fixture creates and fills that table and shows the
 * screen. exportTo queues a file name and a "no" to the open question on the prompter, then clicks
 * the Excel button. readSheet walks the file's records into a (row, column) map that each test
 * compares, after an F3 search or, in two tests, deliberately without one.
 */
#include "framework/bases/CZI040.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace Qt::StringLiterals;

namespace
{

// The cells of a written sheet: (row, column) to text, numbers as "#n".
std::map<std::pair<int, int>, QString> readSheet(const QString &path)
{
    QFile file(path);
    std::map<std::pair<int, int>, QString> cells;
    // An unreadable or missing file gives an empty map, so a failed export shows up as unequal
    // cells rather than a crash.
    if (!file.open(QIODevice::ReadOnly)) return cells;
    const QByteArray data = file.readAll();
    QStringDecoder cp949("windows-949");
    // Each record is a 4-byte header of two little-endian 16-bit words (type, then body length)
    // followed by the body; the loop stops once fewer than 4 bytes remain.
    for (int pos = 0; pos + 4 <= data.size();) {
        const quint16 type = qFromLittleEndian<quint16>(data.constData() + pos);
        const quint16 length = qFromLittleEndian<quint16>(data.constData() + pos + 2);
        const char *body = data.constData() + pos + 4;
        // word(i) reads the i-th little-endian 16-bit word of the body; in both record kinds
        // handled below, words 0 and 1 are the row and the column.
        auto word = [body](int i) { return int(qFromLittleEndian<quint16>(body + 2 * std::ptrdiff_t(i))); };
        if (type == 0x0204) {
            // A 0x0204 record is read as a text cell: word 3 is the byte count of the text, which
            // starts at body offset 8 and is decoded as code page 949. For example, "P1" has
            // word(3) = 2 and occupies body bytes 8 and 9.
            cells[{word(0), word(1)}] = cp949(QByteArray(body + 8, word(3)));
        } else if (type == 0x0203) {
            double value = 0;
            // A 0x0203 record is read as a number cell: a double at body offset 6, copied byte by
            // byte, then printed with no decimals after "#", so 150000.0 becomes "#150000".
            std::memcpy(&value, body + 6, sizeof value);
            cells[{word(0), word(1)}] = QStringLiteral("#") + QString::number(value, 'f', 0);
        }
        // Every other record type is skipped by its length, so only text and number cells reach
        // the map.
        pos += 4 + length;
    }
    return cells;
}

// A minimal list screen on the CZI040 base, with a title, three columns and a query ordered by
// code, so P1 and P2 land in sheet rows 3 and 4.
class TfrmTST040 : public TfrmCZI040
{
public:
    TfrmTST040()
    {
        setObjectName(QStringLiteral("frmTST040"));
        setWindowTitle(QStringLiteral("패키지 목록"));
        // Only the third column is right-aligned here; the number test swaps the alignments to
        // show that alignment does not decide the cell type.
        rgrGrid->setColumns({{.title = u"코드"_s},
                             {.title = u"이름"_s},
                             {.title = u"요금"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter}});
        qryQuery.setSql(QStringLiteral("SELECT code, name, price FROM tst_packages ORDER BY code"));
    }
};

class CZI040Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE tst_packages (code VARCHAR(4), name VARCHAR(20), price BIGINT)"));
        db().exec(QStringLiteral("INSERT INTO tst_packages VALUES ('P1', 'Golf', 150000), ('P2', 'Spa', 80000)"));
        // The screen is held in a QPointer, so TearDown deletes a null pointer rather than a
        // dangling one if the screen is already gone.
        screen = new TfrmTST040;
        screen->resize(800, 500);
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        delete screen.data();
        DbTest::TearDown();
    }
    QString exportTo(const QString &name)
    {
        // The export appends ".xls" when it is missing: "packages" is read back as "packages.xls",
        // while "after.xls" is read under the same name.
        QString path = dir.filePath(name);
        // The file name and the answer are queued before the click because the export asks for the
        // name first and then whether to open the saved file.
        prompter.fileNames.push_back(path);
        prompter.answers.push_back(false); // do not open it
        screen->bbtExcel->click();
        return path;
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    QPointer<TfrmTST040> screen;
};

TEST_P(CZI040Test, ExcelWritesTheRowsAsTheGridHoldsThemNow)
{
    press(screen, Qt::Key_F3);
    EXPECT_TRUE(screen->qryQuery.isActive()); // the search leaves the query open
    widgets::Grid *grid = screen->rgrGrid;
    grid->setFocus();
    // Row 1, column 1 is P2's name. Typing "Sauna" and Return changes only the grid, and the
    // expected sheet holds "Sauna", so the export writes the grid's current text rather than
    // re-reading the table.
    grid->setCurrentCell(1, 1);
    for (const char c : {'S', 'a', 'u', 'n', 'a'})
        QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();

    exportTo(QStringLiteral("packages"));
    const auto cells = readSheet(dir.filePath(QStringLiteral("packages.xls")));
    // The title goes in row 0, the column titles in row 2 and the data from row 3 on; nothing is
    // written in row 1.
    const std::map<std::pair<int, int>, QString> expected{
        {{0, 0}, QStringLiteral("패키지 목록")}, {{2, 0}, QStringLiteral("코드")}, {{2, 1}, QStringLiteral("이름")},
        {{2, 2}, QStringLiteral("요금")},        {{3, 0}, QStringLiteral("P1")},   {{3, 1}, QStringLiteral("Golf")},
        {{3, 2}, QStringLiteral("#150000")},     {{4, 0}, QStringLiteral("P2")},   {{4, 1}, QStringLiteral("Sauna")},
        {{4, 2}, QStringLiteral("#80000")},
    };
    EXPECT_EQ(cells, expected); // RowID is hidden and stays out
    EXPECT_EQ(prompter.texts(QStringLiteral("question")).last(),
              QStringLiteral("저장한 파일(packages.xls)을 Excel로 불러올까요?"));
}

// Numbers are decided by what the database delivered, not by alignment: a
// right-aligned code of digits stays text, a left-aligned amount is a number.
TEST_P(CZI040Test, ExcelWritesNumbersByTheValuesTypeNotByAlignment)
{
    // Code '0012' sorts before 'P1', so it takes sheet row 3 and P1 moves to row 4, which is where
    // the 150000 price is expected.
    db().exec(QStringLiteral("INSERT INTO tst_packages VALUES ('0012', 'Pool', 0)"));
    screen->rgrGrid->setColumns({{.title = u"코드"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter},
                                 {.title = u"이름"_s},
                                 {.title = u"요금"_s}});
    press(screen, Qt::Key_F3);
    exportTo(QStringLiteral("types"));
    const auto cells = readSheet(dir.filePath(QStringLiteral("types.xls")));
    // The code comes from a VARCHAR column, so it stays text despite the right alignment, while
    // the zero price still becomes the number "#0".
    EXPECT_EQ(cells.at({3, 0}), QStringLiteral("0012"));
    EXPECT_EQ(cells.at({3, 2}), QStringLiteral("#0"));
    EXPECT_EQ(cells.at({4, 2}), QStringLiteral("#150000"));
}

TEST_P(CZI040Test, CancelClosesTheQueryFirstAndADeclinedCancelStillExportsTheList)
{
    press(screen, Qt::Key_F3);
    // Marking the screen modified makes F8 ask before cancelling; the queued "no" is the answer to
    // that question.
    screen->IsModified = true;
    prompter.answers.push_back(false);
    press(screen, Qt::Key_F8);
    EXPECT_FALSE(screen->qryQuery.isActive());
    EXPECT_FALSE(screen->inSearchMode());
    // With the query closed after the cancel, the export still puts P2 in sheet row 4, so it works
    // from the rows the grid still holds.
    exportTo(QStringLiteral("after.xls"));
    EXPECT_EQ(readSheet(dir.filePath(QStringLiteral("after.xls"))).at({4, 0}), QStringLiteral("P2"));
}

TEST_P(CZI040Test, BeforeAnySearchTheExportAsksForASearch)
{
    // Before any search the button is normally disabled; it is enabled here to reach the export's
    // own check.
    screen->bbtExcel->setEnabled(true); // as a descendant may leave it
    screen->bbtExcel->click();
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("조회 결과가 없습니다. 조회를 먼저 하십시오."));
    // The export stops before the file question, so the prompter shows nothing.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_P(CZI040Test, NoFileNameWritesNothing)
{
    press(screen, Qt::Key_F3);
    // No file name is queued, so the file question comes back without one; the export then reports
    // that and leaves the directory empty.
    screen->bbtExcel->click();
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("저장할 파일 이름을 지정하지 않았습니다."));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

NUVE_DB_TEST(CZI040Test);

} // namespace
