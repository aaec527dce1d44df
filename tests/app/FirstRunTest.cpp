/*
 * Runs the real client binary offscreen as a child process and checks the exit codes, standard
 * output and standard error of each start, including refused ones and the database setup command.
 * ProgramFolder owns a temporary folder and an environment pointing the child at it. Tests write
 * ini keys with set and then call run, and the files stay between runs. InitDatabaseTest starts
 * from a schema-only database and seeds it through an alias in databases.ini. It then calls
 * initDatabase and startRefusal in-process to check that a repeat adds nothing and what each
 * refusal reason says.
 */
#include "app/FirstRun.h"
#include "platform/db/Query.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Prompter.h"
#include "tests/support/TestDb.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

namespace
{

// exitCode stays -1 when run finds the program did not run to its end, so a hung start never
// passes for a real exit code.
struct Finished {
    int exitCode = -1;
    QString out, err;
};

// A program folder of its own (ini files, alias file, instance socket, demo
// data) for starting the real program offscreen.
class ProgramFolder
{
public:
    // m_dir is declared before m_env, so the temporary folder already exists when the body reads
    // its path.
    ProgramFolder()
    {
        // Starts from the test's own environment and redirects every location the program looks at
        // into this folder, so two folders never share ini files, data or an instance socket.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("NUVE_PROGRAM_DIR"), m_dir.path());
        m_env.insert(QStringLiteral("NUVE_DATA_DIR"), m_dir.filePath(QStringLiteral("data")));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        m_env.insert(QStringLiteral("TMPDIR"), m_dir.path()); // the instance socket: one of its own
        // Drops the two variables so values inherited from the test's shell cannot point the child
        // at another key or alias file.
        m_env.remove(QStringLiteral("NUVE_INI_KEY"));
        m_env.remove(QStringLiteral("NUVE_ALIAS_FILE"));
    }

