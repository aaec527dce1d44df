/*
 * Tests the grid-editing base TfrmCZI050 through RoundRegister, a descendant that searches ZT050TM
 * from a start code and edits the rounds in its grid. The fixture creates that table with three
 * stamped rows. stored and column read rows back, open shows the screen and searches, and type
 * edits a cell through the grid's editor. The tests press the screen keys (F2 save, F3 search, F4
 * add, F8 cancel, F9 delete) while a ScriptedPrompter answers questions and records messages. They
 * then check the table, the dataset's pending changes, and IsModified and IsSaved.
 */
#include "framework/bases/CZI050.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "framework/popups/CZH001.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{

using framework::FormBuilder;
using framework::make;

// The save-failure message is this prefix followed by the error text; the \r characters are its
// line breaks.
const QString CZI050SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");
const QString CZI050Saved = QStringLiteral("자료를 저장했습니다.");
// The creation stamp of every seeded row, as employee|date|address, in the form stored() joins it.
const QString Old = QStringLiteral("OLD|2020-01-01 00:00:00|1.1.1.1");

// A round register as the weekend golf screens build it on this base: a
// start code to search, and the rounds edited in the grid.
class RoundRegister : public TfrmCZI050
{
public:
    // Builds the search panel with one start-code edit and binds four grid columns to a query that
    // returns nine fields.
    RoundRegister()
    {
        setObjectName(QStringLiteral("frmZTI050"));
        wedFrom = make<widgets::Edit>(panSearch, "wedFrom");
        FormBuilder(searchFields).field(QStringLiteral("시작코드"), wedFrom);
        // Only four titles for nine query fields: the search test shows the columns bind to the
        // first fields by position, while FieldNames still lists all nine.
        rgrGrid->setColumns({{.title = u"코드"_s}, {.title = u"이름"_s}, {.title = u"수량"_s}, {.title = u"입력자"_s}});
        qryQuery.setSql(QStringLiteral("SELECT CODE, NAME, QTY, I_EMP_NO, I_DATE, I_IP, U_EMP_NO, U_DATE, U_IP"));
        qryQuery.addLine(QStringLiteral("FROM ZT050TM WHERE CODE >= :FROM_CODE"));
    }
    void bbtSearchClick() override
    {
        // The parameter is set from the edit before the base runs the query, so each search uses
        // the current start code.
        qryQuery.setParam(QStringLiteral("FROM_CODE"), wedFrom->text());
        TfrmCZI050::bbtSearchClick();
    }
    // A record named refusedName is refused when posted, as the screens' row checks refuse.
    void cdsGridBeforePost(data::ClientDataSet &dataSet) override
    {
        // The base check runs first, and the stamps on a posted row show it is the step that
        // stamps. An empty refusedName turns the extra check off. A matching name shows the error
        // and points focus at column 1, and the in-place test shows such a record keeps its text
        // in the grid without being saved.
        TfrmCZI050::cdsGridBeforePost(dataSet);
        if (!refusedName.isEmpty() && dataSet.fieldByName(QStringLiteral("NAME")).asString() == refusedName) {
            ShowErrorBox(QStringLiteral("이름을(를) 정확히 입력하십시오."));
            ErrFocus(rgrGrid, 1);
        }
    }
    widgets::Edit *wedFrom;
    QString refusedName;
};

