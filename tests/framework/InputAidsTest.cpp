/*
 * Tests the input aids on three levels: a table of key presses judged by maskedEditAccepts, a
 * screen (TfrmTST126, built on TfrmCZI010) with a masked date edit, lookup edits and buttons and a
 * four-column grid, and EnablePanel on a bare widget tree with no database. For each screen test,
 * SetUp creates and fills tst_aids, shows the screen and presses F3 so the grid holds three rows.
 * KeySpy, the screen's clicked list and its grdShadow record what happened: the keys that reached
 * the date edit, the buttons that fired and the rows the screen counts as edited. NUVE_DB_TEST
 * instantiates the parameterised screen tests.
 */
#include "framework/kit/InputAids.h"
#include "framework/bases/CZI010.h"
#include "framework/kit/Controls.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "tests/support/Printers.h"
#include "tests/support/Prompter.h"
#include "tests/support/ScreenHelpers.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace
{

using framework::aids::maskedEditAccepts;

// Letters, the slash, the space, Hangul and full-width digits are refused. Digits, the minus sign,
// the period, editing control characters, keys that carry no text and Ctrl shortcuts are accepted.
TEST(InputAidsTest, MaskedEditTakesDigitsSignsAndEditingKeysOnly)
{
    // One row of the table: the key code and text a keyboard would deliver, the modifiers held,
    // and the expected verdict.
    struct Case {
        int key;
        QString text;
        Qt::KeyboardModifiers mods;
        bool accepted;
    };
    const Case cases[] = {
        {Qt::Key_5, QStringLiteral("5"), Qt::NoModifier, true},
        {Qt::Key_Minus, QStringLiteral("-"), Qt::NoModifier, true},
        {Qt::Key_Period, QStringLiteral("."), Qt::NoModifier, true},
        {Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, true},
        {Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, true},
        {Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, true},
        {Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, true},
        {Qt::Key_Left, QString(), Qt::NoModifier, true}, // no character: not input
        {Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier, true},
        // Ctrl+A selects the whole date, whichever text the keyboard gives it.
        {Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier, true},
        {Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier, true},
        {Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, false},
        {Qt::Key_Slash, QStringLiteral("/"), Qt::NoModifier, false},
        {Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier, false},
        {Qt::Key_unknown, QStringLiteral("가"), Qt::NoModifier, false},
        {Qt::Key_unknown, QStringLiteral("５"), Qt::NoModifier, false}, // a full-width digit is no digit here
    };
    for (const Case &c : cases) {
        // The event is built but never sent, so only maskedEditAccepts judges it and no widget is
        // involved.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
        // The key's text is streamed so a failing row can be told apart from the others.
        EXPECT_EQ(maskedEditAccepts(event), c.accepted) << c.text.toStdString();
    }
}

// Counts the key presses that get past the screen to an edit.
class KeySpy : public QObject
{
public:
    // Text of every key press that reached this filter, in order; a key with no character adds an
    // empty string.
    QStringList seen;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) seen << static_cast<QKeyEvent *>(event)->text();
        // Returning false lets the press go on to the edit, so the spy observes without changing
        // what the edit receives.
        return false;
    }
};

