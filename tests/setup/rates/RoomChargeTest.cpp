/*
 * Exercises the room charge matrix screen TfrmCXI080, its hidden copy TfrmCXI180 and the list
 * popup TfrmCXH080 against a database seeded with seven JB010MS price rows. Each test drives the
 * screens through their buttons and grid and answers confirmation questions through the fixture's
 * prompter. It then reads JB010MS back with the helpers stored and priceCount. Saved prices must
 * carry a net, tip and VAT split of the unit price. Rollback on a refused cell, concurrent saves,
 * the Excel export and the booking charge procedure are checked as well. Tests are parameterized
 * by database engine, and one of them runs only on Postgres.
 */
#include "framework/kit/Actions.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXH080.h"
#include "setup/rates/CXI080.h"
#include "setup/rates/CXI180.h"
#include "setup/rates/RateKit.h"
#include "tests/setup/rates/RatesFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Workstations.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cmath>

namespace
{

// Room charges of season 01 for own use: guest type 100 has G and NA, 200
// has S only; a rental price, a price of season 02 and a price with
// MENU_ITEM5 '2' must stay out of the matrix.
const char *const Prices[] = {
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '01', '100', 'G', '1', '1', 150000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1003', 'D1001', '01', '100', 'NA', '1', '1', 70000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '01', '200', 'S', '1', '1', 90000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '01', '001', 'G', '2', '1', 55000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '02', '002', 'G', '1', '1', 190000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1003', 'D1001', '01', '002', 'NA', '1', '2', 10000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1001', 'D1001', '01', '100', 'SS', '1', '1', 300000)",
};

// Column titles of the grouped layout in screen order, as the first three matrix cases expect
// them; the Y types sit in the 유스호스텔 band and NA in the 국민호텔 band.
const QStringList GroupedRooms = {"H", "S", "G", "R", "P", "D", "NA", "NB", "NC", "ND", "YA", "YB", "YC"};
// Column titles of the single hotel's layout; the matrix test appends an empty title for the
// trailing visible column that has no room type.
const QStringList SingleRooms = {"DX", "TW", "PR", "EX", "JS", "MS", "FS", "GS", "AS", "AU", "TS", "SS"};

// Seeds the shared price rows before every test and offers helpers that turn the grid and the
// stored JB010MS rows into plain strings and numbers for comparison.
class RoomChargeTest : public RatesTest
{
protected:
    void SetUp() override
    {
        RatesTest::SetUp();
        // With these rows, five match season 01 and rent '1': the 1002 G and S prices, both 1003
        // NA prices and the 1001 SS price. This is the baseline priceCount returns before any
        // save.
        for (const char *sql : Prices)
            exec(QString::fromUtf8(sql));
    }
    // The grid's rows as "code|name|price,price,..." (prices as the cells hold them).
    static QStringList rows(const widgets::Grid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList prices;
            // Columns 0 and 1 hold code and name; from column 2 on only visible columns count, so
            // hidden room types drop out of the comparison.
            for (int c = 2; c < grid->columnCount(); ++c)
                if (grid->isColumnVisible(c)) prices << grid->text(r, c);
            out << grid->text(r, 0) + u'|' + grid->text(r, 1) + u'|' + prices.join(u',');
        }
        return out;
    }
    // Finds a column by its title, taking the first match from the left, and returns -1 when no
    // column carries it.
    static int columnOf(const widgets::Grid *grid, const QString &title)
    {
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->column(c).title == title) return c;
        return -1;
    }
    // Types a price into a cell and posts its row, as the clerk does.
    static void typePrice(widgets::Grid *grid, int row, const QString &roomType, qint64 price)
    {
        // The cell is made current before its value is set, and post() commits the row, so the
        // screen treats the row as edited and the next save picks it up.
        grid->setCurrentCell(row, columnOf(grid, roomType));
        grid->setValue(row, columnOf(grid, roomType), price);
        grid->post();
    }
    // One JB010MS row as read back; unit stays -1 when no row matches, which keeps a missing row
    // apart from a stored price of 0.
    struct Stored {
        qint64 unit = -1;
        double net = 0, vat = 0, tip = 0;
        QString name, type1, emp, ip;
    };
    // Looks up the one D1001 price row for a hotel, season, guest type, room type and rent, always
    // with MENU_ITEM5 '1'; rent defaults to own use '1'.
    Stored stored(const QString &upjang, const QString &season, const QString &guest, const QString &room,
                  const QString &rent = QStringLiteral("1"))
    {
        db::Query q(db(),
                    QStringLiteral("SELECT UNIT_AMT, NET_AMT, VAT_AMT, TIP_AMT, MENU_NAME, TYPE_CODE_1, U_EMP_NO, "
                                   "U_IP FROM JB010MS WHERE UPJANG_CODE = :U AND MENU_CODE = 'D1001' AND "
                                   "MENU_ITEM1 = :S AND MENU_ITEM2 = :G AND MENU_ITEM3 = :R AND MENU_ITEM4 = "
                                   ":RENT AND MENU_ITEM5 = '1'"));
        q.setParam(QStringLiteral("U"), upjang);
        q.setParam(QStringLiteral("S"), season);
        q.setParam(QStringLiteral("G"), guest);
        q.setParam(QStringLiteral("R"), room);
        q.setParam(QStringLiteral("RENT"), rent);
        q.open();
        if (q.eof()) return {};
        return {q.asInt(QStringLiteral("UNIT_AMT")),     q.asFloat(QStringLiteral("NET_AMT")),
                q.asFloat(QStringLiteral("VAT_AMT")),    q.asFloat(QStringLiteral("TIP_AMT")),
                q.asString(QStringLiteral("MENU_NAME")), q.asString(QStringLiteral("TYPE_CODE_1")),
                q.asString(QStringLiteral("U_EMP_NO")),  q.asString(QStringLiteral("U_IP"))};
    }
    // Counts D1001 rows of one season and rent over every hotel and both MENU_ITEM5 values,
    // returned as text. The values are pasted into the SQL, so they must be plain codes.
    QString priceCount(const QString &season, const QString &rent)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE MENU_CODE = 'D1001' AND MENU_ITEM1 = '") +
                      season + QStringLiteral("' AND MENU_ITEM4 = '") + rent + QStringLiteral("'"));
    }
};
// Instantiates the parameterized tests; the parameter is a db::Engine, as GetParam() shows below.
NUVE_DB_TEST(RoomChargeTest);

