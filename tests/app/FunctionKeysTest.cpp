// A screen's function keys reach the screen of the current tab whichever of
// the window's widgets has the focus, or none, and right after a modal box.
#include "tests/app/AppFixture.h"

#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "reservation/CAI010.h"
#include "server/Schema.h"

#include <QAbstractItemView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace
{

QWidget *keysFirstField(QWidget *within)
{
    for (QWidget *w : within->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(within) && w->isEnabled() &&
            !qobject_cast<QAbstractButton *>(w))
            return w;
    return nullptr;
}

// Presses the key where the focus is, as the keyboard does: to the focused
// widget, else to the active window.
void keysPress(QWidget *window, int key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key));
}

// A real modal box, closed by a timer; while it is up the screen disables
// its panel, as a base does after a delete.
void keysModalBoxWhile(QWidget *window, const std::function<void()> &meanwhile)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("예약 관리"), QStringLiteral("확인하십시오."));
    QTimer::singleShot(0, &box, [&box, &meanwhile] {
        meanwhile();
        box.accept();
    });
    box.exec();
    // A window system hands activation back to the window under the box;
    // the offscreen platform has none to do it (the X server run checks it).
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) window->activateWindow();
    QApplication::processEvents();
}

} // namespace

class FunctionKeysTest : public ScreensWindowTest
{
};

TEST_P(FunctionKeysTest, KeysReachTheCurrentScreenWhereverTheFocusIs)
{
    struct Screen {
        QString id;
        QList<int> keys;
    };
    // Screens of different bases: the entry screen (its own keys), a master
    // and detail grid screen, an inquiry, an editable grid, a panel screen.
    const std::vector<Screen> screens{
        {QStringLiteral("CAI010"), {Qt::Key_F2, Qt::Key_F3, Qt::Key_F8}},
        {QStringLiteral("CFI020"), {Qt::Key_F2, Qt::Key_F3, Qt::Key_F9}},
        {QStringLiteral("CAS051"), {Qt::Key_F3}},
        {QStringLiteral("CCI021"), {Qt::Key_F3, Qt::Key_F8}},
        {QStringLiteral("CXI070"), {Qt::Key_F2, Qt::Key_F3}},
    };

    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    for (const Screen &s : screens) {
        ASSERT_TRUE(w.OpenProgram(s.id, s.id)) << s.id.toStdString();
        auto *screen = qobject_cast<TfrmZZI000 *>(w.tabScreen(w.pgcTabs->currentIndex()));
        ASSERT_NE(screen, nullptr) << s.id.toStdString();
        QTest::qWait(20);

        struct Situation {
            const char *name;
            std::function<void()> before; // puts the focus in place
            std::function<void()> after;  // undoes what before changed
        };
        const auto focusFirst = [screen] {
            if (QWidget *f = keysFirstField(screen->panMain)) f->setFocus();
        };
        const std::vector<Situation> situations{
            {"in a panel just disabled",
             [&] {
                 focusFirst();
                 screen->panMain->setEnabled(false);
             },
             [&] { screen->panMain->setEnabled(true); }},
            {"in the grid",
             [&] {
                 const auto views = screen->findChildren<QAbstractItemView *>();
                 for (QAbstractItemView *v : views)
                     if (v->isVisibleTo(screen)) {
                         v->setFocus();
                         break;
                     }
             },
             [] {}},
            {"on the tab bar", [&] { w.pgcTabs->tabBar()->setFocus(); }, [] {}},
            {"nowhere",
             [] {
                 if (QWidget *f = QApplication::focusWidget()) f->clearFocus();
             },
             [] {}},
            {"right after a modal box",
             [&] {
                 focusFirst();
                 keysModalBoxWhile(&w, [&] { screen->panMain->setEnabled(false); });
             },
             [&] { screen->panMain->setEnabled(true); }},
        };

        for (const int key : s.keys) {
            QAction *action = nullptr;
            for (QAction *a : screen->popHotkey->actions())
                if (a->shortcut() == QKeySequence(key)) action = a;
            ASSERT_NE(action, nullptr) << s.id.toStdString() << " has no hot key " << key;
            for (const Situation &situation : situations) {
                SCOPED_TRACE(s.id.toStdString() + " " + QKeySequence(key).toString().toStdString() + " " +
                             situation.name);
                QSignalSpy ran(action, &QAction::triggered);
                situation.before();
                keysPress(&w, key);
                situation.after();
                EXPECT_EQ(ran.count(), 1);
                // A box the handler showed may have opened a popup: back to the screen.
                w.activateWindow();
                QApplication::processEvents();
            }
        }
        w.closeProgramTab(s.id);
        flushDeletes();
    }
}

