/*
 * Tests the frame that the popup base TfrmZZH000 and the screen base TfrmZZI000 share, along with
 * the key-handling helpers in framework. For each base, checkBar builds a WithButtons form whose
 * constructor calls addButton, addSpeedButton, addToButtonBar and addHotKey in mixed order. It
 * then reads the resulting row back with barOrder and checks where the bar and the main panel sit
 * in the outer layout, plus what the buttons and the hot key run. The KeyHandling tests are
 * table-driven and use SCOPED_TRACE: pressLookupButton for F1, isEnterInLineEdit for Enter, and
 * focusAndAbort, which must always throw SilentAbort.
 */
#include "framework/bases/ZZH000.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/KeyHandling.h"
#include "tests/support/Printers.h"
#include "tests/support/ScreenHelpers.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
namespace
{

// The row of buttons under the bar's line, left to right; "|" is the stretch.
QStringList barOrder(QWidget *panButtons)
{
    QStringList names;
    // The layout of panButtons must have a second item that is itself a layout. That is the button
    // row, and its first item is never read.
    auto *bar = panButtons->layout()->itemAt(1)->layout();
    for (int i = 0; i < bar->count(); ++i) {
        QLayoutItem *item = bar->itemAt(i);
        // A stretch is a spacer item with no widget, so it is listed as "|". That puts a marker
        // between the left-hand and right-hand groups.
        names << (item->widget() ? item->widget()->objectName() : QStringLiteral("|"));
    }
    return names;
}

// Adds the same extra buttons to either base, in an order that tests the insertion points.
template <class Base> struct WithButtons : Base {
    WithButtons()
    {
        // The plain buttons and speed buttons are interleaved on purpose. The expected order shows
        // that speed buttons and addToButtonBar widgets gather left of the stretch in call order,
        // and plain buttons go right of it, ahead of the base's own buttons.
        added = this->addButton(QStringLiteral("bbtFirst"), QStringLiteral("첫째"), [this] { ++clicks; });
        this->addSpeedButton(QStringLiteral("sbtLeft1"), QStringLiteral("왼쪽 1"), [] {});
        this->addButton(QStringLiteral("bbtSecond"), QStringLiteral("둘째"), [] {});
        this->addSpeedButton(QStringLiteral("sbtLeft2"), QStringLiteral("왼쪽 2"), [] {});
        auto *note = new QLabel(QStringLiteral("* 안내"), this->panButtons);
        note->setObjectName(QStringLiteral("lblNote"));
        this->addToButtonBar(note); // in the row, not under it
        // The returned action is kept so the test can trigger it directly. Its callback counts in
        // hotKeys.
        hotKey = this->addHotKey(QStringLiteral("추가"), QKeySequence(Qt::Key_F5), [this] { ++hotKeys; });
    }
    // The first added button is kept so checkBar can click it and check that clicks becomes 1.
    QPushButton *added = nullptr;
    QAction *hotKey = nullptr;
    int clicks = 0;
    int hotKeys = 0;
};

// Checks the bar of a form of the base: its order, where it sits, what its buttons and hot key run.
template <class Base> void checkBar(const QStringList &order, Qt::ShortcutContext hotKeyScope)
{
    WithButtons<Base> form;
    EXPECT_EQ(barOrder(form.panButtons), order);
    // The form's own layout must be a box layout, with the bar first and the main panel second. A
    // stretch of 1 on the main panel gives it all the spare height.
    auto *outer = qobject_cast<QBoxLayout *>(form.layout());
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->indexOf(form.panButtons), 0);
    EXPECT_EQ(outer->indexOf(form.panMain), 1);
    EXPECT_EQ(outer->stretch(1), 1);

    // The template keyword is needed because form's type depends on Base.
    auto *speed = form.panButtons->template findChild<QToolButton *>(QStringLiteral("sbtLeft1"));
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->toolTip(), QStringLiteral("왼쪽 1"));

    // autoDefault is off, so Enter in a field of the form does not press the added button.
    EXPECT_FALSE(form.added->autoDefault());
    form.added->click();
    // trigger() runs the action without a key event, so the callback is checked apart from its
    // shortcut context.
    form.hotKey->trigger();
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.hotKeys, 1);
    EXPECT_EQ(form.hotKey->shortcutContext(), hotKeyScope);
    // The action must be on the form itself so its shortcut is live, and it must also be in the
    // popHotkey menu that lists the hot keys.
    EXPECT_TRUE(form.actions().contains(form.hotKey));
    EXPECT_TRUE(form.popHotkey->actions().contains(form.hotKey));
}

} // namespace

TEST(FormFrame, ButtonsSpeedButtonsAndHotKeysOfBothBases)
{
    struct Case {
        const char *name;
        void (*check)(const QStringList &, Qt::ShortcutContext);
        QStringList order;
        Qt::ShortcutContext hotKeyScope;
    };
    // The two cases differ only by the popup's own bbtOK button before bbtClose. Both expect the
    // hot key scoped to the whole window.
    const std::vector<Case> cases{
        {"popup: extra buttons before 확인 and 종료; hot keys live in the whole window",
         checkBar<TfrmZZH000>,
         {"sbtLeft1", "sbtLeft2", "lblNote", "|", "bbtFirst", "bbtSecond", "bbtOK", "bbtClose"},
         Qt::WindowShortcut},
        {"screen: extra buttons before 종료; hot keys live in the whole window while it shows",
         checkBar<TfrmZZI000>,
         {"sbtLeft1", "sbtLeft2", "lblNote", "|", "bbtFirst", "bbtSecond", "bbtClose"},
         Qt::WindowShortcut},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.check(c.order, c.hotKeyScope);
    }
}

