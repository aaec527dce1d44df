/*
 * Tests the start of TfrmZZD000: the argument count, how server refusals turn into message boxes,
 * the demo database made on first use, how ExePath is normalized, reading the stored password and
 * refusing bad settings. It also checks the password cipher and how the local IPv4 is picked.
 * ProgramFolder points the program and data folders at a temporary directory through the
 * environment before each module is built. FakePgServer answers each connection with a chosen
 * SQLSTATE and message and counts the connections. ScriptedPrompter records the boxes shown, which
 * the tests compare to the fixed texts below.
 */
#include "common/Cipher.h"
#include "common/Globals.h"
#include "common/System.h"
#include "common/ZZD000.h"
#include "platform/db/Query.h"
#include "server/Schema.h"
#include "tests/peers/FakePgServer.h"
#include "tests/support/Prompter.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// The "\r" breaks are part of each text: the Refusal box is compared exactly, and the other two
// texts by prefix.
const QString Refusal =
    QStringLiteral("이 프로그램은 단독으로 실행되지 않습니다.\r메인 프로그램(Nuve.exe)으로 실행하십시오.");
const QString TooMany =
    QStringLiteral("현재 너무 많은 사용자가 사용 중이므로 연결할 수 없습니다.\r잠시 후 다시 시도하십시오.");
// Ends with the error-content header; the reason follows it, so tests use startsWith and then
// compare or search the rest.
const QString CannotConnect = QStringLiteral("데이터베이스와 연결할 수 없습니다.\r\r에러내용:\r");

// A program folder of its own: ini files, alias file and demo data live there.
class ProgramFolder : public ::testing::Test
{
protected:
    // The environment is set before any module is built, because the module reads it when
    // constructed; ExePathEndsInExactlyOneSeparator changes NUVE_PROGRAM_DIR between modules and
    // ExePath follows.
    void SetUp() override
    {
        server::install();
        qputenv("NUVE_PROGRAM_DIR", dir.path().toUtf8());
        qputenv("NUVE_DATA_DIR", dir.filePath(QStringLiteral("data")).toUtf8());
        qunsetenv("NUVE_ALIAS_FILE");
        qunsetenv("NUVE_INI_KEY");
    }
    // Cleared so later tests in the same process do not read a folder that is deleted with the
    // fixture.
    void TearDown() override
    {
        qunsetenv("NUVE_PROGRAM_DIR");
        qunsetenv("NUVE_DATA_DIR");
        qunsetenv("NUVE_INI_KEY");
    }
    // QSettings writes alias/key as key under section [alias]; the loopback host and the given
    // port send the connection to the FakePgServer.
    void writeAlias(const QString &alias, int port)
    {
        QSettings ini(dir.filePath(QStringLiteral("databases.ini")), QSettings::IniFormat);
        ini.setValue(alias + QStringLiteral("/driver"), QStringLiteral("QPSQL"));
        ini.setValue(alias + QStringLiteral("/host"), QStringLiteral("127.0.0.1"));
        ini.setValue(alias + QStringLiteral("/port"), port);
        ini.setValue(alias + QStringLiteral("/database"), QStringLiteral("resort"));
    }

    QTemporaryDir dir;
    // A new prompter for each test; tests that loop also call clear() so each case counts only its
    // own boxes.
    ScriptedPrompter prompter;
};

} // namespace

// The three argument lists have three, five and zero entries, while four are needed: alias, user,
// employee number, name.
TEST_F(ProgramFolder, WrongNumberOfParametersIsRefusedWithoutConnecting)
{
    // This server would refuse anyone who connected; zero connections at the end shows the count
    // was refused before any connection was tried.
    FakePgServer server(QStringLiteral("28000"), QStringLiteral("should never be asked"));
    writeAlias(QStringLiteral("RESORT"), server.port());
    for (const QStringList &args :
         {QStringList{"RESORT", "user", "D0001"}, QStringList{"RESORT", "user", "D0001", "이름", "x"}, QStringList{}}) {
        prompter.clear();
        TfrmZZD000 module(args);
        EXPECT_TRUE(module.refused());
        EXPECT_FALSE(module.dbsDB.isOpen());
        ASSERT_EQ(prompter.texts(QStringLiteral("error")), QStringList{Refusal}) << args.size();
    }
    EXPECT_EQ(server.connections(), 0);
}

