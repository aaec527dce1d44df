/*
 * Exercises the screen that registers saved recipient queries in CY090MS, driving its button
 * handlers and grid directly against a test database. Each test searches first, so the grid holds
 * the two stored rows Q001 and Q002. It then edits cells with setValue and post, answers the save
 * question through the fixture's prompter, and reads the table back with savedQueries. One test
 * carries a newly saved query into the bulk sender screen. Others check that a failed save writes
 * nothing, and that F4 and Tab keep the cursor on the new row.
 */
#include "messaging/CYI090.h"
#include "framework/kit/Actions.h"
#include "messaging/CYS040.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/MessagingFixture.h"
#include "tests/support/ScreenHelpers.h"

namespace
{

class CYI090Test : public MessagingTest
{
protected:
    // Flattens the whole table, ordered by code, into "code|name|use|U_EMP_NO" lines so one EXPECT
    // compares everything. An empty U_EMP_NO leaves a trailing '|', as in "Q002|예약실 직원|N|". The
    // tests expect D0001 in that column on rows a save wrote and nothing on rows it left alone.
    QStringList savedQueries()
    {
        QStringList out;
        db::Query q(db(), QStringLiteral("SELECT Q_CODE, CODE_NAME, USE_YN, U_EMP_NO FROM CY090MS ORDER BY Q_CODE"));
        for (q.open(); !q.eof(); q.next())
            out << q.asString(0) + u'|' + q.asString(1) + u'|' + q.asString(2) + u'|' + q.asString(3);
        return out;
    }
};
NUVE_DB_TEST(CYI090Test);

TEST_P(CYI090Test, NewQueriesAreSavedInUseAndOfferedByTheBulkSender)
{
    TfrmCYI090 screen;
    screen.show();
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("SMS 수신자 조회문 등록"));
    screen.bbtSearchClick();
    ASSERT_EQ(screen.rgrGrid->rowCount(), 2);
    EXPECT_EQ(screen.rgrGrid->text(0, 1), QStringLiteral("시험 발송 명단"));

    // The new row is inserted while Q001 is also renamed below, so one save must both insert and
    // update; both rows show D0001 afterwards.
    screen.bbtAddClick();
    const int row = screen.rgrGrid->currentRow();
    screen.rgrGrid->setValue(row, 0, QStringLiteral("Q003"));
    screen.rgrGrid->setValue(row, 1, QStringLiteral("골프운영팀"));
    screen.rgrGrid->setValue(
        row, 2, QStringLiteral("SELECT 'Y', EMP_NAME, '010-4000-0001' FROM ZA010MS WHERE DEPT_CODE = 'D200'"));
    screen.rgrGrid->setValue(row, 3, QStringLiteral("골프"));
    screen.rgrGrid->post();
    screen.rgrGrid->setCurrentRow(0);
    screen.rgrGrid->setValue(0, 1, QStringLiteral("시험 명단"));
    screen.rgrGrid->post();
    // One queued true confirms the save question; an error text would mean the save was refused.
    prompter->answers = {true};
    screen.bbtSaveClick();
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    EXPECT_EQ(savedQueries(),
              (QStringList{QStringLiteral("Q001|시험 명단|Y|D0001"), QStringLiteral("Q002|예약실 직원|N|"),
                           QStringLiteral("Q003|골프운영팀|Y|D0001")}));

    // The bulk sender lists only queries with USE_YN 'Y', here Q001 and the new Q003, so row 1 is
    // Q003. Double-clicking it runs its SELECT and loads the single D200 employee.
    TfrmCYS040 sender;
    sender.show();
    ASSERT_EQ(sender.rgrSMS->rowCount(), 2);
    sender.rgrSMS->setCurrentRow(1);
    sender.rgrSMSDblClick();
    ASSERT_EQ(sender.RealGrid1->rowCount(), 1);
    EXPECT_EQ(sender.RealGrid1->text(0, 1), QStringLiteral("문채원"));
}