// A test screen whose widget names pair up by stem. CheckDateTo joins the date edit to its label,
// Member joins an edit to a speed button and a button, and Agent joins an edit to a button only.
// The tests rely on those pairings for F1 and for the weekday label.
class TfrmTST126 : public TfrmCZI010
{
public:
    TfrmTST126()
    {
        setObjectName(QStringLiteral("frmTST126"));
        auto *fields = new QHBoxLayout(panMaster);
        panMaster->show();
        wmeCheckDateTo = new widgets::MaskEdit(panMaster);
        wmeCheckDateTo->setObjectName(QStringLiteral("wmeCheckDateTo"));
        wmeCheckDateTo->installEventFilter(&spy); // before the screen hooks it, so the screen filters first
        wlbCheckDateTo = new widgets::Label(panMaster);
        wlbCheckDateTo->setObjectName(QStringLiteral("wlbCheckDateTo"));
        wedMember = new widgets::Edit(panMaster);
        wedMember->setObjectName(QStringLiteral("wedMember"));
        wedAgent = new widgets::Edit(panMaster);
        wedAgent->setObjectName(QStringLiteral("wedAgent"));
        sbtMember = new QToolButton(panMaster);
        sbtMember->setObjectName(QStringLiteral("sbtMember"));
        bbtMember = new QPushButton(panMaster);
        bbtMember->setObjectName(QStringLiteral("bbtMember"));
        bbtAgent = new QPushButton(panMaster);
        bbtAgent->setObjectName(QStringLiteral("bbtAgent"));
        // Every field sits in one row on panMaster, which was shown above, so the edits can take
        // focus.
        for (QWidget *w :
             {static_cast<QWidget *>(wmeCheckDateTo), static_cast<QWidget *>(wlbCheckDateTo),
              static_cast<QWidget *>(wedMember), static_cast<QWidget *>(wedAgent), static_cast<QWidget *>(sbtMember),
              static_cast<QWidget *>(bbtMember), static_cast<QWidget *>(bbtAgent)})
            fields->addWidget(w);
        // Each button appends its own name, so a test can compare both which buttons fired and in
        // what order.
        connect(sbtMember, &QToolButton::clicked, this, [this] { clicked << QStringLiteral("sbtMember"); });
        connect(bbtMember, &QPushButton::clicked, this, [this] { clicked << QStringLiteral("bbtMember"); });
        connect(bbtAgent, &QPushButton::clicked, this, [this] { clicked << QStringLiteral("bbtAgent"); });

        // Column 2 sums its rows in the footer, and column 3 is read-only with a text footer. The
        // copy and footer tests depend on both settings.
        widgets::GridColumn code, name, amount, label;
        code.title = QStringLiteral("코드");
        name.title = QStringLiteral("이름");
        amount.title = QStringLiteral("금액");
        amount.footer = widgets::FooterKind::Sum;
        label.title = QStringLiteral("비고");
        label.readOnly = true;
        label.footer = widgets::FooterKind::Text;
        label.footerText = QStringLiteral("합계");
        rgrGrid->setColumns({code, name, amount, label});
        rgrGrid->setFooterVisible(true);
        // ORDER BY code fixes rows 0, 1 and 2 as A1, A2 and A3, which every row index in the tests
        // assumes.
        qryQuery.setSql(QStringLiteral("SELECT code, name, amount, note FROM tst_aids ORDER BY code"));
    }
    KeySpy spy;
    QStringList clicked;
    widgets::MaskEdit *wmeCheckDateTo;
    widgets::Label *wlbCheckDateTo;
    widgets::Edit *wedMember;
    widgets::Edit *wedAgent;
    QToolButton *sbtMember;
    QPushButton *bbtMember;
    QPushButton *bbtAgent;
};

class InputAidsScreenTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("CREATE TABLE tst_aids (code VARCHAR(4), name VARCHAR(20), amount BIGINT, "
                                 "note VARCHAR(20))"));
        // Together the amounts add up to 3000000000 + 2000000000 + 5 = 5000000005, which does not
        // fit in 32 bits, so the footer test needs this data.
        db().exec(QStringLiteral("INSERT INTO tst_aids VALUES ('A1', 'one', 3000000000, 'x'), "
                                 "('A2', 'two', 2000000000, 'y'), ('A3', 'three', 5, 'z')"));
        screen = new TfrmTST126;
        screen->resize(900, 500);
        // An assertion failure here ends the test before any body runs against a screen that never
        // became active.
        ASSERT_TRUE(showActive(screen));
        // F3 runs the screen's search, which loads the three rows.
        press(screen, Qt::Key_F3);
        ASSERT_EQ(grid()->rowCount(), 3);
    }
    void TearDown() override
    {
        // screen is a QPointer, so if the screen is already gone data() is null and the delete
        // does nothing.
        delete screen.data();
        DbTest::TearDown();
    }
    widgets::Grid *grid() { return screen->rgrGrid; }

    // A key pressed and released while Ctrl stays held (QTest would release Ctrl in between).
    void ctrlKey(int key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::ControlModifier);
        QApplication::sendEvent(grid(), &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::ControlModifier);
        QApplication::sendEvent(grid(), &up);
    }
    // Releasing Ctrl on its own is the event the tests expect to end the marking and remove the
    // highlight.
    void releaseCtrl()
    {
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QApplication::sendEvent(grid(), &up);
    }
    // Focus comes first so that the key presses that follow reach the grid in its focused state,
    // at the given cell.
    void at(int row, int column)
    {
        grid()->setFocus();
        grid()->setCurrentCell(row, column);
    }

    ScriptedPrompter prompter;
    // Held as a QPointer so TearDown deletes only a screen that still exists.
    QPointer<TfrmTST126> screen;
};

