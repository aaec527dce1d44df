/*
 * Drives a small list screen derived from TfrmCZI010 with real key presses and grid edits against
 * a test database, then checks which procedure calls the save sent and which of them survived. The
 * registered procedures record every call in two places: the vector behind g_calls, which keeps
 * calls that were later rolled back, and the table tst_calls, which keeps only committed ones.
 * Comparing the two separates "sent" from "committed". The globals g_failName and g_conflicts
 * steer the procedure body so that it refuses a named row or raises a set number of conflicts, and
 * a guest named ORPHAN trips a deferred key check at commit. Each test searches with F3 before
 * editing, and saves with F2 plus a scripted Yes.
 */
#include "framework/bases/CZI010.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "tests/support/HeldRow.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{

// One call of the screen's procedure, as its body saw it (committed or not).
struct Call {
    // Amount, employee and address default to empty, so the expected lists in the tests name only
    // the state, key and guest name.
    Call(QString st, QString rsv, QString name, QString amt = {}, QString emp = {}, QString address = {})
        : status(std::move(st)), rsvNo(std::move(rsv)), guestName(std::move(name)), amount(std::move(amt)),
          empNo(std::move(emp)), ip(std::move(address))
    {
    }
    QString status;
    QString rsvNo;
    QString guestName;
    QString amount;
    QString empNo;
    QString ip;
    // Only state, key and guest name take part in the comparison, so expected entries may leave
    // the other fields empty; SaveCases checks the stamps separately.
    bool operator==(const Call &o) const { return status == o.status && rsvNo == o.rsvNo && guestName == o.guestName; }
};

// Lets gtest print a Call in failure messages, since it is found by argument-dependent lookup in
// this namespace; it shows the three compared fields.
void PrintTo(const Call &c, std::ostream *out)
{
    *out << "{" << c.status.toStdString() << "," << c.rsvNo.toStdString() << "," << c.guestName.toStdString() << "}";
}

// Points at the running fixture's vector and is null between tests, so a procedure run outside a
// fixture records nothing in memory.
std::vector<Call> *g_calls = nullptr;
QString g_failName;  // the procedure refuses a row with this guest name
int g_conflicts = 0; // a row named BUSY meets this many conflicts with another desk

// The database's message is appended after the last \r, as the case for the refused second row
// builds it.
const QString CZI010SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

// Called from every SetUp, before the screen is built.
void czi010RegisterProcedures()
{
    // The screen binds a column's value to the parameter named "A" plus the field name; the stamp
    // parameters and AEDITSTATUS are filled by the screen itself.
    db::procedures::add(db::ProcDef{
        QStringLiteral("PR_TST010_01"),
        {{QStringLiteral("ARSV_NO")},
         {QStringLiteral("AGUEST_NAME")},
         {QStringLiteral("AAMOUNT")},
         {QStringLiteral("AU_EMP_NO")},
         {QStringLiteral("AU_IP")},
         {QStringLiteral("AEDITSTATUS")}},
        [](db::ProcCall &call) {
            // Parameters are read in the order the Call constructor takes them, with the state
            // first.
            const Call c{call.in(QStringLiteral("AEDITSTATUS")), call.in(QStringLiteral("ARSV_NO")),
                         call.in(QStringLiteral("AGUEST_NAME")), call.in(QStringLiteral("AAMOUNT")),
                         call.in(QStringLiteral("AU_EMP_NO")),   call.in(QStringLiteral("AU_IP"))};
            // Recorded before the log insert and before any raise, so a refused or rolled-back
            // call still appears in the vector.
            if (g_calls) g_calls->push_back(c);
            // Runs through the call's own query, inside the save's transaction, so a rollback
            // removes the row that committedCalls would count.
            db::Query log =
                call.query(QStringLiteral("INSERT INTO tst_calls (edit_status, rsv_no, guest_name, amount, emp_no, ip) "
                                          "VALUES (:st, :rsv, :name, :amount, :emp, :ip)"));
            log.setParam(QStringLiteral("st"), c.status);
            log.setParam(QStringLiteral("rsv"), c.rsvNo);
            log.setParam(QStringLiteral("name"), c.guestName);
            log.setParam(QStringLiteral("amount"), c.amount);
            log.setParam(QStringLiteral("emp"), c.empNo);
            log.setParam(QStringLiteral("ip"), c.ip);
            log.execSql();
            // An empty g_failName refuses nothing. The refused row was already logged and
            // recorded, so the vector shows it while tst_calls loses it with the rollback.
            if (!g_failName.isEmpty() && c.guestName == g_failName)
                call.raise(QStringLiteral("ORA-20001: 저장할 수 없는 자료 ") + c.rsvNo);
            // Post-decrement: with g_conflicts at 1, the first BUSY call sees 1 > 0 and raises,
            // leaving 0, and the retry sees 0 > 0 as false and goes through.
            if (c.guestName == QLatin1String("BUSY") && g_conflicts-- > 0) raiseConflict(call.db());
            if (c.guestName == QLatin1String("ORPHAN")) {
                // Accepted now, refused by the deferred check at commit.
                db::Query orphan = call.query(QStringLiteral("INSERT INTO tst_child (parent_no) VALUES ('none')"));
                orphan.execSql();
            }
        }});
    // Declares neither the stamps nor the state nor AAMOUNT.
    db::procedures::add(db::ProcDef{QStringLiteral("PR_TST010_02"),
                                    {{QStringLiteral("arsv_no")}, {QStringLiteral("AGuest_Name")}},
                                    [](db::ProcCall &call) {
                                        // Records with an empty state and writes nothing to
                                        // tst_calls. It reads the upper-case names although the
                                        // declaration gives mixed case, which the
                                        // case-insensitivity test relies on.
                                        if (g_calls)
                                            g_calls->push_back(Call{QString(), call.in(QStringLiteral("ARSV_NO")),
                                                                    call.in(QStringLiteral("AGUEST_NAME"))});
                                    }});
}