TEST_P(RoomChargeTest, TheMatrixShowsEachGuestTypeWithAPriceAndZeroWhereItHasNone)
{
    TfrmCXI080 screen;
    screen.show();
    EXPECT_EQ(screen.wcbhotel->names(), QStringList({"가족호텔/국민호텔/유스호스텔", "Helvo호텔"}));
    // The first entry's code is the hotel codes 1002, 1003 and 1004 run together, matching the
    // three bands of the grouped layout.
    EXPECT_EQ(screen.wcbhotel->code(), QStringLiteral("100210031004"));
    EXPECT_EQ(screen.wcbseason->codes(), QStringList({"01", "02"})); // seasons in use only
    EXPECT_EQ(screen.wcbrent->code(), QStringLiteral("1"));

    // Each case sets the hotel index, season and rent, then expects the visible room titles, the
    // rows as rows() renders them, and whether column bands are used.
    struct Case {
        const char *what;
        int hotel;
        QString season, rent;
        QStringList rooms, rows;
        bool grouped;
    };
    // In the first case guest type 100 shows 150000 under G (third title) and 70000 under NA
    // (seventh), and 200 shows 90000 under S. The rental and season 02 rows appear only in their
    // own searches, and the MENU_ITEM5 '2' row appears in none.
    const Case cases[] = {
        {"grouped hotels, season 01, own use",
         0,
         "01",
         "1",
         GroupedRooms,
         {"100|일반|0,0,150000,0,0,0,70000,0,0,0,0,0,0", "200|임직원|0,90000,0,0,0,0,0,0,0,0,0,0,0"},
         true},
        {"rental", 0, "01", "2", GroupedRooms, {"001|정회원|0,0,55000,0,0,0,0,0,0,0,0,0,0"}, true},
        {"another season", 0, "02", "1", GroupedRooms, {"002|가족회원|0,0,190000,0,0,0,0,0,0,0,0,0,0"}, true},
        {"the single hotel",
         1,
         "01",
         "1",
         SingleRooms + QStringList{QString()},
         {"100|일반|0,0,0,0,0,0,0,0,0,0,0,300000,"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cancel is clicked before every case, the first included, so each search starts from the
        // search fields rather than from the previous result.
        screen.bbtCancel->click(); // back to the search fields
        screen.wcbhotel->setCurrentIndex(c.hotel);
        screen.wcbseason->setCode(c.season);
        screen.wcbrent->setCode(c.rent);
        screen.bbtSearch->click();
        QStringList titles;
        // Titles are gathered the way rows() gathers prices: from column 2 on, visible columns
        // only.
        for (int col = 2; col < screen.rgrGrid->columnCount(); ++col)
            if (screen.rgrGrid->isColumnVisible(col)) titles << screen.rgrGrid->column(col).title;
        EXPECT_EQ(titles, c.rooms);
        EXPECT_EQ(screen.rgrGrid->hasColumnGroups(), c.grouped);
        EXPECT_EQ(rows(screen.rgrGrid), c.rows);
    }
    // The grouped layout's bands name the hotels over their room types.
    screen.wcbhotel->setCurrentIndex(0);
    // The last case left the single hotel's layout; these checks expect the grouped columns back
    // after only reselecting the first entry, with no search.
    EXPECT_EQ(screen.rgrGrid->column(columnOf(screen.rgrGrid, "YC")).groupTitle, QStringLiteral("유스호스텔"));
    EXPECT_EQ(screen.rgrGrid->column(columnOf(screen.rgrGrid, "NA")).groupTitle, QStringLiteral("국민호텔"));
}

TEST_P(RoomChargeTest, SavingOneChangedCellWritesEveryCellWithItsUnroundedSplit)
{
    TfrmCXI080 screen;
    screen.show();
    screen.bbtSearch->click();
    ASSERT_EQ(screen.rgrGrid->rowCount(), 2);
    // 121000 splits evenly into 100000 net, 10000 tip and 11000 VAT. YC lies in the 1004 band, so
    // its price is read back under that hotel.
    typePrice(screen.rgrGrid, 0, QStringLiteral("G"), 121000);
    typePrice(screen.rgrGrid, 1, QStringLiteral("YC"), 100000);
    // Answers yes to the one confirmation question the save asks, which the question check below
    // confirms.
    prompter.answers = {true};
    screen.bbtSave->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("저장 하시겠습니까?")});
    EXPECT_EQ(screen.statusMessage(), QStringLiteral("자료를 저장했습니다."));

    // Two guest types by thirteen room types, the untouched ones included.
    // + the 1001 price and the one of MENU_ITEM5 '2'.
    EXPECT_EQ(priceCount(QStringLiteral("01"), QStringLiteral("1")), QStringLiteral("28"));
    // G belongs to the 1002 band of the grouped layout, so its row is read under that hotel.
    const Stored g = stored(QStringLiteral("1002"), QStringLiteral("01"), QStringLiteral("100"), QStringLiteral("G"));
    EXPECT_EQ(g.unit, 121000);
    EXPECT_NEAR(g.net, 100000, 1e-6);
    EXPECT_NEAR(g.tip, 10000, 1e-6);
    EXPECT_NEAR(g.vat, 11000, 1e-6);
    EXPECT_EQ(g.name, QStringLiteral("객실료"));
    EXPECT_EQ(g.type1, QStringLiteral("D1"));
    EXPECT_EQ(g.emp, QStringLiteral("D0001"));
    EXPECT_EQ(g.ip, QStringLiteral("10.1.2.3"));

    // The last room type of the layout, with amounts that do not come out even.
    const Stored yc = stored(QStringLiteral("1004"), QStringLiteral("01"), QStringLiteral("200"), QStringLiteral("YC"));
    EXPECT_EQ(yc.unit, 100000);
    // Worked: net = 100000 × 100 / 121 = 82644.628..., tip = 100000 × 10 / 121 = 8264.462..., VAT
    // = 100000 / 11 = 9090.909.... The three add back to exactly 100000, and net differs from its
    // cent-rounded value by more than 1e-3.
    EXPECT_NEAR(yc.net, 100000.0 * 100 / 121, 1e-6);
    EXPECT_NEAR(yc.tip, 100000.0 * 10 / 121, 1e-6);
    EXPECT_NEAR(yc.vat, 100000.0 / 11, 1e-6);
    EXPECT_GT(std::fabs(yc.net - 82644.63), 1e-3) << "rounded to cents";
    EXPECT_NEAR(yc.net + yc.tip + yc.vat, 100000, 1e-6);

    // Untouched cells are written as they show: a price kept, a missing one as 0.
    EXPECT_EQ(stored(QStringLiteral("1003"), QStringLiteral("01"), QStringLiteral("100"), QStringLiteral("NA")).unit,
              70000);
    // Guest type 200 had no G price. The row now exists with 0, where a missing row would have
    // read back as -1.
    EXPECT_EQ(stored(QStringLiteral("1002"), QStringLiteral("01"), QStringLiteral("200"), QStringLiteral("G")).unit, 0);
    // Nothing pending after the save.
    prompter.clear();
    // A second save straight after finds nothing pending and reports the no-change error instead
    // of asking.
    screen.bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다.")});
}

