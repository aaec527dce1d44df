// On an X server with no window manager, keys typed through the server reach
// the screen at once after a box, two boxes, a popup, a tab closed by F12 or
// the inventory recount: nothing but the program gives the X focus back to
// the main window there. Run by the xcb test of this folder; skipped offscreen.
#include "tests/app/AppFixture.h"

#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "messaging/CYS050.h"
#include "server/Schema.h"
#include "setup/calendars/CXH002.h"
#include "tests/peers/ReportServerPeer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

// A key typed on the X server's keyboard, as a clerk types it: it goes to the
// window holding the X focus, or nowhere.
bool typeOnServer(const QString &key)
{
    return QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), key}) == 0;
}

// Answers every box or popup that comes up with a key typed on the server, as
// soon as it holds the keyboard: Return on a box, the popup's own key on a
// popup. One that never gets the keyboard is closed by hand and noted.
class Clerk : public QObject
{
public:
    explicit Clerk(QString popupKey) : m_popupKey(std::move(popupKey))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(20);
    }
    QStringList boxes;     // the texts of the boxes answered
    QStringList neverKeys; // the windows that never had the keyboard

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_waiting.invalidate();
            return;
        }
        if (modal == m_answered) return; // its key is on its way
        if (!m_waiting.isValid()) m_waiting.start();
        if (QApplication::activeWindow() != modal) {
            if (m_waiting.elapsed() < 10000) return;
            neverKeys << modal->windowTitle();
            m_waiting.invalidate();
            QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        m_waiting.invalidate();
        m_answered = modal;
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box) boxes << box->text();
        typeOnServer(box ? QStringLiteral("Return") : m_popupKey);
    }

    QString m_popupKey;
    QTimer m_timer;
    QElapsedTimer m_waiting;
    QPointer<QWidget> m_answered;
};

QAction *hotKey(TfrmZZI000 *screen, int key)
{
    for (QAction *a : screen->popHotkey->actions())
        if (a->shortcut() == QKeySequence(key)) return a;
    return nullptr;
}

} // namespace

class KeyboardHomeTest : public ScreensWindowTest
{
protected:
    void SetUp() override
    {
        ScreensWindowTest::SetUp();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "keys through an X server: the xcb test runs this";
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
    }
};

TEST_P(KeyboardHomeTest, AFunctionKeyActsRightAfterWhateverClosed)
{
    struct Flow {
        const char *name;
        QStringList tabs;     // opened in this order; the last is current
        const char *popupKey; // what the clerk presses on a popup
        std::function<void(TfrmC0Main &)> run;
        QStringList boxes; // the boxes the clerk answers, in order
        bool sameControl;  // false: the flow moves the focus on its own
    };
    const std::vector<Flow> flows{
        {"one box",
         {QStringLiteral("CAS051")},
         "Escape",
         [](TfrmC0Main &) { ShowInfoBox(QStringLiteral("확인하십시오.")); },
         {QStringLiteral("확인하십시오.")},
         true},
        {"two boxes in a row",
         {QStringLiteral("CAS051")},
         "Escape",
         [](TfrmC0Main &) {
             ShowInfoBox(QStringLiteral("저장되었습니다."));
             ShowErrorBox(QStringLiteral("문자를 보내지 못했습니다."));
         },
         {QStringLiteral("저장되었습니다."), QStringLiteral("문자를 보내지 못했습니다.")},
         true},
        {"a popup",
         {QStringLiteral("CAS051")},
         "F12",
         [](TfrmC0Main &) {
             TfrmCXH002 popup;
             ExecModal(popup);
         },
         {},
         true},
        {"a box, then the tab closed by F12",
         {QStringLiteral("CAS051"), QStringLiteral("CFI020")},
         "Escape",
         [](TfrmC0Main &w) {
             ShowInfoBox(QStringLiteral("확인하십시오."));
             ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 10000));
             ASSERT_TRUE(typeOnServer(QStringLiteral("F12")));
             EXPECT_TRUE(QTest::qWaitFor([&] { return w.pgcTabs->count() == 1; }, 10000));
         },
         {QStringLiteral("확인하십시오.")},
         false},
        {"the inventory recount",
         {QStringLiteral("CXI020")},
         "F10",
         [](TfrmC0Main &w) {
             auto *screen = qobject_cast<TfrmZZI000 *>(w.tabScreen(w.pgcTabs->currentIndex()));
             QAction *search = hotKey(screen, Qt::Key_F3);
             QAction *recount = hotKey(screen, Qt::Key_F10);
             ASSERT_TRUE(search && recount);
             search->trigger(); // the recount is offered on a hotel searched
             recount->trigger();
         },
         {QStringLiteral("해당 업장 포캐스팅 재집계를 하시겠습니까 ?\r현재 수정중인 건은 취소됩니다."),
          QStringLiteral("재집계가 완료되었습니다...")},
         false}, // its search at the end puts the keyboard in the list
    };

    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    for (const Flow &flow : flows) {
        SCOPED_TRACE(flow.name);
        for (const QString &id : flow.tabs)
            ASSERT_TRUE(w.OpenProgram(id, id)) << id.toStdString();
        QTest::qWait(20);
        QWidget *field = QApplication::focusWidget();

        Prompter *scripted = setPrompter(nullptr); // the real boxes
        {
            Clerk clerk(QString::fromLatin1(flow.popupKey));
            flow.run(w);
            EXPECT_EQ(clerk.neverKeys, QStringList()) << "a box or popup never had the keyboard";
            QStringList answered = clerk.boxes;
            for (QString &text : answered)
                text.replace(u'\n', u'\r');
            EXPECT_EQ(answered, flow.boxes);
        }
        setPrompter(scripted);

        auto *screen = qobject_cast<TfrmZZI000 *>(w.tabScreen(w.pgcTabs->currentIndex()));
        ASSERT_NE(screen, nullptr);
        QAction *search = hotKey(screen, Qt::Key_F3);
        ASSERT_NE(search, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 10000))
            << "the main window is not given the keyboard back";
        if (flow.sameControl) {
            EXPECT_EQ(QApplication::focusWidget(), field) << "the control that had the keyboard";
        } else {
            EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget())) << "a control of the screen now shown";
        }
        QSignalSpy ran(search, &QAction::triggered);
        ASSERT_TRUE(typeOnServer(QStringLiteral("F3")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran.count() == 1; }, 10000)) << "F3 typed did nothing";

        // The next flow starts on no tab.
        while (w.pgcTabs->count() > 0)
            w.closeProgramTab(w.tabProgramId(0));
        flushDeletes();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
}

