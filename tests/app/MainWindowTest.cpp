/*
 * Tests the main window's menus and tabs against a database: MenuRightsTest seeds a small project
 * in the menu and rights tables and compares the menu bar each employee gets, and TabsTest drives
 * tabs through menu items, open and close requests, window-menu entries, F12, resizes and closing
 * the window. Screens come from probe factories whose records show what the window did to them.
 * Tabs and window entries are compared through tabIds() and entryIds(), and messages are caught by
 * the scripted prompter. The remaining cases cover the caption's database name, the tab limit read
 * from Main.ini, a failing menu query and a closed connection.
 */
#include "tests/app/AppFixture.h"

#include "common/ZZD000.h"
#include "platform/db/Query.h"
#include "tests/peers/ReportServerPeer.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <stdexcept>

namespace
{

// Runs one statement through the project's own query wrapper; used to seed the rights rows.
void execute(db::Database &database, const QString &sql)
{
    db::Query q(database, sql);
    q.execSql();
}

// Menus as the employee sees them: "title: id id ..." per menu, window menu last.
QStringList menuBarText(TfrmZZMain &w)
{
    // Top-level actions without a submenu are skipped; each menu yields its title, a colon, a
    // space and its ids, so a menu with no visible items ends in the trailing space, as in the
    // window menu's "창(&W): ".
    QStringList out;
    for (QAction *top : w.mmuMenu->actions()) {
        QMenu *menu = top->menu();
        if (!menu) continue;
        QStringList ids;
        // Hidden items are left out, so the text shows only what the employee can click; the hint
        // property holds the program id.
        for (QAction *item : menu->actions())
            if (item->isVisible()) ids << item->property("hint").toString();
        out << menu->title() + QStringLiteral(": ") + ids.join(u' ');
    }
    return out;
}

} // namespace

// Rights of a project of its own, so that every rule shows on a small menu.
class MenuRightsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Every row seeded below belongs to project RIGHTS_T.
        setProgramBaseName(QStringLiteral("rights_t"));
        // Long statements are split into adjacent literals on purpose.
        // NOLINTBEGIN(bugprone-suspicious-missing-comma)
        const QStringList rows = {
            ("INSERT INTO ZA040MS (PROJECT_ID, MENU_ID, MENU_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', 'M1', '예약(&R)', "
             "2)"),
            "INSERT INTO ZA040MS (PROJECT_ID, MENU_ID, MENU_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', 'M2', '예약금', 1)",
            "INSERT INTO ZA040MS (PROJECT_ID, MENU_ID, MENU_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', 'M3', '대기', 3)",
            "INSERT INTO ZA040MS (PROJECT_ID, MENU_ID, MENU_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', 'M4', '숨김', 0)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M1', 'CAI010', '예약 입력(&A)', 3)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M1', 'CAS001', '객실 예약', 1)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M1', 'CGI010', 'VIP', 2)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M1', 'CAS010', '숨은 화면', 0)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M2', 'CBI010', '예약금 등록', 1)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M2', 'CBI012', '카드 예약금', 2)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M3', 'CCI010', '호텔 대기', 1)",
            "INSERT INTO ZA050MS (PROJECT_ID, MENU_ID, PROGRAM_ID, PROGRAM_NAME, DISPLAY_SEQ) VALUES ('RIGHTS_T', "
            "'M4', 'CCI020', '골프 대기', 1)",
            // E1: level L1; adds CGI010 (not in the level), CAI010 (also in the
            // level), CBI012 (also removed); removes CCI010 and CAS001.
            "INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ('E1', 'RIGHTS_T', 'L1')",
            "INSERT INTO ZA130MS (EMP_NO, PROJECT_ID, PROJECT_LEVEL) VALUES ('E2', 'RIGHTS_T', 'L2')",
            "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('RIGHTS_T', 'L1', 'CAI010')",
            "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('RIGHTS_T', 'L1', 'CAS001')",
            "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('RIGHTS_T', 'L1', 'CBI010')",
            "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('RIGHTS_T', 'L1', 'CCI010')",
            "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('RIGHTS_T', 'L1', 'CAS010')",
            "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('RIGHTS_T', 'L1', 'CCI020')",
            "INSERT INTO ZA140MS (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID) VALUES ('RIGHTS_T', 'L2', 'CBI012')",
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E1', 'RIGHTS_T', 'CGI010', 'Y')",
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E1', 'RIGHTS_T', 'CAI010', 'Y')",
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E1', 'RIGHTS_T', 'CBI012', 'Y')",
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E1', 'RIGHTS_T', 'CBI012', 'N')",
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E1', 'RIGHTS_T', 'CCI010', 'N')",
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E1', 'RIGHTS_T', 'CAS001', 'N')",
            // Rights of another project and of another employee must not leak in.
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E1', 'OTHER', 'CCI010', 'Y')",
            "INSERT INTO ZA150MS (EMP_NO, PROJECT_ID, PROGRAM_ID, ADD_YN) VALUES ('E2', 'RIGHTS_T', 'CCI010', 'Y')",
        };
        // NOLINTEND(bugprone-suspicious-missing-comma)
        for (const QString &row : rows)
            execute(db(), row);
    }
};

