#pragma once

namespace db
{
class Query;
}
namespace widgets
{
class Grid;
}

namespace framework
{

// Where fillGrid takes a column's cells from.
enum class FillBy {
    Position,  // the query's field at the column's position
    FieldName, // the field the column's field name names
};

struct GridFill {
    FillBy by = FillBy::Position;
    // A tick column holds "Y" for "Y" and "N" for anything else, so a lower
    // case or blank flag reads as not ticked.
    bool ticksAsYesNo = false;
};

// Reopens the query and puts its rows in the grid as text, in place of the
// rows it held, as rows nothing is to be saved of; closes the query. A column
// the query has no field for keeps its default value.
void fillGrid(db::Query &query, widgets::Grid &grid, GridFill how = {});

} // namespace framework
