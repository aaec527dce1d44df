/*
 * Dispatches the command line of nuve_c before any window exists. It handles three things itself:
 * help text, enciphering a password, and initialising a database, and each of these builds only a
 * QCoreApplication. Any other argument list, including none, goes unchanged to runClient.
 */
#include "app/FirstRun.h"
#include "app/Startup.h"
#include "common/Cipher.h"
#include "common/System.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstring>
#include <iostream>

namespace
{

// Printed only for exactly one argument, -h or --help; other wrong argument lists are not checked
// here.
const char *const Usage =
    "usage: nuve_c ALIAS DB_USER EMP_NO EMP_NAME\n"
    "       nuve_c --init-database ALIAS DB_USER\n"
    "       nuve_c --encipher < password\n"
    "\n"
    "  ALIAS      database alias of databases.ini beside the program; DEMO is built in\n"
    "  DB_USER    database user (its password: VQUpdate.ini [PROGRAM] PASS, else the user's name)\n"
    "  EMP_NO     employee number of the clerk signing in\n"
    "  EMP_NAME   the clerk's name, shown in the status bar\n"
    "\n"
    "  --init-database  gives a new database its first employees, rights and menus\n"
    "                   (run it once, as the owner of the schema)\n"
    "  --encipher       reads a password on standard input and prints the text for\n"
    "                   VQUpdate.ini [PROGRAM] PASS under this installation's key\n"
    "  -h, --help       prints this text\n"
    "\n"
    "example: nuve_c DEMO DEMO D0001 데모사원\n";

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << Usage;
        return 0;
    }
    // "--encipher": reads a password on standard input and prints the text
    // that goes into VQUpdate.ini [PROGRAM] PASS for this installation's key.
    if (argc == 2 && std::strcmp(argv[1], "--encipher") == 0) {
        // The application object exists before ProgramFolder is asked for the folder, where
        // Main.ini supplies this installation's key.
        QCoreApplication app(argc, argv);
        QTextStream in(stdin);
        // Only the first line of standard input is read, so a password piped with a trailing
        // newline enciphers without it.
        const QString password = in.readLine();
        try {
            std::cout << EncipherIniPassword(password, IniCipherKey(ProgramFolder() + QStringLiteral("Main.ini")))
                             .toStdString()
                      << std::endl;
        } catch (const std::exception &e) {
            // A failing key or cipher prints its message and exits with 1, leaving standard output
            // empty.
            std::cerr << e.what() << std::endl;
            return 1;
        }
        return 0;
    }
    // "--init-database ALIAS USER": a new database's first employees, rights and menus.
    if (argc >= 2 && std::strcmp(argv[1], "--init-database") == 0) {
        QCoreApplication app(argc, argv);
        // mid(2) drops the program path and the flag, so "--init-database DEMO DEMO" passes
        // ["DEMO", "DEMO"]; the command checks its own count.
        return initDatabaseCommand(QCoreApplication::arguments().mid(2));
    }
    return runClient(argc, argv);
}
