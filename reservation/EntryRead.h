#pragma once

class QString;
class QWidget;

namespace db
{
class Database;
class Query;
} // namespace db
namespace widgets
{
class Grid;
} // namespace widgets

namespace reservation
{

// Opens the query and puts its rows, as text, field i into column i of the grid.
void fillGridFromQuery(widgets::Grid *grid, db::Query &query);

// Opens the query, and every control within five levels of the container
// whose hint names a field of its first row takes that field's trimmed value.
void fillControlsFromQuery(db::Query &query, QWidget *container);

// Opens the query (one row) and every column of the grid's `row` whose field
// it has takes that field's value: a list row read again as stored.
void refreshGridRow(widgets::Grid *grid, int row, db::Query &query);

// The row of the reservation `rsvNo` (full form) made current in a
// reservation list and focused; false when the list does not hold it.
bool selectRsvRow(widgets::Grid *grid, const QString &rsvNo);

// The server's date (yyyymmdd) over the connection; the workstation's while it is closed.
QString today(db::Database &db);

// The deposits of a reservation as its page shows them: "unpaid/paid".
QString depositTotals(db::Database &db, const QString &rsvNo);

} // namespace reservation