// The two XX000 session-limit texts and the two 53300 texts all give the too-many-users box; 28P01
// and 28000 give the cannot-connect box.
TEST_F(ProgramFolder, ServerRefusalsShowTheirBoxes)
{
    struct Case {
        QString state, message, box;
    } cases[] = {
        {"XX000", "ORA-00019: maximum number of sessions exceeded", TooMany},
        {"XX000", "ORA-00018: maximum number of sessions exceeded", TooMany},
        {"53300", "sorry, too many clients already", TooMany},
        {"53300", "too many connections for role \"clerk\"", TooMany},
        {"28P01", "password authentication failed for user \"clerk\"", CannotConnect},
        {"28000", "role \"clerk\" does not exist", CannotConnect},
    };
    for (const Case &c : cases) {
        FakePgServer server(c.state, c.message);
        writeAlias(QStringLiteral("RESORT"), server.port());
        prompter.clear();
        TfrmZZD000 module(
            {QStringLiteral("RESORT"), QStringLiteral("clerk"), QStringLiteral("D0001"), QStringLiteral("한예림")});
        // The arguments are valid, so the module is not refused; the failure comes from the
        // server, as the connection count of at least one confirms.
        EXPECT_FALSE(module.refused());
        EXPECT_FALSE(module.dbsDB.isOpen());
        ASSERT_EQ(prompter.shown.size(), 1u) << c.message.toStdString();
        EXPECT_TRUE(prompter.last().startsWith(c.box)) << prompter.last().toStdString();
        if (c.box == CannotConnect) { // the reason in Korean; the server's words go to the log
            EXPECT_EQ(prompter.last(),
                      CannotConnect + QStringLiteral("데이터베이스 사용자 또는 암호가 맞지 않아 접속할 수 없습니다."));
        }
        EXPECT_GE(server.connections(), 1);
    }
}

// With no databases.ini, the DEMO alias is made and seeded on its own without any box; the shared
// globals come from the third and fourth arguments.
TEST_F(ProgramFolder, DemoAliasIsCreatedAndSeededOnFirstUse)
{
    TfrmZZD000 module(
        {QStringLiteral("DEMO"), QStringLiteral("DEMO"), QStringLiteral("D0001"), QStringLiteral("데모사원")});
    ASSERT_TRUE(module.dbsDB.isOpen()) << prompter.last().toStdString();
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(shared::EmpNo, QStringLiteral("D0001"));
    EXPECT_EQ(shared::UserName, QStringLiteral("데모사원"));
    EXPECT_TRUE(shared::ExePath.endsWith(u'/'));
    EXPECT_FALSE(shared::ExePath.endsWith(QLatin1String("//")));
    db::Query q(module.dbsDB, QStringLiteral("SELECT COUNT(*) AS N FROM ZA050MS"));
    q.open();
    // 123 is the row count the demo seeding leaves in ZA050MS.
    EXPECT_EQ(q.asInt(QStringLiteral("N")), 123);
    // Calling ConnectDatabase again on an open connection still reports success.
    EXPECT_TRUE(module.ConnectDatabase()) << "an open connection stays open";
}

TEST_F(ProgramFolder, ExePathEndsInExactlyOneSeparator)
{
    const QString path = dir.path();
    // None, one or two trailing slashes all become exactly one. An empty argument list is enough
    // here, because ExePath is set even when the start is refused.
    for (const QString &configured : {path, path + u'/', path + QStringLiteral("//")}) {
        qputenv("NUVE_PROGRAM_DIR", configured.toUtf8());
        TfrmZZD000 module(QStringList{});
        EXPECT_EQ(shared::ExePath, path + u'/') << configured.toStdString();
    }
}

