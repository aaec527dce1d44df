#include "framework/kit/Actions.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXH080.h"
#include "setup/rates/CXI040.h"
#include "setup/rates/CXI041.h"
#include "setup/rates/CXI080.h"
#include "setup/rates/CXI081.h"
#include "setup/rates/CXI090.h"
#include "setup/rates/CXI130.h"
#include "tests/setup/rates/RatesFixture.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{

// One price of each kind the rate screens edit, a package price and a
// module user.
const char *const Rows[] = {
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, MENU_ITEM5, "
    "UNIT_AMT) VALUES ('1002', 'D1001', '01', '100', 'G', '1', '1', 150000)",
    "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_GUBUN_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
    "MENU_ITEM5, UNIT_AMT) VALUES ('2001', '2001210001', '21', '10', '00', '01', 'A2', '1', 75000)",
    "INSERT INTO CZ040MS (UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT) "
    "VALUES ('1002', '01', 'P1', '0', 'G', 2, 180000)",
    "INSERT INTO CZ050MS (EMP_NO, EMP_NAME, USE_YN, RSV_YN, CHK_YN) VALUES ('R1001', '한예림', 'Y', 'N', 'N')",
};

// Everything the screens below may write, as one text.
const char *const Everything =
    "SELECT (SELECT COUNT(*) || '/' || SUM(UNIT_AMT) FROM JB010MS) || '|' || "
    "(SELECT COUNT(*) || '/' || MAX(UPJANG_CODE || SEASON_CODE || PKG_CODE || ROOM_CODE || INWON || '/' || PKG_AMT) "
    "FROM CZ040MS) || '|' || (SELECT MAX(EMP_NO || USE_YN) FROM CZ050MS) || '|' || "
    "(SELECT COUNT(*) || '/' || MAX(COALESCE(RSV_LIMIT, '-')) FROM ZA010MS WHERE RSV_LIMIT IS NOT NULL) || '|' || "
    "(SELECT COUNT(*) FROM ZX010MS WHERE HEAD = 'Z0006' AND ITEM12 IS NOT NULL)";

// A rate screen opened and searched, with the grid it edits.
struct Desk {
    std::unique_ptr<TfrmZZI010> screen;
    widgets::Grid *grid = nullptr;
};

template <class Screen> Desk openDesk(widgets::Grid *Screen::*grid)
{
    auto screen = std::make_unique<Screen>();
    screen->show();
    screen->bbtSearch->click();
    widgets::Grid *g = (*screen).*grid;
    return {std::move(screen), g};
}

class RateCellsTest : public RatesTest
{
protected:
    void SetUp() override
    {
        RatesTest::SetUp();
        for (const char *sql : Rows)
            exec(QString::fromUtf8(sql));
    }
};
NUVE_DB_TEST(RateCellsTest);

