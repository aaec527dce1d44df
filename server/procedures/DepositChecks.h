#pragma once

#include "platform/db/StoredProc.h"

#include <QString>

// The deposit saves of the popup and of the register refuse a row read
// before another desk changed it: a change carries the row's count of
// changes as it read it (ACHANGE_SEQ), and nothing the other desk stored is
// put back.
namespace server::procedures
{

// The condition of an UPDATE of CB010MS that holds only while the row is as
// read (:READ_SEQ, its CHANGE_SEQ as read); a call without one (a new row, a
// caller of its own) is not compared.
QString depositUnchangedSince();
// Whether deposit `key` changed after the read `readSeq`.
bool depositChangedSince(const db::ProcCall &call, qint64 key, const QString &readSeq);
// The refusal of such a row.
QString depositChangedElsewhereText();

// The money of a deposit row, checked alike by the popup's and the
// register's saves.

// Refuses an amount above the deposit ceiling, asked or cancelled.
void refuseAbsurdDepositAmount(const db::ProcCall &call, qint64 amount);
// A negative amount cancels an approval of this booking: it names the
// approval (`orgAgreeNo`) and, with the other cancellations of it (row
// `ownKey` aside), takes back no more than was approved.
void refuseCancellationBeyondApproval(const db::ProcCall &call, const QString &rsvNo, const QString &orgAgreeNo,
                                      qint64 amount, qint64 ownKey);

} // namespace server::procedures
