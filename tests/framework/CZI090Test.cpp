/*
 * Tests the TfrmCZI090 save path against a registered stored procedure, once for each database
 * engine the suite takes as its parameter. RecountScreen puts the procedure name and three
 * parameters on prcProc, hands the call to the base save, and shows a completion box only when the
 * base sets IsSaved. The procedure from registerRecount inserts one ZT090TM row per call. It
 * raises for one start date and, for another, writes a row whose parent is missing, which the
 * deferred foreign key rejects only at commit. ProcScreen builds the tables before each test, and
 * run drives the screen by key presses so the prompts, IsSaved, the row count and the transaction
 * state can be checked.
 */
#include "framework/bases/CZI090.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

using framework::FormBuilder;
using framework::make;

// Prefix of the error box the base save shows when the save fails; a raise is expected right after
// it, and a refused commit only needs more text to follow it.
const QString CZI090SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
// Completion text that RecountScreen shows after a saved run; a saved case expects it exactly once
// among the info prompts, and every other case expects it not at all.
const QString Done = QStringLiteral("작업이 완료되었습니다.");

// A recount screen as the usage screens build it: a period, one server run,
// and a completion box only when the run was saved.
class RecountScreen : public TfrmCZI090
{
public:
    RecountScreen()
    {
        setObjectName(QStringLiteral("frmZTI090"));
        wmeDateFrom = make<widgets::MaskEdit>(panMain, "wmeDateFrom");
        wmeDateTo = make<widgets::MaskEdit>(panMain, "wmeDateTo");
        // Lays the two mask edits out on panMain as one labelled period row, start edit first.
        FormBuilder(panMain).field(QStringLiteral("기간"), wmeDateFrom).field(QStringLiteral("~"), wmeDateTo);
    }
    // The name and all three parameters must be on prcProc before the base save runs it, because
    // the base is what calls the procedure.
    void bbtSaveClick() override
    {
        prcProc.setProcName(QStringLiteral("PR_ZT090_01"));
        prcProc.setParam(QStringLiteral("ADATE_FROM"), wmeDateFrom->unmaskedText());
        prcProc.setParam(QStringLiteral("ADATE_TO"), wmeDateTo->unmaskedText());
        prcProc.setParam(QStringLiteral("AU_EMP_NO"), shared::EmpNo);
        TfrmCZI090::bbtSaveClick();
        // IsSaved is read only after the base returns, so a refused question, a raise or a refused
        // commit shows no completion box.
        if (IsSaved) ShowInfoBox(Done);
    }
    widgets::MaskEdit *wmeDateFrom, *wmeDateTo;
};

// The run writes one row per call; "FAIL" as the start raises, "ORPHAN"
// writes a row whose parent is missing, which only the commit refuses.
void registerRecount()
{
    db::ProcDef def;
    def.name = QStringLiteral("PR_ZT090_01");
    def.params = {{QStringLiteral("ADATE_FROM")}, {QStringLiteral("ADATE_TO")}, {QStringLiteral("AU_EMP_NO")}};
    def.body = [](db::ProcCall &call) {
        // A start of 19990101 makes the call raise; the test expects this exact text right after
        // the save-failed prefix, and no row survives.
        if (call.in(QStringLiteral("ADATE_FROM")) == QLatin1String("19990101"))
            call.raise(QStringLiteral("ORA-20001: 재계산 기간이 잘못되었습니다."));
        // A start of 19980101 links the row to NONE, a code ZT090PM lacks; every other start uses
        // P1, the one parent SetUp inserts.
        const QString parent = call.in(QStringLiteral("ADATE_FROM")) == QLatin1String("19980101")
                                   ? QStringLiteral("NONE")
                                   : QStringLiteral("P1");
        db::Query q = call.query(QStringLiteral("INSERT INTO ZT090TM (RUN_FROM, RUN_TO, EMP_NO, PARENT_CODE) "
                                                "VALUES (:F, :T, :E, :P)"));
        q.setParam(QStringLiteral("F"), call.in(QStringLiteral("ADATE_FROM")));
        q.setParam(QStringLiteral("T"), call.in(QStringLiteral("ADATE_TO")));
        q.setParam(QStringLiteral("E"), call.in(QStringLiteral("AU_EMP_NO")));
        q.setParam(QStringLiteral("P"), parent);
        q.execSql();
    };
    // Registers the definition by name, which is how prcProc finds it when the save runs
    // PR_ZT090_01.
    db::procedures::add(def);
}

