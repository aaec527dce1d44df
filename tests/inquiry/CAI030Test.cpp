/*
 * Tests the screen that releases penalty records (TfrmCAI030) against PenaltyTest data. SetUp
 * searches the last 30 days with F3, and every test relies on the three rows it asserts. The
 * helpers find a row by guest name and release state, and they edit cells through the grid's model
 * rather than by real input: tick sets CheckStateRole and type sets EditRole. save queues a yes
 * for the confirmation and then presses F2. The tests check five things: stamping on tick, refusal
 * of a missing reason, the stored release, a reason left in an open editor, and read-only loaded
 * releases. They also check that a release made elsewhere is kept.
 */
#include "inquiry/CAI030.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/TypedGrid.h"
#include "tests/inquiry/PenaltyFixture.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ScreenFixture.h"

namespace
{

// Only the columns these tests touch are listed. TypedGrid turns each enumerator into the grid
// column it addresses, so the gaps in the values are positions the tests never use.
enum class CAI030Col {
    GuestName = 3,
    CancelYn = 6,
    CancelDate = 7,
    CancelRemarks = 8,
    CancelEmpNo = 9,
    CancelEmpName = 10
};

class CAI030Test : public OneScreenTest<PenaltyTest, TfrmCAI030>
{
protected:
    void SetUp() override
    {
        // The extra parentheses stop the comma in the template arguments from splitting the macro
        // argument. ASSERT_NO_FATAL_FAILURE stops this SetUp if the base SetUp failed fatally.
        ASSERT_NO_FATAL_FAILURE((OneScreenTest<PenaltyTest, TfrmCAI030>::SetUp()));
        screen->wmeFrom->setText(daysFromToday(-30));
        screen->wmeTo->setText(daysFromToday(0));
        press(screen, Qt::Key_F3);
        // rowOf in every test depends on these three rows being loaded. Two of them share the
        // guest 김호텔, one released and one not.
        ASSERT_EQ(grid()->rowCount(), 3);
    }
    widgets::Grid *grid() { return screen->rgrGrid; }
    widgets::TypedGrid<CAI030Col> cells() { return widgets::TypedGrid<CAI030Col>(grid()); }
    // Returns the first row whose guest matches and whose CancelYn is "Y" exactly when released is
    // true, or -1 if there is none. For example, rowOf("김호텔", true) and rowOf("김호텔", false) give
    // two different rows.
    int rowOf(const QString &guest, bool released)
    {
        for (int r = 0; r < grid()->rowCount(); ++r)
            if (cells().text(r, CAI030Col::GuestName) == guest &&
                (cells().text(r, CAI030Col::CancelYn) == QLatin1String("Y")) == released)
                return r;
        return -1;
    }
    // What a click on the tick box and typing in a cell do.
    bool tick(int row, bool on)
    {
        // The cell is made current first, as a click would, before the check state changes. The
        // returned bool is false when the model refuses the change, which the read-only test
        // expects.
        cells().setCurrentCell(row, CAI030Col::CancelYn);
        return grid()->model()->setData(cells().modelIndex(row, CAI030Col::CancelYn), on ? Qt::Checked : Qt::Unchecked,
                                        Qt::CheckStateRole);
    }
    void type(int row, CAI030Col col, const QString &text)
    {
        // This writes straight through the model without opening an editor, unlike typeIntoCell in
        // the F2 test.
        grid()->model()->setData(cells().modelIndex(row, col), text, Qt::EditRole);
    }
    void save()
    {
        // The queued yes answers the save question. When the save is refused before asking, it
        // stays unused.
        prompter.answers.push_back(true);
        press(screen, Qt::Key_F2);
    }
};

// This is the error expected whenever a ticked row has no reason.
const QString ReasonMissing = QStringLiteral("해지사유을(를) 정확히 입력하십시오.");

TEST_P(CAI030Test, TickStampsTodayAndTheEmployeeAndUntickClears)
{
    const int row = rowOf(QStringLiteral("박골프"), false);
    ASSERT_TRUE(tick(row, true));
    EXPECT_EQ(cells().text(row, CAI030Col::CancelDate), daysFromToday(0));
    EXPECT_EQ(cells().text(row, CAI030Col::CancelEmpNo), QStringLiteral("D0001"));
    EXPECT_EQ(cells().text(row, CAI030Col::CancelEmpName), QStringLiteral("데모사원"));
    // After a tick, the cursor moves on to the reason cell.
    EXPECT_EQ(cells().currentColumn(), CAI030Col::CancelRemarks);
    ASSERT_TRUE(tick(row, false));
    EXPECT_TRUE(cells().text(row, CAI030Col::CancelDate).isEmpty());
    EXPECT_TRUE(cells().text(row, CAI030Col::CancelEmpNo).isEmpty());
    EXPECT_TRUE(cells().text(row, CAI030Col::CancelEmpName).isEmpty());
}

TEST_P(CAI030Test, TickWithoutReasonIsRefusedOnLeavingTheRowAndOnSave)
{
    const int row = rowOf(QStringLiteral("박골프"), false);
    ASSERT_TRUE(tick(row, true));
    // The check fires only when the ticked row is left. The grid then keeps the cursor on that
    // row, in the reason column.
    grid()->setCurrentCell(rowOf(QStringLiteral("김호텔"), false), 0); // leaving the row posts it
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{ReasonMissing});
    EXPECT_EQ(grid()->currentRow(), row);
    EXPECT_EQ(cells().currentColumn(), CAI030Col::CancelRemarks);