TEST_P(RoomChargeTest, NothingIsWrittenWithoutAChangeOrAConfirmation)
{
    TfrmCXI080 screen;
    screen.show();
    screen.bbtSearch->click();
    // Saving straight after a search reports that nothing changed, and no question is asked.
    screen.bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("변경된 데이타가 존재하지 않습니다.")});
    typePrice(screen.rgrGrid, 0, QStringLiteral("G"), 160000);
    prompter.clear();
    // Refusing the confirmation leaves JB010MS at its five seeded rows of season 01 own use.
    prompter.answers = {false};
    screen.bbtSave->click();
    EXPECT_EQ(prompter.texts(QStringLiteral("question")).size(), 1);
    EXPECT_EQ(priceCount(QStringLiteral("01"), QStringLiteral("1")), QStringLiteral("5"));
}

// A refused cell rolls back every cell before it; the edits stay for another try.
TEST_P(RoomChargeTest, AFailingCellRollsTheWholeSaveBack)
{
    TfrmCXI080 screen;
    screen.show();
    screen.bbtSearch->click();
    ASSERT_EQ(screen.rgrGrid->rowCount(), 2);
    // The server refuses guest type 200's S price, after 100's row is written.
    const db::ProcDef original = *db::procedures::find(QStringLiteral("PR_JBI000_ALL"));
    // Wraps the registered procedure: for guest type 200 and room S it raises the server message,
    // and for any other cell the original body runs unchanged.
    db::ProcDef refusing = original;
    refusing.body = [body = original.body](db::ProcCall &c) {
        if (c.in(QStringLiteral("pMENU_ITEM2")) == QLatin1String("200") &&
            c.in(QStringLiteral("pMENU_ITEM3")) == QLatin1String("S"))
            c.raise(QStringLiteral("단가를 확인하십시오."));
        body(c);
    };
    db::procedures::add(refusing);
    // Puts the original procedure back on every exit from this test, failed assertions included,
    // so the replacement does not outlive it.
    const auto restore = qScopeGuard([&] { db::procedures::add(original); });
    typePrice(screen.rgrGrid, 0, QStringLiteral("G"), 170000);
    typePrice(screen.rgrGrid, 1, QStringLiteral("S"), 95000);
    prompter.answers = {true};
    // The click handler is called through framework::runAction rather than by clicking; the
    // failure then shows up as exactly one error text in the prompter.
    framework::runAction([&] { screen.bbtSaveClick(); });
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error"))
                    .at(0)
                    .startsWith(QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r")));
    // Guest type 100's row went first and is undone with the rest.
    EXPECT_EQ(stored(QStringLiteral("1002"), QStringLiteral("01"), QStringLiteral("100"), QStringLiteral("G")).unit,
              150000);
    // Still five rows: neither guest type 100's thirteen cells nor any new zero cells survived the
    // rollback.
    EXPECT_EQ(priceCount(QStringLiteral("01"), QStringLiteral("1")), QStringLiteral("5"));
    EXPECT_EQ(screen.rgrGrid->text(0, columnOf(screen.rgrGrid, "G")), QStringLiteral("170000"));
}

TEST_P(RoomChargeTest, ADeletedRowIsNotWrittenAgain)
{
    TfrmCXI080 screen;
    screen.show();
    screen.bbtSearch->click();
    screen.rgrGrid->setCurrentRow(1);
    // Two yes answers: one for the delete question and one for the save question.
    prompter.answers = {true, true};
    screen.bbtDelete->click();
    ASSERT_EQ(screen.rgrGrid->rowCount(), 1);
    // Afterwards 16 rows match: 13 for guest type 100, plus 200's S row, the 1001 price and the
    // MENU_ITEM5 '2' row.
    screen.bbtSave->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Guest type 100's thirteen cells; 200 keeps its one price as it was.
    EXPECT_EQ(priceCount(QStringLiteral("01"), QStringLiteral("1")), QStringLiteral("16"));
    EXPECT_EQ(stored(QStringLiteral("1002"), QStringLiteral("01"), QStringLiteral("200"), QStringLiteral("S")).unit,
              90000);
}

// A price changed on the screen is what the desk charges for the next booking.
TEST_P(RoomChargeTest, TheNextBookingIsChargedThePriceSavedHere)
{
    // A date mapped to season 01 at 1002, a CX020MS row for room type G on that date and a member
    // of guest type 100 are seeded so PR_DC_MAIN can price the booking.
    exec(QStringLiteral("INSERT INTO CX011MS (USE_DATE, UPJANG_CODE, SEASON_CODE, USE_CODE, MOM_OVER_YN, HALIN_RATE) "
                        "VALUES ('20300101', '1002', '01', '01', 'N', 0)"));
    exec(QStringLiteral("INSERT INTO CX020MS (USE_DATE, UPJANG_CODE, ROOM_TYPE, ROOM_VIEW, EXCLUSIVE_CODE, USE_CNT) "
                        "VALUES ('20300101', '1002', 'G', '00', '00', 10)"));
    exec(QStringLiteral("INSERT INTO BB010MS (MEMBER_NO, MEMBER_NAME, MEMBER_GROUP_CODE, GUEST_TYPE, USE_DATE_TO) "
                        "VALUES ('0010010000', '한가온', '01', '100', '20991231')"));
    // Calls PR_DC_MAIN with the hotel, member number, room type G, date and guest type 100 among
    // its inputs, and returns AUse_Amt and ATot_Amt joined by '/'.
    auto charged = [&] {
        db::StoredProc proc(db(), QStringLiteral("PR_DC_MAIN"));
        const QList<std::pair<const char *, const char *>> inputs = {
            {"aupjang_code", "1002"}, {"aupjang_seq", "99"},        {"aaccept_no", "0010010000"},
            {"agubun_code1", "G"},    {"agubun_code4", "20300101"}, {"agubun_code5", "1"},
            {"agubun_code6", "2"},    {"agubun_code7", "1"},        {"agubun_code8", "100"}};
        for (const auto &[name, value] : inputs)
            proc.setParam(QString::fromLatin1(name), QString::fromUtf8(value));
        proc.execProc();
        return proc.asString(QStringLiteral("AUse_Amt")) + u'/' + proc.asString(QStringLiteral("ATot_Amt"));
    };
    // Before the save the charge is the seeded 150000 and the total is twice that. After 165000 is
    // saved the total becomes 330000, so the procedure reads the price this screen writes.
    EXPECT_EQ(charged(), QStringLiteral("150000/300000"));

    TfrmCXI080 screen;
    screen.show();
    screen.bbtSearch->click();
    typePrice(screen.rgrGrid, 0, QStringLiteral("G"), 165000);
    prompter.answers = {true};
    screen.bbtSave->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    EXPECT_EQ(charged(), QStringLiteral("165000/330000"));
}

// The Excel button writes the matrix as shown: titles, then a row per guest type.
TEST_P(RoomChargeTest, ExcelWritesTheMatrixAsShown)
{
    // The temporary directory removes the exported file when it goes out of scope.
    QTemporaryDir dir;
    TfrmCXI080 screen;
    screen.show();
    screen.bbtSearch->click();
    const QString path = dir.filePath(QStringLiteral("객실요금.xls"));
    // The prompter supplies this path as the file name the export is saved under.
    prompter.fileNames = {path};
    prompter.answers = {false}; // do not open it
    screen.bbtExcel->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Read back by another program, numbers as numbers.
    QProcess xlrd;
    // python3 with xlrd reads the first sheet, decoding text as cp949, and prints the first five
    // cells of each row as ctype:value. In xlrd, ctype 1 is text and 2 is a number, so codes must
    // come back as text and prices as numbers.
    xlrd.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, xlrd\n"
                               "s = xlrd.open_workbook(sys.argv[1], encoding_override='cp949').sheet_by_index(0)\n"
                               "for r in range(s.nrows):\n"
                               "    print('|'.join('%d:%s' % (c.ctype, c.value) for c in s.row(r)[:5]))\n"),
                path});
    ASSERT_TRUE(runsToEnd(xlrd));
    const QStringList rows = QString::fromUtf8(xlrd.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Five lines are expected: the matrix titles come third, followed by one line per guest type.
    ASSERT_EQ(rows.size(), 5) << xlrd.readAllStandardError().toStdString();
    EXPECT_EQ(rows.at(2), QStringLiteral("1:우대코드|1:우대구분|1:H|1:S|1:G"));
    EXPECT_EQ(rows.at(3), QStringLiteral("1:100|1:일반|2:0.0|2:0.0|2:150000.0"));
    EXPECT_EQ(rows.at(4), QStringLiteral("1:200|1:임직원|2:0.0|2:90000.0|2:0.0"));
}

