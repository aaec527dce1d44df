#pragma once

namespace widgets
{
class Grid;
}

namespace framework
{

// A grid sharing its column with panels of fixed height is the one to give
// way on a small display or at a large font: this keeps room for `rows` of
// its rows under its titles (and above its footer and scroll bar), in the
// font in use.
void keepRows(widgets::Grid *grid, int rows);

} // namespace framework
