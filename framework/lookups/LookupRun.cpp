/*
 * Runs one statement on the data module's shared query and copies the first row's fields into the
 * caller's strings, reporting whether it found no rows, one row or several. needsPopup turns that
 * count into the decision to open a popup.
 */
#include "framework/lookups/LookupRun.h"

#include "common/Queries.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

namespace framework::lookups
{

int runShared(const std::function<void(db::Query &)> &build, const Outputs &outputs)
{
    db::Query *shared = ConnectedSharedQuery();
    // Without a connected shared query, nothing runs and the outputs stay as they were.
    if (!shared) return 0;
    db::Query &q = *shared;
    // The closer closes the query on every way out, including errors thrown by build or open.
    QueryCloser closer{q};
    q.close();
    q.clearParams();
    q.clearSql();
    build(q);
    q.open();
    // With no rows, the outputs keep their earlier values.
    if (q.eof()) return 0;
    try {
        for (const auto &o : outputs)
            *o.second = q.asString(o.first).trimmed();
    } catch (const db::DbError &) {
        for (const auto &o : outputs)
            o.second->clear();
    }
    q.next();
    // The second row is read only to tell one row from several; three rows still return 2.
    return q.eof() ? 1 : 2;
}

bool needsPopup(bool force, const std::function<void(db::Query &)> &build, const Outputs &outputs)
{
    // A forced call short-circuits, so the statement never runs and the outputs are not touched.
    return force || runShared(build, outputs) >= 2;
}

} // namespace framework::lookups