TEST_P(MenuRightsTest, MenuShowsExactlyWhatTheRightsAllow)
{
    struct Case {
        const char *emp;
        QStringList menus;
    };
    // Order follows DISPLAY_SEQ: M2 (1) comes before M1 (2), and in M1 CGI010 (2) comes before
    // CAI010 (3). For E1 the level gives CAI010, CAS001, CBI010, CCI010, CAS010 and CCI020; adding
    // CGI010 and removing CCI010 and CAS001 gives what is shown, while CBI012, both added and
    // removed, stays out. E2 gets CBI012 from L2 and CCI010 from its own addition, which fills M3.
    const Case cases[] = {
        // Level plus additions minus removals; M3 loses its only program and
        // is not shown; M4 and CAS010 have no display sequence; CAI010 is once.
        {"E1", {"예약금: CBI010", "예약(&R): CGI010 CAI010", "창(&W): "}},
        {"E2", {"예약금: CBI012", "대기: CCI010", "창(&W): "}},
        {"NOBODY", {"창(&W): "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.emp);
        shared::EmpNo = QString::fromUtf8(c.emp);
        // A new window per employee, so the menu checked is the one built for the EmpNo set just
        // above.
        TfrmC0Main w;
        EXPECT_TRUE(w.connected());
        EXPECT_EQ(menuBarText(w), c.menus);
    }
    // On failure the last prompt text is printed to show what was reported.
    EXPECT_TRUE(m_prompter.shown.empty()) << m_prompter.last().toStdString();
}

TEST_P(MenuRightsTest, OpenProgramRequestOpensOnlyWhatTheMenuOffers)
{
    ProbeScreens screens({"CAI010", "CBI012", "CAS010"});
    shared::EmpNo = QStringLiteral("E1");
    // The caption goes in text1 and the program id in text2; sendEvent delivers the request at
    // once, so the tabs can be checked right after.
    auto request = [this](const QString &caption, const QString &id) {
        wm::MessageEvent e(wm::WM_OPEN_PROGRAM_REQUEST);
        e.text1 = caption;
        e.text2 = id;
        QCoreApplication::sendEvent(&mainWindow(), &e);
    };
    request(QStringLiteral("남의 화면"), QStringLiteral("CBI012")); // added and removed
    request(QStringLiteral("숨은 화면"), QStringLiteral("CAS010")); // allowed, not on the menu
    EXPECT_TRUE(tabIds().isEmpty());
    request(QStringLiteral("예약 입력(&A)"), QStringLiteral("CAI010"));
    EXPECT_EQ(tabIds(), QStringList{"CAI010"});
    // The tab caption drops the accelerator part "(&A)" of the requested caption.
    EXPECT_EQ(tabCaptions(), QStringList{"예약 입력"});
}

NUVE_DB_TEST(MenuRightsTest);

class TabsTest : public MainWindowTest
{
};

TEST_P(TabsTest, CaptionCarriesTheDatabaseUsersDisplayName)
{
    // An empty user and a user with no display name both leave the parentheses empty.
    const struct {
        const char *user;
        const char *caption;
    } cases[] = {
        {"", "예약 관리()"},
        {"demo", "예약 관리(데모DB)"}, // looked up in upper case
        {"SOMEONE", "예약 관리()"},
    };
    for (const auto &c : cases) {
        shared::DatabaseUser = QString::fromUtf8(c.user);
        TfrmC0Main w;
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption)) << c.user;
        // The object name stays the same whatever the user.
        EXPECT_EQ(w.objectName(), QStringLiteral("frmC0Main"));
    }
}

