#include "framework/bases/CZI040.h"

#include "common/ExportXls.h"
#include "framework/kit/Actions.h"
#include "framework/kit/GridExport.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// The grid as the export reads it: the rows as they are now.
class GridRowsTable : public framework::GridColumnsTable
{
public:
    using GridColumnsTable::GridColumnsTable;
    int rowCount() const override { return grid()->rowCount(); }
    QVariant value(int row, int column) const override { return grid()->value(row, gridColumn(column)); }
};

} // namespace

TfrmCZI040::Variant TfrmCZI040::screenVariant()
{
    Variant v;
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
    qryQuery.close();
    TfrmCZI010::bbtCancelClick();
}

void TfrmCZI040::bbtExcelClick()
{
    framework::WaitCursor wait;
    rgrGrid->post();
    QString status;
    QString fileName;
    // Searched once: the grid holds the list (also after a cancel the user declined).
    if (!FieldNames.isEmpty()) {
        const GridRowsTable table(rgrGrid);
        fileName = ExportGridToExcel(&table, windowTitle(), programId(), &status, NumberCells::NumericColumns);
    } else {
        fileName = ExportGridToExcel(nullptr, windowTitle(), programId(), &status);
    }
    if (!status.isEmpty()) ShowStatusMessage(status);
    if (!fileName.isEmpty()) OfferToOpenExport(fileName);
}
