/*
 * Exercises the two code-and-name picker popups, TfrmCXH001 and TfrmCXH091, and the free functions
 * that either open them or look a name up by code, all against the seeded test database. The
 * helpers show a popup and wait until it is the active window, so focus checks and focusWidget
 * refer to it. searchFor then types a prefix into the search field and presses Enter, which fills
 * the popup's grid. SelectEmployee and SelectDepartment run their popup modally, so the fixture's
 * ScriptedPrompter passes each dialog to an onModal callback; the callback drives the dialog and
 * returns its result as the modal result. The name-lookup cases also check that frmZZD000's shared
 * query is left closed after every call, including a call that fails in the database.
 */
#include "framework/lookups/Pickers.h"
#include "common/ZZD000.h"
#include "framework/lookups/CXH001.h"
#include "framework/lookups/CXH091.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace
{

// Returns false when the window is not active by the end of QTest's default wait. Callers assert
// on the result, so a failed activation stops the case instead of sending keys to an inactive
// window.
bool showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

// A key where the user's focus is.
void press(QWidget *w, int key)
{
    // The key goes to the focused widget only when that widget lies inside w. When focus is null
    // or in another window, w itself receives the key, so F10 or F12 still reaches the popup.
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && w->isAncestorOf(target) ? target : w, Qt::Key(key));
}

// The grid's rows as "code|name|mark" lines.
QStringList gridLines(const widgets::Grid *grid)
{
    // Only the first three columns are read. An empty third column shows as a trailing bar, as in
    // "D0001|데모사원|", so a marked row differs from an unmarked one only by its last field.
    QStringList lines;
    for (int r = 0; r < grid->rowCount(); ++r)
        lines << QStringList{grid->text(r, 0), grid->text(r, 1), grid->text(r, 2)}.join(QLatin1Char('|'));
    return lines;
}

// Types a prefix into the picker's search field and presses Enter there.
void searchFor(TfrmCodeNamePicker &popup, const QString &prefix)
{
    // Focus comes first so that Return lands on the search field, as a typing user's would. An
    // empty prefix lists every row, as the first test's six-row result shows.
    popup.wedUser->setFocus();
    popup.wedUser->setText(prefix);
    QTest::keyClick(popup.wedUser, Qt::Key_Return);
}

class PickersTest : public DbTest
{
protected:
    // Answers the modal dialogs and message prompts raised by the code under test. shown collects
    // the prompts, so a case can check that none appeared.
    ScriptedPrompter prompter;
};

TEST_P(PickersTest, UserListMarksUsersNoLongerInUse)
{
    // After an empty search, the grid must list every user in code order with the third column
    // filled only on X9001. Focus must have moved to the grid, and no prompt may have been raised.
    TfrmCXH001 popup;
    ASSERT_TRUE(showActive(&popup));
    EXPECT_EQ(popup.windowTitle(), QStringLiteral("사용자 Help"));
    searchFor(popup, QString());
    EXPECT_EQ(gridLines(popup.rgrGrid), QStringList({"D0001|데모사원|", "G2001|문채원|", "M3001|오세린|",
                                                     "R1001|한예림|", "R1002|서도윤|", "X9001|은하준|사용중지"}));
    EXPECT_TRUE(popup.rgrGrid->hasFocus());
    EXPECT_TRUE(popup.rgrGrid->isColumnVisible(2));
    EXPECT_TRUE(prompter.shown.empty());
}

// Each search is a name prefix; a miss says so in the status bar and leaves the grid empty.
TEST_P(PickersTest, SearchesByNamePrefix)
{
    // departments picks TfrmCXH091 instead of TfrmCXH001. lines is the expected grid, in the
    // format of gridLines, and is empty when the prefix matches nothing.
    struct Case {
        bool departments;
        QString prefix;
        QStringList lines;
    };
    const Case cases[] = {
        {false, QStringLiteral("한"), {"R1001|한예림|"}},
        {false, QStringLiteral("은하"), {"X9001|은하준|사용중지"}},
        {false, QStringLiteral("예림"), {}}, // not a prefix
        {true, QString(), {"D100|객실예약팀|", "D110|프런트팀|", "D200|골프운영팀|", "D300|회원관리팀|"}},
        {true, QStringLiteral("프런"), {"D110|프런트팀|"}},
        {true, QStringLiteral("전산"), {}}, // the department exists but is no longer in use
    };
    // Each case gets a fresh popup, so no earlier search, focus or status message carries over
    // into the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.prefix.toStdString());
        std::unique_ptr<TfrmCodeNamePicker> popup;
        if (c.departments)
            popup = std::make_unique<TfrmCXH091>();
        else
            popup = std::make_unique<TfrmCXH001>();
        ASSERT_TRUE(showActive(popup.get()));
        searchFor(*popup, c.prefix);
        EXPECT_EQ(gridLines(popup->rgrGrid), c.lines);
        // An empty result must put the no-data message in the status bar, and any hit must leave
        // the status bar empty.
        EXPECT_EQ(popup->statusMessage(), c.lines.isEmpty() ? QStringLiteral("조회할 내용이 없습니다.") : QString());
        if (c.departments) {
            // The department popup hides the third column, which the user popup shows.
            EXPECT_FALSE(popup->rgrGrid->isColumnVisible(2));
        }
    }
}