class GridPanelScreen : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The date stamps are 19-character strings, the length of "2020-01-01 00:00:00".
        db().exec(QStringLiteral("CREATE TABLE ZT050TM (CODE VARCHAR(10) PRIMARY KEY, NAME VARCHAR(40) NOT NULL, "
                                 "QTY INTEGER, I_EMP_NO VARCHAR(20), I_DATE VARCHAR(19), I_IP VARCHAR(20), "
                                 "U_EMP_NO VARCHAR(20), U_DATE VARCHAR(19), U_IP VARCHAR(20))"));
        SetUpRows();
    }
    // Seeding is kept apart from SetUp so the refusal test can empty the table and reseed it
    // between its cases.
    void SetUpRows()
    {
        for (const char *row : {"'A01', 'First', 1", "'A02', 'Second', 2", "'A03', 'Third', 3"})
            db().exec(QStringLiteral("INSERT INTO ZT050TM VALUES (%1, 'OLD', '2020-01-01 00:00:00', '1.1.1.1', "
                                     "'OLD', '2020-01-01 00:00:00', '1.1.1.1')")
                          .arg(QString::fromLatin1(row)));
    }

    // NAME|QTY, the creation stamps, then the change stamps without the time.
    QString stored(const QString &code)
    {
        return testDb().scalar(
            QStringLiteral("SELECT NAME || '|' || COALESCE(CAST(QTY AS VARCHAR(10)), '-') || '#' || I_EMP_NO || '|' "
                           "|| I_DATE || '|' || I_IP || '#' || U_EMP_NO || '|' || U_IP FROM ZT050TM WHERE CODE = '%1'")
                .arg(code));
    }
    QString column(const QString &code, const QString &name)
    {
        // Name and code are spliced into the SQL; the tests expect an empty QString for a row that
        // no longer exists.
        return testDb().scalar(QStringLiteral("SELECT %1 FROM ZT050TM WHERE CODE = '%2'").arg(name, code));
    }

    void open(RoundRegister &screen)
    {
        // Focus goes to the start-code edit before F3, as the tests do again before every later
        // search; after a search the first test expects focus on the grid.
        ASSERT_TRUE(showActive(&screen));
        screen.wedFrom->setFocus();
        press(&screen, Qt::Key_F3);
    }
    static int rowOf(RoundRegister &screen, const QString &code)
    {
        // Rows are looked up by code because sorting, appending and deleting change their
        // positions; -1 means the code is not shown.
        for (int r = 0; r < screen.rgrGrid->rowCount(); ++r)
            if (screen.rgrGrid->text(r, 0) == code) return r;
        return -1;
    }
    // Types into a cell as the user does: the first key opens the editor, Enter closes it.
    static void type(RoundRegister &screen, int row, int col, const QString &text)
    {
        widgets::Grid *grid = screen.rgrGrid;
        grid->setFocus();
        grid->setCurrentCell(row, col);
        // The first key, as a Latin-1 character, is what opens the cell editor; a grid that still
        // has focus means none opened.
        QTest::keyClick(grid, text.at(0).toLatin1());
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, grid) << "no cell editor opened";
        // A line editor gets the whole text, replacing the single typed character; any other
        // editor keeps only that first key.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) line->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Moves to a different row (row 1 when leaving row 0, otherwise row 0), which posts the edited
    // row; the cancel test relies on that post.
    static void leaveRow(RoundRegister &screen, int row) { screen.rgrGrid->setCurrentCell(row == 0 ? 1 : 0, 0); }
};

TEST_P(GridPanelScreen, SearchBindsTheColumnsByPosition)
{
    RoundRegister screen;
    open(screen);
    ASSERT_EQ(screen.rgrGrid->rowCount(), 3);
    EXPECT_EQ(screen.rgrGrid->column(1).fieldName, QStringLiteral("NAME"));
    EXPECT_EQ(screen.rgrGrid->column(1).title, QStringLiteral("이름"));
    EXPECT_EQ(screen.rgrGrid->column(3).fieldName, QStringLiteral("I_EMP_NO"));
    // All nine selected fields are known, including the five stamp fields that have no column.
    EXPECT_EQ(screen.FieldNames.size(), 9);
    EXPECT_EQ(screen.rgrGrid->text(rowOf(screen, QStringLiteral("A02")), 1), QStringLiteral("Second"));
    // A search that finds rows leaves the status line empty.
    EXPECT_EQ(screen.statusMessage(), QString());
    EXPECT_EQ(QApplication::focusWidget(), screen.rgrGrid);

    // The record buttons move the dataset, and the grid with it.
    screen.sbtLast->click();
    // recNo counts from 1 and currentRow from 0, so record 3 is grid row 2.
    EXPECT_EQ(screen.cdsGrid->recNo(), 3);
    EXPECT_EQ(screen.rgrGrid->currentRow(), 2);
    screen.sbtPrior->click();
    EXPECT_EQ(screen.rgrGrid->currentRow(), 1);
    screen.sbtFirst->click();
    screen.sbtNext->click();
    EXPECT_EQ(screen.cdsGrid->recNo(), 2);
    EXPECT_EQ(screen.rgrGrid->currentRow(), 1);

    // F8 returns to search mode. "Z" sorts after every seeded code, so the new search finds
    // nothing and reports it.
    press(&screen, Qt::Key_F8);
    screen.wedFrom->setText(QStringLiteral("Z"));
    press(&screen, Qt::Key_F3);
    EXPECT_EQ(screen.rgrGrid->rowCount(), 0);
    EXPECT_EQ(screen.statusMessage(), QStringLiteral("조회할 내용이 없습니다."));
}

