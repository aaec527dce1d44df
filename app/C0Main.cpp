#include "app/C0Main.h"

#include "app/Registry.h"
#include "common/Globals.h"
#include "common/Lookups.h"
#include "common/ZZD000.h"
#include "platform/card/KSCat.h"
#include "platform/db/Aliases.h"

#include <QSettings>

namespace
{

// The installation's default passwords of the two further connections, as the
// installation was delivered; "Main.ini" [MESSAGING] / [QUERYCONN] PASSWORD
// overrides them.
const QString DefaultMessagingPassword = QStringLiteral("kpt_wela");
const QString DefaultQueryConnPassword = QStringLiteral("tybaro");

} // namespace

TfrmC0Main::TfrmC0Main(QWidget *parent) : TfrmZZMain(AppTitle, parent)
{
    setObjectName(QStringLiteral("frmC0Main"));
    registerAllScreens();
    configureConnections();
    // Looking through the running processes takes a while; the start reports
    // nothing, so it runs beside the rest of the start-up.
    m_cardStart = std::thread([folder = shared::ExePath] { StartKSCatProgram(folder, card::KindKSCat); });
}

TfrmC0Main::~TfrmC0Main()
{
    if (m_cardStart.joinable()) m_cardStart.join();
}

db::ConnectionSettings TfrmC0Main::extraConnectionSettings(const QString &section, const QString &defaultPassword)
{
    const QSettings ini(shared::ExePath + QStringLiteral("Main.ini"), QSettings::IniFormat);
    const QString alias = ini.value(section + QStringLiteral("/ALIAS")).toString();
    const db::ConnectionSettings main = frmZZD000 ? frmZZD000->dbsDB.settings() : db::ConnectionSettings();
    const QString user = ini.value(section + QStringLiteral("/USER"), main.user).toString();
    const QString password = ini.value(section + QStringLiteral("/PASSWORD"), defaultPassword).toString();
    if (!alias.isEmpty()) return db::aliases::resolve(TfrmZZD000::aliasFile(), alias, user, password);
    db::ConnectionSettings s = main;
    s.user = user;
    s.password = password;
    return s;
}

void TfrmC0Main::configureConnections()
{
    // Never opened here: a wrong alias only shows when a screen first uses it.
    auto configure = [](db::Database &connection, const QString &section, const QString &defaultPassword,
                        bool messaging, QString &error) {
        try {
            const db::ConnectionSettings s = extraConnectionSettings(section, defaultPassword);
            connection.setSettings(messaging ? db::aliases::messaging(s) : s);
            error.clear();
        } catch (const db::DbError &e) {
            error = e.text().isEmpty() ? section : e.text();
        }
    };
    configure(VOVUROROvuz, QStringLiteral("MESSAGING"), DefaultMessagingPassword, true, m_messagingError);
    configure(ORAQDConn, QStringLiteral("QUERYCONN"), DefaultQueryConnPassword, false, m_queryError);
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
