#pragma once

#include <QString>

class QWidget;

namespace db
{
class Database;
}

// What the screens and the common routines need of the main window, without
// knowing it: the main window registers itself as the host while it lives.
class ProgramHost
{
public:
    virtual ~ProgramHost() = default;

    // The main window, the receiver of the window messages.
    virtual QWidget *hostWindow() = 0;
    // True when a menu item of the menu bar carries the program id.
    virtual bool hasMenuProgram(const QString &programId) const = 0;
    // Chooses the first menu item that carries the program id (as a click would).
    virtual void clickMenuProgram(const QString &programId) = 0;
    // Closes the first tab showing the program id, with its screen.
    virtual void closeProgramTab(const QString &programId) = 0;
    // Marks the active tab and its window-menu entry.
    virtual void refreshTabImages() = 0;
    // The two further connections: the messaging database and the main
    // database under its own user. Configured, opened by their first query.
    virtual db::Database &messagingConnection() = 0;
    virtual db::Database &queryConnection() = 0;
};

void setProgramHost(ProgramHost *host);
ProgramHost *programHost(); // nullptr while no main window lives

// Asked by an embedded screen from its close handling: the main window drops
// the screen's tab and frees the screen once the close handling has returned.
void requestCloseTab(QWidget *screen);

// The connections of the main window; throws db::DbError when there is none.
db::Database &MessagingConnection();
db::Database &QueryConnection();

// The program's base file name ("nuve_c"): the rights' project id in upper
// case and the name of its own ini file beside it. Tests and tools set it.
QString ProgramBaseName();
void setProgramBaseName(const QString &name);
// ExePath + ProgramBaseName() + ".ini".
QString ProgramIniPath();