// The entry's date and number fields take only their own keys, never a
// function key: 종료(F12) closes the entry with the focus in 입실일.
TEST_P(FunctionKeysTest, AFunctionKeyPassesTheEntrysDateField)
{
    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.OpenProgram(QStringLiteral("CAI010"), QStringLiteral("CAI010")));
    QWidget *screen = w.tabScreen(w.pgcTabs->currentIndex());
    auto *date = screen->findChild<QWidget *>(QStringLiteral("wmeCheckInDate"));
    ASSERT_NE(date, nullptr);
    for (QWidget *p = date; p && p != screen; p = p->parentWidget())
        p->setEnabled(true); // as after a member's search
    date->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), date);
    keysPress(&w, Qt::Key_F12);
    flushDeletes();
    EXPECT_EQ(w.pgcTabs->count(), 0);
}

// After a box of the program's own closes, the keys reach the screen at once:
// on a display with no window manager (the X server run) nothing else gives
// the keyboard back to the main window.
TEST_P(FunctionKeysTest, KeysReachTheScreenRightAfterTheProgramsOwnBoxes)
{
    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.OpenProgram(QStringLiteral("CAS051"), QStringLiteral("CAS051")));
    auto *screen = qobject_cast<TfrmZZI000 *>(w.tabScreen(w.pgcTabs->currentIndex()));
    ASSERT_NE(screen, nullptr);
    QAction *search = nullptr;
    for (QAction *a : screen->popHotkey->actions())
        if (a->shortcut() == QKeySequence(Qt::Key_F3)) search = a;
    ASSERT_NE(search, nullptr);
    QWidget *field = keysFirstField(screen->panMain);
    if (!field) field = screen;

    struct Box {
        const char *name;
        std::function<void()> show;
    };
    const std::vector<Box> boxes{
        {"information", [] { ShowInfoBox(QStringLiteral("확인하십시오.")); }},
        {"error", [] { ShowErrorBox(QStringLiteral("자료를 저장하지 못했습니다.")); }},
        {"question", [] { AskYesNo(QStringLiteral("저장 하시겠습니까?")); }},
    };
    for (const Box &box : boxes) {
        SCOPED_TRACE(box.name);
        field->setFocus();
        QTimer::singleShot(0, [] {
            QWidget *shown = QApplication::activeModalWidget();
            if (!shown) return;
            (void)QTest::qWaitForWindowExposed(shown); // the key is pressed either way, or the box would stay
            QTest::keyClick(shown->focusWidget() ? shown->focusWidget() : shown, Qt::Key_Return);
        });
        Prompter *scripted = setPrompter(nullptr); // the real box
        box.show();
        setPrompter(scripted); // what the search says is no part of it
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000));
        EXPECT_EQ(QApplication::focusWidget(), field);
        QSignalSpy ran(search, &QAction::triggered);
        keysPress(&w, Qt::Key_F3);
        EXPECT_EQ(ran.count(), 1);
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
}

