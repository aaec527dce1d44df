/*
 * Builds the list-inquiry base: a row-select grid over a client dataset fed by the screen's query,
 * in a vertical splitter above a hidden info panel, with row buttons and an Excel button
 * (Ctrl+F11). A right-click menu lists the column titles as check items that show or hide their
 * columns. After a search that menu is rebuilt only when a text key of the columns' order,
 * visibility and titles has changed. The Excel export reads the dataset through GridExportTable
 * when the dataset is open, and passes no table otherwise. A file name that comes back is offered
 * for opening.
 */
#include "framework/bases/ZZS020.h"

#include "common/Progress.h"

#include "common/ExportXls.h"
#include "framework/kit/Actions.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/GridExport.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;

namespace
{

// The list as the export reads it: values from the dataset field each
// column is bound to.
class GridExportTable : public GridColumnsTable
{
public:
    // Each exported column's field index is looked up once; a negative index makes value return an
    // empty QVariant for that column.
    GridExportTable(const widgets::Grid *grid, data::ClientDataSet *ds) : GridColumnsTable(grid), m_ds(ds)
    {
        for (int c = 0; c < columnCount(); ++c)
            m_fields << ds->fieldIndex(grid->column(gridColumn(c)).fieldName);
    }
    // Rows are the dataset's records, not the grid's rows.
    int rowCount() const override { return m_ds->recordCount(); }
    QVariant value(int row, int column) const override
    {
        const int f = m_fields.at(column);
        return f >= 0 ? m_ds->value(row, f) : QVariant();
    }

private:
    data::ClientDataSet *m_ds;
    QList<int> m_fields;
};

} // namespace

TfrmZZS020::TfrmZZS020(QWidget *parent) : RowButtons(parent)
{
    setObjectName(QStringLiteral("frmZZS020"));
    addRowButtons();
    bbtExcel = addButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), [this] { bbtExcelClick(); });

    auto *layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    splSplitter = new QSplitter(Qt::Vertical, panMain);
    splSplitter->setObjectName(QStringLiteral("splSplitter"));
    // Neither the grid nor the info panel can be dragged down to nothing.
    splSplitter->setChildrenCollapsible(false);
    layout->addWidget(splSplitter);
    rgrGrid = new widgets::Grid(splSplitter);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setRowSelect(true);
    rgrGrid->setEnterMovesToNextCell(true);
    rgrGrid->setHeaderHeight(21);
    rgrGrid->setRowHeight(18);
    splSplitter->addWidget(rgrGrid);
    panInfo = new QWidget(splSplitter);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    splSplitter->addWidget(panInfo);
    // Hidden until a descendant shows it, so the grid fills the splitter.
    panInfo->hide();

    cdsQuery = new data::ClientDataSet(this);
    cdsQuery->setObjectName(QStringLiteral("cdsQuery"));
    cdsQuery->setQuery(&qryQuery);
    dtsGrid = new DataGridLink(cdsQuery, rgrGrid, this);
    dtsGrid->setObjectName(QStringLiteral("dtsGrid"));

    popGrid = new QMenu(this);
    popGrid->setObjectName(QStringLiteral("popGrid"));
    // A custom menu policy lets popGridPopup refuse the menu before it opens.
    rgrGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rgrGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The position comes in the viewport's coordinates, so it is mapped from the viewport, not
        // from the grid.
        if (popGridPopup()) popGrid->popup(rgrGrid->viewport()->mapToGlobal(pos));
    });

    addHotKey(
        QStringLiteral("Excel"), QKeySequence(Qt::CTRL | Qt::Key_F11), [this] { bbtExcelClick(); }, bbtExcel);
}

TfrmZZS020::~TfrmZZS020()
{
    // The link must not follow a dataset that is going away.
    delete dtsGrid;
    dtsGrid = nullptr;
    // The dataset reads the screen's query, which goes before the children do.
    delete cdsQuery;
    cdsQuery = nullptr;
}

void TfrmZZS020::bbtSearchClick()
{
    TfrmZZS010::bbtSearchClick();
    // A search that keeps the columns keeps their menu: building it anew
    // costs a small list a twentieth of its search.
    if (chooserKey() != m_chooserKey) rebuildColumnChooser();
}

QString TfrmZZS020::chooserKey() const
{
    // One line per column in shown order, such as "2+금액\n0-코드\n" for a shown column 2 followed by
    // a hidden column 0, so any change of order, visibility or title changes the key.
    QString key;
    for (const int column : columnsInShownOrder(rgrGrid))
        key += QString::number(column) + (rgrGrid->isColumnVisible(column) ? u'+' : u'-') +
               rgrGrid->column(column).title + u'\n';
    return key;
}

void TfrmZZS020::rebuildColumnChooser()
{
    // The key is stored first, so the next search compares against what this menu shows.
    m_chooserKey = chooserKey();
    popGrid->clear();
    for (const int column : columnsInShownOrder(rgrGrid)) {
        QAction *item = popGrid->addAction(rgrGrid->column(column).title);
        item->setCheckable(true);
        item->setChecked(rgrGrid->isColumnVisible(column));
        item->setData(column);
        // Each item carries its grid column as its data, and that is what popGridClick reads.
        onSignal(item, &QAction::triggered, this, [this, item] { popGridClick(item); });
    }
}

bool TfrmZZS020::popGridPopup()
{
    // A grid with column groups gets no chooser menu at all.
    return !rgrGrid->hasColumnGroups();
}

void TfrmZZS020::popGridClick(QAction *item)
{
    // The menu ticks a checkable item itself; the column follows the tick.
    const int column = item->data().toInt();
    // A column number past the grid's current count is ignored.
    if (column >= 0 && column < rgrGrid->columnCount()) rgrGrid->setColumnVisible(column, item->isChecked());
}

void TfrmZZS020::bbtExcelClick()
{
    WaitCursor wait;
    // The progress runs over the dataset's records when it is open, else over the grid's rows.
    LongWork work(QStringLiteral("엑셀 파일로 저장 중입니다..."),
                  cdsQuery->isActive() ? cdsQuery->recordCount() : rgrGrid->rowCount());
    const QString fileName = ExportGridToExcel();
    if (!fileName.isEmpty()) OfferToOpenExport(fileName);
}

QString TfrmZZS020::ExportGridToExcel()
{
    QString status;
    QString fileName;
    if (cdsQuery->isActive()) {
        const GridExportTable table(rgrGrid, cdsQuery);
        // The global exporter writes the file and fills status with any message it has for the
        // clerk.
        fileName = ::ExportGridToExcel(&table, windowTitle(), programId(), &status);
    } else {
        fileName = ::ExportGridToExcel(nullptr, windowTitle(), programId(), &status);
    }
    // An empty status leaves the message panel as it was.
    if (!status.isEmpty()) ShowStatusMessage(status);
    return fileName;
}