TEST_P(TabsTest, MenuItemOpensItsScreenInANewTabWithWindowEntry)
{
    ProbeScreens screens({"CAI010", "CAS010"});
    TfrmC0Main &w = mainWindow();
    w.show();
    // The tab widget stays hidden until a first tab opens.
    EXPECT_FALSE(w.pgcTabs->isVisible());
    QAction *item = nullptr;
    for (QAction *a : w.programItems())
        if (a->property("hint") == QStringLiteral("CAS010")) item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(tabIds(), QStringList{"CAS010"});
    // The caption comes from the menu item's program name, not from the id.
    EXPECT_EQ(tabCaptions(), QStringList{"호텔 예약 현황"});
    EXPECT_TRUE(w.pgcTabs->isVisible());
    ProbeScreen *screen = screens.last();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(w.tabScreen(0), screen);
    EXPECT_TRUE(w.pgcTabs->widget(0)->isAncestorOf(screen));
    EXPECT_FALSE(screen->isWindow()); // embedded without a border
    // The focus goes into the embedded screen, to the probe's edit field.
    EXPECT_EQ(w.focusWidget(), screen->edit);
    ASSERT_EQ(w.windowEntries().size(), 1);
    EXPECT_EQ(w.windowEntries()[0]->text(), QStringLiteral("호텔 예약 현황"));
}

TEST_P(TabsTest, AcceleratorIsCutFromTabAndEntryCaptions)
{
    ProbeScreens screens({"CAI010", "CAS010", "CAS011"});
    const struct {
        const char *caption, *id, *tab;
    } cases[] = {
        {"X(&A)", "CAI010", "X"},
        {"예약(&R) 현황(&S)", "CAS010", "예약"}, // cut before the first one
        {"도착 (예정)", "CAS011", "도착 (예정)"},
    };
    // All cases open in the same window, so the newest tab and window entry are the last ones.
    for (const auto &c : cases) {
        EXPECT_TRUE(mainWindow().OpenProgram(QString::fromUtf8(c.caption), QString::fromUtf8(c.id)));
        EXPECT_EQ(mainWindow().pgcTabs->tabText(mainWindow().pgcTabs->count() - 1), QString::fromUtf8(c.tab));
        EXPECT_EQ(mainWindow().windowEntries().last()->text(), QString::fromUtf8(c.tab));
    }
}