// A small editable list screen as the business screens derive them.
class TfrmTST010 : public TfrmCZI010
{
public:
    // The three columns match the three fields of the query; the search appends a hidden RowID
    // column as the fourth, at index 3.
    TfrmTST010()
    {
        setObjectName(QStringLiteral("frmTST010"));
        setWindowTitle(QStringLiteral("시험 목록"));
        rgrGrid->setColumns(
            {{.title = u"예약번호"_s},
             {.title = u"고객명"_s},
             {.title = u"금액"_s, .alignment = Qt::AlignRight | Qt::AlignVCenter, .footer = widgets::FooterKind::Sum}});
        // The SELECT order fixes FieldNames and so the parameter each column feeds: rsv_no to
        // ARSV_NO, guest_name to AGUEST_NAME, amount to AAMOUNT.
        qryQuery.setSql(QStringLiteral("SELECT rsv_no, guest_name, amount FROM tst_rows ORDER BY rsv_no"));
        prcProc.setProcName(QStringLiteral("PR_TST010_01"));
    }
    // Logs CurRowID before the base sends the row, so executedRowIds lists rows in send order,
    // including rows of attempts that were rolled back.
    void ExecuteRow() override
    {
        executedRowIds.push_back(CurRowID);
        TfrmCZI010::ExecuteRow();
        if (!writesAnswer) return;
        // The server's answer goes into the row sent, as a new row's key does.
        const int row = framework::gridsave::rowOfRowId(rgrGrid, CurRowID);
        // Keeps the amount text found before overwriting it, so the test can tell whether a retry
        // started from the clerk's values or from an earlier attempt's "9".
        answersFound << rgrGrid->text(row, 2);
        framework::gridsave::setCellQuietly(rgrGrid, row, 2, QStringLiteral("9"));
    }
    // The rows the grid held when the hook ran: it runs before the new row is there.
    void GridBeforeInsert(widgets::Grid *grid) override
    {
        // Recording the count before calling the base shows the hook ran before the append: on a
        // three-row list it records 3.
        insertHooks.push_back(grid->rowCount());
        TfrmCZI010::GridBeforeInsert(grid);
    }
    // RowIDs in the order ExecuteRow saw them.
    std::vector<int> executedRowIds;
    // Grid row counts seen by each before-insert hook.
    std::vector<int> insertHooks;
    // Off by default, so every other test sees the rows unaltered by ExecuteRow.
    bool writesAnswer = false;
    QStringList answersFound; // the cell each answer replaced
};

