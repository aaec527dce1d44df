#pragma once

class QString;

namespace db
{
class Query;
}
namespace widgets
{
class Grid;
}

namespace entry
{

// Opens the query and puts its rows, as text, field i into column i of the grid.
void fillGridFromQuery(widgets::Grid *grid, db::Query &query);

// The server's date (yyyymmdd) over the query's connection; the workstation's while it is closed.
QString today(db::Query &query);

} // namespace entry
