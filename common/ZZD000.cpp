/*
 * The data module behind every screen. It reads the launcher's command line into the shared
 * values, then opens the one connection, dbsDB, that its queries and procedure object share. To
 * connect, it reads the database password from VQUpdate.ini, deciphered with the installation key
 * from Main.ini, or else from the command line. It then hands the personal-column key to the
 * server layer, resolves the alias into connection settings, opens the connection and makes sure
 * the schema exists, seeding it for the demo alias. A failure in any of these steps becomes one
 * message box and a false result.
 */
#include "common/ZZD000.h"

#include "common/Cipher.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/System.h"
#include "platform/db/Aliases.h"
#include "server/Schema.h"
#include "server/procedures/Members.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <openssl/rand.h>

// Each constructor sets it; only the destructor of that same instance clears it.
TfrmZZD000 *frmZZD000 = nullptr;

namespace
{

// Too many sessions: the two server codes of the old server, and
// PostgreSQL's refusal (SQLSTATE 53300, too many clients or connections).
bool isTooManyUsers(const db::DbError &e)
{
    const QString &t = e.driverText();
    return t.contains(QLatin1String("ORA-00018")) || t.contains(QLatin1String("ORA-00019")) ||
           e.nativeCode() == QLatin1String("53300") || t.contains(QLatin1String("53300")) ||
           t.contains(QLatin1String("too many clients"), Qt::CaseInsensitive) ||
           t.contains(QLatin1String("too many connections"), Qt::CaseInsensitive);
}

} // namespace

TfrmZZD000::TfrmZZD000(const QStringList &arguments, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frmZZD000"));
    // Set before connecting, so frmZZD000 already points at this object while the connection is
    // made.
    frmZZD000 = this;
    DataModuleCreate(arguments);
}

TfrmZZD000::TfrmZZD000(const db::ConnectionSettings &settings, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frmZZD000"));
    frmZZD000 = this;
    dbsDB.setSettings(settings);
    dbsDB.open();
}

TfrmZZD000::~TfrmZZD000()
{
    DisconnectDatabase();
    // Another instance may have replaced the pointer since, so only this instance's own address is
    // cleared.
    if (frmZZD000 == this) frmZZD000 = nullptr;
}

QString TfrmZZD000::aliasFile()
{
    const QString env = qEnvironmentVariable("NUVE_ALIAS_FILE");
    // The environment variable takes precedence; otherwise the file sits in the program folder, so
    // ExePath must already be filled.
    return env.isEmpty() ? shared::ExePath + QStringLiteral("databases.ini") : env;
}

void TfrmZZD000::DataModuleCreate(const QStringList &arguments)
{
    m_arguments = arguments;
    // ExePath is filled first because the ini files and the alias file are all looked up beside
    // the program.
    shared::ExePath = ProgramFolder();
    GetLocalIPAddress(shared::LocalIP);
    // The employee number and user name are taken even when the argument count is wrong; value()
    // gives an empty text for a missing position.
    shared::EmpNo = arguments.value(2);
    shared::UserName = arguments.value(3);
    if (arguments.size() != 4) {
        ShowErrorBox(
            QStringLiteral("이 프로그램은 단독으로 실행되지 않습니다.\r메인 프로그램(Nuve.exe)으로 실행하십시오."));
        // No connection is tried; refused() reports this to whoever built the module.
        m_refused = true;
        return;
    }
    shared::DatabaseAlias = arguments[0];
    shared::DatabaseUser = arguments[1];
    ConnectDatabase();
}

QString TfrmZZD000::ReadDatabasePassword() const
{
    const QSettings ini(shared::ExePath + QStringLiteral("VQUpdate.ini"), QSettings::IniFormat);
    const QString stored = IniText(ini, QStringLiteral("PROGRAM/PASS"));
    // With no PASS entry, the second command-line argument serves as the password.
    if (stored.isEmpty()) return m_arguments.value(1);
    try {
        return DecipherIniPassword(stored, IniCipherKey(shared::ExePath + QStringLiteral("Main.ini")));
    } catch (const std::runtime_error &e) {
        // The error keeps its cause but also names the entry, so the message box says which
        // setting failed.
        throw std::runtime_error("VQUpdate.ini PASS: " + std::string(e.what()));
    }
}

QString TfrmZZD000::PersonalKeyText(const QString &alias)
{
    if (alias.compare(db::aliases::Demo, Qt::CaseInsensitive) != 0)
        return IniCipherKey(shared::ExePath + QStringLiteral("Main.ini"));
    // The demo database needs no installation key: it keeps one of its own
    // beside its file, readable by this user only, made with the database.
    QDir().mkpath(db::aliases::demoFolder());
    QFile file(db::aliases::demoFolder() + QStringLiteral("/DEMO.key"));
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the demo key file cannot be read");
        // An existing key is reused, read up to MaxKeyFileSize bytes, so every later run gets the
        // same key as the first.
        return QString::fromLatin1(file.read(MaxKeyFileSize)).trimmed();
    }
    QByteArray random(32, '\0');
    // The 32 random bytes become 64 hex characters, which is exactly the count the write below is
    // checked against.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(random.data()), int(random.size())) != 1)
        throw std::runtime_error("no random source");
    // NewOnly refuses a file that has appeared since the exists() check, and the owner-only
    // permissions are set before the key is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(random.toHex()) != 64)
        throw std::runtime_error("the demo key file cannot be written");
    return QString::fromLatin1(random.toHex());
}

bool TfrmZZD000::ConnectDatabase()
{
    // A connection that is already open is kept as it is; the password and key are not read again.
    if (dbsDB.isOpen()) return true;
    try {
        QString password;
        try {
            password = ReadDatabasePassword();
            server::setPersonalKeyText(PersonalKeyText(shared::DatabaseAlias));
        } catch (const std::runtime_error &e) {
            // Settings failures are rethrown as DbError so that the one handler below reports them
            // in the same way as a refused connection.
            throw db::DbError(QString::fromUtf8(e.what()), QStringLiteral("settings"));
        }
        dbsDB.setSettings(db::aliases::resolve(aliasFile(), shared::DatabaseAlias, shared::DatabaseUser, password));
        dbsDB.open();
        const bool demo = shared::DatabaseAlias.compare(db::aliases::Demo, Qt::CaseInsensitive) == 0;
        // ensureSchema gets a callback that seeds only when the alias is the demo one.
        server::ensureSchema(dbsDB, [demo](db::Database &created) {
            if (demo) server::seed(created, server::seedNames());
        });
        return true;
    } catch (const db::DbError &e) {
        // The connection is closed on any failure, including a failed schema step after a
        // successful open, so the next ConnectDatabase starts over instead of returning true at
        // once.
        dbsDB.close();
        if (isTooManyUsers(e))
            ShowErrorBox(QStringLiteral(
                "현재 너무 많은 사용자가 사용 중이므로 연결할 수 없습니다.\r잠시 후 다시 시도하십시오."));
        else
            ShowErrorBox(QStringLiteral("데이터베이스와 연결할 수 없습니다.\r\r에러내용:\r") + e.text());
        return false;
    }
}

void TfrmZZD000::DisconnectDatabase()
{
    if (dbsDB.isOpen()) dbsDB.close();
}
