/*
 * Tests a screen base through a small descendant whose grid is filled from a three-row table and
 * whose save calls a procedure registered by the fixture. Each fixture creates the table and
 * registers the procedure, shows the screen and presses F3, so every test starts with the three
 * rows I1, I2 and I3 in the grid. The procedure's body appends "code:status" to the fixture's
 * states vector through g_states. The tests cover the button captions, the F4 and F9 keys against
 * their buttons, the base's own messages, the save call, and the navigation buttons.
 */
#include "framework/bases/SZI040.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace
{

// Lets the registered procedure, a captureless lambda, reach the running fixture's states. It is
// set in SetUp and cleared in TearDown, and while it is null the procedure records nothing.
std::vector<QString> *g_states = nullptr;

class TfrmTST041 : public TfrmSZI040
{
public:
    // The procedure name set here must match the one registered in the fixture's SetUp, or the
    // save has nothing to call. The query supplies the rows that F3 loads, ordered by code.
    TfrmTST041()
    {
        setObjectName(QStringLiteral("frmTST041"));
        widgets::GridColumn code, name;
        code.title = QStringLiteral("Code");
        name.title = QStringLiteral("Name");
        rgrGrid->setColumns({code, name});
        qryQuery.setSql(QStringLiteral("SELECT code, name FROM tst_items ORDER BY code"));
        prcProc.setProcName(QStringLiteral("PR_TST041_01"));
    }
};

class SZI040Test : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE tst_items (code VARCHAR(4), name VARCHAR(20))"));
        db().exec(QStringLiteral("INSERT INTO tst_items VALUES ('I1', 'Tee'), ('I2', 'Ball'), ('I3', 'Cart')"));
        // Declares the procedure's two inputs, ACODE and AEDITSTATUS, which the body joins into
        // one string such as I2:3.
        db::procedures::add(db::ProcDef{QStringLiteral("PR_TST041_01"),
                                        {{QStringLiteral("ACODE")}, {QStringLiteral("AEDITSTATUS")}},
                                        [](db::ProcCall &call) {
                                            if (g_states)
                                                g_states->push_back(call.in(QStringLiteral("ACODE")) + u':' +
                                                                    call.in(QStringLiteral("AEDITSTATUS")));
                                        }});
        // Set before the screen is built, so any save made during the test is recorded in this
        // fixture's vector.
        g_states = &states;
        screen = new TfrmTST041;
        screen->resize(800, 500);
        ASSERT_TRUE(showActive(screen));
        // Every test relies on these three rows being loaded before it starts.
        press(screen, Qt::Key_F3);
        ASSERT_EQ(screen->rgrGrid->rowCount(), 3);
    }
    void TearDown() override
    {
        // Deleting through the QPointer is harmless when the screen is already gone, because a
        // freed screen makes it null. g_states is cleared before the base fixture tears down.
        delete screen.data();
        g_states = nullptr;
        DbTest::TearDown();
    }

    std::vector<QString> states;
    ScriptedPrompter prompter;
    QPointer<TfrmTST041> screen;
};

TEST_P(SZI040Test, ButtonsCarryEnglishCaptionsExceptPrintAndPreview)
{
    // Print and preview keep their Korean captions, while the other six buttons read in English;
    // the Add button reads New.
    const std::pair<const char *, const char *> captions[] = {
        {"bbtClose", "Close(F12)"},  {"bbtSave", "Save(F2)"},    {"bbtCancel", "Cancel(F8)"},
        {"bbtSearch", "Search(F3)"}, {"bbtAdd", "New(F4)"},      {"bbtDelete", "Delete(F9)"},
        {"bbtPrint", "출력(F11)"},   {"bbtPreview", "미리보기"},
    };
    for (const auto &[name, caption] : captions) {
        auto *button = screen->findChild<QAbstractButton *>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption)) << name;
    }
    // The grid must sit directly on a panel named Panel1.
    EXPECT_EQ(screen->rgrGrid->parentWidget()->objectName(), QStringLiteral("Panel1"));
}

TEST_P(SZI040Test, F4AndF9DoNothingWhileTheButtonsWork)
{
    press(screen, Qt::Key_F4);
    // The answer is queued before F9 and stays unused, because F9 shows no prompt. The delete
    // button's question further down takes it.
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F9);
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
    EXPECT_TRUE(prompter.shown.empty());

    screen->bbtAdd->click();
    // The Add button appends a fourth row.
    EXPECT_EQ(screen->rgrGrid->rowCount(), 4);
    screen->rgrGrid->setCurrentRow(0);
    screen->bbtDelete->click(); // the answer queued above
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("현재 자료를 삭제하시겠습니까?")});
    // With the queued yes, the delete button removes row 0 and the count falls back to three.
    EXPECT_EQ(screen->rgrGrid->rowCount(), 3);
}

TEST_P(SZI040Test, MessagesAreItsOwnAndTheSaveFollowsTheConvention)
{
    // With nothing changed, F2 shows the error and does not ask, so the queued yes is left for the
    // delete below.
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("변경된 내용이 없습니다.")});

    screen->rgrGrid->setCurrentRow(1);
    screen->bbtDelete->click(); // yes, queued above
    prompter.answers.push_back(true);
    press(screen, Qt::Key_F2);
    // Deleting row 1 (code I2) and then saving calls the procedure exactly once, with edit status
    // 3 for that row.
    EXPECT_EQ(states, std::vector<QString>{QStringLiteral("I2:3")});
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("자료를 저장하였습니다."));

    // Marking the screen modified makes F8 ask first. Answering no keeps the screen out of search
    // mode.
    screen->IsModified = true;
    prompter.answers.push_back(false);
    press(screen, Qt::Key_F8);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")).last(),
              QStringLiteral("변경된 내용이 존재합니다. 정말 취소하시겠습니까?"));
    EXPECT_FALSE(screen->inSearchMode());
}

TEST_P(SZI040Test, NavigationButtonsAreLeftToDescendants)
{
    // Row 1 is current. None of the four navigation buttons moves it, and each still carries a
    // tooltip.
    screen->rgrGrid->setCurrentRow(1);
    for (QToolButton *button : {screen->sbtFirst, screen->sbtPrior, screen->sbtNext, screen->sbtLast}) {
        button->click();
        EXPECT_EQ(screen->rgrGrid->currentRow(), 1) << button->objectName().toStdString();
        EXPECT_EQ(button->toolTip().isEmpty(), false);
    }
    // Called directly, the last-row handler moves to the last row, index 2.
    screen->sbtLastClick(); // the handler is there for them
    EXPECT_EQ(screen->rgrGrid->currentRow(), 2);
}

NUVE_DB_TEST(SZI040Test);

} // namespace