TEST_P(GridPanelScreen, SaveStampsTheChangeAndKeepsWhoCreated)
{
    ScriptedPrompter prompter;
    prompter.answers = {true};
    RoundRegister screen;
    open(screen);

    type(screen, rowOf(screen, QStringLiteral("A01")), 1, QStringLiteral("Changed"));
    // Leaving the row posts the A01 edit before the delete and the insert.
    leaveRow(screen, rowOf(screen, QStringLiteral("A01")));
    // F9 deletes without a question.
    screen.rgrGrid->setCurrentCell(rowOf(screen, QStringLiteral("A03")), 0);
    press(&screen, Qt::Key_F9);
    press(&screen, Qt::Key_F4);
    // F4 makes the new row current, so its index is taken from the current row.
    const int added = screen.rgrGrid->currentRow();
    type(screen, added, 0, QStringLiteral("B01"));
    type(screen, added, 1, QStringLiteral("New"));
    EXPECT_TRUE(screen.IsModified);
    press(&screen, Qt::Key_F2); // posts the new row, which stamps it

    EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("저장 하시겠습니까?")});
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(screen.statusMessage(), CZI050Saved);
    EXPECT_TRUE(screen.IsSaved);
    EXPECT_FALSE(screen.IsModified);
    EXPECT_FALSE(db().inTransaction());

    // The change stamp expected for this session, without its time.
    const QString now = QStringLiteral("D0001|10.0.0.7");
    // A01 keeps its creation stamp and gets a new change stamp; A02 was not touched and keeps both
    // old stamps.
    EXPECT_EQ(stored(QStringLiteral("A01")), QStringLiteral("Changed|1#") + Old + u'#' + now);
    EXPECT_EQ(stored(QStringLiteral("A02")), QStringLiteral("Second|2#") + Old + QStringLiteral("#OLD|1.1.1.1"));
    EXPECT_EQ(column(QStringLiteral("A03"), QStringLiteral("NAME")), QString());
    const QString created = column(QStringLiteral("B01"), QStringLiteral("I_DATE"));
    // The creation time of B01 is set at save time, so only its format is checked before it is
    // used in the expected row.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")).match(created).hasMatch())
        << created.toStdString();
    EXPECT_EQ(stored(QStringLiteral("B01")),
              QStringLiteral("New|-#D0001|") + created + QStringLiteral("|10.0.0.7#") + now);
    EXPECT_NE(column(QStringLiteral("A01"), QStringLiteral("U_DATE")), QStringLiteral("2020-01-01 00:00:00"));

    // The grid shows the rows as stored, with nothing left to send.
    EXPECT_EQ(screen.cdsGrid->changeCount(), 0);
    // A01, A02 and B01 remain after A03 was deleted.
    EXPECT_EQ(screen.rgrGrid->rowCount(), 3);
    EXPECT_EQ(screen.rgrGrid->text(rowOf(screen, QStringLiteral("B01")), 3), QStringLiteral("D0001"));
}