TEST_P(TabsTest, IdsThatOpenNothing)
{
    ProbeScreens screens({"CAI010"});
    // Registers a CAS010 factory that calls raise and so throws before it returns any widget.
    auto failing = [](std::function<void()> raise) {
        registerScreen(QStringLiteral("CAS010"), [raise]() -> QWidget * {
            raise();
            return nullptr;
        });
    };
    // Ids are matched as written: "cai010" opens nothing although CAI010 is a registered probe.
    const struct {
        const char *name, *id;
        std::function<void()> setup;
        QStringList errors;
    } cases[] = {
        {"lower case", "cai010", [] {}, {}},
        {"unknown id", "ZZZ999", [] {}, {}},
        {"id no registry entry has", "CFS999", [] {}, {}},
        {"factory throws",
         "CAS010",
         [&] { failing([] { throw std::runtime_error("화면 생성 실패"); }); },
         {"화면 생성 실패"}},
        {"factory throws a database error",
         "CAS010",
         [&] { failing([] { throw db::DbError(QStringLiteral("ORA-00942: table or view does not exist")); }); },
         {"ORA-00942: table or view does not exist"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        // Cleared per case so texts() holds only this case's messages: the id failures show none,
        // and a throwing factory shows one error with the exception's text.
        m_prompter.clear();
        EXPECT_FALSE(mainWindow().OpenProgram(QStringLiteral("화면"), QString::fromUtf8(c.id)));
        EXPECT_EQ(mainWindow().pgcTabs->count(), 0);
        // isVisibleTo is used because this window is never shown, so isVisible would be false
        // anyway.
        EXPECT_FALSE(mainWindow().pgcTabs->isVisibleTo(&mainWindow()));
        EXPECT_TRUE(mainWindow().windowEntries().isEmpty());
        EXPECT_EQ(m_prompter.texts(QStringLiteral("error")), c.errors);
    }
    registerScreen(QStringLiteral("CAS010"), nullptr);
    // The failures leave the other tabs as they were.
    EXPECT_TRUE(mainWindow().OpenProgram(QStringLiteral("예약"), QStringLiteral("CAI010")));
    // A failure after a successful open must leave that tab, its window entry and the visible tab
    // widget as they were.
    registerScreen(QStringLiteral("CAS010"), []() -> QWidget * { throw std::runtime_error("다시 실패"); });
    EXPECT_FALSE(mainWindow().OpenProgram(QStringLiteral("화면"), QStringLiteral("CAS010")));
    registerScreen(QStringLiteral("CAS010"), nullptr);
    EXPECT_EQ(tabIds(), QStringList{"CAI010"});
    EXPECT_EQ(entryIds(), QStringList{"CAI010"});
    EXPECT_TRUE(mainWindow().pgcTabs->isVisibleTo(&mainWindow()));
}

TEST_P(TabsTest, TabLimitRefusesTheNextProgramButStillActivatesOpenOnes)
{
    const QStringList ids = {"CAI010", "CAS001", "CAS010", "CAS011", "CAS013", "CAI030",
                             "CAI041", "CAS016", "CAS017", "CAS018", "CAS019"};
    ProbeScreens screens(ids);
    const struct {
        QVariant ini; // PROGRAM_COUNT, invalid = missing
        int limit;
    } cases[] = {{QVariant(), 10}, {3, 3}, {0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limit);
        if (c.ini.isValid()) writeIni(QStringLiteral("Main.ini"), QStringLiteral("MAIN/PROGRAM_COUNT"), c.ini);
        // A new window per case, so it reads the limit just written.
        m_main.reset();
        m_prompter.clear();
        TfrmC0Main &w = mainWindow();
        EXPECT_EQ(w.ProgramCount, c.limit);
        for (int i = 0; i < c.limit; ++i)
            EXPECT_TRUE(w.OpenProgram(ids[i], ids[i]));
        EXPECT_TRUE(m_prompter.shown.empty());
        // ids[c.limit] is the first id past the limit, and eleven ids cover the default of 10; for
        // example limit 3 opens CAI010, CAS001 and CAS010 and refuses CAS011 with the message
        // naming 3.
        EXPECT_FALSE(w.OpenProgram(ids[c.limit], ids[c.limit]));
        EXPECT_EQ(m_prompter.texts(QStringLiteral("error")),
                  QStringList{QStringLiteral("최대 %1개의 프로그램만 동시에 실행할 수 있습니다.").arg(c.limit)});
        EXPECT_EQ(w.pgcTabs->count(), c.limit);
        // With a limit of 0 no tab is open to activate.
        if (c.limit == 0) continue;
        // At the limit an open program is activated without the message.
        m_prompter.clear();
        // Reopening an open id returns false yet makes it current, and the tab keeps the caption
        // it was opened with rather than the new one.
        EXPECT_FALSE(w.OpenProgram(QStringLiteral("다른 이름"), ids[0]));
        EXPECT_EQ(w.pgcTabs->currentIndex(), 0);
        EXPECT_EQ(w.pgcTabs->tabText(0), ids[0]);
        EXPECT_TRUE(m_prompter.shown.empty());
        EXPECT_EQ(w.pgcTabs->count(), c.limit);
    }
}

TEST_P(TabsTest, ActiveTabAndItsWindowEntryCarryTheActiveImage)
{
    ProbeScreens screens({"CAI010", "CAS010", "CAS011"});
    TfrmC0Main &w = mainWindow();
    for (const QString id : {"CAI010", "CAS010", "CAS011"})
        w.OpenProgram(id, id);
    // CAS010 is already open, so this only makes index 1 current.
    w.OpenProgram(QStringLiteral("CAS010"), QStringLiteral("CAS010")); // activates the second
    // Icons are compared by cache key; only the current index may carry imlMenuImages[1], on its
    // tab and its window entry alike.
    const qint64 active = w.imlMenuImages[1].cacheKey();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.pgcTabs->tabIcon(i).cacheKey() == active, i == 1) << i;
        EXPECT_EQ(w.windowEntries()[i]->icon().cacheKey() == active, i == 1) << i;
    }
    // A window-menu entry opens (activates) its program.
    w.windowEntries()[2]->trigger();
    // Triggering the entry moves the active image to index 2 and off index 1.
    EXPECT_EQ(w.pgcTabs->currentIndex(), 2);
    EXPECT_EQ(w.windowEntries()[2]->icon().cacheKey(), active);
    EXPECT_NE(w.windowEntries()[1]->icon().cacheKey(), active);
}

