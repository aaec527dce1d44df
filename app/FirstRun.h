#pragma once

#include "common/Messages.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

// What a new installation meets: refusals that say why and end with a
// non-zero status, and the command that gives a new database its first data.

// Exit status of a start that a refusal ended.
inline constexpr int RefusedExitCode = 1;

// While it lives, every error box also goes to standard error (the launcher's
// log, a start from a terminal). Without `boxes` (no screen anyone looks at,
// or a command-line run) nothing waits for a click: errors and notices go to
// standard error and standard output only.
class ConsolePrompter : public Prompter
{
public:
    explicit ConsolePrompter(bool boxes);
    ~ConsolePrompter() override;
    ConsolePrompter(const ConsolePrompter &) = delete;
    ConsolePrompter &operator=(const ConsolePrompter &) = delete;

    void info(const QString &text) override;
    void error(const QString &text) override;
    bool yesNo(const QString &text) override;
    QString saveFileName(const QString &caption, const QString &defaultName, const QString &filter) override;
    QString openFileName(const QString &caption, const QString &filter) override;
    bool openWithShell(const QString &path) override;
    int execModal(QDialog &dialog) override;

private:
    Prompter &next() const;

    Prompter *m_previous;
    bool m_boxes;
};

// False on the platforms that draw for nobody (offscreen, minimal).
bool platformShowsBoxes();

// Why the employee cannot work here, or empty when the menu offers programs:
// an employee number the database does not know (a new database), or an
// employee without any program granted.
QString startRefusal(db::Database &db, const QString &empNo, bool menuHasPrograms);

// Gives a database its first employees, rights and menus (the framework
// seed), creating the schema first when it is missing. A database that has
// employees already is left as it is.
enum class InitResult { Seeded, HadEmployees };
InitResult initDatabase(db::Database &db);

// "--init-database ALIAS USER": connects as the program does (databases.ini,
// VQUpdate.ini password) and runs initDatabase; the exit status.
int initDatabaseCommand(const QStringList &arguments);