class CZI010Test : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        // The SetUp, each case of SaveCases and the search tests rely on these three seeded rows,
        // 0001 to 0003.
        db().exec(QStringLiteral("CREATE TABLE tst_rows (rsv_no VARCHAR(10) PRIMARY KEY, guest_name VARCHAR(40), "
                                 "amount BIGINT)"));
        // Every column is text, so the amount is logged as the string the screen bound.
        db().exec(QStringLiteral("CREATE TABLE tst_calls (edit_status VARCHAR(1), rsv_no VARCHAR(10), "
                                 "guest_name VARCHAR(40), amount VARCHAR(20), emp_no VARCHAR(10), ip VARCHAR(20))"));
        db().exec(QStringLiteral("CREATE TABLE tst_parent (parent_no VARCHAR(10) PRIMARY KEY)"));
        // Deferred, so the ORPHAN insert passes during the call and fails only at commit.
        db().exec(QStringLiteral("CREATE TABLE tst_child (parent_no VARCHAR(10) REFERENCES tst_parent (parent_no) "
                                 "DEFERRABLE INITIALLY DEFERRED)"));
        if (db().engine() == db::Engine::Sqlite) db().exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        db().exec(QStringLiteral("INSERT INTO tst_rows VALUES ('0001', 'Kim', 1000), ('0002', 'Lee', 2000), "
                                 "('0003', 'Park', 3000)"));
        czi010RegisterProcedures();
        // Points the procedures at this fixture's vector and resets the refusal and conflict
        // settings left by a previous test.
        g_calls = &calls;
        g_failName.clear();
        g_conflicts = 0;
        screen = new TfrmTST010;
        screen->resize(800, 500);
        // Key presses reach only an active window; ASSERT here stops the test before any key is
        // sent.
        ASSERT_TRUE(showActive(screen));
    }
    void TearDown() override
    {
        // Through the QPointer, which is null if the screen is already gone, and deleting null
        // does nothing. g_calls is cleared before the fixture's vector is destroyed.
        delete screen.data();
        g_calls = nullptr;
        g_failName.clear();
        DbTest::TearDown();
    }

    widgets::Grid *grid() { return screen->findChild<widgets::Grid *>(QStringLiteral("rgrGrid")); }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) { press(screen, k, mods); }

    // Types into a cell the way the user does: the first key opens the editor, Enter closes it.
    void editCell(int row, int column, const QString &ascii)
    {
        // The grid needs focus for the first key to open its editor. After that the editor holds
        // focus, hence focusWidget is asked again for each key.
        grid()->setFocus();
        grid()->setCurrentCell(row, column);
        for (const QChar c : ascii)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits on a queued call
    }
    // F3 runs the search and leaves search mode.
    void search() { key(Qt::Key_F3); }
    // F2 and Yes to the question.
    void save()
    {
        // The Yes is queued before F2 because the save asks for confirmation before sending
        // anything.
        prompter.answers.push_back(true);
        key(Qt::Key_F2);
    }
    // Only committed calls remain in tst_calls; a rolled-back call leaves none.
    int committedCalls() { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tst_calls")).toInt(); }

    // Answers questions from its queue and records every text shown, grouped by kind such as
    // "error" or "question".
    ScriptedPrompter prompter;
    std::vector<Call> calls;
    // QPointer reads null once the screen is destroyed, which TearDown and the per-case loops rely
    // on.
    QPointer<TfrmTST010> screen;
};

// An edit stays in the grid until the cursor leaves the row: grdShadow is empty after Enter and
// holds the row only after Down.
TEST_P(CZI010Test, TypingReplacesTheCellAndMovingOnPostsTheRow)
{
    search();
    ASSERT_EQ(grid()->rowCount(), 3);
    editCell(1, 1, QStringLiteral("Choi"));
    EXPECT_EQ(grid()->text(1, 1), QStringLiteral("Choi"));
    EXPECT_TRUE(screen->grdShadow.isEmpty()); // not posted while the row is current
    key(Qt::Key_Down);
    ASSERT_EQ(screen->grdShadow.rowCount(), 1);
    EXPECT_EQ(screen->grdShadow.rows.at(0).cells.at(1), QStringLiteral("Choi"));
    EXPECT_TRUE(screen->IsModified);
}

// One scripted scenario: steps run on a fresh screen, then every field below is checked.
struct SaveCase {
    const char *name;
    std::function<void(CZI010Test &)> steps;
    // Compared against g_calls, so it includes calls later rolled back.
    std::vector<Call> sent; // every call, committed or rolled back
    // The count of tst_calls rows after the steps.
    int committed;
    QString error;  // the error box, empty when none
    QString status; // the status bar afterwards
};

} // namespace