class ProcScreen : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registerRecount();
        db().exec(QStringLiteral("CREATE TABLE ZT090PM (CODE VARCHAR(10) PRIMARY KEY)"));
        // The parent is checked at commit: a run can be refused after its call succeeded.
        db().exec(QStringLiteral("CREATE TABLE ZT090TM (RUN_FROM VARCHAR(8), RUN_TO VARCHAR(8), EMP_NO VARCHAR(20), "
                                 "PARENT_CODE VARCHAR(10) REFERENCES ZT090PM (CODE) DEFERRABLE INITIALLY DEFERRED)"));
        db().exec(QStringLiteral("INSERT INTO ZT090PM (CODE) VALUES ('P1')"));
        if (GetParam() == db::Engine::Sqlite) db().exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    // The count comes back as text, so cases compare it with strings such as "1".
    QString runs() { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZT090TM")); }

    // Opens the screen, enters the period and presses 저장.
    void run(RecountScreen &screen, const QString &from)
    {
        ASSERT_TRUE(showActive(&screen));
        press(&screen, Qt::Key_F3);
        screen.wmeDateFrom->setText(from);
        screen.wmeDateTo->setText(QStringLiteral("20241231"));
        screen.wmeDateFrom->setFocus();
        press(&screen, Qt::Key_F2);
    }
};

// One table of cases covers saving, declining the question, a raise inside the call and a commit
// refused after the call succeeded.
TEST_P(ProcScreen, SaveReportsOnlyACommittedRun)
{
    struct Case {
        const char *name;
        QString from;
        bool answer;
        bool saved;
        QString rows;
        QStringList errors; // the screen's box, told once
    };
    const QString raised = QStringLiteral("ORA-20001: 재계산 기간이 잘못되었습니다.");
    const std::vector<Case> cases{
        {"run", QStringLiteral("20240101"), true, true, QStringLiteral("1"), {}},
        {"answered no", QStringLiteral("20240101"), false, false, QStringLiteral("0"), {}},
        {"procedure raises", QStringLiteral("19990101"), true, false, QStringLiteral("0"), {CZI090SaveFailed + raised}},
        {"commit refused", QStringLiteral("19980101"), true, false, QStringLiteral("0"), {}},
    };
    // Each case gets a fresh prompter and screen, so prompts and answers never carry over; the
    // DELETE at the end empties ZT090TM for the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        // The single scripted answer replies to the save question; false makes the base skip the
        // run, leaving zero rows and no error.
        prompter.answers = {c.answer};
        RecountScreen screen;
        run(screen, c.from);

        EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("저장 하시겠습니까?")});
        EXPECT_EQ(screen.IsSaved, c.saved);
        EXPECT_EQ(runs(), c.rows);
        // Saved, declined or failed, the save must leave no transaction open behind it.
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(prompter.texts(QStringLiteral("info")), c.saved ? QStringList{Done} : QStringList{});
        EXPECT_EQ(screen.statusMessage(), c.saved ? QStringLiteral("자료를 저장했습니다.") : QString());
        const QStringList errors = prompter.texts(QStringLiteral("error"));
        // The refused commit's text comes from the engine and differs between engines, so only its
        // prefix and the fact that more follows are checked.
        if (QLatin1String(c.name) == QLatin1String("commit refused")) {
            // The commit's own error, shown after the rollback: never reported as saved.
            ASSERT_EQ(errors.size(), 1);
            EXPECT_TRUE(errors[0].startsWith(CZI090SaveFailed)) << errors[0].toStdString();
            EXPECT_GT(errors[0].size(), CZI090SaveFailed.size());
        } else {
            EXPECT_EQ(errors, c.errors);
        }
        db().exec(QStringLiteral("DELETE FROM ZT090TM"));
    }
}

// With a transaction already open, the save runs inside it and leaves the commit to the caller:
// the row is counted before the rollback and gone after it.
TEST_P(ProcScreen, InsideAnotherTransactionTheOwnerCommits)
{
    ScriptedPrompter prompter;
    prompter.answers = {true};
    RecountScreen screen;
    db().startTransaction();
    run(screen, QStringLiteral("20240101"));

    EXPECT_TRUE(screen.IsSaved);
    EXPECT_TRUE(db().inTransaction()) << "the save must not commit a transaction it did not start";
    EXPECT_EQ(runs(), QStringLiteral("1"));
    db().rollback();
    EXPECT_EQ(runs(), QStringLiteral("0"));
}

// With the save button hidden, F2 neither asks the question nor runs the procedure: no prompt is
// shown and no row is written.
TEST_P(ProcScreen, HiddenSaveDoesNothing)
{
    ScriptedPrompter prompter;
    prompter.answers = {true};
    RecountScreen screen;
    ASSERT_TRUE(showActive(&screen));
    press(&screen, Qt::Key_F3);
    screen.IsSaved = true;
    screen.bbtSave->hide();
    screen.wmeDateFrom->setFocus();
    press(&screen, Qt::Key_F2);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(runs(), QStringLiteral("0"));
}

// Instantiates the ProcScreen tests for each engine parameter, which is what GetParam() returns in
// SetUp.
NUVE_DB_TEST(ProcScreen);

} // namespace
