/*
 * Tests the package import screens. TfrmCXI050 loads a sheet written by makeSheet into its grid on
 * Search and inserts packages into JI010MS_3 on Save1. TfrmCXI150, which derives from TfrmCXI050,
 * writes sale amounts into JI110MS for packages already stored. load() gives the prompter the file
 * name the open dialog will return, then clicks Search. update() clears the prompter first, so
 * only the save's own messages are checked. Two tests call rates::insertRows directly: one inside
 * an outer transaction, one from four connections at once.
 */
#include "platform/db/SavepointGuard.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXI050.h"
#include "setup/rates/CXI150.h"
#include "tests/setup/rates/RatesFixture.h"
#include "tests/support/MakeSheet.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

namespace
{

using namespace setup;

// Every cell carries an "s:" or "n:" prefix. The tests that call insertRows directly strip it with
// ^[sn]: before passing the rows on.
const QStringList Heading = {"s:패키지번호", "s:패키지명", "s:마스터", "s:우대",   "s:시즌",
                             "s:객실",       "s:인원",     "s:시작일", "s:종료일", "s:요금"};

// A heading and ten packages with Hangul names.
QList<QStringList> packageSheet()
{
    // For i = 1 the row is PK001, season 1 + 1 % 2 = 2 giving "02", and price 151000. For i = 2 it
    // is PK002, season "01" and 152000, so the seasons alternate.
    QList<QStringList> rows{Heading};
    for (int i = 1; i <= 10; ++i)
        rows << QStringList{QStringLiteral("s:PK%1").arg(i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("s:조식 포함 패키지 %1").arg(i),
                            QStringLiteral("s:M26"),
                            QStringLiteral("s:100"),
                            QStringLiteral("s:0%1").arg(1 + i % 2),
                            QStringLiteral("s:G"),
                            QStringLiteral("n:2"),
                            QStringLiteral("s:20270101"),
                            QStringLiteral("s:20271231"),
                            QStringLiteral("n:%1").arg(150000 + i * 1000)};
    return rows;
}

class PackageImportTest : public RatesTest
{
protected:
    QString write(const QString &name, const QList<QStringList> &rows)
    {
        const QString path = dir.filePath(name);
        // makeSheet returns an error text that is empty on success. A failed write shows up as a
        // test failure here, and the path is still returned.
        const QString error = makeSheet(path, rows);
        EXPECT_EQ(error, QString());
        return path;
    }
    void load(TfrmCXI050 &screen, const QString &path)
    {
        // Queues the path as the answer to the file dialog that Search opens.
        prompter.fileNames = {path};
        screen.bbtSearch->click();
    }
    void update(TfrmCXI050 &screen)
    {
        prompter.clear();
        screen.btnSave1->click();
    }
    QStringList packages()
    {
        // Reads every column the import fills, so one joined line per package fixes the whole
        // stored row.
        return lines(QStringLiteral("SELECT PAKAGE_NO, PAKAGE_NAME, PKG_MASTER_NO, MEMBER_GROUP_CODE, POS_SALE_YN, "
                                    "COUPON_GUBUN, DC_CODE, GUEST_TYPE, SEASON_CODE, ROOM_TYPE, INWON_CNT, "
                                    "USE_DATE_FROM, USE_DATE_TO, USE_REMARK, SALE_AMT, U_EMP_NO, U_IP FROM JI010MS_3 "
                                    "ORDER BY PAKAGE_NO"));
    }

    QTemporaryDir dir;
};
NUVE_DB_TEST(PackageImportTest);

// The same sheet saved by two other programs as .xls and as .xlsx: both
// import the ten packages, Hangul intact; the heading row is no package.
TEST_P(PackageImportTest, AHeadingAndTenPackagesImportTenFromXlsAndXlsx)
{
    QStringList first;
    for (const QString &name : {QStringLiteral("패키지.xls"), QStringLiteral("패키지.xlsx")}) {
        SCOPED_TRACE(name.toStdString());
        prompter.clear();
        // Each format starts from an empty table, so both passes insert all ten and can be
        // compared row for row.
        exec(QStringLiteral("DELETE FROM JI010MS_3"));
        TfrmCXI050 screen;
        screen.show();
        load(screen, write(name, packageSheet()));
        EXPECT_TRUE(prompter.shown.empty()) << prompter.last().toStdString();
        // The grid has eleven rows because the heading is loaded along with the ten packages. Only
        // ten are inserted, as the "10" after the message shows.
        EXPECT_EQ(screen.rgrGrid->rowCount(), 11);
        EXPECT_EQ(screen.panCnt->text(), QStringLiteral("11"));
        EXPECT_EQ(screen.panName->text(), QStringLiteral("명단"));
        EXPECT_EQ(screen.rgrGrid->text(3, 1), QStringLiteral("조식 포함 패키지 3"));

        update(screen);
        EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("업데이트가 완료 되었습니다.10")});
        const QStringList rows = packages();
        ASSERT_EQ(rows.size(), 10);
        EXPECT_EQ(rows.at(0),
                  QStringLiteral(
                      "PK001|조식 포함 패키지 1|M26|53|Y|1|0|100|02|G|2|20270101|20271231| |151000|D0001|10.1.2.3"));
        if (first.isEmpty())
            first = rows;
        else
            EXPECT_EQ(rows, first) << "both formats give the same rows";

        // One stamp for the import, its own time rather than a fixed day.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(DISTINCT U_SYS_DATE) FROM JI010MS_3")), QStringLiteral("1"));
        // Every row shares one U_SYS_DATE, which must look like a full date and time.
        const QString stamp = scalar(QStringLiteral("SELECT MAX(U_SYS_DATE) FROM JI010MS_3"));
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$")).match(stamp).hasMatch())
            << stamp.toStdString();
        // Rejecting one fixed day makes a hard-coded stamp fail the test.
        EXPECT_NE(stamp.left(10), QStringLiteral("2013-01-25"));
    }
}