namespace
{

const QString CZI010Saved = QStringLiteral("자료를 저장했습니다.");

// Step builders are lambdas over the fixture. edit and deleteRow return closures that capture
// their arguments by value, so a case can be listed before it runs.
std::vector<SaveCase> saveCases()
{
    using T = CZI010Test;
    auto up = [](T &t) { t.key(Qt::Key_Up); };
    auto down = [](T &t) { t.key(Qt::Key_Down); };
    auto save = [](T &t) { t.save(); };
    auto search = [](T &t) { t.search(); };
    auto edit = [](int row, int col, const char *text) {
        return [=](T &t) { t.editCell(row, col, QString::fromLatin1(text)); };
    };
    auto deleteRow = [](int row) {
        return [=](T &t) {
            // Selects the row first, then queues Yes for the delete question before F9.
            t.grid()->setCurrentRow(row);
            t.prompter.answers.push_back(true);
            t.key(Qt::Key_F9);
        };
    };
    auto addRow = [](T &t) { t.key(Qt::Key_F4); };
    // The initializer_list's backing array lives only until the end of the full expression, so the
    // steps are copied into a vector that the returned closure owns.
    auto run = [](std::initializer_list<std::function<void(T &)>> steps) {
        std::vector<std::function<void(T &)>> all(steps);
        return [all](T &t) {
            for (const auto &step : all)
                step(t);
        };
    };
    // The case list uses "1" for a changed loaded row, "2" for an added row and "3" for a
    // deletion.
    const QString L = QStringLiteral("1"), N = QStringLiteral("2"), D = QStringLiteral("3");
    // Worked examples: a loaded row edited and then deleted is sent twice, as a change and then as
    // a deletion; an added row deleted before saving sends nothing; row 0003 changed first keeps
    // its first place although changed again later, and goes with its last text "Chae"; in the
    // FAIL case the save stops at the second row, so the third is never sent and nothing commits.
    return {
        {"LoadedRowEditedThenDeletedIsSentAsChangeThenDelete",
         run({search, edit(0, 1, "Choi"), down, up, deleteRow(0), save}),
         {{L, "0001", "Choi"}, {D, "0001", "Choi"}},
         2,
         {},
         CZI010Saved},
        {"RowAddedThenDeletedIsNotSent",
         run({search, addRow, edit(3, 0, "0009"), edit(3, 1, "Jung"), up, deleteRow(3), save}),
         {},
         0,
         {},
         CZI010Saved},
        {"RowEditedTwiceIsSentOnceWithItsLastText",
         run({search, edit(1, 1, "Ahn"), down, up, edit(1, 1, "Baek"), down, save}),
         {{L, "0002", "Baek"}},
         1,
         {},
         CZI010Saved},
        {"RowAddedThenEditedAgainIsSentOnceAsNew",
         run({search, addRow, edit(3, 0, "0009"), edit(3, 1, "Jung"), up, down, edit(3, 1, "Jang"), up, save}),
         {{N, "0009", "Jang"}},
         1,
         {},
         CZI010Saved},
        {"RowsAreSentInTheOrderTheyWereFirstChanged",
         run({search, edit(2, 1, "Cho"), up, edit(0, 1, "Choi"), down, edit(2, 1, "Chae"), up, save}),
         {{L, "0003", "Chae"}, {L, "0001", "Choi"}},
         2,
         {},
         CZI010Saved},
        {"NothingChangedIsRefusedWithoutAQuestion",
         run({search, save}),
         {},
         0,
         QStringLiteral("변경된 자료가 없습니다."),
         QString()},
        {"SecondOfThreeFailingWritesNothing",
         run({search, edit(0, 1, "Choi"), down, edit(1, 1, "FAIL"), down, edit(2, 1, "Cha"), up, save}),
         {{L, "0001", "Choi"}, {L, "0002", "FAIL"}},
         0,
         CZI010SaveFailed + QStringLiteral("ORA-20001: 저장할 수 없는 자료 0002"),
         QString()},
        {"AnEditNotYetPostedIsPostedBySave",
         run({search, edit(1, 1, "Yoo"), save}),
         {{L, "0002", "Yoo"}},
         1,
         {},
         CZI010Saved},
    };
}

} // namespace

// Runs every SaveCase on a fresh screen in one test, so the rows, the log and the prompter are
// reset by hand for each case.
TEST_P(CZI010Test, SaveCases)
{
    for (const SaveCase &c : saveCases()) {
        SCOPED_TRACE(c.name);
        // A fresh screen and fresh rows for every case.
        delete screen.data();
        // The earlier case's committed log rows would otherwise be counted by committedCalls.
        db().exec(QStringLiteral("DELETE FROM tst_calls"));
        db().exec(QStringLiteral("DELETE FROM tst_rows"));
        db().exec(QStringLiteral("INSERT INTO tst_rows VALUES ('0001', 'Kim', 1000), ('0002', 'Lee', 2000), "
                                 "('0003', 'Park', 3000)"));
        calls.clear();
        // Both the recorded texts and leftover answers are cleared, so a Yes one case did not use
        // cannot answer the next case's question.
        prompter.clear();
        prompter.answers.clear();
        // Every case runs with FAIL refused; only the case that types FAIL meets it.
        g_failName = QStringLiteral("FAIL");
        screen = new TfrmTST010;
        screen->resize(800, 500);
        ASSERT_TRUE(showActive(screen));

        c.steps(*this);

        EXPECT_EQ(calls, c.sent);
        EXPECT_EQ(committedCalls(), c.committed);
        // Error texts are joined with "|", so more than one error box would not match a single
        // expected message.
        EXPECT_EQ(prompter.texts(QStringLiteral("error")).join(u'|'), c.error);
        EXPECT_EQ(screen->statusMessage(), c.status);
        // Whether the save committed, rolled back or was refused, no transaction may stay open.
        EXPECT_FALSE(db().inTransaction());
        // The stamp values are checked on every call the procedure saw, including rolled-back
        // ones.
        for (const Call &call : calls) {
            EXPECT_EQ(call.empNo, QStringLiteral("D0001"));
            EXPECT_EQ(call.ip, QStringLiteral("10.0.0.7"));
        }
    }
}