// The screen's filter sees each key before the spy, so only the accepted '2' gets through; the 'a'
// and the '/' are stopped first.
TEST_P(InputAidsScreenTest, TheScreenRefusesOtherCharactersInAMaskedEdit)
{
    screen->wmeCheckDateTo->setFocus();
    QTest::keyClick(screen->wmeCheckDateTo, 'a');
    QTest::keyClick(screen->wmeCheckDateTo, '2');
    QTest::keyClick(screen->wmeCheckDateTo, '/');
    EXPECT_EQ(screen->spy.seen, QStringList{QStringLiteral("2")});
}

// The focused edit is painted pale yellow (FF FF CC), and the colour goes back to white when focus
// moves away; the grid stays white even with focus.
TEST_P(InputAidsScreenTest, AFocusedEditIsPaleYellowAndWhiteWhenLeft)
{
    screen->wedMember->setFocus();
    EXPECT_EQ(screen->wedMember->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xCC));
    screen->wedAgent->setFocus();
    EXPECT_EQ(screen->wedMember->palette().color(QPalette::Base), QColor(Qt::white));
    grid()->setFocus();
    EXPECT_EQ(framework::aids::controlColour(grid()), QColor(Qt::white));
}

// F1 in the Member edit clicks the speed button rather than bbtMember, while the Agent edit, which
// has no speed button, clicks its button. CheckDateTo has neither, so its F1 adds nothing.
TEST_P(InputAidsScreenTest, F1PressesTheSpeedButtonOfTheStemElseTheButton)
{
    screen->wedMember->setFocus();
    QTest::keyClick(screen->wedMember, Qt::Key_F1);
    screen->wedAgent->setFocus();
    QTest::keyClick(screen->wedAgent, Qt::Key_F1);
    screen->wmeCheckDateTo->setFocus();
    QTest::keyClick(screen->wmeCheckDateTo, Qt::Key_F1); // no lookup of that stem
    EXPECT_EQ(screen->clicked, (QStringList{QStringLiteral("sbtMember"), QStringLiteral("bbtAgent")}));
}

TEST_P(InputAidsScreenTest, ADateEditShowsItsWeekdayInTheLabelOfItsStem)
{
    // Two real dates give their weekday names. February 30 and the four-character "2024" are not
    // valid full dates, so the label is left empty for them.
    const std::pair<const char *, const char *> cases[] = {
        {"20240101", "월요일"}, {"20241231", "화요일"}, {"20240230", ""}, {"2024", ""}};
    for (const auto &[date, weekday] : cases) {
        screen->wmeCheckDateTo->setText(QString::fromLatin1(date));
        EXPECT_EQ(screen->wlbCheckDateTo->text(), QString::fromUtf8(weekday)) << date;
    }
}

// Marking row 0, column 1 ("one") and pressing Ctrl+Down twice copies into rows 1 and 2, because
// each press copies from the marked row. grdShadow then holds two rows, one for each row changed.
TEST_P(InputAidsScreenTest, CtrlDownCopiesTheCurrentColumnOneRowPerPress)
{
    at(0, 1);
    ctrlKey(Qt::Key_Down);
    EXPECT_EQ(grid()->text(1, 1), QStringLiteral("one"));
    EXPECT_EQ(grid()->currentRow(), 1);
    ctrlKey(Qt::Key_Down);
    EXPECT_EQ(grid()->text(2, 1), QStringLiteral("one"));
    EXPECT_EQ(grid()->text(2, 0), QStringLiteral("A3")); // only the marked column
    ASSERT_EQ(screen->grdShadow.rowCount(), 2);
    EXPECT_EQ(screen->grdShadow.rows.at(1).cells.at(1), QStringLiteral("one"));
    EXPECT_EQ(grid()->rowState(2), widgets::RowState::Changed);
    EXPECT_TRUE(screen->IsModified);
    // The painted range runs from the marked row to the target row.
    EXPECT_EQ(grid()->cellColour(2, 1), framework::colours::Highlight);
    EXPECT_NE(grid()->cellColour(2, 0), framework::colours::Highlight);
    releaseCtrl();
    EXPECT_FALSE(screen->Marks.isMarked());
    EXPECT_NE(grid()->cellColour(2, 1), framework::colours::Highlight);
}

