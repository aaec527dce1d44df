#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>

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

} // namespace framework