// 신규(F4) with the cursor in the first row's last column: the new row
// starts at its first cell, and Tab from its last cell stays in it.
TEST_P(CYI090Test, NewAndTabKeepToTheNewRow)
{
    TfrmCYI090 screen;
    screen.resize(1000, 600);
    ASSERT_TRUE(showActive(&screen));
    screen.bbtSearch->click();
    widgets::Grid &grid = *screen.rgrGrid;
    ASSERT_EQ(grid.rowCount(), 2);
    // The REMARKS column serves as the last cell of the row, so F4 pressed there shows the new row
    // starting back at the first visible column.
    const int last = grid.columnIndex(QStringLiteral("REMARKS"));
    ASSERT_GE(last, 0);
    clickCell(grid, 0, last);
    pressKey(Qt::Key_F4);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), grid.firstVisibleColumn());
    typeIntoCell(grid, 2, last, QStringLiteral("Q009"));
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.text(2, last), QStringLiteral("Q009"));
    // The first row's code is checked unchanged, so typing and Tab touched only the new row.
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("Q001"));
}

TEST_P(CYI090Test, ADuplicateCodeRollsBackTheWholeSave)
{
    TfrmCYI090 screen;
    screen.show();
    screen.bbtSearchClick();
    // A stored row is renamed before the duplicate is added. Its old name in the expected table
    // shows that the valid update was discarded along with the failing insert.
    screen.rgrGrid->setValue(1, 1, QStringLiteral("바뀐 이름"));
    screen.rgrGrid->post();
    screen.bbtAddClick();
    const int row = screen.rgrGrid->currentRow();
    screen.rgrGrid->setValue(row, 0, QStringLiteral("Q001"));
    screen.rgrGrid->setValue(row, 1, QStringLiteral("중복"));
    screen.rgrGrid->post();
    prompter->answers = {true};
    framework::runAction([&] { screen.bbtSaveClick(); }); // the failed save aborts the action
    EXPECT_EQ(prompter->texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(savedQueries(),
              (QStringList{QStringLiteral("Q001|시험 발송 명단|Y|"), QStringLiteral("Q002|예약실 직원|N|")}));
}

// A stored query is changed by its code: a code typed over a stored row's
// that names no saved query is refused in plain words before the question,
// on its cell, and nothing is written; put back, the change is saved.
TEST_P(CYI090Test, ACodeTypedOverAStoredRowThatNamesNoQueryIsRefusedInPlainWords)
{
    TfrmCYI090 screen;
    screen.show();
    screen.bbtSearchClick();
    const QStringList before = savedQueries();
    // The first code holds a quote and is echoed literally in the refusal; the all-blank code gets
    // the generic "enter the code" message instead.
    struct Case {
        const char *code, *said;
    };
    const Case cases[] = {
        {"O'Br", "코드가 O'Br인 조회문이 없습니다.\r새 조회문은 신규(F4)로 추가하십시오."},
        {"  ", "코드을(를) 정확히 입력하십시오."},
    };
    widgets::Grid *grid = screen.rgrGrid;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        grid->setCurrentCell(1, 2);
        grid->setValue(1, 0, QString::fromUtf8(c.code));
        grid->setValue(1, 1, QStringLiteral("바뀐 이름"));
        grid->post();
        // The cursor is moved away before saving, so the checks on row 1, column 0 prove the
        // refusal puts it back on the offending code cell.
        grid->setCurrentCell(0, 2);
        // Clearing the prompter leaves only this save's messages. A single text, with no question
        // before it, shows the refusal comes before the save is confirmed.
        prompter->clear();
        prompter->answers = {true};
        framework::runAction([&] { screen.bbtSaveClick(); });
        EXPECT_EQ(prompter->texts(), QStringList{QString::fromUtf8(c.said)});
        EXPECT_EQ(grid->currentRow(), 1);
        EXPECT_EQ(grid->currentColumn(), 0);
        EXPECT_EQ(savedQueries(), before);
    }
    // Restoring the stored code turns the edit into a valid update. The saved name then changes
    // and U_EMP_NO is filled.
    grid->setValue(1, 0, QStringLiteral("Q002"));
    grid->post();
    prompter->clear();
    prompter->answers = {true};
    framework::runAction([&] { screen.bbtSaveClick(); });
    EXPECT_TRUE(prompter->texts(QStringLiteral("error")).isEmpty()) << prompter->last().toStdString();
    EXPECT_EQ(savedQueries(),
              (QStringList{QStringLiteral("Q001|시험 발송 명단|Y|"), QStringLiteral("Q002|바뀐 이름|N|D0001")}));
}

} // namespace