// Starting at column 0, three Ctrl+Right presses stretch the mark to columns 0 through 3.
// Ctrl+Down copies all four into row 1, except read-only column 3, and the large amount is copied
// as its full text.
TEST_P(InputAidsScreenTest, CtrlRightMarksARangeWhoseReadOnlyColumnsAreNotCopied)
{
    at(0, 0);
    ctrlKey(Qt::Key_Right);
    ctrlKey(Qt::Key_Right);
    ctrlKey(Qt::Key_Right);
    EXPECT_EQ(screen->Marks.firstColumn, 0);
    EXPECT_EQ(screen->Marks.lastColumn, 3);
    ctrlKey(Qt::Key_Down);
    EXPECT_EQ(grid()->text(1, 0), QStringLiteral("A1"));
    EXPECT_EQ(grid()->text(1, 1), QStringLiteral("one"));
    EXPECT_EQ(grid()->text(1, 2), QStringLiteral("3000000000"));
    EXPECT_EQ(grid()->text(1, 3), QStringLiteral("y")); // read-only keeps its own
}

// Once the last mark (1) lies left of the first (3), no cell is copied, yet row 1 is still
// recorded in grdShadow and the screen counts as modified.
TEST_P(InputAidsScreenTest, ALastMarkLeftOfTheFirstCopiesNothingButRecordsTheRow)
{
    at(0, 3);
    ctrlKey(Qt::Key_Right); // first = 3; the grid cannot go further right: last = 3
    grid()->setCurrentCell(0, 0);
    ctrlKey(Qt::Key_Right); // first stays 3; last = 1
    ASSERT_EQ(screen->Marks.lastColumn, 1);
    ctrlKey(Qt::Key_Down);
    EXPECT_EQ(grid()->text(1, 1), QStringLiteral("two"));
    EXPECT_EQ(screen->grdShadow.rowCount(), 1);
    EXPECT_TRUE(screen->IsModified);
}

// From the last row there is no row below to copy into, so the grid appends an empty row,
// grdShadow stays empty and markedRow stays on row 2.
TEST_P(InputAidsScreenTest, CtrlDownOnTheLastRowAddsARowAndCopiesNothing)
{
    at(2, 1);
    ctrlKey(Qt::Key_Down);
    ASSERT_EQ(grid()->rowCount(), 4);
    EXPECT_EQ(grid()->text(3, 1), QString());
    EXPECT_TRUE(screen->grdShadow.isEmpty());
    EXPECT_EQ(screen->Marks.markedRow, 2); // the marks stay
}

