#include "app/SingleInstance.h"
#include "tests/support/ChildProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(SingleInstance, ASecondStartAsksTheFirstToRaiseItself)
{
    const QString name = QStringLiteral("nuve-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    EXPECT_FALSE(first.notifyRunning()) << "nobody runs yet";
    ASSERT_TRUE(first.listen());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    SingleInstance second(name);
    EXPECT_TRUE(second.notifyRunning());
    EXPECT_TRUE(raised.wait(2000));
    EXPECT_EQ(raised.count(), 1);

    // Once the first has ended its loop, a new start runs on its own.
    first.release();
    SingleInstance third(name);
    EXPECT_FALSE(third.notifyRunning());
    EXPECT_TRUE(third.listen());
}

// The real program: a second start on the same display ends at once and
// silently (a refusal box would block it), while the first keeps running; a
// start on another display is a login of its own and runs beside it.
TEST(SingleInstance, TheProgramRefusesASecondInstanceOnTheSameDisplayOnly)
{
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("NUVE_DATA_DIR"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("NUVE_PROGRAM_DIR"), dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("TMPDIR"), dir.path()); // the instance socket lives there: one of its own
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":7"));

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(NUVE_CLIENT_PATH), {"DEMO", "DEMO", "D0001", "데모사원"});
    ASSERT_TRUE(startsUp(first));
    // Wait until it has taken the name (its socket appears), however slow the machine.
    const QString socket = dir.filePath(QStringLiteral("Nuve_C-%1-_7").arg(getuid()));
    while (!QFileInfo::exists(socket) && first.state() == QProcess::Running)
        QTest::qWait(50);
    ASSERT_TRUE(QFileInfo::exists(socket));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(QStringLiteral(NUVE_CLIENT_PATH), {"only", "three", "params"});
    ASSERT_TRUE(runsToEnd(second)) << "the second start must end by itself";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
    EXPECT_EQ(first.state(), QProcess::Running);

    QTemporaryDir otherData;
    QProcessEnvironment otherDisplay = env;
    otherDisplay.insert(QStringLiteral("DISPLAY"), QStringLiteral(":8"));
    otherDisplay.insert(QStringLiteral("NUVE_DATA_DIR"), otherData.filePath(QStringLiteral("data")));
    QProcess third;
    third.setProcessEnvironment(otherDisplay);
    third.start(QStringLiteral(NUVE_CLIENT_PATH), {"DEMO", "DEMO", "D0001", "데모사원"});
    ASSERT_TRUE(startsUp(third));
    const QString thirdSocket = dir.filePath(QStringLiteral("Nuve_C-%1-_8").arg(getuid()));
    while (!QFileInfo::exists(thirdSocket) && third.state() == QProcess::Running)
        QTest::qWait(50);
    EXPECT_TRUE(QFileInfo::exists(thirdSocket)) << "the client of another display ended";
    EXPECT_EQ(third.state(), QProcess::Running);

    for (QProcess *p : {&first, &third}) {
        p->terminate();
        if (!p->waitForFinished(5000)) p->kill();
    }
}
