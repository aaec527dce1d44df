/*
 * Presents a grid's columns to the export in the order the header shows them. Each export index
 * maps back to a grid column, and the column's type becomes the export's kind.
 */
#include "framework/kit/GridExport.h"

#include "platform/widgets/Grid.h"

#include <QHeaderView>

namespace framework
{

QList<int> columnsInShownOrder(const widgets::Grid *grid)
{
    QList<int> out;
    const QHeaderView *header = grid->horizontalHeader();
    // logicalIndex gives the column drawn at each visual position, so columns the user has dragged
    // are exported where they appear, and hidden ones are kept.
    for (int visual = 0; visual < header->count(); ++visual)
        if (const int logical = header->logicalIndex(visual); logical >= 0) out << logical;
    return out;
}

GridColumnsTable::GridColumnsTable(const widgets::Grid *grid) : m_grid(grid), m_columns(columnsInShownOrder(grid)) {}

ExportColumn GridColumnsTable::column(int index) const
{
    const widgets::GridColumn &c = m_grid->column(m_columns.at(index));
    ExportColumn out;
    out.title = c.title;
    out.fieldName = c.fieldName;
    out.alignment = c.alignment;
    out.visible = c.visible;
    out.displayFormat = c.displayFormat;
    // A text column leaves kind at the ExportColumn default.
    switch (c.type) {
    case widgets::ColumnType::Integer:
        out.kind = ExportColumn::Kind::Integer;
        break;
    case widgets::ColumnType::Float:
        out.kind = ExportColumn::Kind::Float;
        break;
    case widgets::ColumnType::Byte:
        out.kind = ExportColumn::Kind::Byte;
        break;
    case widgets::ColumnType::Text:
        break;
    }
    return out;
}

} // namespace framework