    prompter.clear();
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{ReasonMissing});
    // The refusal comes before the confirmation question, so reservation 9900000002 keeps
    // CANCEL_YN 'N'.
    EXPECT_TRUE(prompter.texts(QStringLiteral("question")).isEmpty()) << "refused before the question";
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT CANCEL_YN FROM CA030MS WHERE RSV_NO = '9900000002'")),
              QStringLiteral("N"));
}

TEST_P(CAI030Test, ReleaseWithReasonIsSaved)
{
    const int row = rowOf(QStringLiteral("박골프"), false);
    ASSERT_TRUE(tick(row, true));
    type(row, CAI030Col::CancelRemarks, QStringLiteral("천재지변"));
    save();
    EXPECT_EQ(prompter.texts(QStringLiteral("error")), QStringList{});
    db::Query q(db(), QStringLiteral("SELECT CANCEL_YN, CANCEL_DATE, CANCEL_REMARKS, CANCEL_EMP_NO FROM CA030MS "
                                     "WHERE RSV_NO = '9900000002'"));
    q.open();
    EXPECT_EQ(q.asString(QStringLiteral("CANCEL_YN")), QStringLiteral("Y"));
    // The stored date and employee are the ones the tick stamped.
    EXPECT_EQ(q.asString(QStringLiteral("CANCEL_DATE")), daysFromToday(0));
    EXPECT_EQ(q.asString(QStringLiteral("CANCEL_REMARKS")), QStringLiteral("천재지변"));
    EXPECT_EQ(q.asString(QStringLiteral("CANCEL_EMP_NO")), QStringLiteral("D0001"));
    // The hotel penalty of the same reservation number stays as it was.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA030MS WHERE CANCEL_YN = 'Y'")),
              QStringLiteral("2"));
}

// The box ticked by a click, the reason typed into its cell and F2 while the
// cell's editor is still open: the reason is taken, and stored.
TEST_P(CAI030Test, F2WithTheReasonStillInItsEditorStoresIt)
{
    const int row = rowOf(QStringLiteral("박골프"), false);
    grid()->setFocus();
    clickCell(*grid(), row, cells().index(CAI030Col::CancelYn));
    ASSERT_EQ(cells().text(row, CAI030Col::CancelYn), QStringLiteral("Y"));
    typeIntoCell(*grid(), row, cells().index(CAI030Col::CancelRemarks), QStringLiteral("storm"));
    prompter.answers.push_back(true);
    pressKey(Qt::Key_F2);
    // Only the confirmation question appears and no error, so the reason still in the editor
    // counted as entered before the check.
    EXPECT_EQ(prompter.texts(), QStringList{QStringLiteral("저장 하시겠습니까?")});
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT CANCEL_YN || CANCEL_REMARKS FROM CA030MS WHERE RSV_NO = "
                                             "'9900000002'")),
              QStringLiteral("Ystorm"));
}

TEST_P(CAI030Test, ARecordReleasedWhenLoadedCannotBeUnreleased)
{
    const int released = rowOf(QStringLiteral("김호텔"), true);
    cells().setCurrentCell(released, CAI030Col::CancelYn);
    // A row loaded as released makes the grid read-only while it is current, and the model refuses
    // to untick it. An unreleased row makes the grid editable again.
    EXPECT_FALSE(grid()->isEditable());
    EXPECT_FALSE(tick(released, false));
    EXPECT_EQ(cells().text(released, CAI030Col::CancelYn), QStringLiteral("Y"));
    cells().setCurrentCell(rowOf(QStringLiteral("박골프"), false), CAI030Col::CancelYn);
    EXPECT_TRUE(grid()->isEditable());
}

TEST_P(CAI030Test, TheServerKeepsAReleaseMadeMeanwhileElsewhere)
{
    const int row = rowOf(QStringLiteral("김호텔"), false);
    ASSERT_TRUE(tick(row, true));
    type(row, CAI030Col::CancelRemarks, QStringLiteral("사유"));
    // Another workstation released it after this screen loaded it.
    exec(QStringLiteral("UPDATE CA030MS SET CANCEL_YN = 'Y', CANCEL_REMARKS = '먼저' WHERE RSV_NO = '9900000001' "
                        "AND CANCEL_YN = 'N'"));
    save();
    // The save reports exactly one error, and the other workstation's remark '먼저' is still the
    // only one stored, so nothing was written over it.
    ASSERT_EQ(prompter.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(prompter.texts(QStringLiteral("error")).first().contains(QStringLiteral("이미 해지되었거나")));
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM CA030MS WHERE CANCEL_REMARKS = '먼저'")),
              QStringLiteral("1"));
}

NUVE_DB_TEST(CAI030Test);

} // namespace