TEST_P(TabsTest, CloseRequestRemovesTheAskingScreensTabAndKeepsEntriesInStep)
{
    ProbeScreens screens({"CAI010", "CAS010", "CAS011"});
    TfrmC0Main &w = mainWindow();
    for (const QString id : {"CAI010", "CAS010", "CAS011"})
        w.OpenProgram(id, id);
    // created[1] is the CAS010 probe in the middle, while CAS011 at the end is the current tab.
    QPointer<ProbeScreen> middle = screens.created[1];
    // Not the active tab: the tab of the screen that asked goes.
    requestCloseTab(middle);
    EXPECT_EQ(tabIds(), (QStringList{"CAI010", "CAS011"}));
    EXPECT_EQ(entryIds(), (QStringList{"CAI010", "CAS011"}));
    flushDeletes();
    EXPECT_TRUE(middle.isNull());
    // A stale handle closes nothing.
    wm::MessageEvent stale(wm::WM_CLOSE_TAB_REQUEST, reinterpret_cast<qintptr>(&w), 0);
    QCoreApplication::sendEvent(&w, &stale);
    EXPECT_EQ(tabIds().size(), 2);
    // Posted with both parameters 0, as the system's screens do: the active tab.
    w.pgcTabs->setCurrentIndex(0);
    QCoreApplication::postEvent(&w, new wm::MessageEvent(wm::WM_CLOSE_TAB_REQUEST));
    // Delivers only the posted close request, so it has run before the checks below.
    QCoreApplication::sendPostedEvents(&w, wm::eventType(wm::WM_CLOSE_TAB_REQUEST));
    EXPECT_EQ(tabIds(), QStringList{"CAS011"});
    EXPECT_EQ(entryIds(), QStringList{"CAS011"});
    // Closing the last tab also hides the tab widget and empties the window menu.
    requestCloseTab(screens.created[2]);
    EXPECT_EQ(w.pgcTabs->count(), 0);
    EXPECT_FALSE(w.pgcTabs->isVisibleTo(&w));
    EXPECT_TRUE(w.windowEntries().isEmpty());
}

// An empty window menu would open an empty popup: it is disabled while no tab is open.
TEST_P(TabsTest, WindowMenuIsDisabledWhileNoTabIsOpen)
{
    ProbeScreens screens({"CAI010", "CAS010"});
    TfrmC0Main &w = mainWindow();
    w.show();
    QAction *windowMenu = w.mmuMenuWindow->menuAction();
    EXPECT_FALSE(windowMenu->isEnabled());
    EXPECT_FALSE(w.OpenProgram(QStringLiteral("화면"), QStringLiteral("CFS999"))) << "opens nothing";
    EXPECT_FALSE(windowMenu->isEnabled());
    w.OpenProgram(QStringLiteral("예약"), QStringLiteral("CAI010"));
    w.OpenProgram(QStringLiteral("현황"), QStringLiteral("CAS010"));
    EXPECT_TRUE(windowMenu->isEnabled());
    // Closes the current CAS010 tab; CAI010 remains, as the single close request below leaving no
    // tab shows, so the menu stays enabled.
    w.mmuMenuWindowCloseClick();
    EXPECT_TRUE(windowMenu->isEnabled());
    requestCloseTab(screens.created[0]);
    EXPECT_EQ(w.pgcTabs->count(), 0);
    EXPECT_FALSE(windowMenu->isEnabled());
}

