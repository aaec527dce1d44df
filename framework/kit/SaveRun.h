#pragma once

#include <functional>

namespace db
{
class Database;
}

namespace framework
{

// Runs a save's work in one transaction on database, connecting it first when
// needed; inside a transaction someone else opened, its owner commits. Any
// error is rolled back, shown in the save-error box and raised again.
void saveInTransaction(db::Database &database, const std::function<void()> &work);

} // namespace framework