// Workstations saving the same new price at once all succeed, and one row holds it.
TEST_P(RoomChargeTest, EightWorkstationsSavingOnePriceAtOnceLeaveOneRow)
{
    if (GetParam() != db::Engine::Postgres) GTEST_SKIP() << "SQLite serialises writers";
    // Five rounds, each starting with no P row, give the race several chances to leave a
    // duplicate.
    for (int round = 0; round < 5; ++round) {
        exec(QStringLiteral("DELETE FROM JB010MS WHERE MENU_ITEM3 = 'P'"));
        // Each of eight workstations uses its own connection and, in one transaction, writes the
        // same key (1002, D1001, 01, 100, P, 1, 1) at 100000 plus its index. Every worker must
        // finish without error, and exactly one row may remain.
        const QStringList errors = runWorkstations(testDb().settings(), 8, [](db::Database &conn, int w) {
            db::TransactionGuard tx(conn);
            db::StoredProc proc(conn, QStringLiteral("PR_JBI000_ALL"));
            const qint64 price = 100000 + w;
            // splitRoomCharge supplies the net, VAT and tip for the price, in the form
            // saveMenuPrice takes them.
            const setup::rates::RoomChargeSplit split = setup::rates::splitRoomCharge(price);
            setup::rates::saveMenuPrice(proc, {.upjang = QStringLiteral("1002"),
                                               .menuCode = QStringLiteral("D1001"),
                                               .item1 = QStringLiteral("01"),
                                               .item2 = QStringLiteral("100"),
                                               .item3 = QStringLiteral("P"),
                                               .item4 = QStringLiteral("1"),
                                               .item5 = QStringLiteral("1"),
                                               .unit = double(price),
                                               .net = split.net,
                                               .vat = split.vat,
                                               .tip = split.tip});
            tx.commit();
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM JB010MS WHERE MENU_ITEM3 = 'P'")), QStringLiteral("1"));
    }
}

TEST_P(RoomChargeTest, TheHiddenCopyOffersOnlyItsOwnHotels)
{
    // The copy is built but never shown. It offers two hotel entries, 1002 and 1003 together and
    // 1001 alone.
    TfrmCXI180 copy;
    EXPECT_EQ(copy.wcbhotel->codes(), QStringList({"10021003", "1001"}));
    QStringList titles;
    // Unlike the matrix checks, hidden columns are counted too, so these ten titles, ending at ND
    // with no Y types, are the whole layout.
    for (int c = 2; c < copy.rgrGrid->columnCount(); ++c)
        titles << copy.rgrGrid->column(c).title;
    EXPECT_EQ(titles, QStringList({"H", "S", "G", "R", "P", "D", "NA", "NB", "NC", "ND"}));
    EXPECT_FALSE(copy.isVisible());
}

// ---- The list popup ----------------------------------------------------------

TEST_P(RoomChargeTest, NewOpensTheListPopupOverTheScreen)
{
    TfrmCXI080 screen;
    screen.show();
    screen.bbtSearch->click();
    // Add opens TfrmCXH080 as a child object of the screen, shown in its own window.
    screen.bbtAdd->click();
    auto *popup = screen.findChild<TfrmCXH080 *>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->isWindow());
    popup->bbtClose->click();
    // Closing schedules deletion; delivering the posted DeferredDelete events destroys the popup,
    // so findChild no longer finds it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen.findChild<TfrmCXH080 *>(), nullptr);
}

TEST_P(RoomChargeTest, EscapeClosesTheListPopupAsEveryLookupPopup)
{
    TfrmCXI080 screen;
    // showActive makes the screen the active window so key presses reach its focus widget.
    ASSERT_TRUE(showActive(&screen));
    screen.bbtSearch->click();
    // F4 goes to whatever has focus, falling back to the screen, and opens a TfrmCXH080 popup just
    // as Add does.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &screen, Qt::Key_F4);
    auto *popup = screen.findChild<TfrmCXH080 *>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(showActive(popup));
    // Escape has to reach a widget inside the popup, so the popup must hold focus first.
    ASSERT_TRUE(popup->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == popup);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen.findChild<TfrmCXH080 *>(), nullptr);
}