// The cases show the lookup button's name formed by swapping the edit's first three letters, so
// wedMember looks for sbtMember before bbtMember. A bare "wed" leaves no stem and matches nothing,
// even a button named "sbt".
TEST(KeyHandling, F1PressesTheLookupButtonNamedAfterTheEdit)
{
    struct Case {
        const char *name;
        QString edit;
        QStringList buttons; // objectNames; a "lbl:" prefix makes a label of that name
        int key;
        bool handled;
        QString pressed;
    };
    const std::vector<Case> cases{
        {"the speed button wins over the plain one",
         QStringLiteral("wedMember"),
         {QStringLiteral("bbtMember"), QStringLiteral("sbtMember")},
         Qt::Key_F1,
         true,
         QStringLiteral("sbtMember")},
        {"the plain button when there is no speed button",
         QStringLiteral("wedMember"),
         {QStringLiteral("bbtMember")},
         Qt::Key_F1,
         true,
         QStringLiteral("bbtMember")},
        {"a label with the speed button's name is no button",
         QStringLiteral("wedMember"),
         {QStringLiteral("lbl:sbtMember"), QStringLiteral("bbtMember")},
         Qt::Key_F1,
         true,
         QStringLiteral("bbtMember")},
        {"another key presses nothing",
         QStringLiteral("wedMember"),
         {QStringLiteral("sbtMember")},
         Qt::Key_F2,
         false,
         QString()},
        {"no button of that name",
         QStringLiteral("wedMember"),
         {QStringLiteral("sbtOther")},
         Qt::Key_F1,
         false,
         QString()},
        {"a name without a stem finds nothing",
         QStringLiteral("wed"),
         {QStringLiteral("sbt")},
         Qt::Key_F1,
         false,
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        auto *edit = new QLineEdit(&form);
        edit->setObjectName(c.edit);
        QString pressed;
        for (const QString &name : c.buttons) {
            if (name.startsWith(QLatin1String("lbl:"))) {
                (new QLabel(&form))->setObjectName(name.mid(4));
                continue;
            }
            auto *inner = new QWidget(&form); // found below the form's direct children too
            auto *button = new QPushButton(inner);
            button->setObjectName(name);
            // pressed is captured by reference and name by value, so the lambda records which
            // button's click ran.
            QObject::connect(button, &QPushButton::clicked, [&pressed, name] { pressed = name; });
        }
        // The result says whether the key was handled. pressed says which button, if any, was
        // clicked.
        EXPECT_EQ(framework::pressLookupButton(&form, edit, c.key), c.handled);
        EXPECT_EQ(pressed, c.pressed);
    }
}

TEST(KeyHandling, OnlyAPlainEnterInASingleLineEditMovesOn)
{
    struct Case {
        const char *name;
        bool memo;
        int key;
        Qt::KeyboardModifiers mods;
        bool expected;
    };
    const std::vector<Case> cases{
        {"Return", false, Qt::Key_Return, Qt::NoModifier, true},
        {"keypad Enter", false, Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Shift+Return", false, Qt::Key_Return, Qt::ShiftModifier, false},
        {"Ctrl+keypad Enter", false, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, false},
        {"Tab", false, Qt::Key_Tab, Qt::NoModifier, false},
        {"Return in a memo", true, Qt::Key_Return, Qt::NoModifier, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit line;
        QPlainTextEdit memo;
        const QKeyEvent key(QEvent::KeyPress, c.key, c.mods);
        // The cast gives both branches of the conditional one pointer type.
        EXPECT_EQ(framework::isEnterInLineEdit(&key, c.memo ? static_cast<QWidget *>(&memo) : &line), c.expected);
    }
}

// focusAndAbort gives the view focus, moves its current index to the given column, and then throws
// SilentAbort.
TEST(KeyHandling, FocusAndAbortFocusesTheColumnOfTheCurrentRow)
{
    struct Case {
        const char *name;
        int currentRow; // -1: none
        int column;
        int expectRow;
        int expectColumn;
    };
    const std::vector<Case> cases{
        {"column on the current row", 2, 1, 2, 1},
        {"no current row takes the first", -1, 2, 0, 2},
        {"no column keeps the cell", 1, -1, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *other = new QLineEdit(&window);
        auto *view = new QTableView(&window);
        QStandardItemModel model(3, 3);
        view->setModel(&model);
        // With -1 no current index is set, and the expected row 0 comes from focusAndAbort itself.
        if (c.currentRow >= 0) view->setCurrentIndex(model.index(c.currentRow, 0));
        ASSERT_TRUE(showActive(&window));
        // Focus is moved to the other edit first, so hasFocus afterwards proves that focusAndAbort
        // moved it back to the view.
        other->setFocus();
        bool aborted = false;
        try {
            framework::focusAndAbort(view, c.column);
        } catch (const framework::SilentAbort &) {
            aborted = true;
        }
        EXPECT_TRUE(aborted);
        EXPECT_TRUE(view->hasFocus());
        // This is skipped only when neither a column nor a current row is given, and no case here
        // is like that.
        if (c.column != -1 || c.currentRow >= 0) {
            EXPECT_EQ(view->currentIndex().row(), c.expectRow);
            EXPECT_EQ(view->currentIndex().column(), c.expectColumn);
        }
    }
}

TEST(KeyHandling, FocusAndAbortWithoutAControlStillAborts)
{
    // A null control still throws, so a caller's flow stops the same way.
    EXPECT_THROW(framework::focusAndAbort(nullptr, 3), framework::SilentAbort);
}
