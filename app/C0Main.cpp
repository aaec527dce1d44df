#include "app/C0Main.h"

#include "app/HiddenForms.h"
#include "app/Registry.h"
#include "common/Cipher.h"
#include "common/Globals.h"
#include "common/Lookups.h"
#include "common/ZZD000.h"
#include "platform/card/KSCat.h"
#include "platform/db/Aliases.h"

#include <QSettings>

TfrmC0Main::TfrmC0Main(QWidget *parent) : TfrmZZMain(AppTitle, parent)
{
    setObjectName(QStringLiteral("frmC0Main"));
    registerAllScreens();
    configureConnections();
    // Looking through the running processes takes a while; the start reports
    // nothing, so it runs on a thread of its own once the window is painted.
    runOncePainted(*this, [this] {
        m_cardStart = std::thread([folder = shared::ExePath] { StartKSCatProgram(folder, card::KindKSCat); });
    });
}

TfrmC0Main::~TfrmC0Main()
{
    if (m_cardStart.joinable()) m_cardStart.join();
}

db::ConnectionSettings TfrmC0Main::extraConnectionSettings(const QString &section)
{
    // No password lives in the program: the installation's Main.ini carries
    // it, plain or enciphered as VQUpdate.ini PASS; without one the
    // connection uses the main connection's, as the demo database needs.
    const QString mainIni = shared::ExePath + QStringLiteral("Main.ini");
    const QSettings ini(mainIni, QSettings::IniFormat);
    const db::ConnectionSettings main = frmZZD000 ? frmZZD000->dbsDB.settings() : db::ConnectionSettings();
    QString alias, user, password;
    try {
        alias = IniText(ini, section + QStringLiteral("/ALIAS"));
        user = IniText(ini, section + QStringLiteral("/USER"), main.user);
        const QString key = section + QStringLiteral("/PASSWORD");
        password = ini.contains(key) ? IniPasswordValue(IniText(ini, key), IniCipherKey(mainIni)) : main.password;
    } catch (const std::runtime_error &e) {
        throw db::DbError(QStringLiteral("Main.ini [%1]: ").arg(section) + QString::fromUtf8(e.what()), section);
    }
    if (!alias.isEmpty()) return db::aliases::resolve(TfrmZZD000::aliasFile(), alias, user, password);
    db::ConnectionSettings s = main;
    s.user = user;
    s.password = password;
    return s;
}

void TfrmC0Main::configureConnections()
{
    // Never opened here: a wrong alias or setting only shows when a screen
    // first uses the connection.
    auto configure = [](db::Database &connection, const QString &section, bool messaging, QString &error) {
        try {
            const db::ConnectionSettings s = extraConnectionSettings(section);
            connection.setSettings(messaging ? db::aliases::messaging(s) : s);
            error.clear();
        } catch (const db::DbError &e) {
            error = e.text().isEmpty() ? section : e.text();
        }
    };
    configure(VOVUROROvuz, QStringLiteral("MESSAGING"), true, m_messagingError);
    configure(ORAQDConn, QStringLiteral("QUERYCONN"), false, m_queryError);
}

db::Database &TfrmC0Main::messagingConnection()
{
    // Unconfigured settings would open an empty database in memory.
    if (!m_messagingError.isEmpty()) throw db::DbError(m_messagingError, VOVUROROvuz.connectionName());
    return VOVUROROvuz;
}

db::Database &TfrmC0Main::queryConnection()
{
    if (!m_queryError.isEmpty()) throw db::DbError(m_queryError, ORAQDConn.connectionName());
    return ORAQDConn;
}

QWidget *TfrmC0Main::CreateProgramForm(const QString &programId)
{
    QWidget *screen = createScreen(programId);
    return screen ? EmbedForm(screen) : nullptr;
}

void TfrmC0Main::showEvent(QShowEvent *e)
{
    TfrmZZMain::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmC0Main::FormShow()
{
    GetCurrentAnnual(shared::CurrentAnnual);
    GetLastGolfLotRound(shared::LastGolfLotRound);
}
