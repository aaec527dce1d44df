// nuve_screens DIR: draws every registered screen and gallery popup on the
// demo database into DIR, one PNG each (scripts/screens).
#include "app/FirstRun.h"
#include "app/Gallery.h"
#include "app/Registry.h"
#include "app/Startup.h"
#include "common/ZZD000.h"
#include "server/Schema.h"

#include <QApplication>

#include <iostream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: nuve_screens DIR" << std::endl;
        return 2;
    }
    [[maybe_unused]] const auto look = applyApplicationLook();
    // Nobody answers a box here: messages go to the terminal.
    ConsolePrompter console(false);
    server::install();
    TfrmZZD000 dataModule(
        {QStringLiteral("DEMO"), QStringLiteral("DEMO"), QStringLiteral("D0001"), QStringLiteral("데모사원")});
    if (!dataModule.dbsDB.isOpen()) return RefusedExitCode;
    registerAllScreens();
    registerAllGalleryPopups();
    const QStringList written = renderGallery(arguments.at(1));
    std::cout << written.size() << " pictures in " << arguments.at(1).toStdString() << ": "
              << written.join(u' ').toStdString() << std::endl;
    return written.isEmpty() ? 1 : 0;
}