TEST_P(PickersTest, SelectEmployeeTakesTheConfirmedRow)
{
    // The callback replaces the user's part. The prefix leaves the single row R1002, Enter on the
    // grid accepts it, and popup.result() becomes what SelectEmployee sees as the modal result.
    prompter.onModal = [](QDialog &dialog) {
        auto &popup = dynamic_cast<TfrmCXH001 &>(dialog);
        EXPECT_TRUE(showActive(&popup));
        searchFor(popup, QStringLiteral("서"));
        QTest::keyClick(popup.rgrGrid, Qt::Key_Return); // Enter on a row confirms it
        return popup.result();
    };
    // Both outputs start as "old", so the test proves that each is overwritten with the confirmed
    // row's code and name.
    QString name = QStringLiteral("old"), no = QStringLiteral("old");
    SelectEmployee(name, no);
    EXPECT_EQ(no, QStringLiteral("R1002"));
    EXPECT_EQ(name, QStringLiteral("서도윤"));
}

TEST_P(PickersTest, SelectDepartmentTakesTheConfirmedRowByF10)
{
    prompter.onModal = [](QDialog &dialog) {
        auto &popup = dynamic_cast<TfrmCXH091 &>(dialog);
        EXPECT_TRUE(showActive(&popup));
        searchFor(popup, QString());
        // Rows are zero-based, so moveTo(2) on the empty-prefix list D100, D110, D200, D300
        // selects D200. F10 then confirms that row without a key on the grid.
        popup.cdsQuery->moveTo(2);
        press(&popup, Qt::Key_F10);
        return popup.result();
    };
    QString name, code;
    SelectDepartment(name, code);
    EXPECT_EQ(code, QStringLiteral("D200"));
    EXPECT_EQ(name, QStringLiteral("골프운영팀"));
}

// Cancel empties the code and keeps the name; so does OK with nothing listed,
// which leaves the popup open until the user closes it.
TEST_P(PickersTest, CancelLeavesTheCodeEmptyAndTheNameAsItWas)
{
    struct Case {
        const char *what;
        std::function<void(TfrmCodeNamePicker &)> act;
    };
    // Three ways of leaving without a choice: F12 straight away, the close button after a search,
    // and F10 with nothing listed followed by F12.
    const Case cases[] = {
        {"close at once", [](TfrmCodeNamePicker &p) { press(&p, Qt::Key_F12); }},
        {"close after a search",
         [](TfrmCodeNamePicker &p) {
             searchFor(p, QString());
             p.bbtClose->click();
         }},
        {"OK on an empty list, then close",
         [](TfrmCodeNamePicker &p) {
             // No name starts with this prefix, so F10 has no row to take. The popup must stay
             // open and still report Rejected until F12 closes it.
             searchFor(p, QStringLiteral("없는이름"));
             press(&p, Qt::Key_F10);
             EXPECT_TRUE(p.isVisible());
             EXPECT_EQ(p.result(), QDialog::Rejected);
             press(&p, Qt::Key_F12);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // c is captured by reference. It refers into cases, which outlives the loop body, so each
        // modal call sees the current case.
        prompter.onModal = [&c](QDialog &dialog) {
            auto &popup = dynamic_cast<TfrmCodeNamePicker &>(dialog);
            EXPECT_TRUE(showActive(&popup));
            c.act(popup);
            // Every way out must have hidden the popup before the modal result is read.
            EXPECT_FALSE(popup.isVisible());
            return popup.result();
        };
        // The employee popup and the department popup are both run for each case. The code must
        // come back empty while the name keeps "그대로".
        QString name = QStringLiteral("그대로"), no = QStringLiteral("R1001");
        SelectEmployee(name, no);
        EXPECT_EQ(no, QString());
        EXPECT_EQ(name, QStringLiteral("그대로"));

        QString deptName = QStringLiteral("그대로"), dept = QStringLiteral("D100");
        SelectDepartment(deptName, dept);
        EXPECT_EQ(dept, QString());
        EXPECT_EQ(deptName, QStringLiteral("그대로"));
    }
}

TEST_P(PickersTest, NamesOfCodes)
{
    struct Case {
        QString code, employee, department;
    };
    // Each code is looked up both as an employee and as a department. A code belonging to neither,
    // or an empty code, must clear both outputs rather than leave "stale" behind.
    const Case cases[] = {
        {QStringLiteral("R1001"), QStringLiteral("한예림"), QString()},
        {QStringLiteral("X9001"), QStringLiteral("은하준"), QString()}, // no longer in use, still named
        {QStringLiteral("D900"), QString(), QStringLiteral("전산실(구)")},
        {QStringLiteral("NOPE"), QString(), QString()},
        {QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        QString employee = QStringLiteral("stale"), department = QStringLiteral("stale");
        GetEmployeeName(c.code, employee);
        GetDepartmentName(c.code, department);
        EXPECT_EQ(employee, c.employee);
        EXPECT_EQ(department, c.department);
        // Both lookups share frmZZD000's query. It must be closed after every call, so the next
        // lookup does not find it already open.
        EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    }
}

TEST_P(PickersTest, NameQueryErrorReachesTheCallerWithTheQueryClosed)
{
    // Dropping the table makes the department lookup fail inside the database, while the employee
    // table stays in place.
    frmZZD000->dbsDB.exec(QStringLiteral("DROP TABLE QA160MS"));
    QString name = QStringLiteral("kept");
    // The failure must propagate as db::DbError, and the output must not be written before the
    // query succeeds.
    EXPECT_THROW(GetDepartmentName(QStringLiteral("D100"), name), db::DbError);
    EXPECT_EQ(name, QStringLiteral("kept"));
    EXPECT_FALSE(frmZZD000->qryQuery.isActive());
    GetEmployeeName(QStringLiteral("R1001"), name); // the shared query still works
    EXPECT_EQ(name, QStringLiteral("한예림"));
}

NUVE_DB_TEST(PickersTest);

} // namespace
