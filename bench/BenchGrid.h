#pragma once

// The list's columns as a list screen declares them: money right-aligned
// with thousands, texts left-aligned.
#include "BenchData.h"
#include "platform/widgets/GridColumn.h"

#include <QList>

namespace bench
{

inline QList<widgets::GridColumn> listColumns()
{
    QList<widgets::GridColumn> columns;
    for (int c = 0; c < ListColumns; ++c) {
        widgets::GridColumn column;
        column.title = listFields().at(c);
        column.fieldName = listFields().at(c);
        const bool whole = isWholeColumn(c);
        column.width = whole ? 70 : 110;
        column.alignment = (whole ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        if (whole) column.displayFormat = QStringLiteral("#,##0");
        columns.append(column);
    }
    return columns;
}

} // namespace bench