// A report window opened from a screen takes the keyboard, closes on Escape
// typed on the server with its report server down, and hands the keyboard
// back to the screen; a click on the main window brings it in front of a
// report window left open, so the next screens are not hidden under it.
TEST_P(KeyboardHomeTest, AReportWindowTakesTheKeysAndStaysOutOfTheWay)
{
    writeIni(QStringLiteral("Main.ini"), QStringLiteral("REPORT/SERVER"),
             QStringLiteral("http://127.0.0.1:%1").arg(ReportServerPeer::closedPort()));
    TfrmC0Main &w = clerksWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(w.OpenProgram(QStringLiteral("CYS050"), QStringLiteral("CYS050")));
    auto *screen = qobject_cast<TfrmCYS050 *>(w.tabScreen(w.pgcTabs->currentIndex()));
    ASSERT_NE(screen, nullptr);
    QAction *search = hotKey(screen, Qt::Key_F3);
    ASSERT_NE(search, nullptr);
    QTest::qWait(20);

    screen->bbtTeamPrint->click();
    QPointer<QWidget> report(screen->lastReportWindow());
    ASSERT_FALSE(report.isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == report; }, 10000))
        << "the report window never had the keyboard";
    ASSERT_TRUE(typeOnServer(QStringLiteral("Escape")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return report.isNull(); }, 10000)) << "Escape typed did not close it";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 10000))
        << "the main window is not given the keyboard back";
    QSignalSpy ran(search, &QAction::triggered);
    ASSERT_TRUE(typeOnServer(QStringLiteral("F3")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.count() == 1; }, 10000)) << "F3 typed did nothing";

    // Left open, it goes behind the main window once the clerk clicks there.
    screen->bbtTeamPrint->click();
    report = screen->lastReportWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == report; }, 10000));
    const QRect both = report->geometry().intersected(w.geometry());
    QRegion mainOnly(w.geometry());
    mainOnly -= report->geometry();
    ASSERT_FALSE(both.isEmpty() || mainOnly.isEmpty()) << "the windows should overlap";
    const auto windowAt = [](const QPoint &p) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                    QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
        tool.waitForFinished(-1);
        for (const QString &line : QString::fromLatin1(tool.readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(QLatin1String("WINDOW="))) return line.mid(7).toULongLong();
        return 0ULL;
    };
    ASSERT_EQ(windowAt(both.center()), report->winId()) << "a new report window opens in front";
    const QPoint click = mainOnly.begin()->center();
    ASSERT_TRUE(mainOnly.contains(click));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QString::number(click.x()), QString::number(click.y()),
                                 QStringLiteral("click"), QStringLiteral("1")}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowAt(both.center()) == w.winId(); }, 10000))
        << "the report window stays in front of the main window";
    report->close();
}

NUVE_DB_TEST(KeyboardHomeTest);
