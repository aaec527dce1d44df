#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

namespace server
{

// Personal columns are stored enciphered: "ENX:" + base64 of a random IV and
// the AES-256-CBC text of the UTF-8 bytes. The key never travels with the
// data: on PostgreSQL it is held by the server and used only inside its
// functions; on SQLite it is derived from the installation's key text.
// Both go through the database's functions (FN_ENCIPHER_PERSONAL and
// FN_ZA010MS_04), so every engine gives the same answers.

// The installation's key text for SQLite databases (empty: none, so nothing
// can be enciphered and enciphered values read back as stored).
void setPersonalKeyText(const QString &keyText);

// Null or empty stays null, as the shared server stores an empty text.
QString encipherPersonal(db::Database &db, const QString &plain);
// Plain text, null and anything malformed or not ours come back unchanged;
// so does the older "ENC:" + hex form, read as before.
QVariant decipherPersonal(db::Database &db, const QVariant &stored);

} // namespace server