TEST_P(GridPanelScreen, DownOnTheLastRowAppendsARecord)
{
    ScriptedPrompter prompter;
    prompter.answers = {true};
    RoundRegister screen;
    open(screen);
    screen.rgrGrid->setCurrentCell(2, 0);
    QTest::keyClick(screen.rgrGrid, Qt::Key_Down);
    // Three rows plus the appended one, which becomes current.
    ASSERT_EQ(screen.rgrGrid->rowCount(), 4);
    EXPECT_EQ(screen.rgrGrid->currentRow(), 3);
    // A second Down on the untouched new row adds no further one.
    QTest::keyClick(screen.rgrGrid, Qt::Key_Down);
    EXPECT_EQ(screen.rgrGrid->rowCount(), 4);
    type(screen, 3, 0, QStringLiteral("C01"));
    type(screen, 3, 1, QStringLiteral("Down"));
    press(&screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    EXPECT_EQ(column(QStringLiteral("C01"), QStringLiteral("NAME")), QStringLiteral("Down"));
}

TEST_P(GridPanelScreen, RefusedRowsAreReportedAndStayPending)
{
    struct Case {
        const char *name;
        std::function<void(RoundRegister &)> edit;
        // Run on a second connection, so the change is made outside the screen's own connection
        // before the save.
        QString otherWorkstation; // what another workstation runs before the save
    };
    const std::vector<Case> cases{
        {"row removed meanwhile",
         [](RoundRegister &s) {
             type(s, rowOf(s, QStringLiteral("A01")), 1, QStringLiteral("One"));
             type(s, rowOf(s, QStringLiteral("A02")), 1, QStringLiteral("Two"));
         },
         QStringLiteral("DELETE FROM ZT050TM WHERE CODE = 'A02'")},
        {"row changed meanwhile",
         [](RoundRegister &s) {
             type(s, rowOf(s, QStringLiteral("A01")), 1, QStringLiteral("One"));
             type(s, rowOf(s, QStringLiteral("A02")), 1, QStringLiteral("Two"));
         },
         QStringLiteral("UPDATE ZT050TM SET NAME = 'Theirs' WHERE CODE = 'A02'")},
        {"duplicate key",
         [](RoundRegister &s) {
             type(s, rowOf(s, QStringLiteral("A01")), 1, QStringLiteral("One"));
             press(&s, Qt::Key_F4);
             const int added = s.rgrGrid->currentRow();
             type(s, added, 0, QStringLiteral("A03"));
             type(s, added, 1, QStringLiteral("Dup"));
         },
         QString()},
    };
    // Each case gets its own prompter and screen, so answers and messages do not carry over
    // between cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        prompter.answers = {true};
        RoundRegister screen;
        open(screen);
        c.edit(screen);
        if (!c.otherWorkstation.isEmpty()) testDb().openSecond(QStringLiteral("other"))->exec(c.otherWorkstation);
        // A01 is captured before the save to show that its edit is not written when another row
        // fails.
        const QString a01Before = stored(QStringLiteral("A01"));
        press(&screen, Qt::Key_F2);

        const QStringList errors = prompter.texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1) << "told once";
        EXPECT_TRUE(errors[0].startsWith(CZI050SaveFailed)) << errors[0].toStdString();
        // Some error text must follow the prefix.
        EXPECT_GT(errors[0].size(), CZI050SaveFailed.size());
        // The key that is taken is said in Korean and named, not in the driver's words.
        if (QLatin1String(c.name) == QLatin1String("duplicate key")) {
            EXPECT_EQ(errors[0], CZI050SaveFailed + QStringLiteral("이미 등록된 자료입니다. (항목: CODE)"));
        }
        // Nothing of the save is written and nothing counts as saved.
        EXPECT_EQ(stored(QStringLiteral("A01")), a01Before);
        EXPECT_FALSE(screen.IsSaved);
        EXPECT_NE(screen.statusMessage(), CZI050Saved);
        EXPECT_FALSE(db().inTransaction());
        // Two changes stay pending in every case: the two name edits, or the A01 edit and the
        // added row.
        EXPECT_EQ(screen.cdsGrid->changeCount(), 2);
        EXPECT_TRUE(screen.IsModified);

        // Once the conflict is gone, the same pending changes save.
        if (QLatin1String(c.name) == QLatin1String("duplicate key")) {
            db().exec(QStringLiteral("DELETE FROM ZT050TM WHERE CODE = 'A03'"));
            // The first answer was used up, so "yes" is queued again and the earlier messages are
            // cleared before the second save.
            prompter.answers = {true};
            prompter.clear();
            press(&screen, Qt::Key_F2);
            EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
            EXPECT_EQ(column(QStringLiteral("A01"), QStringLiteral("NAME")), QStringLiteral("One"));
            EXPECT_EQ(column(QStringLiteral("A03"), QStringLiteral("NAME")), QStringLiteral("Dup"));
        }
        // Rows are reseeded for the next case because SetUp seeds only once per test.
        db().exec(QStringLiteral("DELETE FROM ZT050TM"));
        SetUpRows();
    }
}

