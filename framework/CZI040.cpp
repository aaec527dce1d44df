/*
 * A list screen with an Excel button. It keeps the base screen's query open and exports what its
 * grid shows. GridRowsTable adapts the grid to the exporter's table interface: it lists the
 * columns in the order the user sees them and reads each cell straight from the grid, so the file
 * matches the screen as it stands.
 */
#include "framework/CZI040.h"

#include "common/ExportXls.h"
#include "framework/Actions.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The grid as the export reads it: its columns in the order shown, each
// column bound to the query field that fills it, the rows as they are now.
class GridRowsTable : public ExportTable
{
public:
    explicit GridRowsTable(const widgets::Grid *grid) : m_grid(grid)
    {
        const QHeaderView *header = grid->horizontalHeader();
        // The loop follows the header's visual order, not the model's, so a column the user
        // dragged to the left is exported there too; hidden columns stay in the list and carry
        // their visible flag.
        for (int visual = 0; visual < header->count(); ++visual)
            if (const int logical = header->logicalIndex(visual); logical >= 0) m_columns << logical;
    }
    int columnCount() const override { return int(m_columns.size()); }
    ExportColumn column(int index) const override
    {
        const widgets::GridColumn &c = m_grid->column(m_columns.at(index));
        ExportColumn out;
        out.title = c.title;
        out.fieldName = c.fieldName;
        out.alignment = c.alignment;
        out.visible = c.visible;
        out.displayFormat = c.displayFormat;
        // Text leaves the kind as ExportColumn sets it.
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
    int rowCount() const override { return m_grid->rowCount(); }
    // The export's column index is mapped back through m_columns to the grid's logical column.
    QVariant value(int row, int column) const override { return m_grid->value(row, m_columns.at(column)); }

private:
    const widgets::Grid *m_grid;
    QList<int> m_columns;
};

struct WaitCursor {
    // The cursor is restored in the destructor, so it comes back even when the export throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TfrmCZI040::Variant TfrmCZI040::screenVariant()
{
    Variant v;
    // keepQueryOpen is passed to the base screen when it is constructed.
    v.keepQueryOpen = true;
    return v;
}

TfrmCZI040::TfrmCZI040(QWidget *parent) : TfrmCZI010(parent, screenVariant())
{
    setObjectName(QStringLiteral("frmCZI040"));
    bbtExcel = addButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), [this] { bbtExcelClick(); });

    Panel1 = new QWidget(panMain);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    Panel2 = new QWidget(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Panel2 and Panel3 start hidden; the row holding them is added after the base layout's other
    // widgets.
    Panel2->hide();
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->hide();
    row->addWidget(Panel2);
    row->addWidget(Panel3);
    mainLayout()->addWidget(Panel1);
    SetSearchMode(true);
}

void TfrmCZI040::bbtCancelClick()
{
    // The query is closed before the base cancel runs.
    qryQuery.close();
    TfrmCZI010::bbtCancelClick();
}

void TfrmCZI040::bbtExcelClick()
{
    ShowStatusMessage(QString());
    if (!framework::canPress(bbtExcel)) framework::Abort();
    WaitCursor wait;
    // The editor is posted first, so a cell still being typed into is part of the exported rows.
    rgrGrid->post();
    QString status;
    QString fileName;
    // Searched once: the grid holds the list (also after a cancel the user declined).
    if (!FieldNames.isEmpty()) {
        const GridRowsTable table(rgrGrid);
        fileName = ExportGridToExcel(&table, windowTitle(), programId(), &status);
    } else {
        // With no search done yet, the exporter gets no table at all.
        fileName = ExportGridToExcel(nullptr, windowTitle(), programId(), &status);
    }
    if (!status.isEmpty()) ShowStatusMessage(status);
    // A status from the exporter is shown whether or not a file was written; only a written file
    // is offered for opening.
    if (!fileName.isEmpty()) OfferToOpenExport(fileName);
}