// The order matters: no VQUpdate.ini, then an empty PASS, both fall back to the user name; then a
// PASS enciphered under "site key 1" is read back as the plain text; then the key changes.
TEST_F(ProgramFolder, StoredPasswordIsDecipheredWithTheInstallationKey)
{
    const QStringList args{QStringLiteral("DEMO"), QStringLiteral("clerk"), QStringLiteral("D0001"),
                           QStringLiteral("x")};
    {
        TfrmZZD000 module(args);
        EXPECT_EQ(module.ReadDatabasePassword(), QStringLiteral("clerk"))
            << "no VQUpdate.ini: the user is the password";
    }
    qputenv("NUVE_INI_KEY", "site key 1");
    const QString stored = EncipherIniPassword(QStringLiteral("s3cret!"), QStringLiteral("site key 1"));
    EXPECT_FALSE(stored.contains(QLatin1String("s3cret")));
    {
        // The inner scope destroys QSettings, which writes the file before the next module reads
        // it.
        QSettings ini(dir.filePath(QStringLiteral("VQUpdate.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("PROGRAM/PASS"), QString());
    }
    {
        TfrmZZD000 module(args);
        EXPECT_EQ(module.ReadDatabasePassword(), QStringLiteral("clerk")) << "an empty PASS keeps its meaning";
    }
    {
        QSettings ini(dir.filePath(QStringLiteral("VQUpdate.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("PROGRAM/PASS"), stored);
    }
    {
        TfrmZZD000 module(args);
        EXPECT_EQ(module.ReadDatabasePassword(), QStringLiteral("s3cret!"));
    }
    // Another installation's key cannot read it; the connection reports why.
    qputenv("NUVE_INI_KEY", "site key 2");
    prompter.clear();
    TfrmZZD000 module(args);
    // Under "site key 2" the password cannot be deciphered; this ends as one cannot-connect box
    // with the database closed.
    EXPECT_FALSE(module.dbsDB.isOpen());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_TRUE(prompter.last().startsWith(CannotConnect));
}

TEST(Cipher, RoundTripsAndRejectsTampering)
{
    // The empty password must round-trip as well.
    for (const QString &password : {QStringLiteral("a"), QStringLiteral("예약관리#2026"), QString()}) {
        const QString stored = EncipherIniPassword(password, QStringLiteral("k"));
        EXPECT_EQ(DecipherIniPassword(stored, QStringLiteral("k")), password);
    }
    QString stored = EncipherIniPassword(QStringLiteral("secret"), QStringLiteral("k"));
    EXPECT_NE(stored, EncipherIniPassword(QStringLiteral("secret"), QStringLiteral("k"))) << "salted: no two alike";
    // Whatever character stands third from the end, it becomes A or B and so always changes;
    // decipher must then throw.
    stored[stored.size() - 3] = stored[stored.size() - 3] == u'A' ? u'B' : u'A';
    EXPECT_THROW(DecipherIniPassword(stored, QStringLiteral("k")), std::runtime_error);
    EXPECT_THROW(DecipherIniPassword(QStringLiteral("plain"), QStringLiteral("k")), std::runtime_error);
    // Enciphering with an empty key is refused, not done with an empty key.
    EXPECT_THROW(EncipherIniPassword(QStringLiteral("x"), QString()), std::runtime_error);
}

// The address every save stamps as AU_IP: the workstation's own, not the
// loopback address a host name usually resolves to on this platform.
TEST(LocalAddress, PicksTheWorkstationsOwnIPv4)
{
    auto list = [](std::initializer_list<const char *> texts) {
        QList<QHostAddress> out;
        for (const char *t : texts)
            out << QHostAddress(QString::fromLatin1(t));
        return out;
    };
    const struct {
        const char *name;
        QList<QHostAddress> fromName, nics;
        const char *ip;
    } cases[] = {
        {"name gives a LAN address", list({"::1", "10.1.2.3", "10.9.9.9"}), list({"192.0.2.7"}), "10.1.2.3"},
        {"loopback before the LAN address", list({"127.0.1.1", "10.1.2.3"}), list({"192.0.2.7"}), "10.1.2.3"},
        {"only loopback: the interfaces'", list({"127.0.1.1"}), list({"fe80::1", "127.0.0.1", "192.0.2.7"}),
         "192.0.2.7"},
        {"only loopback anywhere", list({"127.0.1.1", "127.0.0.1"}), list({}), "127.0.1.1"},
        {"name does not resolve", list({}), list({"192.0.2.7"}), ""},
        {"name gives IPv6 only", list({"2001:db8::5"}), list({"192.0.2.7"}), ""},
    };
    // From the cases: the first IPv4 the name gives that is not loopback wins. If the name gives
    // only loopback, the first such IPv4 of the interfaces wins, skipping fe80::1 and 127.0.0.1.
    // If neither has one, the name's first loopback is used. If the name gives no IPv4 at all, the
    // result is empty even when an interface has one.
    for (const auto &c : cases)
        EXPECT_EQ(PickLocalIPv4(c.fromName, c.nics), QString::fromLatin1(c.ip)) << c.name;

    // "kept" shows whether GetLocalIPAddress wrote anything on this machine: either the value
    // stays, or it is replaced by an IPv4.
    QString ip = QStringLiteral("kept");
    GetLocalIPAddress(ip);
    EXPECT_TRUE(ip == QLatin1String("kept") || QHostAddress(ip).protocol() == QAbstractSocket::IPv4Protocol)
        << ip.toStdString();
}

// Settings the program cannot take end the start the way a refused
// connection does: the box with the reason, and no connection.
TEST_F(ProgramFolder, RefusedSettingsEndTheStartLikeAFailedConnection)
{
    // Never reached by any case; the count of zero at the end shows each bad setting stops the
    // start before a connection.
    FakePgServer server(QStringLiteral("28000"), QStringLiteral("should never be asked"));
    const QStringList args{QStringLiteral("RESORT"), QStringLiteral("clerk"), QStringLiteral("D0001"),
                           QStringLiteral("x")};
    const auto writeFile = [&](const QString &name, const QByteArray &content) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    };
    // Each case writes all three files, an empty one included, so no content from an earlier case
    // carries into the next.
    const struct {
        const char *name;
        QByteArray aliases, mainIni, vqUpdate;
        const char *reason;
    } cases[] = {
        {"port out of range", "[RESORT]\nhost=127.0.0.1\nport=65536\n", "", "", "[RESORT] port: '65536'"},
        {"key file without end", "[RESORT]\nhost=127.0.0.1\n", "[SECURITY]\nKEY_FILE=/dev/zero\n",
         "[PROGRAM]\nPASS=v1$AAAA\n", "KEY_FILE /dev/zero: larger than 4096 bytes"},
        {"password that is a list", "[RESORT]\nhost=127.0.0.1\n", "", "[PROGRAM]\nPASS=a,b\n",
         "PROGRAM/PASS: not a single text"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("databases.ini"), c.aliases);
        writeFile(QStringLiteral("Main.ini"), c.mainIni);
        writeFile(QStringLiteral("VQUpdate.ini"), c.vqUpdate);
        prompter.clear();
        TfrmZZD000 module(args);
        EXPECT_FALSE(module.dbsDB.isOpen());
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_TRUE(prompter.last().startsWith(CannotConnect)) << prompter.last().toStdString();
        // The reason is appended after the CannotConnect header, so the settings error reaches the
        // user in the same box as a refused connection.
        EXPECT_TRUE(prompter.last().contains(QString::fromUtf8(c.reason))) << prompter.last().toStdString();
    }
    EXPECT_EQ(server.connections(), 0);
}

// The demo's personal columns are enciphered under a key of its own, kept
// beside the database for this user only, and read back through the function.
TEST_F(ProgramFolder, DemoKeepsItsOwnKeyForPersonalColumns)
{
    {
        // The block ends the first module before the key file is checked.
        TfrmZZD000 module(
            {QStringLiteral("DEMO"), QStringLiteral("DEMO"), QStringLiteral("D0001"), QStringLiteral("x")});
        ASSERT_TRUE(module.dbsDB.isOpen()) << prompter.last().toStdString();
    }
    const QString keyFile = dir.filePath(QStringLiteral("data/DEMO.key"));
    ASSERT_TRUE(QFile::exists(keyFile));
    // No read bit for group or others: only the owner can read the demo key.
    EXPECT_EQ(QFile::permissions(keyFile) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    // A second start with an installation key set still reads the demo's rows.
    qputenv("NUVE_INI_KEY", "site key 9");
    TfrmZZD000 module({QStringLiteral("DEMO"), QStringLiteral("DEMO"), QStringLiteral("D0001"), QStringLiteral("x")});
    // The stored ID_NO carries the "ENX:" form, while FN_ZA010MS_04 returns a 14-character value.
    // This still works with an installation key set, because the demo uses its own key.
    db::Query q(module.dbsDB,
                QStringLiteral("SELECT ID_NO, FN_ZA010MS_04(ID_NO) AS ID FROM BB010MS WHERE ID_NO IS NOT NULL"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_TRUE(q.asString(QStringLiteral("ID_NO")).startsWith(QLatin1String("ENX:")));
    EXPECT_EQ(q.asString(QStringLiteral("ID")).size(), 14) << q.asString(QStringLiteral("ID")).toStdString();
}
