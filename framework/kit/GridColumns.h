#pragma once

#include "platform/widgets/GridColumn.h"

#include <QString>

namespace framework
{

// A column the query fills for the screen to read, never shown.
inline widgets::GridColumn hiddenColumn(const char *title, const char *field, bool readOnly = false)
{
    return {.title = QString::fromUtf8(title),
            .fieldName = QString::fromLatin1(field),
            .visible = false,
            .readOnly = readOnly};
}

} // namespace framework
