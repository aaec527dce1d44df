#include "app/Startup.h"

#include "app/C0Main.h"
#include "app/FirstRun.h"
#include "app/HiddenForms.h"
#include "app/SingleInstance.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "platform/print/PrintFileFolder.h"
#include "platform/widgets/CaretRest.h"
#include "platform/widgets/Scale.h"
#include "platform/widgets/ShellStyle.h"
#include "server/Schema.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QScreen>

#include <future>
#include <memory>

QFont interfaceFont()
{
    QFont font = QApplication::font();
    // NanumBarunGothic, not NanumGothic: the latter's spaces do not survive
    // into PDF text.
    font.setFamilies({QStringLiteral("NanumBarunGothic"), font.family()});
    return font;
}

std::future<void> applyApplicationLook()
{
    const QFont font = interfaceFont();
    QApplication::setFont(font);
    // Reading the system's font list takes longer than anything else before
    // the window shows: a thread reads it while the database opens, and the
    // width scale is measured only when a screen first needs it.
    auto fontList = std::async(std::launch::async, [font] {
        QFontDatabase::families();
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("0가"));
    });
    widgets::setWidthScaleFor(font);
    widgets::applyShellStyle();
    return fontList;
}

void showMainWindow(QWidget &window)
{
    // The screen's working area first: without a window manager nobody
    // maximises the window, which would open at the size of its empty tab area.
    if (const QScreen *screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    // Nor does anybody give it the keyboard: no key would reach it until a click.
    window.raise();
    window.activateWindow();
    // No tab is open yet: the keys (the menus' letters, F12) go to the window itself.
    if (!window.focusWidget()) window.setFocus(Qt::ActiveWindowFocusReason);
}

int runClient(int argc, char **argv)
{
    QApplication app(argc, argv);
    [[maybe_unused]] const auto look = applyApplicationLook(); // first: the font list is read beside all that follows
    SingleInstance instance(SingleInstance::perLogin(QStringLiteral("Nuve_C")));
    if (instance.notifyRunning()) return 0; // the first instance raises itself
    instance.listen();
    report::installPrintFileFolder(app);
    widgets::restCaretWhenIdle();

    // No display name: Qt would append it to the main window's caption, which
    // already begins with the title.
    QApplication::setApplicationName(AppTitle);
    server::install();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    // Until the window shows, a refusal ends the program: it goes to standard
    // error too, and the status says so.
    auto startMessages = std::make_unique<ConsolePrompter>(platformShowsBoxes());
    TfrmZZD000 dataModule(arguments);
    if (dataModule.refused()) return RefusedExitCode;

    TfrmC0Main mainWindow;
    if (!mainWindow.connected()) return RefusedExitCode;
    try {
        const QString why = startRefusal(dataModule.dbsDB, shared::EmpNo, !mainWindow.programItems().isEmpty());
        if (!why.isEmpty()) {
            ShowErrorBox(why);
            return RefusedExitCode;
        }
    } catch (const db::DbError &e) {
        ShowErrorBox(e.text());
        return RefusedExitCode;
    }
    startMessages.reset();
    // Created once the main window is on screen, and destroyed before it.
    HiddenForms hiddenForms;
    createHiddenFormsOnceShown(mainWindow, hiddenForms);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainWindow, [&mainWindow] {
        mainWindow.setWindowState((mainWindow.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        mainWindow.show();
        mainWindow.raise();
        mainWindow.activateWindow();
    });
    showMainWindow(mainWindow);
    const int result = QApplication::exec();
    instance.release();
    return result;
}
