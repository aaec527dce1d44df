/*
 * Lets the program report to a terminal instead of dialog boxes, works out why a start is refused,
 * and gives a new database its first data. ConsolePrompter installs itself as the prompter for as
 * long as it lives and restores the one it replaced when destroyed. With boxes it forwards each
 * call to that earlier prompter, or to the GUI one when there was none; without boxes it writes to
 * the standard streams and returns the declining answer. startRefusal queries the employee only
 * when the menu is empty. initDatabaseCommand connects with a console-only prompter, runs
 * initDatabase (schema first, then a seed only for a table with no employees) and returns an exit
 * status.
 */
#include "app/FirstRun.h"

#include "common/ZZD000.h"
#include "platform/db/Query.h"
#include "server/Schema.h"

#include <QDialog>
#include <QGuiApplication>

#include <iostream>

namespace
{

// The system writes line breaks as "\r"; a terminal wants "\n".
std::string consoleText(const QString &msg)
{
    // "\r\n" is replaced before the lone "\r", so a CR-LF pair becomes one "\n" and not two:
    // "a\r\nb" gives "a\nb".
    QString text = msg;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.toStdString();
}

} // namespace

// setPrompter(this) returns the prompter it replaces, which the destructor puts back; nested
// ConsolePrompters therefore have to end in the reverse order of their creation.
ConsolePrompter::ConsolePrompter(bool boxes) : m_previous(setPrompter(this)), m_boxes(boxes) {}

ConsolePrompter::~ConsolePrompter()
{
    setPrompter(m_previous);
}

Prompter &ConsolePrompter::next() const
{
    if (m_previous) return *m_previous;
    // No prompter was installed before: the GUI one.
    Prompter *self = setPrompter(nullptr);
    Prompter &gui = prompter();
    setPrompter(self);
    return gui;
}

void ConsolePrompter::info(const QString &text)
{
    if (m_boxes)
        next().info(text);
    else
        std::cout << consoleText(text) << std::endl;
}

void ConsolePrompter::error(const QString &text)
{
    std::cerr << consoleText(text) << std::endl;
    // Standard error gets the text first, even with boxes, so the log holds it before a modal box
    // waits for a click.
    if (m_boxes) next().error(text);
}

bool ConsolePrompter::yesNo(const QString &text)
{
    if (m_boxes) return next().yesNo(text);
    std::cerr << consoleText(text) << " (no)" << std::endl; // nobody to answer: the safe choice
    return false;
}

QString ConsolePrompter::saveFileName(const QString &caption, const QString &defaultName, const QString &filter)
{
    return m_boxes ? next().saveFileName(caption, defaultName, filter) : QString();
}

QString ConsolePrompter::openFileName(const QString &caption, const QString &filter)
{
    return m_boxes ? next().openFileName(caption, filter) : QString();
}

bool ConsolePrompter::openWithShell(const QString &path)
{
    return m_boxes && next().openWithShell(path);
}

int ConsolePrompter::execModal(QDialog &dialog)
{
    // Without boxes every dialog counts as rejected, so callers take their cancel path.
    return m_boxes ? next().execModal(dialog) : int(QDialog::Rejected);
}

bool platformShowsBoxes()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QString startRefusal(db::Database &db, const QString &empNo, bool menuHasPrograms)
{
    // An employee whose menu offers programs needs no check; the query runs only for an empty
    // menu.
    if (menuHasPrograms) return QString();
    db::Query employee(db, QStringLiteral("SELECT EMP_NO FROM ZA010MS WHERE EMP_NO = :EMP_NO"));
    employee.setParam(QStringLiteral("EMP_NO"), empNo);
    employee.open();
    // eof right after open means no row matched, that is, the employee number is unknown to this
    // database.
    const bool known = !employee.eof();
    employee.close();
    if (!known)
        return QStringLiteral("사원번호 '%1'은(는) 이 데이터베이스에 등록되어 있지 않습니다.\r"
                              "새 데이터베이스이면 관리자가 먼저 첫 사원, 권한, 메뉴를 넣으십시오:\r"
                              "nuve_c --init-database <별칭> <DB 사용자>")
            .arg(empNo);
    return QStringLiteral("사원번호 '%1'에게 허용된 프로그램이 없습니다.\r관리자에게 권한을 요청하십시오.").arg(empNo);
}

InitResult initDatabase(db::Database &db)
{
    // The schema is ensured before counting, so the count finds ZA010MS even in a database that
    // was empty.
    server::ensureSchema(db);
    db::Query employees(db, QStringLiteral("SELECT COUNT(*) AS N FROM ZA010MS"));
    employees.open();
    // Even one employee marks an existing installation, and then nothing is seeded.
    const bool hasEmployees = employees.asInt(QStringLiteral("N")) > 0;
    employees.close();
    if (hasEmployees) return InitResult::HadEmployees;
    server::seed(db, {QStringLiteral("framework")});
    return InitResult::Seeded;
}

int initDatabaseCommand(const QStringList &arguments)
{
    // Console-only for the whole command: connection errors are printed instead of waiting on a
    // box, until the function returns.
    ConsolePrompter console(false);
    // Exactly two arguments follow the option: the alias and the database user.
    if (arguments.size() != 2) {
        std::cerr << "usage: nuve_c --init-database ALIAS DB_USER" << std::endl;
        return RefusedExitCode;
    }
    server::install();
    // The data module connects exactly as a start does; it reports its own refusal.
    TfrmZZD000 dataModule({arguments.at(0), arguments.at(1), QString(), QString()});
    // A failed connection has already reported itself through the prompter; only the status is
    // returned here.
    if (!dataModule.dbsDB.isOpen()) return RefusedExitCode;
    try {
        const InitResult result = initDatabase(dataModule.dbsDB);
        std::cout << arguments.at(0).toStdString()
                  << (result == InitResult::Seeded ? ": first employees, rights and menus written"
                                                   : ": has employees already, nothing written")
                  << std::endl;
        return 0;
    } catch (const db::DbError &e) {
        std::cerr << consoleText(e.text()) << std::endl;
        return RefusedExitCode;
    }
}
