#pragma once

#include "platform/widgets/GridColumn.h"

// A plain grid column for the grid tests.
inline widgets::GridColumn column(const QString &field, const QString &title, int width = 80)
{
    widgets::GridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    return c;
}