// " 업데이트" works only on a sheet just loaded: before a load, and again
// after an import, it does nothing; a reloaded sheet is refused whole at its
// first package already there.
TEST_P(PackageImportTest, TheSameSheetIsNotImportedTwice)
{
    TfrmCXI050 screen;
    screen.show();
    update(screen);
    EXPECT_TRUE(prompter.shown.empty());

    // mid(1, 3) drops the heading and keeps PK001 to PK003, all three new.
    const QString path = write(QStringLiteral("p.xls"), packageSheet().mid(1, 3));
    load(screen, path);
    update(screen);
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("업데이트가 완료 되었습니다.3")});
    // A second update without a new load shows nothing and inserts nothing.
    update(screen);
    EXPECT_TRUE(prompter.shown.empty());

    // Cancel comes first, because Search works again only after Cancel.
    screen.bbtCancel->click(); // Search(F3) again only after Cancel(F8)
    load(screen, path);
    // PK001 is already stored, so the reloaded sheet is refused at its row 1. The table keeps its
    // three packages.
    update(screen);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    const QString text = prompter.last();
    EXPECT_TRUE(text.startsWith(QStringLiteral("잘못된 행이 있어 저장하지 않았습니다. 1건:\r1행: ")))
        << text.toStdString();
    EXPECT_EQ(packages().size(), 3);
}

