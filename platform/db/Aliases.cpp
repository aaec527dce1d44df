#include "platform/db/Aliases.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace db::aliases {
namespace {

QStringList linkFiles(const QString &file)
{
    QStringList out;
    const QFileInfo info(file);
    for (const QString &link : Links)
        out << link + u'=' + info.absolutePath() + u'/' + info.completeBaseName() + u'-' + link.toLower() + u'.'
                   + (info.suffix().isEmpty() ? QStringLiteral("db") : info.suffix());
    return out;
}

} // namespace

QString demoFolder()
{
    const QString env = qEnvironmentVariable("NUVE_DATA_DIR");
    if (!env.isEmpty()) return env;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.local/share");
    return dir + QStringLiteral("/nuve");
}

ConnectionSettings resolve(const QString &aliasFile, const QString &alias, const QString &user,
                           const QString &password)
{
    ConnectionSettings s;
    s.alias = alias;
    s.user = user;
    s.password = password;
    if (alias.compare(Demo, Qt::CaseInsensitive) == 0) {
        QDir().mkpath(demoFolder());
        s.driver = QStringLiteral("QSQLITE");
        s.file = demoFolder() + QStringLiteral("/DEMO.db");
        s.attach = linkFiles(s.file);
        return s;
    }
    QSettings ini(aliasFile, QSettings::IniFormat);
    const QStringList groups = ini.childGroups();
    QString group;
    for (const QString &g : groups)
        if (g.compare(alias, Qt::CaseInsensitive) == 0) group = g;
    if (group.isEmpty())
        throw DbError(QStringLiteral("Database alias '%1' not found in %2").arg(alias, aliasFile), alias);
    ini.beginGroup(group);
    s.driver = ini.value(QStringLiteral("driver"), QStringLiteral("QPSQL")).toString().toUpper();
    if (s.engine() == Engine::Sqlite) {
        s.file = ini.value(QStringLiteral("file")).toString();
        if (QFileInfo(s.file).isRelative()) s.file = QFileInfo(aliasFile).absolutePath() + u'/' + s.file;
        s.attach = linkFiles(s.file);
    } else {
        s.host = ini.value(QStringLiteral("host"), QStringLiteral("localhost")).toString();
        s.port = ini.value(QStringLiteral("port"), 5432).toInt();
        s.database = ini.value(QStringLiteral("database"), alias.toLower()).toString();
    }
    return s;
}

ConnectionSettings messaging(const ConnectionSettings &main)
{
    ConnectionSettings s = main;
    if (s.engine() == Engine::Sqlite) {
        for (const QString &entry : main.attach)
            if (entry.section(u'=', 0, 0) == QLatin1String("SMS")) s.file = entry.section(u'=', 1);
        s.attach.clear();
    } else {
        s.searchPath = {QStringLiteral("sms")};
    }
    return s;
}

} // namespace db::aliases