TEST_P(TabsTest, F12ClosesTheActiveScreenThroughItsOwnCloseHandling)
{
    ProbeScreens screens({"CAI010", "CAS010"});
    registerScreen(QStringLiteral("CAS011"), [] { return new QWidget; }); // no protocol: accepts the close
    TfrmC0Main &w = mainWindow();
    w.show();
    // CAS011 is not a probe, so with this order created[1] below is the CAS010 probe, which is the
    // current tab.
    for (const QString id : {"CAI010", "CAS011", "CAS010"})
        w.OpenProgram(id, id);
    screens.created[1]->refuseClose = true;
    // F12 typed inside the screen reaches the screen's own close handling; it refuses, so all
    // three tabs stay.
    QTest::keyClick(screens.created[1]->edit, Qt::Key_F12); // from inside the screen
    EXPECT_EQ(screens.created[1]->closeRequests, 1);
    EXPECT_EQ(tabIds(), (QStringList{"CAI010", "CAS011", "CAS010"})); // it refused
    screens.created[1]->refuseClose = false;
    // F12 on the window now closes the current CAS010 tab.
    QTest::keyClick(&w, Qt::Key_F12);
    EXPECT_EQ(tabIds(), (QStringList{"CAI010", "CAS011"}));
    w.pgcTabs->setCurrentIndex(1);
    // The plain widget accepts the close, which leaves only CAI010.
    QTest::keyClick(&w, Qt::Key_F12);
    EXPECT_EQ(tabIds(), QStringList{"CAI010"});
    EXPECT_EQ(entryIds(), QStringList{"CAI010"});
    registerScreen(QStringLiteral("CAS011"), nullptr);
}

TEST_P(TabsTest, ResizeSendsEveryScreenThePageSize)
{
    ProbeScreens screens({"CAI010", "CAS010", "CAS011"});
    TfrmC0Main &w = mainWindow();
    w.resize(800, 600);
    w.show();
    w.resize(700, 500); // no tab: nothing to send
    for (const QString id : {"CAI010", "CAS010", "CAS011"})
        w.OpenProgram(id, id);
    // Clears what opening the tabs sent, so each probe records only the resize below.
    for (ProbeScreen *s : screens.created)
        s->resizes.clear();
    w.resize(1000, 700);
    const QSize page = w.pgcTabs->currentWidget()->size();
    // Every screen, not only the current one, gets exactly one resize, equal to the current page's
    // size.
    for (ProbeScreen *s : screens.created) {
        ASSERT_EQ(s->resizes.size(), 1) << s->programId.toStdString();
        EXPECT_EQ(s->resizes[0], page);
    }
    // Shows that the page took the new size rather than that of the 700-wide window.
    EXPECT_GT(page.width(), 700);
}

TEST_P(TabsTest, ClosingTheWindowClosesEveryTabThenNotifiesTheLauncher)
{
    // Removes a socket left by an earlier run so that listen can succeed.
    QLocalServer::removeServer(wm::LauncherSocket);
    QLocalServer launcher;
    ASSERT_TRUE(launcher.listen(wm::LauncherSocket));
    QByteArray received;
    QObject::connect(&launcher, &QLocalServer::newConnection, [&] {
        QLocalSocket *peer = launcher.nextPendingConnection();
        // Reads what has already arrived on connect and the rest on readyRead, since the line may
        // come in one piece or several.
        received += peer->readAll();
        QObject::connect(peer, &QLocalSocket::readyRead, [&received, peer] { received += peer->readAll(); });
    });

    ProbeScreens screens({"CAI010", "CAS010", "CAS011"});
    TfrmC0Main &w = mainWindow();
    w.show();
    for (const QString id : {"CAI010", "CAS010", "CAS011"})
        w.OpenProgram(id, id);
    screens.created[0]->refuseClose = true;
    // The refusing CAI010 keeps its tab while the others close, and close returns false.
    EXPECT_FALSE(w.close()); // one screen keeps its tab: the window stays
    EXPECT_EQ(tabIds(), QStringList{"CAI010"});
    // The launcher gets the same line whether or not the close succeeds; qWaitFor lets the event
    // loop deliver it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == "1924 0 0\n"; }, 3000)) << received.toStdString();

    received.clear();
    screens.created[0]->refuseClose = false;
    EXPECT_TRUE(w.close());
    EXPECT_EQ(w.pgcTabs->count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == "1924 0 0\n"; }, 3000)) << received.toStdString();
    launcher.close();

    // Without a launcher it simply closes.
    m_main.reset();
    mainWindow().show();
    mainWindow().OpenProgram(QStringLiteral("CAI010"), QStringLiteral("CAI010"));
    EXPECT_TRUE(mainWindow().close());
}