    // The QSettings object is destroyed at the end of each call, which writes the key to disk
    // before any later run reads it; the file is created if it is missing.
    void set(const QString &file, const QString &key, const QVariant &value)
    {
        QSettings ini(m_dir.filePath(file), QSettings::IniFormat);
        ini.setValue(key, value);
    }
    // The README's [LOCAL] example: a SQLite file beside the alias file.
    void addLocalAlias()
    {
        set(QStringLiteral("databases.ini"), QStringLiteral("LOCAL/driver"), QStringLiteral("QSQLITE"));
        set(QStringLiteral("databases.ini"), QStringLiteral("LOCAL/file"), QStringLiteral("local.db"));
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Each call starts a fresh process with the same environment. The folder's files persist, so a
    // later run sees what an earlier run or set wrote.
    Finished run(const QStringList &arguments) const
    {
        QProcess program;
        program.setProcessEnvironment(m_env);
        program.start(QStringLiteral(NUVE_CLIENT_PATH), arguments);
        Finished f;
        // A refusal must end the program; one that hangs is ended by the test program's limit.
        f.exitCode = runsToEnd(program) ? program.exitCode() : -1;
        // Both streams are read only after the process is finished or abandoned, so they hold
        // everything it printed up to then.
        f.out = QString::fromUtf8(program.readAllStandardOutput());
        f.err = QString::fromUtf8(program.readAllStandardError());
        return f;
    }

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

} // namespace

// Each row is one refused start. Its expected strings are substrings that must all appear on
// standard error.
TEST(FirstRun, EveryRefusedStartExitsNonZeroWithItsMessageOnStandardError)
{
    struct Case {
        const char *what;
        QStringList arguments;
        std::function<void(ProgramFolder &)> prepare;
        QStringList expected; // parts of standard error
    };
    const auto local = [](ProgramFolder &f) { f.addLocalAlias(); };
    const std::vector<Case> cases{
        {"three parameters", {"LOCAL", "u", "D0001"}, local, {"단독으로 실행되지 않습니다", "\n"}},
        {"no parameters", {}, local, {"단독으로 실행되지 않습니다"}},
        {"unknown alias", {"NOPE", "u", "D0001", "데모"}, local, {"데이터베이스와 연결할 수 없습니다", "'NOPE'"}},
        {"password without its key",
         {"LOCAL", "u", "D0001", "데모"},
         [](ProgramFolder &f) {
             f.addLocalAlias();
             // Pairs a PASS value with a KEY_FILE path that the folder never creates. The start
             // must name VQUpdate.ini as the cause.
             f.set(QStringLiteral("VQUpdate.ini"), QStringLiteral("PROGRAM/PASS"), QStringLiteral("bm90IGEgY2lwaGVy"));
             f.set(QStringLiteral("Main.ini"), QStringLiteral("SECURITY/KEY_FILE"), f.path(QStringLiteral("none.key")));
         },
         {"데이터베이스와 연결할 수 없습니다", "VQUpdate.ini"}},
        // A new database: the schema arrives on connection, but nobody is in it.
        {"fresh database",
         {"LOCAL", "u", "D0001", "데모"},
         local,
         {"'D0001'", "등록되어 있지 않습니다", "--init-database"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder per case keeps one case's ini keys and database file from reaching the
        // next.
        ProgramFolder folder;
        c.prepare(folder);
        const Finished f = folder.run(c.arguments);
        EXPECT_EQ(f.exitCode, RefusedExitCode) << f.err.toStdString();
        for (const QString &part : c.expected)
            EXPECT_TRUE(f.err.contains(part)) << f.err.toStdString();
        // Messages must end lines with a bare newline, never a carriage return.
        EXPECT_FALSE(f.err.contains(u'\r')) << "line breaks for a terminal";
    }
}

TEST(FirstRun, HelpPrintsTheUsageOnStandardOutput)
{
    ProgramFolder folder;
    // Both spellings run in one unprepared folder. Help must succeed with no alias file at all and
    // print nothing on standard error.
    for (const char *flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const Finished f = folder.run({QString::fromLatin1(flag)});
        EXPECT_EQ(f.exitCode, 0);
        for (const char *part : {"ALIAS", "DB_USER", "EMP_NO", "EMP_NAME", "--init-database", "--encipher"})
            EXPECT_TRUE(f.out.contains(QLatin1String(part))) << part << "\n" << f.out.toStdString();
        EXPECT_TRUE(f.err.isEmpty()) << f.err.toStdString();
    }
}

TEST(FirstRun, APlainPasswordInTheIniSaysHowToEncipherIt)
{
    ProgramFolder folder;
    folder.addLocalAlias();
    // A PASS value stored as plain text must refuse the start and name the command that enciphers
    // it.
    folder.set(QStringLiteral("VQUpdate.ini"), QStringLiteral("PROGRAM/PASS"), QStringLiteral("secret"));
    const Finished f = folder.run({"LOCAL", "u", "D0001", "데모"});
    EXPECT_EQ(f.exitCode, RefusedExitCode);
    EXPECT_TRUE(f.err.contains(QStringLiteral("nuve_c --encipher"))) << f.err.toStdString();
}

// The order of runs matters here. A refused init must leave local.db absent. The first full init
// creates and seeds it. A login then meets the seeded rows, and a second init must report that it
// wrote nothing.
TEST(FirstRun, InitDatabaseGivesAFreshLocalDatabaseItsFirstEmployeesOnce)
{
    ProgramFolder folder;
    folder.addLocalAlias();
    EXPECT_EQ(folder.run({"--init-database", "LOCAL"}).exitCode, RefusedExitCode) << "the user is missing";
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("local.db")))) << "nothing touched";

    const Finished first = folder.run({"--init-database", "LOCAL", "u"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("written"))) << first.out.toStdString();

    // The framework's employees are there now: one without rights meets the other refusal.
    const Finished noRights = folder.run({"LOCAL", "u", "X9001", "은하준"});
    EXPECT_EQ(noRights.exitCode, RefusedExitCode);
    EXPECT_TRUE(noRights.err.contains(QStringLiteral("허용된 프로그램이 없습니다"))) << noRights.err.toStdString();

    const Finished again = folder.run({"--init-database", "LOCAL", "u"});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("nothing written"))) << again.out.toStdString();

    const Finished unknown = folder.run({"--init-database", "NOPE", "u"});
    EXPECT_EQ(unknown.exitCode, RefusedExitCode);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("'NOPE'"))) << unknown.err.toStdString();
}

TEST(FirstRun, ConsolePrompterPassesBoxesOnOnlyWhereSomeoneSeesThem)
{
    // below is the prompter in place before either ConsolePrompter. Its single true answer is used
    // by the one question that withBoxes passes on.
    ScriptedPrompter below;
    below.answers = {true};
    {
        ConsolePrompter withBoxes(true);
        ShowErrorBox(QStringLiteral("연결 실패"));
        EXPECT_TRUE(AskYesNo(QStringLiteral("계속?")));
    }
    {
        // Without boxes nothing reaches below. The question gets false and the save dialog an
        // empty name, so below records only the two texts from the first block.
        ConsolePrompter withoutBoxes(false);
        ShowErrorBox(QStringLiteral("표시 없음"));
        EXPECT_FALSE(AskYesNo(QStringLiteral("계속?"))) << "nobody answers: the safe choice";
        EXPECT_EQ(AskSaveFileName(QStringLiteral("저장"), QStringLiteral("a.xls"), QString()), QString());
    }
    EXPECT_EQ(below.texts(), (QStringList{"연결 실패", "계속?"}));
    EXPECT_EQ(&prompter(), &below) << "the previous prompter is back";
}