// Every editable column of the rate screens holds only what it names: a
// refused cell is named once by its title, under its band's where the
// column has one, and nothing of the save is written; a value the column can
// hold is stored as typed.
TEST_P(RateCellsTest, ACellIsRefusedByItsTitleUnlessItsColumnCanHoldIt)
{
    const std::function<Desk()> roomCharges = [] { return openDesk<TfrmCXI080>(&TfrmCXI080::rgrGrid); };
    const std::function<Desk()> roomLines = [] { return openDesk<TfrmCXH080>(&TfrmCXH080::rgrGrid); };
    const std::function<Desk()> greenFees = [] { return openDesk<TfrmCXI081>(&TfrmCXI081::rgrGrid); };
    const std::function<Desk()> guestTypes = [] { return openDesk<TfrmCXI090>(&TfrmCXI090::rgrGrid); };
    const std::function<Desk()> packages = [] { return openDesk<TfrmCXI130>(&TfrmCXI130::rgrGrid); };
    const std::function<Desk()> rights = [] { return openDesk<TfrmCXI040>(&TfrmCXI040::rgrDetail); };
    const std::function<Desk()> users = [] { return openDesk<TfrmCXI041>(&TfrmCXI041::rgrGrid); };
    struct Case {
        const std::function<Desk()> *open;
        const char *field, *text;
        const char *title;  // nullptr: stored
        const char *stored; // the statement that reads it back
    };
    const Case cases[] = {
        {&roomCharges, "AMT03", "12만", "가족호텔 G", nullptr},
        {&roomCharges, "AMT03", "' ", "가족호텔 G", nullptr},
        {&roomCharges, "AMT01", "9999999999999999999", "가족호텔 H", nullptr},
        {&roomCharges, "AMT03", "1234567890123", "가족호텔 G", nullptr}, // beyond the column: never cut
        {&roomCharges, "AMT03", "121000", nullptr,
         "SELECT UNIT_AMT FROM JB010MS WHERE MENU_ITEM2 = '100' AND MENU_ITEM3 = 'G'"},
        {&roomLines, "UNIT_AMT", "%_\\;", "객실요금", nullptr},
        {&roomLines, "UNIT_AMT", "-5000", "객실요금", nullptr},
        {&roomLines, "UNIT_AMT", "88000", nullptr, "SELECT MAX(UNIT_AMT) FROM JB010MS WHERE UNIT_AMT = 88000"},
        {&greenFees, "FEE_Z7", "2만", "17홀[Z7]", nullptr},
        {&greenFees, "FEE_A0", "25560.5원", " 9홀[A0]", nullptr},
        {&greenFees, "FEE_A0", "9999999999999999999", " 9홀[A0]", nullptr},
        {&greenFees, "FEE_Z7", "1234567890123", "17홀[Z7]", nullptr},
        {&greenFees, "FEE_Z7", "26514", nullptr, "SELECT UNIT_AMT FROM JB010MS WHERE MENU_ITEM4 = 'Z7'"},
        {&guestTypes, "ITEM12", "ZZ", "예약방법 코드", nullptr},
        {&guestTypes, "ITEM15", "' OR '1'='1", "예약구분 코드", nullptr},
        {&packages, "SEASON_CODE", "08x", "시즌구분", nullptr},
        {&packages, "PKG_CODE", "%_\\;", "패키지구분", nullptr},
        {&packages, "ROOM_CODE", "ZZ", "객실형구분", nullptr},
        {&packages, "UPJANG_CODE", "9999", "호텔구분", nullptr},
        {&packages, "INWON", "AAA", "인원", nullptr},
        {&packages, "PKG_AMT", "1.5", "패키지금액", nullptr},
        {&packages, "PKG_AMT", "9999999999999999999", "패키지금액", nullptr},
        {&packages, "PKG_AMT", "185000", nullptr, "SELECT PKG_AMT FROM CZ040MS"},
        {&packages, "ROOM_CODE", "S", nullptr, "SELECT ROOM_CODE FROM CZ040MS"},
        {&rights, "RSV_LIMIT", "99", "예약권한", nullptr},
        {&rights, "RSV_LIMIT", "20", nullptr, "SELECT RSV_LIMIT FROM ZA010MS WHERE EMP_NO = 'D0001'"},
        {&users, "USE_YN", "x", "YN", nullptr},
        {&users, "USE_YN", "N", nullptr, "SELECT USE_YN FROM CZ050MS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.text);
        const QString before = scalar(QString::fromLatin1(Everything));
        Desk desk = (*c.open)();
        ASSERT_GT(desk.grid->rowCount(), 0);
        const QString field = QString::fromLatin1(c.field), text = QString::fromUtf8(c.text);
        desk.grid->setCurrentCell(0, desk.grid->columnIndex(field));
        // Typed, as the clerk types it.
        desk.grid->model()->setData(desk.grid->model()->index(0, desk.grid->columnIndex(field)), text, Qt::EditRole);
        desk.grid->post();
        prompter.clear();
        prompter.answers = {true};
        framework::runAction([&] { desk.screen->bbtSaveClick(); });
        if (c.title) {
            EXPECT_EQ(prompter.texts(),
                      QStringList{QString::fromUtf8(c.title) + QStringLiteral("을(를) 정확히 입력하십시오.")});
            EXPECT_EQ(scalar(QString::fromLatin1(Everything)), before);
            EXPECT_EQ(desk.grid->currentColumn(), desk.grid->columnIndex(field)) << "the refused cell is shown";
        } else {
            EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
            EXPECT_EQ(scalar(QString::fromLatin1(c.stored)), text);
        }
    }
}

// The clerk at the real box: Enter on the box as soon as it is up; the key's
// release reaches whatever holds the keyboard once the box has closed.
class EnterOnTheBox : public QObject
{
public:
    EnterOnTheBox()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            // Pressed again while it has not yet taken the key; counted once.
            if (box != m_answered) texts << box->text();
            m_answered = box;
            QTest::keyPress(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
            QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Return);
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_answered;
};

// Keys typed at once, each to whatever holds the keyboard, as a clerk types.
void typeKeys(const QString &keys)
{
    for (const QChar key : keys)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}

QStringList gridTexts(const widgets::Grid &grid)
{
    QStringList out;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            out << grid.text(r, c);
    return out;
}

// A cell typed wrong, F2, the real box closed with Enter, then a click on the
// refused cell and the right value typed at once: every key goes into that
// cell and no other row changes, on every rate grid that checks its cells.
TEST_P(RateCellsTest, AfterARefusalAndItsBoxTheClickedCellTakesEveryKeyTyped)
{
    struct Case {
        std::function<Desk()> open;
        const char *field, *bad, *good;
    };
    const Case cases[] = {
        {[] { return openDesk<TfrmCXI080>(&TfrmCXI080::rgrGrid); }, "AMT03", "4abc", "45000"},
        {[] { return openDesk<TfrmCXI090>(&TfrmCXI090::rgrGrid); }, "ITEM15", "99", "01"},
        {[] { return openDesk<TfrmCXI081>(&TfrmCXI081::rgrGrid); }, "FEE_Z7", "2x", "25000"},
        {[] { return openDesk<TfrmCXI130>(&TfrmCXI130::rgrGrid); }, "PKG_AMT", "1.5", "185000"},
    };
    // Rows above whose cells begin as the typed values do, where a search of
    // the typed keys would land.
    for (const char *guest : {"001", "002"})
        exec(QStringLiteral(
                 "INSERT INTO JB010MS (UPJANG_CODE, MENU_CODE, MENU_ITEM1, MENU_ITEM2, MENU_ITEM3, MENU_ITEM4, "
                 "MENU_ITEM5, UNIT_AMT) VALUES ('1002', 'D1001', '01', '%1', 'G', '1', '1', 45000)")
                 .arg(QLatin1String(guest)));
    exec(QStringLiteral("UPDATE ZX010MS SET ITEM15 = '01' WHERE HEAD = 'Z0006' AND DETAIL IN ('001', '002')"));
    exec(QStringLiteral("INSERT INTO CZ040MS (UPJANG_CODE, SEASON_CODE, PKG_CODE, DC_CODE, ROOM_CODE, INWON, PKG_AMT) "
                        "VALUES ('1002', '01', 'P2', '0', 'G', 4, 185000)"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        Desk desk = c.open();
        ASSERT_TRUE(showActive(desk.screen.get()));
        widgets::Grid &grid = *desk.grid;
        ASSERT_GT(grid.rowCount(), 0);
        const int row = grid.rowCount() - 1, column = grid.columnIndex(QString::fromLatin1(c.field));
        grid.setFocus();
        grid.setCurrentCell(row, column);
        typeKeys(QString::fromLatin1(c.bad));
        QStringList expected = gridTexts(grid);

        Prompter *scripted = setPrompter(nullptr); // the real box
        {
            EnterOnTheBox clerk;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QTest::qWait(20);
            EXPECT_EQ(clerk.texts.size(), 1);
        }
        setPrompter(scripted);

        const QRect cell = grid.visualRect(grid.model()->index(row, column));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
        typeKeys(QString::fromLatin1(c.good));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::qWait(QApplication::doubleClickInterval() + 50); // an editor late to open would have opened by now
        const QStringList now = gridTexts(grid);
        EXPECT_EQ(grid.text(row, column), QString::fromLatin1(c.good));
        for (int i = 0; i < now.size(); ++i)
            if (now.at(i) != expected.at(i) && i / grid.columnCount() != row)
                ADD_FAILURE() << "row " << i / grid.columnCount() << " column " << i % grid.columnCount() << ": "
                              << now.at(i).toStdString() << " where " << expected.at(i).toStdString();
    }
}

// A cell typed wrong and refused by F2 at the real box; then a click into
// the refused cell, the right value typed and F2 while its editor is still
// open: the question comes, and the value is stored.
TEST_P(RateCellsTest, F2WithTheCorrectedValueStillInItsEditorStoresIt)
{
    struct Case {
        std::function<Desk()> open;
        const char *field, *bad, *good, *stored;
    };
    const Case cases[] = {
        {[] { return openDesk<TfrmCXI080>(&TfrmCXI080::rgrGrid); }, "AMT03", "4abc", "45000",
         "SELECT UNIT_AMT FROM JB010MS WHERE MENU_ITEM2 = '100' AND MENU_ITEM3 = 'G'"},
        {[] { return openDesk<TfrmCXI081>(&TfrmCXI081::rgrGrid); }, "FEE_Z7", "2x", "25000",
         "SELECT UNIT_AMT FROM JB010MS WHERE MENU_ITEM4 = 'Z7'"},
        {[] { return openDesk<TfrmCXI130>(&TfrmCXI130::rgrGrid); }, "PKG_AMT", "1.5", "185000",
         "SELECT PKG_AMT FROM CZ040MS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        Desk desk = c.open();
        ASSERT_TRUE(showActive(desk.screen.get()));
        widgets::Grid &grid = *desk.grid;
        ASSERT_GT(grid.rowCount(), 0);
        const int row = grid.rowCount() - 1, column = grid.columnIndex(QString::fromLatin1(c.field));
        grid.setFocus();
        grid.setCurrentCell(row, column);
        typeKeys(QString::fromLatin1(c.bad));

        Prompter *scripted = setPrompter(nullptr); // the real box
        QStringList boxes;
        for (const char *keys : {c.bad, c.good}) {
            if (keys == c.good) {
                const QRect cell = grid.visualRect(grid.model()->index(row, column));
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
                typeKeys(QString::fromLatin1(keys));
            }
            EnterOnTheBox clerk;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QTest::qWait(50);
            boxes << clerk.texts;
        }
        setPrompter(scripted);
        EXPECT_EQ(boxes.value(1), QStringLiteral("저장 하시겠습니까?"));
        EXPECT_EQ(scalar(QString::fromLatin1(c.stored)), QString::fromLatin1(c.good));
    }
}

} // namespace