// Cells of other rows changed in place while the cursor stays on its row
// (a tick box or a list cell under the mouse gives such a change): each row
// changed before is posted as the next one changes, and the save sends all.
TEST_P(CZI010Test, RowsChangedInPlaceAreEachSent)
{
    // setData on the model changes cells without an editor and without moving the cursor, which
    // stays on row 0.
    search();
    grid()->setCurrentCell(0, 0);
    QAbstractItemModel *cells = grid()->model();
    cells->setData(cells->index(1, 1), QStringLiteral("Choi"), Qt::EditRole);
    cells->setData(cells->index(2, 1), QStringLiteral("Cha"), Qt::EditRole);
    // The expected order is 0002, 0003, 0001: each earlier row is posted when the next one
    // changes, and the current row 0 last, by the save.
    cells->setData(cells->index(0, 1), QStringLiteral("Yoon"), Qt::EditRole);
    EXPECT_EQ(grid()->currentRow(), 0);
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(calls, (std::vector<Call>{{"1", "0002", "Choi"}, {"1", "0003", "Cha"}, {"1", "0001", "Yoon"}}));
}

// The first save fails at row 0002 and rolls back all calls, leaving all three rows in grdShadow.
// The second save, with the refusal lifted, sends the same three in the same order.
TEST_P(CZI010Test, FailedRowKeepsEveryChangePendingAndTheNextSaveSendsThemAll)
{
    g_failName = QStringLiteral("FAIL");
    search();
    editCell(0, 1, QStringLiteral("Choi"));
    key(Qt::Key_Down);
    editCell(1, 1, QStringLiteral("FAIL"));
    key(Qt::Key_Down);
    editCell(2, 1, QStringLiteral("Cha"));
    // Up posts row 2, so three rows are pending before the save.
    key(Qt::Key_Up);
    save();
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(committedCalls(), 0);
    ASSERT_EQ(screen->grdShadow.rowCount(), 3);
    EXPECT_FALSE(screen->IsSaved);
    EXPECT_EQ(grid()->rowState(0), widgets::RowState::Changed);

    // The server accepts the row now: the same save goes through whole.
    g_failName.clear();
    calls.clear();
    save();
    EXPECT_EQ(calls, (std::vector<Call>{{"1", "0001", "Choi"}, {"1", "0002", "FAIL"}, {"1", "0003", "Cha"}}));
    EXPECT_EQ(committedCalls(), 3);
    EXPECT_TRUE(screen->grdShadow.isEmpty());
    EXPECT_TRUE(screen->IsSaved);
    EXPECT_EQ(grid()->rowState(0), widgets::RowState::Unchanged);
    // After a full save the current row id reads 0.
    EXPECT_EQ(screen->CurRowID, 0);
}