// A database with the schema and nothing else, as a new shared server has it.
class InitDatabaseTest : public DbTest
{
protected:
    // No seeds gives a database with the schema and no rows.
    QStringList seeds() const override { return {}; }

    // scalar returns text, so counts are compared as strings such as "0".
    QString count(const QString &table) { return testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table); }
};

TEST_P(InitDatabaseTest, TheCommandSeedsTheDatabaseOfAnAliasOnEveryEngine)
{
    ProgramFolder folder;
    const db::ConnectionSettings &s = testDb().settings();
    // The alias points at the test's own database: a file for SQLite, and host, port and database
    // name for the server engines.
    const QString alias = QStringLiteral("NEWSERVER/");
    folder.set(QStringLiteral("databases.ini"), alias + QStringLiteral("driver"), s.driver);
    if (s.engine() == db::Engine::Sqlite) {
        folder.set(QStringLiteral("databases.ini"), alias + QStringLiteral("file"), s.file);
    } else {
        folder.set(QStringLiteral("databases.ini"), alias + QStringLiteral("host"), s.host);
        folder.set(QStringLiteral("databases.ini"), alias + QStringLiteral("port"), s.port);
        folder.set(QStringLiteral("databases.ini"), alias + QStringLiteral("database"), s.database);
    }
    ASSERT_EQ(count(QStringLiteral("ZA010MS")), QStringLiteral("0"));

    // Falls back to the user name "u" when the connection settings carry no user.
    const Finished f = folder.run({"--init-database", "NEWSERVER", s.user.isEmpty() ? QStringLiteral("u") : s.user});
    ASSERT_EQ(f.exitCode, 0) << f.err.toStdString();

    // The demo employee can start: known, with a level that grants programs of a menu.
    EXPECT_EQ(testDb().scalar(QStringLiteral("SELECT EMP_NAME FROM ZA010MS WHERE EMP_NO = 'D0001'")),
              QStringLiteral("데모사원"));
    // The join counts the programs granted to D0001 through its project level that are also
    // registered for the project. Zero would mean the employee exists but nothing can be opened.
    EXPECT_NE(testDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ZA130MS E, ZA140MS L, ZA050MS P"
                                             " WHERE E.EMP_NO = 'D0001' AND E.PROJECT_ID = 'NUVE_C'"
                                             "   AND L.PROJECT_ID = E.PROJECT_ID AND L.PROJECT_LEVEL = E.PROJECT_LEVEL"
                                             "   AND P.PROJECT_ID = L.PROJECT_ID AND P.PROGRAM_ID = L.PROGRAM_ID")),
              QStringLiteral("0"));
    EXPECT_NE(count(QStringLiteral("ZA040MS")), QStringLiteral("0"));

    // Run again (in the program's own routine): nothing doubles.
    const QString employees = count(QStringLiteral("ZA010MS")), programs = count(QStringLiteral("ZA050MS"));
    // The direct second call must detect the existing employees and leave both counts unchanged.
    EXPECT_EQ(initDatabase(db()), InitResult::HadEmployees);
    EXPECT_EQ(count(QStringLiteral("ZA010MS")), employees);
    EXPECT_EQ(count(QStringLiteral("ZA050MS")), programs);
}

TEST_P(InitDatabaseTest, StartRefusalNamesTheReason)
{
    // Checked before seeding: with no employee rows, D0001 is refused as unregistered.
    EXPECT_TRUE(startRefusal(db(), QStringLiteral("D0001"), false).contains(QStringLiteral("등록되어 있지 않습니다")));
    ASSERT_EQ(initDatabase(db()), InitResult::Seeded);
    const struct {
        const char *empNo;
        bool menuHasPrograms;
        const char *reason; // empty: the start goes on
    } cases[] = {
        {"D0001", true, ""},
        {"D0001", false, "허용된 프로그램이 없습니다"},
        {"NOBODY", false, "등록되어 있지 않습니다"},
        {"NOBODY", true, ""}, // rights without an employee row: the menu decides
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.empNo);
        const QString why = startRefusal(db(), QString::fromLatin1(c.empNo), c.menuHasPrograms);
        // An empty reason means the start must go on, so startRefusal must return an empty string.
        // The NOBODY row with programs shows that the menu alone decides once rights exist.
        if (*c.reason)
            EXPECT_TRUE(why.contains(QString::fromUtf8(c.reason))) << why.toStdString();
        else
            EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    }
}

NUVE_DB_TEST(InitDatabaseTest);