// A sheet with one row its columns cannot hold is refused whole, naming the
// row and the column; nothing of it is stored, on either import.
TEST_P(PackageImportTest, ASheetWithABadRowIsRefusedWholeNamingItsRowAndColumn)
{
    // Storing PK001 to PK003 gives the sale import packages to price.
    for (const char *no : {"PK001", "PK002", "PK003"})
        exec(QStringLiteral("INSERT INTO JI010MS_3 (PAKAGE_NO, SALE_AMT) VALUES ('%1', 1)").arg(QLatin1String(no)));
    struct Case {
        bool sale; // the sale-price import
        int column;
        const char *cell, *title;
    };
    const Case cases[] = {
        {false, 7, "s:20270230", "시작일"},
        {false, 8, "s:2027-12-31", "종료일"},
        {false, 8, "s:20261231", "종료일"}, // before its start
        {false, 6, "n:-2", "인원수"},
        {false, 6, "n:2.5", "인원수"},
        {false, 9, "n:-150000", "패키지요금"},
        {false, 9, "n:150000.75", "패키지요금"},
        {false, 9, "n:0", "패키지요금"},
        {false, 9, "s:", "패키지요금"},
        {false, 3, "s:999", "우대구분"},
        {false, 4, "s:99", "시즌구분"},
        {false, 5, "s:ZZ", "객실타입"},
        {false, 1, "s:가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다", "패키지명"},
        {false, 0, "s:", "패키지번호"},
        {true, 0, "s:NOSUCH01", "패키지번호"},
        {true, 9, "n:-100", "패키지요금"},
        {true, 9, "n:0", "패키지요금"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cell) + (c.sale ? " (sale)" : ""));
        // The sheet is the heading plus PK001 to PK003. The bad cell goes into rows[3], the
        // sheet's fourth row, which is why the message expects "4행".
        QList<QStringList> rows = packageSheet().mid(0, 4);
        if (!c.sale)
            for (QStringList &row : rows)
                row[0].replace(QStringLiteral("PK"), QStringLiteral("NP")); // new packages
        // Only the last package is broken, so the test proves that the three rows before it are
        // not stored either.
        rows[3][c.column] = QString::fromUtf8(c.cell);
        std::unique_ptr<TfrmCXI050> screen;
        // The sale import needs existing packages, so it keeps the PK numbers seeded above.
        if (c.sale)
            screen = std::make_unique<TfrmCXI150>();
        else
            screen = std::make_unique<TfrmCXI050>();
        screen->show();
        load(*screen, write(c.sale ? QStringLiteral("sale.xlsx") : QStringLiteral("bad.xlsx"), rows));
        // Counts both tables before the save, joined as packages/sales, so a row written to either
        // one changes the text.
        const QString before = scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM JI010MS_3) || '/' || "
                                                     "(SELECT COUNT(*) FROM JI110MS)"));
        update(*screen);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("잘못된 행이 있어 저장하지 않았습니다. 1건:\r4행: ") +
                              QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
        EXPECT_EQ(scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM JI010MS_3) || '/' || "
                                        "(SELECT COUNT(*) FROM JI110MS)")),
                  before);
    }
}

TEST_P(PackageImportTest, ALoadErrorIsShownAndBlocksTheUpdate)
{
    TfrmCXI050 screen;
    screen.show();
    load(screen, write(QStringLiteral("p.xls"), packageSheet()));
    // A .xls name over plain text makes the reader fail.
    const QString broken = dir.filePath(QStringLiteral("broken.xls"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a workbook");
    file.close();
    screen.bbtCancel->click();
    load(screen, broken);
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    // Korean and the file's name; the reader's English reason is for the log.
    EXPECT_EQ(prompter.texts(QStringLiteral("error")).at(0), QStringLiteral("파일을 읽을 수 없습니다.\rbroken.xls"));
    // The sheet loaded before is gone from the grid, so the following update has nothing to
    // insert.
    EXPECT_EQ(screen.rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen.panCnt->text(), QStringLiteral("0"));
    update(screen);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(packages().size(), 0);
}

TEST_P(PackageImportTest, SaleAmountsGoToTheirOwnTable)
{
    // Only PK001 and PK002 are stored, matching the two packages in the sale sheet below.
    exec(QStringLiteral("INSERT INTO JI010MS_3 (PAKAGE_NO, SALE_AMT) VALUES ('PK001', 1)"));
    exec(QStringLiteral("INSERT INTO JI010MS_3 (PAKAGE_NO, SALE_AMT) VALUES ('PK002', 1)"));
    TfrmCXI150 screen;
    screen.show();
    load(screen, write(QStringLiteral("sale.xlsx"), packageSheet().mid(0, 3)));
    update(screen);
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("업데이트가 완료 되었습니다.2")});
    EXPECT_EQ(lines(QStringLiteral("SELECT PAKAGE_NO, SALE_AMT, U_EMP_NO, U_IP FROM JI110MS ORDER BY PAKAGE_NO")),
              QStringList({"PK001|151000|D0001|10.1.2.3", "PK002|152000|D0001|10.1.2.3"}));
    // The sale import adds no packages to JI010MS_3.
    EXPECT_EQ(packages().size(), 2);
}

