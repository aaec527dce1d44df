#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>

namespace widgets
{
class Grid;
}

namespace framework
{

// A column the query fills for the screen to read, not shown; `width` is
// what it takes where the clerk shows it (a list's column menu).
inline widgets::GridColumn hiddenColumn(const char *title, const char *field, bool readOnly = false,
                                        int width = widgets::GridColumn{}.width)
{
    return {.title = QString::fromUtf8(title),
            .fieldName = QString::fromLatin1(field),
            .width = width,
            .visible = false,
            .readOnly = readOnly};
}

// A grid of slot groups side by side, each group's fields named alike up to
// their first "_" ("IC1_TIME", "IC1_STATUS"): whether column `col` is its
// group's field `field`, and the text of its group's field `field` on `row`.
bool isGroupField(const widgets::Grid &grid, int col, const char *field);
QString groupFieldText(const widgets::Grid &grid, int row, int col, const char *field);

} // namespace framework
