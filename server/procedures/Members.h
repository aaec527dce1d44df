#pragma once

#include <QString>
#include <QVariant>

namespace server
{

// Personal columns are stored as "ENC:" + hex of the UTF-8 bytes. Null stays
// null. FN_ZA010MS_04 (SQLite from here, PostgreSQL from the schema) reverses it.
QString encipherPersonal(const QString &plain);
// Plain text, null and anything malformed come back unchanged.
QVariant decipherPersonal(const QVariant &stored);

} // namespace server