TEST_P(RoomChargeTest, TheListPairsEveryGuestTypeInUseWithThePricedRoomTypes)
{
    TfrmCXH080 popup;
    popup.show();
    // Unlike the matrix, the popup lists each hotel on its own. The room type names after 전체
    // follow the selected hotel: two at 1002 and two others at 1001.
    EXPECT_EQ(popup.wcbhotel->codes(), QStringList({"1002", "1003", "1001"}));
    EXPECT_EQ(popup.wcbRoomType->names(), QStringList({"전체", "그랜드", "스위트"}));
    popup.wcbhotel->setCode(QStringLiteral("1001"));
    EXPECT_EQ(popup.wcbRoomType->names(), QStringList({"전체", "디럭스", "트윈"}));
    popup.wcbhotel->setCode(QStringLiteral("1002"));

    struct Case {
        const char *what;
        QString room, prefix;
        QStringList lines; // guest type|room type|price
    };
    // For 1002, each seeded guest type (001, 002, 100, 200) is paired with G and S. Pairs without
    // a price show 0, so 100|G carries 150000 and 200|S carries 90000. An empty room code means
    // all, and the guest type field filters by prefix.
    const Case cases[] = {
        {"all",
         QString(),
         QString(),
         {"001|G|0", "001|S|0", "002|G|0", "002|S|0", "100|G|150000", "100|S|0", "200|G|0", "200|S|90000"}},
        {"one room type", QStringLiteral("S"), QString(), {"001|S|0", "002|S|0", "100|S|0", "200|S|90000"}},
        {"a guest type prefix", QString(), QStringLiteral("2"), {"200|G|0", "200|S|90000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cancel before each case resets the popup so the previous filters do not carry over.
        popup.bbtCancel->click();
        popup.wcbRoomType->setCode(c.room);
        popup.wedGuestType->setText(c.prefix);
        popup.bbtSearch->click();
        QStringList lines;
        for (int r = 0; r < popup.rgrGrid->rowCount(); ++r)
            lines << popup.rgrGrid->text(r, QStringLiteral("MENU_ITEM2")) + u'|' +
                         popup.rgrGrid->text(r, QStringLiteral("MENU_ITEM3")) + u'|' +
                         popup.rgrGrid->text(r, QStringLiteral("UNIT_AMT"));
        EXPECT_EQ(lines, c.lines);
    }
    // The first line of the last search carries the same menu name and code the matrix save
    // writes.
    EXPECT_EQ(popup.rgrGrid->text(0, QStringLiteral("MENU_NAME")), QStringLiteral("객실료"));
    EXPECT_EQ(popup.rgrGrid->text(0, QStringLiteral("MENU_CODE")), QStringLiteral("D1001"));
}

// All Check puts every line into the next save, which gives each guest type
// its own price row, split like the matrix's.
TEST_P(RoomChargeTest, AllCheckSendsEveryLineAndEachGetsItsOwnPriceRow)
{
    TfrmCXH080 popup;
    popup.show();
    // The prefix 00 narrows the list to guest types 001 and 002, each paired with G and S.
    popup.wedGuestType->setText(QStringLiteral("00"));
    popup.bbtSearch->click();
    ASSERT_EQ(popup.rgrGrid->rowCount(), 4); // 001 and 002 by G and S
    popup.rgrGrid->setCurrentCell(0, popup.rgrGrid->columnIndex(QStringLiteral("UNIT_AMT")));
    // Only the first line gets a price; 121000 again splits into 100000 net, 11000 VAT and 10000
    // tip.
    popup.rgrGrid->setValue(0, QStringLiteral("UNIT_AMT"), 121000);
    popup.rgrGrid->post();
    // All Check marks every line Y; clicking it a second time, at the end, sets every line back to
    // N.
    popup.chkAll->click();
    for (int r = 0; r < popup.rgrGrid->rowCount(); ++r)
        EXPECT_EQ(popup.rgrGrid->text(r, QStringLiteral("CHK_YN")), QStringLiteral("Y"));
    prompter.answers = {true};
    popup.bbtSave->click();
    ASSERT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    // Lines that had no price before are written too, each as 0, giving one row per guest type and
    // room type.
    EXPECT_EQ(lines(QStringLiteral("SELECT MENU_ITEM2, MENU_ITEM3, UNIT_AMT FROM JB010MS WHERE UPJANG_CODE = '1002' "
                                   "AND MENU_ITEM1 = '01' AND MENU_ITEM4 = '1' AND MENU_ITEM5 = '1' AND MENU_ITEM2 "
                                   "LIKE '00%' ORDER BY MENU_ITEM2, MENU_ITEM3")),
              QStringList({"001|G|121000", "001|S|0", "002|G|0", "002|S|0"}));
    const Stored first =
        stored(QStringLiteral("1002"), QStringLiteral("01"), QStringLiteral("001"), QStringLiteral("G"));
    EXPECT_NEAR(first.net, 100000, 1e-6);
    EXPECT_NEAR(first.vat, 11000, 1e-6);
    EXPECT_NEAR(first.tip, 10000, 1e-6);

    popup.chkAll->click();
    for (int r = 0; r < popup.rgrGrid->rowCount(); ++r)
        EXPECT_EQ(popup.rgrGrid->text(r, QStringLiteral("CHK_YN")), QStringLiteral("N"));
}

} // namespace
