/*
 * Loads a query's result into a grid as text and hands over all rows in a single setRows call.
 * Columns are matched to fields by position or by name, as GridFill says.
 */
#include "framework/kit/GridFill.h"

#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"

namespace framework
{

void fillGrid(db::Query &query, widgets::Grid &grid, GridFill how)
{
    // Closing first makes open run the query again even when it was left open.
    query.close();
    query.open();
    const int columns = grid.columnCount();
    // Resolved once: a field index per column, -1 where the query has none.
    QList<int> fieldOf(columns, -1);
    for (int c = 0; c < columns; ++c) {
        if (how.by == FillBy::Position)
            fieldOf[c] = c < query.fieldCount() ? c : -1;
        else
            fieldOf[c] = query.fieldIndex(grid.column(c).fieldName);
    }
    QList<QVariantList> rows;
    for (; !query.eof(); query.next()) {
        QVariantList cells;
        cells.reserve(columns);
        for (int c = 0; c < columns; ++c) {
            const widgets::GridColumn &column = grid.column(c);
            if (fieldOf[c] < 0) {
                cells << column.defaultValue;
                continue;
            }
            const QString text = query.asString(fieldOf[c]);
            // Only check columns are normalized: "y" or an empty flag becomes "N".
            if (how.ticksAsYesNo && column.checkColumn)
                cells << (text == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"));
            else
                cells << text;
        }
        rows << cells;
    }
    query.close();
    grid.setRows(rows);
}

} // namespace framework