// The registry's own report-viewer screen, from the employee's menu: a tab
// like any other, closed by F12 through its own close handling.
TEST_P(TabsTest, ReportViewerScreenOpensInItsOwnTabAndClosesWithF12)
{
    ReportServerPeer server;
    // Points the report server setting at the local peer before the window is built.
    writeIni(QStringLiteral("Main.ini"), QStringLiteral("REPORT/SERVER"), server.base());
    TfrmC0Main &w = mainWindow();
    w.show();
    // SRI070 must be on this employee's menu; it is opened by clicking its item, like any program.
    ASSERT_TRUE(w.hasMenuProgram(QStringLiteral("SRI070")));
    w.clickMenuProgram(QStringLiteral("SRI070"));
    ASSERT_EQ(tabIds(), QStringList{"SRI070"});
    EXPECT_EQ(entryIds(), QStringList{"SRI070"});
    QPointer<QWidget> screen = w.tabScreen(0);
    ASSERT_NE(screen, nullptr);
    // The registry's own screen, not a probe, embedded in the tab and shown.
    EXPECT_EQ(screen->objectName(), QStringLiteral("frmSRI070"));
    EXPECT_FALSE(screen->isWindow());
    EXPECT_TRUE(screen->isVisible());

    QTest::keyClick(&w, Qt::Key_F12);
    EXPECT_TRUE(tabIds().isEmpty());
    EXPECT_TRUE(w.windowEntries().isEmpty());
    // The screen is deleted later, so the guard turns null only after deferred deletes run.
    flushDeletes();
    EXPECT_TRUE(screen.isNull());
    // No error was reported, either when opening or when closing.
    EXPECT_TRUE(m_prompter.texts(QStringLiteral("error")).isEmpty()) << m_prompter.last().toStdString();
}

TEST_P(TabsTest, AFailingMenuQueryIsReportedAndLeavesTheSharedQueriesUsable)
{
    // Not prepared: PostgreSQL prepares no DDL.
    QSqlQuery drop(db().sql());
    // Dropping the program table makes the menu query fail while the connection stays open.
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE ZA050MS"))) << drop.lastError().text().toStdString();
    TfrmC0Main w;
    // The window stays connected but has no program items and reports exactly one error.
    EXPECT_TRUE(w.connected());
    EXPECT_TRUE(w.programItems().isEmpty());
    ASSERT_EQ(m_prompter.texts(QStringLiteral("error")).size(), 1u);
    // The window menu is still built and stays the last top-level menu.
    EXPECT_EQ(w.mmuMenu->actions().last()->menu(), w.mmuMenuWindow) << "the window menu stays";
    // Both scratch queries were closed: the common routines can use them.
    for (db::Query *q : {&frmZZD000->qryQuery, &frmZZD000->qryQuery2}) {
        // ZA040MS is intact, so a count over it shows each query can be opened again after the
        // failure.
        q->setSql(QStringLiteral("SELECT COUNT(*) AS N FROM ZA040MS"));
        q->open();
        EXPECT_GT(q->asInt(QStringLiteral("N")), 0);
        q->close();
    }
}

TEST_P(TabsTest, NoOpenConnectionEndsTheProgramWithoutMenus)
{
    // The connection is closed before the window is built; the window then reports it is not
    // connected and has no program items.
    db().close();
    TfrmC0Main w;
    EXPECT_FALSE(w.connected());
    EXPECT_TRUE(w.programItems().isEmpty());
}

NUVE_DB_TEST(TabsTest);
