#pragma once

class QString;

namespace db
{
class Query;
}
namespace widgets
{
class CodeCombo;
class Grid;
} // namespace widgets

namespace entry
{

// Opens the query and puts its rows, as text, field i into column i of the grid.
void fillGridFromQuery(widgets::Grid *grid, db::Query &query);

// Fills the combo from the query's rows: the first field the name shown, the second the code.
void fillCombo(widgets::CodeCombo *combo, db::Query &query, const QString &sql);

// The server's date (yyyymmdd) over the query's connection; the workstation's while it is closed.
QString today(db::Query &query);

} // namespace entry
