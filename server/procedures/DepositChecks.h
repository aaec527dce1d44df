#pragma once

#include "platform/db/StoredProc.h"

#include <QString>

// The deposit saves of the popup and of the register refuse a row read
// before another desk changed it: a change carries the row's last change as
// it read it (AREAD_U_DATE), and nothing the other desk stored is put back.
namespace server::procedures
{

// The condition of an UPDATE of CB010MS that holds only while the row is as
// read (:READ_AT, its U_DATE as read, "-" for a row never changed); a call
// without one (a new row, a caller of its own) is not compared.
QString depositUnchangedSince();
// Whether deposit `key` changed after the read `readAt`.
bool depositChangedSince(const db::ProcCall &call, qint64 key, const QString &readAt);
// The refusal of such a row.
QString depositChangedElsewhereText();

} // namespace server::procedures