// Inside a transaction someone else opened, a row the database refuses takes
// the sheet's rows before it away and leaves the transaction's own work
// (PostgreSQL refuses all further work after a failed statement).
TEST_P(PackageImportTest, ARefusedRowInsideAnOpenTransactionStoresNothingOfTheSheet)
{
    // PK005 is already stored, so the sheet's row for it fails in the database itself, not in the
    // sheet checks.
    exec(QStringLiteral("INSERT INTO JI010MS_3 (PAKAGE_NO, SALE_AMT) VALUES ('PK005', 1)"));
    db::TransactionGuard outer(db());
    QList<QStringList> rows;
    for (const QStringList &row : packageSheet())
        rows << QStringList(row).replaceInStrings(QRegularExpression(QStringLiteral("^[sn]:")), QString());
    // Runs inside outer. Refusing PK005 must also undo PK001 to PK004 without spoiling the outer
    // transaction, which the PK099 insert and the commit then show.
    const rates::Result result = rates::insertRows(db(), rates::packageTarget(), rows, db().serverNow());
    exec(QStringLiteral("INSERT INTO JI010MS_3 (PAKAGE_NO, SALE_AMT) VALUES ('PK099', 1)"));
    outer.commit();
    EXPECT_EQ(result.inserted, 0);
    ASSERT_EQ(result.failures.size(), 1);
    EXPECT_EQ(result.failures.at(0).line, 6); // PK005, refused by the database
    EXPECT_EQ(lines(QStringLiteral("SELECT PAKAGE_NO FROM JI010MS_3 ORDER BY PAKAGE_NO")),
              QStringList({"PK005", "PK099"}));
}

TEST_P(PackageImportTest, TwoWorkstationsImportingTheSameSheetInsertItOnce)
{
    // SQLite lets one writer at a time, so the race is only run on PostgreSQL.
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    QList<QStringList> rows;
    // mid(1) drops the heading, leaving the ten packages, with no rows already stored.
    for (const QStringList &row : packageSheet().mid(1))
        rows << QStringList(row).replaceInStrings(QRegularExpression(QStringLiteral("^[sn]:")), QString());
    // Five rounds give the race several chances to interleave differently.
    for (int round = 0; round < 5; ++round) {
        exec(QStringLiteral("DELETE FROM JI010MS_3"));
        std::atomic<int> inserted{0}, failed{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < 4; ++w)
            threads.emplace_back([&, w] {
                // Each thread opens its own connection, named ws0 to ws3, so the four imports run
                // as separate sessions.
                auto conn = testDb().openSecond(QStringLiteral("ws%1").arg(w));
                const rates::Result r =
                    rates::insertRows(*conn, rates::packageTarget(), rows, QStringLiteral("2026-12-15 01:00:00"));
                inserted += r.inserted;
                failed += int(r.failures.size());
            });
        for (auto &t : threads)
            t.join();
        EXPECT_EQ(inserted.load(), 10);
        // With 10 inserted and 3 failures, one workstation stored all ten and each other one was
        // refused whole at a single row, with nothing stored twice or in part.
        EXPECT_EQ(failed.load(), 3); // each of the other sheets refused whole
        EXPECT_EQ(packages().size(), 10);
    }
}

} // namespace