// What a save writes into its rows (the server's answer) stays only when the
// save does: a retry after a conflict with another desk starts from the rows
// as the clerk left them, and a refused save leaves them so, every change
// still pending.
TEST_P(CZI010Test, WhatTheSaveWroteIntoItsRowsStaysOnlyWhenTheSaveDoes)
{
    // answersFound lists the amount text that ExecuteRow overwrote on each call.
    struct Case {
        const char *second; // the name typed into the second row
        int conflicts;
        bool saved;
        QStringList answersFound;
    };
    // BUSY trace: attempt 1 finds 1000 on row 0001 and writes 9, then 0002 raises the conflict
    // before its answer; the retry finds 1000 again, because the 9 was undone, and then 2000 on
    // 0002. FAIL finds only 1000 before the refusal, with no retry.
    const Case cases[] = {
        // The conflict comes before the second row's answer is written.
        {"BUSY", 1, true, {u"1000"_s, u"1000"_s, u"2000"_s}},
        {"FAIL", 0, false, {u"1000"_s}},
    };
    g_failName = QStringLiteral("FAIL");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        db().exec(QStringLiteral("DELETE FROM tst_calls"));
        // One conflict for the BUSY case, so the retry goes through.
        g_conflicts = c.conflicts;
        delete screen.data();
        screen = new TfrmTST010;
        ASSERT_TRUE(showActive(screen));
        // Set after the screen is shown and before the search, so every ExecuteRow of this case
        // writes an answer.
        screen->writesAnswer = true;
        prompter.clear();
        search();
        editCell(0, 1, QStringLiteral("Choi"));
        key(Qt::Key_Down);
        editCell(1, 1, QString::fromLatin1(c.second));
        key(Qt::Key_Down);
        save();
        EXPECT_EQ(prompter.texts(QStringLiteral("error")).size(), c.saved ? 0 : 1);
        EXPECT_EQ(screen->answersFound, c.answersFound) << "each attempt starts from the rows as they were";
        EXPECT_EQ(committedCalls(), c.saved ? 2 : 0);
        // The answers stay only on success; a refusal restores the loaded amounts.
        EXPECT_EQ(grid()->text(0, 2), c.saved ? u"9"_s : u"1000"_s);
        EXPECT_EQ(grid()->text(1, 2), c.saved ? u"9"_s : u"2000"_s);
        EXPECT_EQ(grid()->text(2, 2), u"3000"_s);
        EXPECT_EQ(grid()->rowState(0), c.saved ? widgets::RowState::Unchanged : widgets::RowState::Changed);
        // On refusal both edited rows stay pending.
        EXPECT_EQ(screen->grdShadow.rowCount(), c.saved ? 0 : 2);
    }
}

// The ORPHAN edit is not yet posted; the save posts it, the call succeeds, and the deferred key
// check fails the commit.
TEST_P(CZI010Test, FailedCommitLeavesTheChangesPendingAndSaysSo)
{
    search();
    editCell(0, 1, QStringLiteral("ORPHAN"));
    save();
    const QStringList errors = prompter.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).startsWith(CZI010SaveFailed)) << errors.at(0).toStdString();
    // The error box carries more than the fixed prefix.
    EXPECT_GT(errors.at(0).size(), CZI010SaveFailed.size()); // the database's reason follows
    EXPECT_NE(screen->statusMessage(), QStringLiteral("자료를 저장했습니다."));
    EXPECT_FALSE(screen->IsSaved);
    EXPECT_EQ(screen->grdShadow.rowCount(), 1);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(committedCalls(), 0);
}

// When a transaction is already open, the save neither commits nor rolls it back: its call is
// visible inside it, and the caller's rollback removes both the call and the outer insert.
TEST_P(CZI010Test, InsideAnotherPartsTransactionTheSaveLeavesTheCommitToIt)
{
    search();
    editCell(0, 1, QStringLiteral("Choi"));
    db().startTransaction();
    db().exec(QStringLiteral("INSERT INTO tst_parent VALUES ('outer')"));
    save();
    EXPECT_TRUE(db().inTransaction());
    EXPECT_EQ(committedCalls(), 1); // visible inside the transaction
    db().rollback();
    EXPECT_EQ(committedCalls(), 0);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tst_parent")), QStringLiteral("0"));
}

// The refused save undoes its own two calls while the outer transaction and its insert remain, and
// the outer commit keeps that insert. Both edited rows stay pending.
TEST_P(CZI010Test, AFailedSaveInsideAnotherPartsTransactionUndoesOnlyItsOwnCalls)
{
    g_failName = QStringLiteral("FAIL");
    search();
    editCell(0, 1, QStringLiteral("Choi"));
    key(Qt::Key_Down);
    editCell(1, 1, QStringLiteral("FAIL"));
    db().startTransaction();
    db().exec(QStringLiteral("INSERT INTO tst_parent VALUES ('outer')"));
    save();
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(db().inTransaction());
    EXPECT_EQ(committedCalls(), 0);
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tst_parent")), QStringLiteral("1"));
    db().commit();
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tst_parent")), QStringLiteral("1"));
    EXPECT_EQ(screen->grdShadow.rowCount(), 2);
}

TEST_P(CZI010Test, OnlyDeclaredParametersAreBoundAndNamesMatchWhateverTheirCase)
{
    // PR_TST010_02 declares only the key and guest name, so no state, amount or stamps are bound
    // and the recorded state is empty.
    screen->prcProc.setProcName(QStringLiteral("PR_TST010_02"));
    search();
    editCell(2, 1, QStringLiteral("Seo"));
    save();
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).isEmpty()) << prompter.last().toStdString();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.at(0).rsvNo, QStringLiteral("0003")); // "arsv_no" took field "rsv_no"
    EXPECT_EQ(calls.at(0).guestName, QStringLiteral("Seo"));
    // Titled after the fields whatever case the driver gives them; none for RowID.
    EXPECT_EQ(screen->grdShadow.titles.join(u',').toUpper(), QStringLiteral("ARSV_NO,AGUEST_NAME,AAMOUNT,"));
}

