#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace db
{
class Database;
}
namespace widgets
{
class Grid;
}

namespace framework
{

// The message of every failed save: the system's words, then the reason.
QString saveFailedText(const QString &reason);

// What a save writes into the screen while its transaction runs (the key the
// server gave a new record, a cell of a row it stored, the procedure's
// parameters), as it was before the save. restore() puts it back: the
// transaction seam calls it whenever the save is undone, so a retry after a
// conflict starts from the screen the clerk left and a failed save leaves
// the screen as it was.
class SaveSnapshot
{
public:
    template <class T> void keep(T &value)
    {
        m_restore.push_back([&value, kept = value] { value = kept; });
    }
    // Every cell and row state of the grid's rows, found again by row key.
    void keep(widgets::Grid *grid);
    void restore() const;

private:
    std::vector<std::function<void()>> m_restore;
};

// Runs a save's work in one transaction on database, connecting it first when
// needed. Inside a transaction someone else opened it runs under a savepoint
// (db::SavepointGuard): a failure undoes only this work, and the owner
// commits. Its own transaction is run again after a conflict with another
// desk (db::runTransaction); kept is put back before each new attempt. Any
// error is rolled back, kept put back, shown with saveFailedText and raised
// again as a ShownDbError, which runAction does not show a second time.
void saveInTransaction(db::Database &database, const std::function<void()> &work,
                       const SaveSnapshot &kept = SaveSnapshot());

} // namespace framework
