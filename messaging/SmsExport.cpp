/*
 * Copies a grid's column titles, field names and displayed cell texts into an export table and
 * writes it as .xls. It then either offers to open the file or reports why nothing was written.
 */
#include "messaging/SmsExport.h"

#include "common/ExportXls.h"
#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "platform/widgets/Grid.h"

namespace messaging
{

void ExportSmsGrid(TfrmZZI000 &screen, const widgets::Grid &grid, const QString &titleSuffix)
{
    ExportRows table;
    for (int c = 0; c < grid.columnCount(); ++c) {
        ExportColumn column;
        column.title = grid.column(c).title;
        column.fieldName = grid.column(c).fieldName;
        column.kind = ExportColumn::Kind::Text;
        table.columns << column;
    }
    for (int r = 0; r < grid.rowCount(); ++r) {
        QVariantList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row << grid.text(r, c);
        table.rows << row;
    }
    QString result;
    ExportGridToXls(table, screen.windowTitle() + QStringLiteral(" - ") + titleSuffix, true, screen.programId(),
                    result);
    // A result starting with '^' carries a message instead of a file path. Only the no-file-name
    // message counts as a status; any other message goes to an error box.
    if (result.startsWith(u'^')) {
        // No name chosen is a status; a file that could not be written is an error.
        const QString message = result.mid(1);
        if (message == QStringLiteral("저장할 파일 이름을 지정하지 않았습니다."))
            screen.ShowStatusMessage(message);
        else
            ShowError(message);
        return;
    }
    OfferToOpenExport(result);
}

} // namespace messaging
