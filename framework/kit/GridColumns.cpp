/*
 * Reads grids whose columns come in slot groups, with the group's fields sharing a name prefix up
 * to the first "_". A sibling field of the same group is reached by swapping what follows that
 * prefix.
 */
#include "framework/kit/GridColumns.h"

#include "platform/widgets/Grid.h"

namespace framework
{

bool isGroupField(const widgets::Grid &grid, int col, const char *field)
{
    if (col < 0 || col >= grid.columnCount()) return false;
    const QString &name = grid.column(col).fieldName;
    const qsizetype cut = name.indexOf(u'_');
    // For "IC1_TIME" and field "TIME", cut is 3 and the rest matches; a name without "_" never
    // matches.
    return cut >= 0 && QStringView(name).mid(cut + 1) == QLatin1String(field);
}

QString groupFieldText(const widgets::Grid &grid, int row, int col, const char *field)
{
    const QString &name = grid.column(col).fieldName;
    return grid.text(row, name.left(name.indexOf(u'_') + 1) + QLatin1String(field));
}

} // namespace framework
