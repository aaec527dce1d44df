// The program started afresh on an X server with no window manager takes the
// keyboard by itself: nobody else gives it the X focus, and before it did no
// key reached it until a click. Run by the xcb test of this folder; skipped
// offscreen.
#include "tests/support/ChildProcess.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// What xdotool prints for the arguments, trimmed; empty when it fails.
QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!runsToEnd(tool) || tool.exitCode() != 0) return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// The program's windows the X server shows.
QStringList shownWindows(const QProcess &program)
{
    const QString out = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                 QString::number(program.processId())});
    return out.isEmpty() ? QStringList() : out.split(u'\n');
}

} // namespace

TEST(StartFocusTest, AFreshStartTakesTheKeysWithoutAClick)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "keys through an X server: the xcb test runs this";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";

    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment(); // this X server's display
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("NUVE_DATA_DIR"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("NUVE_PROGRAM_DIR"), dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("TMPDIR"), dir.path()); // an instance socket of its own
    env.remove(QStringLiteral("NUVE_INI_KEY"));
    env.remove(QStringLiteral("NUVE_ALIAS_FILE"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(NUVE_CLIENT_PATH), {"DEMO", "DEMO", "D0001", "데모사원"});
    ASSERT_TRUE(startsUp(program));
    // However long the demo database takes: the window shows, or the program ends.
    QStringList windows;
    while (windows.isEmpty() && program.state() == QProcess::Running) {
        QTest::qWait(50);
        windows = shownWindows(program);
    }
    ASSERT_EQ(windows.size(), 1) << program.readAllStandardError().toStdString();
    const QString mainWindow = windows.first();

    EXPECT_TRUE(QTest::qWaitFor([&] { return xdotool({QStringLiteral("getwindowfocus")}) == mainWindow; }, 10000))
        << "the main window never took the X focus";
    // A menu letter typed on the server opens the menu: a window more.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+r")}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindows(program).size() > 1; }, 10000))
        << "Alt+R typed did not reach the program";

    program.terminate();
    if (!program.waitForFinished(5000)) program.kill();
}