TEST_P(InputAidsScreenTest, TitleClicksSortAscendingThenDescendingAndRowsKeepTheirIds)
{
    QHeaderView *header = grid()->horizontalHeader();
    auto clickTitle = [&](int column) {
        // The click lands 5 px inside the section's left edge and halfway down the header.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    // The first click on the amount title sorts ascending, which puts A3 (5) first; the second
    // click sorts descending, which puts A1 (3000000000) first. A click on another title clears
    // the amount mark.
    clickTitle(2);
    EXPECT_EQ(grid()->text(0, 0), QStringLiteral("A3"));
    EXPECT_EQ(grid()->sortMark(2), widgets::SortMark::Ascending);
    clickTitle(2);
    EXPECT_EQ(grid()->text(0, 0), QStringLiteral("A1"));
    EXPECT_EQ(grid()->sortMark(2), widgets::SortMark::Descending);
    clickTitle(1);
    EXPECT_EQ(grid()->sortMark(2), widgets::SortMark::None);
    EXPECT_EQ(grid()->text(0, 1), QStringLiteral("one"));
    // A posted edit after the sort is recorded for the row it was made in.
    at(2, 1);
    // Typing opens an editor; Return goes to that editor, and processEvents lets the queued commit
    // land before the row is left.
    QTest::keyClick(grid(), 'w');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    at(0, 1);
    ASSERT_EQ(screen->grdShadow.rowCount(), 1);
    EXPECT_EQ(screen->grdShadow.rows.at(0).cells.at(0), QStringLiteral("A2"));
    EXPECT_EQ(screen->grdShadow.rows.at(0).cells.at(1), QStringLiteral("w"));
}

// 5000000005 is summed in full and given separators. A label footer reads "0", and so does any
// text that is not a whole number, such as "12.5".
TEST_P(InputAidsScreenTest, FootersShowWholeNumbersWithSeparatorsAndLabelsAsZero)
{
    EXPECT_EQ(grid()->footerText(2), QStringLiteral("5,000,000,005")); // beyond 32 bits, in full
    EXPECT_EQ(grid()->footerText(3), QStringLiteral("0"));
    EXPECT_EQ(framework::aids::footerThousands(QStringLiteral("-1234567")), QStringLiteral("-1,234,567"));
    EXPECT_EQ(framework::aids::footerThousands(QStringLiteral("12.5")), QStringLiteral("0"));
}

// The typed 'v' is posted before the first button moves the row. Next and Prior stop at the ends:
// the two Next presses both leave row 2, and Prior on row 0 stays on row 0. Across all the moves
// grdShadow holds that one edit.
TEST_P(InputAidsScreenTest, NavigationButtonsMoveTheRowAndPostAnEditFirst)
{
    at(1, 1);
    QTest::keyClick(grid(), 'v');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    struct Step {
        QToolButton *button;
        int row;
    };
    const Step steps[] = {{screen->sbtNext, 2},  {screen->sbtNext, 2}, {screen->sbtFirst, 0},
                          {screen->sbtPrior, 0}, {screen->sbtLast, 2}, {screen->sbtPrior, 1}};
    for (const Step &s : steps) {
        s.button->click();
        EXPECT_EQ(grid()->currentRow(), s.row) << s.button->objectName().toStdString();
    }
    ASSERT_EQ(screen->grdShadow.rowCount(), 1);
    EXPECT_EQ(screen->grdShadow.rows.at(0).cells.at(1), QStringLiteral("v"));
}

NUVE_DB_TEST(InputAidsScreenTest);

// Panels nested seven deep: the aid reaches six levels below the panel.
TEST(InputAidsTest, EnablePanelReachesSixLevelsAndClearsAndRecoloursByKind)
{
    QWidget top;
    QWidget *panel = new QWidget(&top);
    QWidget *parent = panel;
    // Each pass adds an edit beside a new holder widget, and the next pass nests inside that
    // holder. As a result, chain[6] lies seven levels down, one level beyond the aid's reach.
    QList<widgets::Edit *> chain; // chain[i] sits i+1 levels below the panel
    for (int level = 1; level <= 7; ++level) {
        auto *edit = new widgets::Edit(parent);
        edit->setText(QStringLiteral("x"));
        chain << edit;
        auto *holder = new QWidget(parent);
        parent = holder;
    }
    // chain[i] is a child of the holder i levels down: level i+1.
    auto *check = new widgets::CheckBox(panel);
    check->setChecked(true);
    auto *number = new widgets::NumberEdit(panel);
    number->setValue(qint64(42));
    auto *combo = new widgets::CodeCombo(panel);
    combo->setItems({QStringLiteral("가"), QStringLiteral("나")}, {QStringLiteral("1"), QStringLiteral("2")});
    combo->setCode(QStringLiteral("2"));
    auto *label = new widgets::Label(QStringLiteral("caption"), panel);
    auto *grid = new widgets::Grid(panel);
    grid->setColumns({widgets::GridColumn{}});
    grid->appendRow();

    // Disabling with recolour and clear empties each kind of control in its own way: the checkbox
    // is unchecked, the number becomes 0, the combo goes back to its first code, the label text is
    // cleared and the grid loses its rows.
    framework::aids::EnablePanel(panel, {.enabled = false, .recolour = true, .clear = true});
    EXPECT_FALSE(ownEnabled(panel));
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(ownEnabled(chain.at(i))) << "level " << i + 1;
        EXPECT_EQ(chain.at(i)->text(), QString()) << "level " << i + 1;
    }
    EXPECT_TRUE(ownEnabled(chain.at(6)));
    EXPECT_EQ(chain.at(6)->text(), QStringLiteral("x"));
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(number->value(), 0);
    EXPECT_EQ(combo->code(), QStringLiteral("1"));
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(grid->rowCount(), 0);
    const QColor btnFace = framework::colours::BtnFace;
    EXPECT_EQ(framework::aids::controlColour(chain.at(0)), btnFace);
    EXPECT_EQ(framework::aids::controlColour(grid), btnFace);
    EXPECT_EQ(framework::aids::controlColour(check), btnFace);

    // The options not named keep their defaults. Re-enabling gives edits and combos the Window
    // colour again, while the checkbox and the label keep BtnFace.
    framework::aids::EnablePanel(panel, {.recolour = true});
    EXPECT_TRUE(ownEnabled(chain.at(0)));
    EXPECT_EQ(framework::aids::controlColour(chain.at(0)), framework::colours::Window);
    EXPECT_EQ(framework::aids::controlColour(combo), framework::colours::Window);
    EXPECT_EQ(framework::aids::controlColour(check), btnFace);
    EXPECT_EQ(framework::aids::controlColour(label), btnFace);

    // Without includeSelf the panel itself keeps its state.
    framework::aids::EnablePanel(panel, {.enabled = false, .includeSelf = false});
    EXPECT_TRUE(ownEnabled(panel));
    EXPECT_FALSE(ownEnabled(chain.at(0)));
}

} // namespace