// Cells of other rows changed in place while the cursor stays (a tick box or
// a list cell under the mouse): every record is kept and saved; a record its
// check refuses is told once and stays as the clerk left it, and the change
// of the other row waits for it.
TEST_P(GridPanelScreen, RowsChangedInPlaceAreEachKept)
{
    ScriptedPrompter prompter;
    prompter.answers = {true};
    RoundRegister screen;
    open(screen);
    screen.refusedName = QStringLiteral("Bad");
    // The cursor stays on row 0 while the model is changed directly, without a cell editor.
    screen.rgrGrid->setCurrentCell(0, 0);
    QAbstractItemModel *cells = screen.rgrGrid->model();
    const auto change = [&](const char *code, const QString &name) {
        cells->setData(cells->index(rowOf(screen, QString::fromLatin1(code)), 1), name, Qt::EditRole);
    };
    change("A02", QStringLiteral("Bad"));
    change("A03", QStringLiteral("Three"));
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{QStringLiteral("이름을(를) 정확히 입력하십시오.")});
    EXPECT_EQ(screen.rgrGrid->text(rowOf(screen, QStringLiteral("A02")), 1), QStringLiteral("Bad"));
    // The A03 change does not show while A02 is refused, so A03 still reads "Third".
    EXPECT_EQ(screen.rgrGrid->text(rowOf(screen, QStringLiteral("A03")), 1), QStringLiteral("Third"));

    prompter.clear();
    change("A02", QStringLiteral("Two"));
    // A03 is changed again because its first change did not take.
    change("A03", QStringLiteral("Three"));
    change("A01", QStringLiteral("One"));
    press(&screen, Qt::Key_F2);
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    for (const auto &[code, name] : {std::pair{"A01", "One"}, std::pair{"A02", "Two"}, std::pair{"A03", "Three"}})
        EXPECT_EQ(column(QString::fromLatin1(code), QStringLiteral("NAME")), QString::fromLatin1(name)) << code;
}

TEST_P(GridPanelScreen, InsideAnotherTransactionTheOwnerCommits)
{
    ScriptedPrompter prompter;
    prompter.answers = {true};
    RoundRegister screen;
    open(screen);
    type(screen, rowOf(screen, QStringLiteral("A01")), 1, QStringLiteral("Inner"));
    // The test opens an outer transaction before the save.
    db().startTransaction();
    press(&screen, Qt::Key_F2);
    EXPECT_EQ(screen.statusMessage(), CZI050Saved);
    EXPECT_TRUE(db().inTransaction()) << "the save must not commit a transaction it did not start";
    // Rolling back the outer transaction undoes the save, which shows the save wrote inside it.
    db().rollback();
    EXPECT_EQ(column(QStringLiteral("A01"), QStringLiteral("NAME")), QStringLiteral("First"));
}

TEST_P(GridPanelScreen, SaveQuestionAndEmptyChangeLog)
{
    struct Case {
        bool answer;
        QString status;
    };
    // With nothing edited, the save still asks. "No" leaves the status empty and IsSaved false;
    // "yes" reports the save even though nothing is sent.
    for (const Case &c : {Case{false, QString()}, Case{true, CZI050Saved}}) {
        SCOPED_TRACE(c.answer);
        ScriptedPrompter prompter;
        prompter.answers = {c.answer};
        RoundRegister screen;
        open(screen);
        press(&screen, Qt::Key_F2);
        EXPECT_EQ(prompter.texts(QStringLiteral("question")), QStringList{QStringLiteral("저장 하시겠습니까?")});
        EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
        EXPECT_EQ(screen.statusMessage(), c.status);
        EXPECT_EQ(screen.IsSaved, c.answer);
    }
}

TEST_P(GridPanelScreen, CancelAsksOnlyAfterAPost)
{
    ScriptedPrompter prompter;
    RoundRegister screen;
    open(screen);
    // With no posted change, cancel asks nothing, closes the dataset and empties the grid.
    press(&screen, Qt::Key_F8);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(screen.inSearchMode());
    EXPECT_FALSE(screen.cdsGrid->isActive());
    EXPECT_EQ(screen.rgrGrid->rowCount(), 0);

    screen.wedFrom->setFocus();
    press(&screen, Qt::Key_F3);
    type(screen, 0, 1, QStringLiteral("Edited"));
    leaveRow(screen, 0);
    // The first cancel is declined and the second accepted; the question is checked between them,
    // so only one is recorded.
    prompter.answers = {false, true};
    press(&screen, Qt::Key_F8);
    EXPECT_EQ(prompter.texts(QStringLiteral("question")),
              QStringList{QStringLiteral("변경된 자료가 있습니다.\r정말 취소할까요?")});
    EXPECT_FALSE(screen.inSearchMode());
    // The declined cancel keeps the posted edit pending.
    EXPECT_EQ(screen.cdsGrid->changeCount(), 1);
    screen.rgrGrid->setFocus();
    press(&screen, Qt::Key_F8);
    EXPECT_TRUE(screen.inSearchMode());
    EXPECT_FALSE(screen.cdsGrid->isActive());
}