// The entry opened from the menu waits in its search field: a number typed at
// once is the member looked for.
TEST_P(FunctionKeysTest, EntryOpensWithTheFocusInItsSearchField)
{
    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QAction *item = nullptr;
    for (QAction *a : w.programItems())
        if (a->property("hint") == QStringLiteral("CAI010")) item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto *entry = qobject_cast<TfrmCAI010 *>(w.tabScreen(w.pgcTabs->currentIndex()));
    ASSERT_NE(entry, nullptr);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), entry->wedAccept);
    keysPress(&w, Qt::Key_0);
    keysPress(&w, Qt::Key_1);
    EXPECT_EQ(entry->wedAccept->text(), QStringLiteral("01"));
}

// On the entry a page's letter turns to that page though a menu of the
// window carries the same letter (대기/주말(&G)), and Ctrl+PgDn and Ctrl+PgUp
// go from page to page wherever the focus is; the menus keep their other
// letters, and their own while another screen is shown.
TEST_P(FunctionKeysTest, EntryPagesAreReachedByTheirLettersBeforeTheMenus)
{
    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto menuOf = [&w](const QString &caption) -> QMenu * {
        for (QAction *a : w.mmuMenu->actions())
            if (a->text() == caption) return a->menu();
        return nullptr;
    };
    QMenu *waits = menuOf(QStringLiteral("대기/주말(&G)"));
    QMenu *bookings = menuOf(QStringLiteral("예약(&R)"));
    ASSERT_TRUE(waits && bookings);
    ASSERT_TRUE(w.OpenProgram(QStringLiteral("CAI010"), QStringLiteral("CAI010")));
    auto *entry = qobject_cast<TfrmCAI010 *>(w.tabScreen(w.pgcTabs->currentIndex()));
    ASSERT_NE(entry, nullptr);
    // A member found opens the pages.
    entry->wedAccept->setFocus();
    entry->wedAccept->setText(QStringLiteral("100211"));
    QTest::keyClick(entry->wedAccept, Qt::Key_Return);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(entry->pgcMain->isEnabled()) << m_prompter.texts().join(u'|').toStdString();

    const auto pressWithFocus = [&w](QWidget *focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        if (focus) focus->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, key, modifiers);
    };
    // A menu that opened is closed, and the window has the keyboard again.
    const auto closeMenu = [&w] {
        if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    };
    auto *list = entry->findChild<QWidget *>(QStringLiteral("rgrPreRsv"));
    const struct {
        QWidget *focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *page;
    } steps[] = {
        {entry->wedAccept, Qt::Key_G, Qt::AltModifier, "tstGolf"},
        {nullptr, Qt::Key_H, Qt::AltModifier, "tstHotel"},
        {list, Qt::Key_G, Qt::AltModifier, "tstGolf"},
        {nullptr, Qt::Key_PageUp, Qt::ControlModifier, "tstHotel"},
        {list, Qt::Key_PageDown, Qt::ControlModifier, "tstGolf"},
        {entry->wedAccept, Qt::Key_PageDown, Qt::ControlModifier, "tstHotel"},
        {w.pgcTabs->tabBar(), Qt::Key_G, Qt::AltModifier, "tstGolf"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(step.modifiers, step.key)).toString().toStdString() + " in " +
                     (step.focus ? step.focus->objectName().toStdString() : "where the focus was"));
        pressWithFocus(step.focus, step.key, step.modifiers);
        EXPECT_EQ(entry->pgcMain->currentWidget()->objectName().toStdString(), step.page);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
        ASSERT_TRUE(closeMenu());
    }

    // The menus' own letters: another one on the entry, theirs on another screen.
    pressWithFocus(entry->wedAccept, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), bookings);
    ASSERT_TRUE(closeMenu());
    ASSERT_TRUE(w.OpenProgram(QStringLiteral("CAS051"), QStringLiteral("CAS051")));
    pressWithFocus(nullptr, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), waits);
    closeMenu();
}

NUVE_DB_TEST(FunctionKeysTest);
