#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace db
{

// The alias file "databases.ini" beside the program: one section per alias,
//   [RESORT]
//   driver=QPSQL            (or QSQLITE)
//   host=db.example.lan     port=5432   database=resort
//   file=/path/resort.db    (QSQLITE; links attach "<file>-sms.db" and "<file>-lms.db")
//   sslmode=verify-full     sslrootcert=/etc/nuve/db-ca.pem   (QPSQL: TLS to the server)
// The alias DEMO is built in: a SQLite file in the user's data folder.
namespace aliases
{

inline const QString Demo = QStringLiteral("DEMO");
inline const QStringList Links = {QStringLiteral("SMS"), QStringLiteral("LMS")};

// Folder that holds the demo database (overridable for tests and scripts
// through NUVE_DATA_DIR).
QString demoFolder();

// Settings for an alias, or throws DbError naming the alias and the key: not
// found, two aliases differing only in case, a value that is not one text,
// a port outside 1-65535, an empty host, an unknown sslmode.
ConnectionSettings resolve(const QString &aliasFile, const QString &alias, const QString &user,
                           const QString &password);

// The messaging database as a connection of its own: the SMS link file on
// SQLite, the SMS schema first on PostgreSQL.
ConnectionSettings messaging(const ConnectionSettings &main);

} // namespace aliases
} // namespace db
