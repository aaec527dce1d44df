/*
 * Tests the sort helpers used behind grid column titles. orderTerm turns one column's field name
 * into an ORDER BY term, and orderClause joins such terms into a line. OrderSlot keeps a single
 * trailing line in a Query's SQL for that clause. chooseColumnSort shows the TfrmCZH001 popup for
 * one grid column and updates three parallel lists and the grid's sort mark. The ColumnSortTest
 * fixture builds a four-column grid and answers every modal through a ScriptedPrompter with a
 * preset choice, recording what each popup showed.
 */
#include "framework/kit/TitleSort.h"
#include "framework/popups/CZH001.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Prompter.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace
{

using framework::OrderSlot;
using framework::SortLists;
using framework::TurnedTitle;
using widgets::SortMark;

// One orderTerm input and its expected term. A plain identifier is kept as it is, even with no
// position. Any other text becomes a 1-based number: the field's position plus one when the
// position is not negative, or else the grid column plus one. For example, "객실수" at position 4
// gives "5", and "객실 수" at position -1 in column 1 gives "2".
struct TermCase {
    const char *what;
    QString field;
    int position;
    int column;
    QString term;
};

TEST(OrderTerm, PlainNamesStayAndOthersBecomePositions)
{
    const TermCase cases[] = {
        {"plain name", QStringLiteral("RSV_DATE"), 0, 3, QStringLiteral("RSV_DATE")},
        {"leading underscore", QStringLiteral("_X1"), -1, 0, QStringLiteral("_X1")},
        {"lower case", QStringLiteral("amt"), 2, 2, QStringLiteral("amt")},
        {"Hangul alias: its field's position", QStringLiteral("객실수"), 4, 1, QStringLiteral("5")},
        {"unknown field: the column's position", QStringLiteral("객실 수"), -1, 1, QStringLiteral("2")},
        {"leading digit", QStringLiteral("1ST"), 0, 6, QStringLiteral("1")},
        {"expression text", QStringLiteral("AMT+1"), -1, 0, QStringLiteral("1")},
        {"quote", QStringLiteral("A'B"), 7, 0, QStringLiteral("8")},
        {"empty name", QString(), -1, 3, QStringLiteral("4")},
        {"trailing newline", QStringLiteral("AMT\n"), -1, 2, QStringLiteral("3")},
    };
    // The streamed label names the case in a failure message, because the cases share one loop.
    for (const TermCase &c : cases)
        EXPECT_EQ(framework::orderTerm(c.field, c.position, c.column), c.term) << c.what;
}

TEST(OrderClause, JoinsItemsOrLeavesTheLineEmpty)
{
    // No items give an empty string rather than a bare " order by ".
    EXPECT_EQ(framework::orderClause({}), QString());
    EXPECT_EQ(framework::orderClause({QStringLiteral("A Asc ")}), QStringLiteral(" order by A Asc "));
    // Items are joined by a comma alone, so the spaces around each direction come only from the
    // items themselves.
    EXPECT_EQ(framework::orderClause({QStringLiteral("A Asc "), QStringLiteral("2 Desc ")}),
              QStringLiteral(" order by A Asc ,2 Desc "));
}

// One step on a slot: what the screen does to its statement first, then the slot call.
struct SlotStep {
    const char *what;
    const char *screenSql; // set by the screen before the call; nullptr leaves the statement alone
    bool prepare;          // prepare(), else set(text)
    const char *text;
    QString expected;
};

TEST(OrderSlotTest, KeepsOneSlotLineAfterTheScreensOwnStatement)
{
    // All steps run in order on one query and one slot, so each expectation depends on the state
    // earlier steps left behind. The first prepare appends a line holding the blank. Later prepare
    // calls reset that line instead of adding another one, and set replaces it. When the screen
    // sets a new statement, its last line is kept and the slot line is appended after it.
    const SlotStep steps[] = {
        {"first prepare adds the slot line", "SELECT A\nFROM T", true, nullptr, QStringLiteral("SELECT A\nFROM T\n ")},
        {"prepare again empties the slot, adds none", nullptr, true, nullptr, QStringLiteral("SELECT A\nFROM T\n ")},
        {"set writes the slot line", nullptr, false, " order by A Asc ",
         QStringLiteral("SELECT A\nFROM T\n order by A Asc ")},
        {"set again replaces it", nullptr, false, " order by A Desc ",
         QStringLiteral("SELECT A\nFROM T\n order by A Desc ")},
        {"prepare empties the written slot", nullptr, true, nullptr, QStringLiteral("SELECT A\nFROM T\n ")},
        {"a statement set anew keeps its last line", "SELECT A\nFROM T\nWHERE A = :A", true, nullptr,
         QStringLiteral("SELECT A\nFROM T\nWHERE A = :A\n ")},
        {"set on a statement set anew adds a line first", "SELECT B\nWHERE B = :B", false, " order by B Asc ",
         QStringLiteral("SELECT B\nWHERE B = :B\n order by B Asc ")},
        {"a one-line statement", "SELECT C FROM T", true, nullptr, QStringLiteral("SELECT C FROM T\n ")},
        {"an empty order clause puts the blank back", nullptr, false, "", QStringLiteral("SELECT C FROM T\n ")},
    };
    db::Database database(QStringLiteral("titleSortSlot"));
    db::Query query(database);
    // The second argument is what the slot line holds when it carries no clause; here it shows up
    // as the "\n " ending in the expected SQL.
    OrderSlot slot(query, QStringLiteral(" "));
    for (const SlotStep &s : steps) {
        // This stands in for a screen that replaces its own statement between slot calls.
        if (s.screenSql) query.setSql(QString::fromUtf8(s.screenSql));
        if (s.prepare)
            slot.prepare();
        else
            slot.set(QString::fromUtf8(s.text));
        EXPECT_EQ(query.sql(), s.expected) << s.what;
    }
}

// With an empty blank, prepare still adds the line break, so the SQL ends in "\n". A clause is
// then written after that break, and the next prepare empties the line but keeps the break.
TEST(OrderSlotTest, EmptyBlankLine)
{
    db::Database database(QStringLiteral("titleSortBlank"));
    db::Query query(database, QStringLiteral("SELECT A\nFROM T"));
    OrderSlot slot(query, QString());
    slot.prepare();
    EXPECT_EQ(query.sql(), QStringLiteral("SELECT A\nFROM T\n"));
    slot.set(QStringLiteral(" order by A Asc "));
    EXPECT_EQ(query.sql(), QStringLiteral("SELECT A\nFROM T\n order by A Asc "));
    slot.prepare();
    EXPECT_EQ(query.sql(), QStringLiteral("SELECT A\nFROM T\n"));
}

// The constructor adds four titled columns and scripts every modal as the sort popup. It records
// the popup's label and whether its "none" option is enabled, checks the radio button for choice,
// and then accepts or rejects according to confirm.
class ColumnSortTest : public ::testing::Test
{
protected:
    ColumnSortTest()
    {
        for (const char *title : {"코드", "코드명", "수량", "금액"}) {
            widgets::GridColumn column;
            column.title = QString::fromUtf8(title);
            grid.addColumn(column);
        }
        prompter.onModal = [this](QDialog &dialog) {
            // This cast holds only because the sort popup is the only modal these tests raise.
            auto &sort = static_cast<TfrmCZH001 &>(dialog);
            seenLabels << sort.lblSort->text();
            seenNoneEnabled << sort.rdbNONE->isEnabled();
            if (choice == SortMark::Descending) sort.rdbDESC->setChecked(true);
            if (choice == SortMark::None) sort.rdbNONE->setChecked(true);
            if (choice == SortMark::Ascending) sort.rdbASC->setChecked(true);
            return int(confirm ? QDialog::Accepted : QDialog::Rejected);
        };
    }

    // The field callback returns "F" followed by the column number, so the fields list shows which
    // column each term came from. The tests read the return value as whether a refetch is asked
    // for.
    bool click(int column, SortMark chosen, TurnedTitle turned = TurnedTitle::Replaced)
    {
        choice = chosen;
        return framework::chooseColumnSort(grid, column, {fields, titles, columns}, turned,
                                           [column] { return QStringLiteral("F%1").arg(column); });
    }

    ScriptedPrompter prompter;
    widgets::Grid grid;
    // These lists are kept in step: fields holds SQL terms, titles holds the column title with its
    // direction, and columns holds the column index as text.
    QStringList fields, titles, columns;
    SortMark choice = SortMark::Ascending;
    bool confirm = true;
    // There is one entry per popup shown, so the size of this list counts popups.
    QStringList seenLabels;
    QList<bool> seenNoneEnabled;
};

// Clicking the same column twice updates its single entry in place. The title changes to the new
// direction only under TurnedTitle::Replaced; under Kept it keeps the first "Asc" title.
TEST_F(ColumnSortTest, TurnedDirectionRetitlesOnlyWhenAsked)
{
    struct Case {
        TurnedTitle turned;
        QString secondTitle;
    };
    const Case cases[] = {
        {TurnedTitle::Replaced, QStringLiteral("수량 Desc ")},
        {TurnedTitle::Kept, QStringLiteral("수량 Asc ")},
    };
    for (const Case &c : cases) {
        // The fixture's lists and grid marks carry over between loop cases, so they are reset
        // here.
        fields.clear();
        titles.clear();
        columns.clear();
        grid.clearSortMarks();
        EXPECT_TRUE(click(2, SortMark::Ascending, c.turned));
        EXPECT_TRUE(click(2, SortMark::Descending, c.turned));
        EXPECT_EQ(fields, QStringList{QStringLiteral("F2 Desc ")});
        EXPECT_EQ(titles, QStringList{c.secondTitle});
        EXPECT_EQ(columns, QStringList{QStringLiteral("2")});
        EXPECT_EQ(grid.sortMark(2), SortMark::Descending);
    }
}

TEST_F(ColumnSortTest, ListsFollowTheChoicesAndTheFourthIsRefused)
{
    EXPECT_TRUE(click(1, SortMark::Descending));
    EXPECT_TRUE(click(3, SortMark::Ascending));
    EXPECT_TRUE(click(0, SortMark::Ascending));
    EXPECT_EQ(fields, (QStringList{QStringLiteral("F1 Desc "), QStringLiteral("F3 Asc "), QStringLiteral("F0 Asc ")}));
    EXPECT_EQ(columns, (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0")}));
    // The third popup's label lists only the choices made before it, for columns 1 and 3, joined
    // the same way orderClause joins its items.
    EXPECT_EQ(seenLabels.last(), QStringLiteral("코드명 Desc ,금액 Asc "));
    // "None" was disabled in each popup, since each of these columns had no sort yet.
    EXPECT_EQ(seenNoneEnabled, (QList<bool>{false, false, false}));

    // A fourth column: the message, no popup, nothing changes.
    EXPECT_FALSE(click(2, SortMark::Ascending));
    // The only output is one info message; no popup is shown, the grid mark is unchanged and the
    // lists are unchanged.
    EXPECT_EQ(prompter.texts(QStringLiteral("info")), QStringList{QStringLiteral("정렬선택은 3개까지 가능합니다.")});
    EXPECT_EQ(seenLabels.size(), 3);
    EXPECT_EQ(grid.sortMark(2), SortMark::None);
    EXPECT_EQ(fields.size(), 3);

    // Removing the middle one drops it from all three lists.
    EXPECT_TRUE(click(3, SortMark::None));
    // Column 3 already had a sort, so its popup offered "None".
    EXPECT_TRUE(seenNoneEnabled.last());
    EXPECT_EQ(fields, (QStringList{QStringLiteral("F1 Desc "), QStringLiteral("F0 Asc ")}));
    EXPECT_EQ(titles, (QStringList{QStringLiteral("코드명 Desc "), QStringLiteral("코드 Asc ")}));
    EXPECT_EQ(columns, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(grid.sortMark(3), SortMark::None);

    // Out of range does nothing at all.
    EXPECT_FALSE(click(-1, SortMark::Ascending));
    EXPECT_FALSE(click(4, SortMark::Ascending));
    // Column -1 and column 4, which is past the last of the four columns, raised no popup. The
    // four popups counted are the three first choices and the removal.
    EXPECT_EQ(seenLabels.size(), 4);
}

// A rejected popup still sets the mark and the lists but returns false. Removing the sort of a
// column that was never listed returns true and leaves the lists as they were.
TEST_F(ColumnSortTest, CancelledChoiceStillCountsButAsksNoRefetch)
{
    confirm = false;
    EXPECT_FALSE(click(2, SortMark::Descending));
    EXPECT_EQ(grid.sortMark(2), SortMark::Descending);
    EXPECT_EQ(fields, QStringList{QStringLiteral("F2 Desc ")});
    // Removing an unlisted column's sort lists nothing.
    confirm = true;
    EXPECT_TRUE(click(1, SortMark::None));
    EXPECT_EQ(fields, QStringList{QStringLiteral("F2 Desc ")});
    EXPECT_EQ(columns, QStringList{QStringLiteral("2")});
}

} // namespace