TEST_P(GridPanelScreen, TitleSortUpToThreeColumns)
{
    ScriptedPrompter prompter;
    QString chosen = QStringLiteral("DESC");
    // Answers the sort dialog by checking the radio button named by chosen and accepting it.
    prompter.onModal = [&](QDialog &dialog) {
        auto &sort = static_cast<TfrmCZH001 &>(dialog);
        if (chosen == QLatin1String("DESC")) sort.rdbDESC->setChecked(true);
        if (chosen == QLatin1String("ASC")) sort.rdbASC->setChecked(true);
        if (chosen == QLatin1String("NONE")) sort.rdbNONE->setChecked(true);
        return int(QDialog::Accepted);
    };
    RoundRegister screen;
    open(screen);
    QHeaderView *header = screen.rgrGrid->horizontalHeader();
    const auto clickTitle = [&](int col) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
    };

    // Sorting the quantity column descending reorders the rows through the query, putting A03
    // (quantity 3) first.
    clickTitle(2);
    ASSERT_EQ(screen.rgrGrid->rowCount(), 3);
    EXPECT_EQ(screen.rgrGrid->text(0, 0), QStringLiteral("A03"));
    EXPECT_EQ(screen.rgrGrid->text(2, 0), QStringLiteral("A01"));
    EXPECT_EQ(screen.rgrGrid->sortMark(2), widgets::SortMark::Descending);
    EXPECT_TRUE(screen.qryQuery.sql().endsWith(QStringLiteral("\n order by QTY Desc ")));

    chosen = QStringLiteral("ASC");
    clickTitle(0);
    clickTitle(1);
    clickTitle(3);
    // Code and name are marked, and the fourth column is refused with one message and gets no
    // mark.
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("정렬선택은 3개까지 가능합니다.")});
    EXPECT_EQ(screen.rgrGrid->sortMark(3), widgets::SortMark::None);
    EXPECT_EQ(screen.SortFields,
              (QStringList{QStringLiteral("QTY Desc "), QStringLiteral("CODE Asc "), QStringLiteral("NAME Asc ")}));
    // One of the three marked columns may change its direction.
    clickTitle(2);
    EXPECT_EQ(screen.SortFields.first(), QStringLiteral("QTY Asc "));
    EXPECT_EQ(screen.rgrGrid->text(0, 0), QStringLiteral("A01"));

    // A new search starts over in the query's own order.
    screen.rgrGrid->setFocus();
    press(&screen, Qt::Key_F8);
    screen.wedFrom->setFocus();
    press(&screen, Qt::Key_F3);
    EXPECT_TRUE(screen.SortFields.isEmpty());
    EXPECT_EQ(screen.rgrGrid->sortMark(2), widgets::SortMark::None);
    // The query ends with its WHERE line again, with no sort clause.
    EXPECT_TRUE(screen.qryQuery.sql().endsWith(QStringLiteral(":FROM_CODE\n ")));
}

TEST_P(GridPanelScreen, DataSetWithoutStampsPostsUnchanged)
{
    RoundRegister screen;
    // A dataset without any stamp fields, bound to the screen's post events.
    db::Query plain(db(), QStringLiteral("SELECT CODE, NAME FROM ZT050TM"));
    data::ClientDataSet ds;
    screen.BindPostEvents(ds);
    ds.open(plain);
    ds.edit();
    ds.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Plain"));
    // Posting does not fail on the missing stamp fields, keeps the value, and still marks the
    // screen modified.
    EXPECT_NO_THROW(ds.post());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Plain"));
    EXPECT_TRUE(screen.IsModified);
}

NUVE_DB_TEST(GridPanelScreen);

} // namespace