// Rows are posted in the order 0003 then 0002, and ExecuteRow saw the RowID each carries in the
// hidden column, in that order.
TEST_P(CZI010Test, ExecuteRowSeesTheRowIdOfTheEntryItSends)
{
    search();
    editCell(2, 1, QStringLiteral("Seo"));
    key(Qt::Key_Up);
    editCell(1, 1, QStringLiteral("Yoo"));
    save();
    const int rowIdColumn = grid()->columnIndex(QStringLiteral("RowID"));
    ASSERT_GE(rowIdColumn, 0);
    EXPECT_EQ(screen->executedRowIds,
              (std::vector<int>{grid()->text(2, rowIdColumn).toInt(), grid()->text(1, rowIdColumn).toInt()}));
    ASSERT_EQ(screen->executedRowIds.size(), 2u);
    EXPECT_EQ(framework::gridsave::rowOfRowId(grid(), screen->executedRowIds.at(0)), 2);
    // No row carries id 0.
    EXPECT_EQ(framework::gridsave::rowOfRowId(grid(), 0), -1);
}

// The before-insert hook runs for every row the grid gains, also the one it
// appends by itself on Down at its end, and for no other key.
TEST_P(CZI010Test, BeforeInsertRunsBeforeEveryNewRow)
{
    // appends tells whether the key must add a fourth row and run the hook exactly once, with
    // three rows seen.
    struct Case {
        const char *name;
        int row;
        int key;
        Qt::KeyboardModifiers mods;
        bool appends;
    };
    // Down or Ctrl+Down on the last row appends; Shift+Down there only selects; Down inside the
    // list only moves.
    const std::vector<Case> cases{
        {"DownInsideTheListMoves", 0, Qt::Key_Down, Qt::NoModifier, false},
        {"ShiftDownOnTheLastRowOnlySelects", 2, Qt::Key_Down, Qt::ShiftModifier, false},
        {"NewButtonKey", 0, Qt::Key_F4, Qt::NoModifier, true},
        {"DownOnTheLastRow", 2, Qt::Key_Down, Qt::NoModifier, true},
        {"CtrlDownOnTheLastRow", 2, Qt::Key_Down, Qt::ControlModifier, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        search();
        screen->insertHooks.clear();
        grid()->setFocus();
        grid()->setCurrentCell(c.row, 1);
        key(c.key, c.mods);
        // F8 at the end of each case returns to search mode, so each case searches into a fresh
        // three-row list.
        EXPECT_EQ(grid()->rowCount(), c.appends ? 4 : 3);
        EXPECT_EQ(screen->insertHooks, c.appends ? std::vector<int>{3} : std::vector<int>{});
        key(Qt::Key_Control); // releasing Ctrl drops any mark
        key(Qt::Key_F8);      // back to search mode for the next case
    }
}

// loadRow adds a row without a state. GridAfterPost records it as new, state "2", with its amount
// 800, but that alone does not set IsModified, so the test sets it to let the save proceed.
TEST_P(CZI010Test, ARowAddedByCodeWithoutAStateIsSentAsNew)
{
    search();
    const int row = grid()->loadRow({QStringLiteral("0008"), QStringLiteral("Han"), QStringLiteral("800")});
    screen->GridAfterPost(grid(), row);
    EXPECT_FALSE(screen->IsModified); // recording alone is no change
    screen->IsModified = true;
    save();
    EXPECT_EQ(calls, (std::vector<Call>{{"2", "0008", "Han"}}));
    EXPECT_EQ(calls.at(0).amount, QStringLiteral("800"));
}

// An added row left untouched is not sent by a save of another row and stays Inserted. Once its
// key is typed, the next save sends it as new with an empty guest name.
TEST_P(CZI010Test, ANewRowLeftUntouchedAcrossASaveIsStillSentAsNew)
{
    search();
    key(Qt::Key_F4); // a new row, not typed into yet
    editCell(0, 1, QStringLiteral("Choi"));
    save();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(grid()->rowCount(), 4);
    EXPECT_EQ(grid()->rowState(3), widgets::RowState::Inserted);
    editCell(3, 0, QStringLiteral("0007"));
    key(Qt::Key_Up);
    save();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.at(1), (Call{"2", "0007", ""}));
}

