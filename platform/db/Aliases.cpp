/*
 * Turns an alias name into ConnectionSettings by reading an ini file, with a built-in demo alias
 * that needs no file at all. resolve picks the section whose name matches the alias in any case.
 * It reads each key through a checker that refuses list or variant values, and validates host,
 * port, sslmode, timeouts and certificate path before returning. SQLite aliases also get
 * "NAME=path" link entries for files beside the main one. messaging derives a second connection
 * from settings that resolve produced and relies on that entry format.
 */
#include "platform/db/Aliases.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace db::aliases
{
namespace
{

// Builds one "LINK=path" entry per name in Links, each file placed beside the given one. For
// example, "/data/resort.db" gives "SMS=/data/resort-sms.db" and "LMS=/data/resort-lms.db", and a
// file without a suffix gets ".db". completeBaseName keeps all but the last suffix, so "a.b.db"
// yields "a.b-sms.db".
QStringList linkFiles(const QString &file)
{
    QStringList out;
    const QFileInfo info(file);
    for (const QString &link : Links)
        out << link + u'=' + info.absolutePath() + u'/' + info.completeBaseName() + u'-' + link.toLower() + u'.' +
                   (info.suffix().isEmpty() ? QStringLiteral("db") : info.suffix());
    return out;
}

} // namespace

QString demoFolder()
{
    // A non-empty NUVE_DATA_DIR wins as it stands, without "/nuve" appended; otherwise the generic
    // data location is used, or ~/.local/share when Qt reports none.
    QString env = qEnvironmentVariable("NUVE_DATA_DIR");
    if (!env.isEmpty()) return env;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.local/share");
    return dir + QStringLiteral("/nuve");
}

ConnectionSettings resolve(const QString &aliasFile, const QString &alias, const QString &user, const QString &password)
{
    ConnectionSettings s;
    s.alias = alias;
    s.user = user;
    s.password = password;
    // The demo alias matches in any case ("demo" too) and reads no ini file, so it works without
    // an alias file; its folder is created before the path is used.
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
    // The loop does not stop at the first match, so that a second section matching in another case
    // is found and refused.
    for (const QString &g : groups) {
        if (g.compare(alias, Qt::CaseInsensitive) != 0) continue;
        // Which of two sections is meant would depend on the file's order.
        if (!group.isEmpty())
            throw DbError(QStringLiteral("%1: aliases '%2' and '%3' differ only in case").arg(aliasFile, group, g),
                          alias);
        group = g;
    }
    // An alias file that does not exist also ends here, since QSettings then reports no groups.
    if (group.isEmpty())
        throw DbError(QStringLiteral("Database alias '%1' not found in %2").arg(alias, aliasFile), alias);
    ini.beginGroup(group);
    // The ini reader turns a comma into a list and "@Variant(...)" into other
    // types: either would quietly become an empty or default value.
    const auto text = [&](const QString &key, const QString &fallback = QString()) {
        const QVariant value = ini.value(key, fallback);
        // Plain text and integer types pass; any other type, such as the QStringList that a comma
        // produces, throws instead of being turned into text.
        static const QList<int> taken = {QMetaType::QString, QMetaType::Int, QMetaType::UInt, QMetaType::LongLong,
                                         QMetaType::ULongLong};
        if (!taken.contains(value.typeId()))
            throw DbError(
                QStringLiteral("%1 [%2] %3: not a single text (a comma or @Variant?)").arg(aliasFile, group, key),
                alias);
        return value.toString().trimmed();
    };
    // The driver is upper-cased, so "qsqlite" works; engine() treats every driver but QPSQL as
    // SQLite.
    s.driver = text(QStringLiteral("driver"), QStringLiteral("QPSQL")).toUpper();
    if (s.engine() == Engine::Sqlite) {
        s.file = text(QStringLiteral("file"));
        // A relative file is taken from the alias file's folder, not from the working directory.
        if (QFileInfo(s.file).isRelative()) s.file = QFileInfo(aliasFile).absolutePath() + u'/' + s.file;
        s.attach = linkFiles(s.file);
    } else {
        s.host = text(QStringLiteral("host"), QStringLiteral("localhost"));
        if (s.host.isEmpty() || s.host.contains(u','))
            throw DbError(QStringLiteral("%1 [%2] host: '%3' is not one host name").arg(aliasFile, group, s.host),
                          alias);
        const QString port = text(QStringLiteral("port"), QStringLiteral("5432"));
        bool number = false;
        s.port = port.toInt(&number);
        // toInt fails on text such as "54x"; "0" and "70000" parse but fall outside the range.
        if (!number || s.port < 1 || s.port > 65535)
            throw DbError(
                QStringLiteral("%1 [%2] port: '%3' is not a port number (1-65535)").arg(aliasFile, group, port), alias);
        // The database name defaults to the lower-cased alias, e.g. alias "RESORT" gives "resort".
        s.database = text(QStringLiteral("database"), alias.toLower());
        s.sslMode = text(QStringLiteral("sslmode"));
        static const QStringList sslModes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                                             QStringLiteral("prefer"),    QStringLiteral("require"),
                                             QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
        if (!s.sslMode.isEmpty() && !sslModes.contains(s.sslMode))
            throw DbError(QStringLiteral("%1 [%2] sslmode: '%3' is not one of %4")
                              .arg(aliasFile, group, s.sslMode, sslModes.join(QStringLiteral(", "))),
                          alias);
        // Reads whole seconds and returns milliseconds. The default is the current value in
        // seconds, e.g. 30000 ms gives "30" and then 30000 again. The 86400 ceiling keeps n * 1000
        // within int (86,400,000).
        const auto seconds = [&](const QString &key, int fallbackMs) {
            const QString value = text(key, QString::number(fallbackMs / 1000));
            bool whole = false;
            const int n = value.toInt(&whole);
            if (!whole || n < 0 || n > 86400)
                throw DbError(QStringLiteral("%1 [%2] %3: '%4' is not a number of seconds (0-86400)")
                                  .arg(aliasFile, group, key, value),
                              alias);
            return n * 1000;
        };
        s.statementTimeoutMs = seconds(QStringLiteral("statement_timeout"), s.statementTimeoutMs);
        s.lockTimeoutMs = seconds(QStringLiteral("lock_timeout"), s.lockTimeoutMs);
        s.schemaLockWaitMs = seconds(QStringLiteral("schema_lock_wait"), s.schemaLockWaitMs);
        s.sslRootCert = text(QStringLiteral("sslrootcert"));
        // The path is made absolute before the check below, so the alias file's own folder is
        // checked as well.
        if (!s.sslRootCert.isEmpty() && QFileInfo(s.sslRootCert).isRelative())
            s.sslRootCert = QFileInfo(aliasFile).absolutePath() + u'/' + s.sslRootCert;
        // The driver's option list is split on ";" and "=": such a path would
        // smuggle in options of its own.
        if (s.sslRootCert.contains(u';') || s.sslRootCert.contains(u'='))
            throw DbError(QStringLiteral("%1 [%2] sslrootcert: the path may not hold ';' or '='").arg(aliasFile, group),
                          alias);
    }
    return s;
}

// Copies the main settings. On SQLite the file becomes the path of the SMS link entry, and the
// file stays the main one if there is none; links are dropped. On PostgreSQL the search path
// becomes sms, which open() puts before public.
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
