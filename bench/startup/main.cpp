// Start-up time: from launching the process to the main window shown on the
// demo database, against a process that only shows an empty QMainWindow.
// Both are this program, started again in a child mode, so that loading the
// same libraries counts on both sides. Target: at most twice the empty start.
#include "app/C0Main.h"
#include "app/HiddenForms.h"
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "common/Globals.h"
#include "common/Shell.h"
#include "common/ZZD000.h"
#include "server/Schema.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// Shows the window, waits until it is on screen, tells the parent.
int showAndReport(QMainWindow &window)
{
    window.showMaximized();
    QElapsedTimer wait;
    wait.start();
    // One pass of the event loop at a time, as exec() runs it: "shown" is the
    // pass that exposes the window, not whatever else a time slice would take.
    QTimer wake;
    wake.start(10);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::puts("shown");
    std::fflush(stdout);
    return 0;
}

int emptyWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    return showAndReport(window);
}

// The client's start-up steps (single instance, data module, main window,
// hidden forms) on the built-in demo alias.
int client(int argc, char **argv)
{
    QApplication app(argc, argv);
    [[maybe_unused]] const auto look = applyApplicationLook();
    SingleInstance instance(QStringLiteral("Nuve_C_bench"));
    if (instance.notifyRunning()) return 1;
    instance.listen();
    QApplication::setApplicationName(AppTitle);
    server::install();
    setProgramBaseName(QStringLiteral("nuve_c"));
    TfrmZZD000 dataModule(QStringList{QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("D0001"),
                                      QStringLiteral("데모사원")});
    if (dataModule.refused()) return 1;
    TfrmC0Main mainWindow;
    if (!mainWindow.connected()) return 1;
    HiddenForms hiddenForms;
    createHiddenFormsOnceShown(mainWindow, hiddenForms);
    return showAndReport(mainWindow);
}

// Milliseconds from starting the child to its "shown".
double timeChild(const QString &program, const QString &mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(program, {mode});
    QByteArray out;
    while (!out.contains("shown") && child.waitForReadyRead(30000))
        out += child.readAllStandardOutput();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    if (!out.contains("shown")) {
        std::fprintf(stderr, "%s: the child did not show its window\n", qPrintable(mode));
        return -1;
    }
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 2 && std::strcmp(argv[1], "--empty") == 0) return emptyWindow(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--client") == 0) return client(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    qputenv("NUVE_DATA_DIR", data.path().toLocal8Bit()); // a fresh demo database
    qputenv("NUVE_PROGRAM_DIR", data.path().toLocal8Bit());
    const QString self = QCoreApplication::applicationFilePath();

    // The first client run creates the demo database; neither side counts its first run.
    if (timeChild(self, QStringLiteral("--client")) < 0 || timeChild(self, QStringLiteral("--empty")) < 0) return 1;
    const int runs = 15;
    std::vector<double> empty, client;
    for (int i = 0; i < runs; ++i) {
        empty.push_back(timeChild(self, QStringLiteral("--empty")));
        client.push_back(timeChild(self, QStringLiteral("--client")));
        if (empty.back() < 0 || client.back() < 0) return 1;
    }
    const double e = median(empty), c = median(client);
    const double eMin = *std::min_element(empty.begin(), empty.end());
    const double cMin = *std::min_element(client.begin(), client.end());
    std::printf("empty QMainWindow shown:      %8.1f ms median, %8.1f ms fastest (%d runs)\n", e, eMin, runs);
    std::printf("client main window shown:     %8.1f ms median, %8.1f ms fastest (%d runs)\n", c, cMin, runs);
    std::printf("ratio:                        %8.2f median,   %8.2f fastest (target <= 2.00)\n", c / e, cMin / eMin);
    if (c / e > 2.0) std::printf("OVER TARGET\n");
    return 0;
}
