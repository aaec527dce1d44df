/*
 * Checks the main window's start-up services against a test database and the process table. Plain
 * tests pin the screen registry (a fixed id list, exact matching, factories that can be replaced
 * or cleared) and the hidden-form list (created hidden in list order, after the first paint, with
 * each failure reported). Fixture tests read the current annual period from ZX010MS, build the two
 * extra connections from Main.ini and open them only on first use, start the card-terminal program
 * only when it is needed, run callbacks once after a first paint, and apply the interface font's
 * width scale.
 */
#include "common/Cipher.h"
#include "tests/app/AppFixture.h"

#include "app/HiddenForms.h"
#include "app/Startup.h"
#include "common/Lookups.h"
#include "platform/card/KSCat.h"
#include "platform/db/Query.h"
#include "platform/widgets/Scale.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cmath>
#include <csignal>
#include <memory>

namespace
{

// Binds values by position as P0, P1, ..., so the SQL must name its parameters :P0, :P1 in that
// order.
void execWith(db::Database &database, const QString &sql, const QVariantList &values = {})
{
    db::Query q(database, sql);
    for (int i = 0; i < values.size(); ++i)
        q.setParam(QStringLiteral("P%1").arg(i), values[i]);
    q.execSql();
}

QString shiftDays(const QString &yyyymmdd, int days)
{
    // For example "20250310" shifted by -1 gives "20250309"; text that does not parse gives an
    // invalid date and so an empty result.
    return QDate::fromString(yyyymmdd, QStringLiteral("yyyyMMdd")).addDays(days).toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

TEST(Registry, HoldsTheFixedIdsAndComparesExactly)
{
    const QStringList &ids = registeredProgramIds();
    EXPECT_EQ(ids.size(), 123);
    // Turning the list into a set checks that none of the 123 ids appears twice.
    EXPECT_EQ(QSet<QString>(ids.begin(), ids.end()).size(), 123);
    EXPECT_EQ(ids.first(), QStringLiteral("CAI010"));
    EXPECT_EQ(ids.last(), QStringLiteral("SRI070"));
    EXPECT_TRUE(isRegisteredProgramId(QStringLiteral("CDS020")));
    // Ids are compared case-sensitively, so the lowercase form is not registered.
    EXPECT_FALSE(isRegisteredProgramId(QStringLiteral("cds020")));
    // Only listed ids take a factory; any other throws invalid_argument.
    EXPECT_THROW(registerScreen(QStringLiteral("ZZZ001"), [] { return new QWidget; }), std::invalid_argument);
    registerScreen(QStringLiteral("CDS020"), [] { return new QWidget; });
    std::unique_ptr<QWidget> screen(createScreen(QStringLiteral("CDS020")));
    EXPECT_NE(screen, nullptr);
    EXPECT_EQ(createScreen(QStringLiteral("Cds020")), nullptr);
    // A null factory removes the screen again, so createScreen returns null and later tests start
    // without it.
    registerScreen(QStringLiteral("CDS020"), nullptr);
    EXPECT_EQ(createScreen(QStringLiteral("CDS020")), nullptr);
}

TEST(HiddenFormsList, CreatesOnlyRegisteredFormsHiddenInListOrder)
{
    // The list holds 38 class names; only the ones registered below are created.
    EXPECT_EQ(hiddenFormClasses().size(), 38);
    QStringList order;
    registerHiddenForm(QStringLiteral("TfrmCAH012"), [&order] {
        order << QStringLiteral("CAH012");
        return new QWidget;
    });
    registerScreen(QStringLiteral("CAS010"), [&order] {
        order << QStringLiteral("CAS010");
        return new QWidget;
    });
    registerScreen(QStringLiteral("CFS161"), [&order] {
        order << QStringLiteral("CFS161");
        return new QWidget;
    });
    {
        const HiddenForms forms = createHiddenForms();
        // CFS161 was registered last yet comes first: creation follows the list's order, not the
        // order of registration.
        EXPECT_EQ(order, (QStringList{"CFS161", "CAH012", "CAS010"}));
        ASSERT_EQ(forms.size(), 3u);
        for (const auto &form : forms)
            EXPECT_FALSE(form->isVisible());
    }
    // At start-up they wait until the main window has painted.
    {
        order.clear();
        QWidget window;
        HiddenForms forms;
        // Creation waits for the window's first paint, so processing events before show must
        // create nothing.
        createHiddenFormsOnceShown(window, forms);
        QCoreApplication::processEvents();
        EXPECT_TRUE(order.isEmpty()) << "nothing before the window shows";
        window.show();
        // Up to 50 rounds of 10 ms for the deferred creation to run.
        for (int i = 0; i < 50 && forms.empty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(order, (QStringList{"CFS161", "CAH012", "CAS010"}));
        EXPECT_EQ(forms.size(), 3u);
    }
    // A form whose creation fails is reported; the others are still created.
    registerHiddenForm(QStringLiteral("TfrmCAH012"), []() -> QWidget * {
        // A database error and a standard exception are both reported as error boxes with their
        // texts, in list order, and the remaining form is still created.
        throw db::DbError(QStringLiteral("ORA-00942: table or view does not exist"));
    });
    registerScreen(QStringLiteral("CFS161"), []() -> QWidget * { throw std::runtime_error("생성 실패"); });
    {
        ScriptedPrompter prompter;
        order.clear();
        const HiddenForms forms = createHiddenForms();
        EXPECT_EQ(order, QStringList{"CAS010"});
        EXPECT_EQ(forms.size(), 1u);
        EXPECT_EQ(prompter.texts(QStringLiteral("error")),
                  (QStringList{"생성 실패", "ORA-00942: table or view does not exist"}));
    }
    // Every factory is cleared, so an empty list shows that none is left behind.
    registerHiddenForm(QStringLiteral("TfrmCAH012"), nullptr);
    registerScreen(QStringLiteral("CAS010"), nullptr);
    registerScreen(QStringLiteral("CFS161"), nullptr);
    EXPECT_TRUE(createHiddenForms().empty());
}

class StartupServicesTest : public MainWindowTest
{
};

TEST_P(StartupServicesTest, CurrentAnnualIsThePeriodHoldingTheServersDate)
{
    const QString today = db().serverToday();
    struct Period {
        const char *detail;
        int fromDays, toDays; // relative to today
    };
    const struct {
        const char *name;
        std::vector<Period> periods;
        const char *annual;
    } cases[] = {
        {"inside a period", {{"P1", -400, -31}, {"P2", -30, 30}, {"P3", 31, 400}}, "P2"},
        {"first and last day count", {{"P4", 0, 0}}, "P4"},
        {"outside every period", {{"P1", -400, -1}, {"P3", 1, 400}}, ""},
        {"a blank detail is no period", {{" ", -30, 30}}, ""},
        {"no periods", {}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty C0018 head; ITEM1 and ITEM2 hold a period's first and
        // last day as yyyyMMdd.
        execWith(db(), QStringLiteral("DELETE FROM ZX010MS WHERE HEAD = 'C0018'"));
        for (const Period &p : c.periods)
            execWith(
                db(),
                QStringLiteral("INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0018', :P0, "
                               "'x', :P1, :P2)"),
                {QString::fromUtf8(p.detail), shiftDays(today, p.fromDays), shiftDays(today, p.toDays)});
        // Starts as "stale", so the empty cases prove the value is overwritten when no period
        // holds today.
        QString annual = QStringLiteral("stale");
        GetCurrentAnnual(annual);
        EXPECT_EQ(annual, QString::fromUtf8(c.annual));
    }
    EXPECT_TRUE(m_prompter.shown.empty());
}

TEST_P(StartupServicesTest, FirstShowReadsTheCurrentAnnualOnce)
{
    const QString today = db().serverToday();
    execWith(db(), QStringLiteral("DELETE FROM ZX010MS WHERE HEAD = 'C0018'"));
    execWith(
        db(),
        QStringLiteral(
            "INSERT INTO ZX010MS (HEAD, DETAIL, DETAIL_NAME, ITEM1, ITEM2) VALUES ('C0018', 'NOW', 'x', :P0, :P1)"),
        {shiftDays(today, -1), shiftDays(today, 1)});
    shared::CurrentAnnual.clear();
    TfrmC0Main &w = mainWindow();
    // Reading the window does not set the annual; only showing it does.
    EXPECT_TRUE(shared::CurrentAnnual.isEmpty()); // not before the window is shown
    w.show();
    EXPECT_EQ(shared::CurrentAnnual, QStringLiteral("NOW"));
    // After the first show the period is renamed; a second show still finds NOW, so the annual was
    // read only once.
    execWith(db(), QStringLiteral("UPDATE ZX010MS SET DETAIL = 'LATER' WHERE HEAD = 'C0018'"));
    w.hide();
    w.show();
    EXPECT_EQ(shared::CurrentAnnual, QStringLiteral("NOW"));
    EXPECT_TRUE(m_prompter.shown.empty()) << m_prompter.last().toStdString();
}

TEST_P(StartupServicesTest, ExtraConnectionsTakeTheirSettingsFromMainIniAndOpenOnFirstUse)
{
    const db::ConnectionSettings main = db().settings();
    const struct {
        const char *name;
        QList<std::pair<QString, QString>> ini;
        QString messagingUser, messagingPassword, queryUser, queryPassword;
    } cases[] = {
        {"defaults: the main connection's", {}, main.user, main.password, main.user, main.password},
        {"from Main.ini",
         {{"MESSAGING/USER", "smsuser"}, {"MESSAGING/PASSWORD", "s3cret"}, {"QUERYCONN/PASSWORD", "q-pass"}},
         "smsuser",
         "s3cret",
         main.user,
         "q-pass"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first case writes nothing; the second's keys then override the main connection's
        // user and password field by field.
        for (const auto &[key, value] : c.ini)
            writeIni(QStringLiteral("Main.ini"), key, value);
        // The window is rebuilt so it reads Main.ini again; both extra connections stay closed
        // until first used.
        m_main.reset();
        TfrmC0Main &w = mainWindow();
        EXPECT_FALSE(w.VOVUROROvuz.isOpen());
        EXPECT_FALSE(w.ORAQDConn.isOpen());
        EXPECT_EQ(w.VOVUROROvuz.settings().user, c.messagingUser);
        EXPECT_EQ(w.VOVUROROvuz.settings().password, c.messagingPassword);
        EXPECT_EQ(w.ORAQDConn.settings().user, c.queryUser);
        EXPECT_EQ(w.ORAQDConn.settings().password, c.queryPassword);
        EXPECT_EQ(&MessagingConnection(), &w.VOVUROROvuz);
        EXPECT_EQ(&QueryConnection(), &w.ORAQDConn);
    }
    // A password enciphered as VQUpdate.ini PASS is, under the installation's key.
    qputenv("NUVE_INI_KEY", "site key 3");
    // The key comes from NUVE_INI_KEY, and the enciphered text is read back as the plain password.
    writeIni(QStringLiteral("Main.ini"), QStringLiteral("QUERYCONN/PASSWORD"),
             EncipherIniPassword(QStringLiteral("q-secret"), QStringLiteral("site key 3")));
    m_main.reset();
    EXPECT_EQ(mainWindow().ORAQDConn.settings().password, QStringLiteral("q-secret"));
    // One that the ini reader cannot take as one text is refused, not replaced.
    writeIni(QStringLiteral("Main.ini"), QStringLiteral("QUERYCONN/PASSWORD"), QStringList{"q", "secret"});
    m_main.reset();
    mainWindow();
    try {
        QueryConnection();
        ADD_FAILURE() << "a password list was taken";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(
            e.text().contains(QLatin1String("Main.ini [QUERYCONN]: Main.ini QUERYCONN/PASSWORD: not a single text")))
            << e.text().toStdString();
    }
    // The key is unset and a plain password restored, so the rebuilt window opens normally.
    qunsetenv("NUVE_INI_KEY");
    writeIni(QStringLiteral("Main.ini"), QStringLiteral("QUERYCONN/PASSWORD"), QStringLiteral("q-pass"));
    m_main.reset();
    mainWindow();

    // The messaging connection reaches the SMS agent's tables unqualified.
    if (GetParam() == db::Engine::Sqlite) {
        db::Query q(MessagingConnection(), QStringLiteral("SELECT COUNT(*) AS N FROM SC_TRAN"));
        q.open();
        EXPECT_EQ(q.asString(QStringLiteral("N")), QStringLiteral("0"));
        EXPECT_TRUE(MessagingConnection().isOpen());
    }
}

TEST_P(StartupServicesTest, UnknownAliasFailsOnFirstUseNotAtStart)
{
    writeIni(QStringLiteral("Main.ini"), QStringLiteral("MESSAGING/ALIAS"), QStringLiteral("NO_SUCH_ALIAS"));
    qputenv("NUVE_ALIAS_FILE", m_dir.filePath(QStringLiteral("databases.ini")).toLocal8Bit());
    mainWindow();
    EXPECT_TRUE(m_prompter.shown.empty());
    EXPECT_THROW(MessagingConnection(), db::DbError);
    // The query connection is unaffected by the messaging alias and stays closed.
    EXPECT_FALSE(QueryConnection().isOpen());
    qunsetenv("NUVE_ALIAS_FILE");
}

NUVE_DB_TEST(StartupServicesTest);

// The card-terminal program: a stand-in script that notes each start and
// stays running for a while under the name "KSCAT.exe". Only the stand-in of
// this test's folder counts: another run of the suite has its own.
class KSCatStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process lookups are confined to this test's temporary folder.
        card::setProcessScope(m_dir.path());
        ASSERT_FALSE(card::isProcessRunning(QStringLiteral("KSCAT.exe"))) << "a KSCAT.exe runs already";
        m_folder = m_dir.path() + u'/';
    }
    void TearDown() override
    {
        card::setProcessScope({});
        // End the stand-in this test started (found by its folder).
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile cmdline(QStringLiteral("/proc/") + pid + QStringLiteral("/cmdline"));
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(m_dir.path().toLocal8Bit()))
                ::kill(pid.toInt(), SIGTERM);
        }
    }
    void writeProgram()
    {
        QFile f(m_folder + QStringLiteral("KSCAT.exe"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each start appends one line to starts.log, and the sleep keeps the process running while
        // the test checks.
        f.write("#!/bin/sh\necho started >> \"$(dirname \"$0\")/starts.log\"\nsleep 5\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    int starts()
    {
        QFile log(m_folder + QStringLiteral("starts.log"));
        // The number of lines is the number of starts; a missing log means none.
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

TEST_F(KSCatStart, StartsOnlyWhenNotRunningAndOnlyForItsKind)
{
    StartKSCatProgram(m_folder, card::KindKSCat); // no file: nothing, no error
    writeProgram();
    // Kind 1 is not card::KindKSCat, so nothing starts even though the file now exists.
    StartKSCatProgram(m_folder, 1); // another card network: nothing
    QTest::qWait(300);
    EXPECT_EQ(starts(), 0);
    StartKSCatProgram(m_folder, card::KindKSCat);
    EXPECT_TRUE(QTest::qWaitFor([&] { return starts() == 1; }, 3000));
    EXPECT_TRUE(card::isProcessRunning(QStringLiteral("KSCAT.exe")));
    // The same folder without its trailing slash still finds the running program and starts no
    // second one.
    StartKSCatProgram(m_folder.chopped(1), card::KindKSCat); // running: not again (folder without "/")
    QTest::qWait(300);
    EXPECT_EQ(starts(), 1);
}

TEST(RunOncePainted, RunsOnceAfterTheFirstPaintAndNeverForAWindowGoneFirst)
{
    int runs = 0;
    {
        QWidget window;
        runOncePainted(window, [&runs] { ++runs; });
        window.show();
        for (int i = 0; i < 50 && runs == 0; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_EQ(runs, 1);
        // Hiding and showing again paints anew, yet the callback must not run twice.
        window.hide();
        window.show();
        QTest::qWait(50);
        EXPECT_EQ(runs, 1) << "a second show runs nothing";
    }
    runs = 0;
    {
        auto window = std::make_unique<QWidget>();
        runOncePainted(*window, [&runs] { ++runs; });
        window->show();
        // Destroyed before any paint event could arrive, so the callback never runs.
        window.reset(); // before the event loop has run
    }
    {
        QWidget neverShown;
        runOncePainted(neverShown, [&runs] { ++runs; });
    }
    QTest::qWait(50);
    // Neither the destroyed window nor the one never shown ran its callback.
    EXPECT_EQ(runs, 0);
}

TEST(ApplicationLook, ScreensTakeTheWidthScaleOfTheInterfaceFont)
{
    const QFont previousFont = QApplication::font();
    const widgets::WidthScale previousScale = widgets::widthScale();
    const QString previousStyle = QApplication::style()->name();
    const widgets::WidthScale wanted = widgets::widthScaleFor(interfaceFont());
    // The identity scale, so a change proves that applyApplicationLook set it.
    widgets::setWidthScale({1.0, 0});

    // The look returns a future; waiting makes the font and scale final before they are read.
    applyApplicationLook().wait();
    EXPECT_EQ(QApplication::font().families().value(0), QStringLiteral("NanumBarunGothic"));
    // scaledWidth(w) is ceil(w × factor) + allowance; with a factor of 1.25 and an allowance of 2,
    // 100 gives 125 + 2 = 127.
    EXPECT_EQ(widgets::scaledWidth(100), int(std::ceil(100 * wanted.factor)) + wanted.allowance);

    // The saved style, font and scale are restored so that later tests draw as before.
    QApplication::setStyle(QStyleFactory::create(previousStyle));
    QApplication::setFont(previousFont);
    widgets::setWidthScale(previousScale);
}