// Posting an added row with no text removes it from the grid instead of recording it.
TEST_P(CZI010Test, AnEmptyNewRowPostedLeavesTheGridAndIsNotRecorded)
{
    search();
    key(Qt::Key_F4);
    ASSERT_EQ(grid()->rowCount(), 4);
    screen->GridAfterPost(grid(), 3);
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_TRUE(screen->grdShadow.isEmpty());
}

// A search that finds nothing still leaves search mode, adds the hidden RowID column at index 3
// and fills FieldNames. The names are compared in lower case because the driver's case may differ.
TEST_P(CZI010Test, SearchPreparesRowIdAndShadowAndReportsAnEmptyList)
{
    db().exec(QStringLiteral("DELETE FROM tst_rows"));
    search();
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
    const int rowId = grid()->columnIndex(QStringLiteral("RowID"));
    ASSERT_EQ(rowId, 3);
    EXPECT_FALSE(grid()->isColumnVisible(rowId));
    EXPECT_EQ(screen->FieldNames.join(u',').toLower(), QStringLiteral("rsv_no,guest_name,amount"));
    EXPECT_FALSE(screen->inSearchMode());
}

// The "nothing found" message appears only when no rows were ever found on the screen; RowCounter
// stays at 3 from the first search.
TEST_P(CZI010Test, ASecondSearchAfterRowsWereFoundDoesNotReportAnEmptyList)
{
    search();
    EXPECT_EQ(screen->statusMessage(), QString());
    db().exec(QStringLiteral("DELETE FROM tst_rows"));
    screen->SetSearchMode(true); // as a descendant does after its own save
    search();
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(screen->statusMessage(), QString());
    // Row ids keep growing across searches.
    EXPECT_EQ(screen->RowCounter, 3);
}

// An empty statement shows an error and the same "nothing found" status.
TEST_P(CZI010Test, SearchWithoutAStatementIsRefused)
{
    screen->qryQuery.setSql(QString());
    search();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("qryQuery의 쿼리문이 없습니다.")});
    EXPECT_EQ(screen->statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
}

// The re-search reloads the grid with "Kim" but keeps the posted change. A save then is refused as
// unchanged, yet the next real edit sends both rows, the older first.
TEST_P(CZI010Test, PendingChangesSurviveASearchAndGoWithTheNextSave)
{
    search();
    editCell(0, 1, QStringLiteral("Choi"));
    key(Qt::Key_Down);
    screen->SetSearchMode(true);
    search();
    EXPECT_EQ(screen->grdShadow.rowCount(), 1);
    EXPECT_EQ(grid()->text(0, 1), QStringLiteral("Kim"));
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("변경된 자료가 없습니다.")});
    editCell(2, 1, QStringLiteral("Seo"));
    save();
    EXPECT_EQ(calls, (std::vector<Call>{{"1", "0001", "Choi"}, {"1", "0003", "Seo"}}));
}

// With changes pending, F8 asks first. No keeps the rows and stays out of search mode; Yes empties
// the grid, grdShadow and RowCounter and returns to search mode.
TEST_P(CZI010Test, CancelAsksWhenChangedAndThenClearsEverything)
{
    search();
    editCell(0, 1, QStringLiteral("Choi"));
    key(Qt::Key_Down);
    prompter.answers.push_back(false);
    key(Qt::Key_F8);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")).last(),
              QStringLiteral("변경된 자료가 있습니다. 자료를 취소하시겠습니까?"));
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_FALSE(screen->inSearchMode());

    prompter.answers.push_back(true);
    key(Qt::Key_F8);
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(screen->grdShadow.isEmpty());
    EXPECT_EQ(screen->RowCounter, 0);
    EXPECT_TRUE(screen->inSearchMode());
}

// Answering No to the delete question leaves the row in place and records nothing.
TEST_P(CZI010Test, DeleteAsksAndNoKeepsTheRow)
{
    search();
    prompter.answers.push_back(false);
    key(Qt::Key_F9);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("자료를 삭제하시겠습니까?")});
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_TRUE(screen->grdShadow.isEmpty());
}

// The F4 and F9 keys go through their buttons: a hidden add button and a disabled delete button
// ignore them, and no question is shown, so the queued Yes is never used.
TEST_P(CZI010Test, HiddenOrDisabledButtonsDoNothingThroughTheirKeys)
{
    search();
    screen->bbtAdd->hide();
    screen->bbtDelete->setEnabled(false);
    prompter.answers.push_back(true);
    key(Qt::Key_F4);
    key(Qt::Key_F9);
    EXPECT_EQ(grid()->rowCount(), 3);
    EXPECT_TRUE(prompter.shown.empty());
}

NUVE_DB_TEST(CZI010Test);
