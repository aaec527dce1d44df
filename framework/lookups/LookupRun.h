#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace db
{
class Query;
}

// The machinery of the lookup routines, for the areas that keep lookups of
// their own popups: one statement on the data module's shared query whose
// first row fills the outputs.
namespace framework::lookups
{

using Outputs = std::vector<std::pair<QString, QString *>>; // field name, output

// `build` sets the statement's text and parameters; the first row fills the
// outputs (trimmed; a failed read empties them). Returns the rows seen,
// counting no further than two. The query is closed however this ends;
// statement errors go to the caller.
int runShared(const std::function<void(db::Query &)> &build, const Outputs &outputs);

// Whether the popup is to open: when forced, else when the lookup finds
// several rows (the first one has filled the outputs).
bool needsPopup(bool force, const std::function<void(db::Query &)> &build, const Outputs &outputs);

} // namespace framework::lookups
