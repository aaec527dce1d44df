#include "app/Startup.h"

#include "app/C0Main.h"
#include "app/SingleInstance.h"
#include "common/Globals.h"
#include "common/ZZD000.h"
#include "server/Schema.h"

#include <QApplication>

int runClient(int argc, char **argv)
{
    QApplication app(argc, argv);
    SingleInstance instance(QStringLiteral("Nuve_C"));
    if (instance.notifyRunning()) return 0; // the first instance raises itself
    instance.listen();

    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationDisplayName(AppTitle);
    server::install();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TfrmZZD000 dataModule(arguments);
    if (dataModule.refused()) return 0;

    TfrmC0Main mainWindow;
    if (!mainWindow.connected()) return 0;
    QObject::connect(&instance, &SingleInstance::raiseRequested, &mainWindow, [&mainWindow] {
        mainWindow.setWindowState((mainWindow.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        mainWindow.show();
        mainWindow.raise();
        mainWindow.activateWindow();
    });
    mainWindow.showMaximized();
    return QApplication::exec();
}
