#pragma once

#include <QString>

#include <functional>

namespace db
{
class Database;
}

namespace framework
{

// The message of every failed save: the system's words, then the reason.
QString saveFailedText(const QString &reason);

// Runs a save's work in one transaction on database, connecting it first when
// needed. Inside a transaction someone else opened it runs under a savepoint
// (db::SavepointGuard): a failure undoes only this work, and the owner
// commits. Its own transaction is run again after a conflict with another
// desk (db::runTransaction). Any error is rolled back, shown with
// saveFailedText and raised again.
void saveInTransaction(db::Database &database, const std::function<void()> &work);

} // namespace framework
