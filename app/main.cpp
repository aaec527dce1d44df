#include "app/FirstRun.h"
#include "app/Startup.h"
#include "common/Cipher.h"
#include "common/System.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstring>
#include <iostream>

int main(int argc, char **argv)
{
    // "--encipher": reads a password on standard input and prints the text
    // that goes into VQUpdate.ini [PROGRAM] PASS for this installation's key.
    if (argc == 2 && std::strcmp(argv[1], "--encipher") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream in(stdin);
        const QString password = in.readLine();
        try {
            std::cout << EncipherIniPassword(password, IniCipherKey(ProgramFolder() + QStringLiteral("Main.ini")))
                             .toStdString()
                      << std::endl;
        } catch (const std::exception &e) {
            std::cerr << e.what() << std::endl;
            return 1;
        }
        return 0;
    }
    // "--init-database ALIAS USER": a new database's first employees, rights and menus.
    if (argc >= 2 && std::strcmp(argv[1], "--init-database") == 0) {
        QCoreApplication app(argc, argv);
        return initDatabaseCommand(QCoreApplication::arguments().mid(2));
    }
    return runClient(argc, argv);
}
