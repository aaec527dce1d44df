/*
 * Builds the grid lookup popup: a row-select grid in the main panel shows a client dataset that
 * reads the popup's query through a grid link, under a status bar with the program id and a
 * message panel. A double click on the grid, or Enter caught by the event filter, confirms the
 * current row by clicking OK. That happens only when the dataset is open, has rows and fields, and
 * the row's first field holds a value. The destructor frees the link before the dataset.
 */
#include "framework/bases/ZZH020.h"

#include "framework/kit/Actions.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/RestPanel.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Grid.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace framework;

TfrmZZH020::TfrmZZH020(QWidget *parent) : RowButtons(parent)
{
    setObjectName(QStringLiteral("frmZZH020"));
    // Enter belongs to the grid.
    bbtOK->setDefault(false);
    bbtOK->setAutoDefault(false);

    addRowButtons();

    auto *layout = new QVBoxLayout(panMain);
    layout->setContentsMargins(0, 0, 0, 0);
    rgrGrid = new widgets::Grid(panMain);
    rgrGrid->setObjectName(QStringLiteral("rgrGrid"));
    rgrGrid->setRowSelect(true);
    rgrGrid->setHeaderHeight(21);
    rgrGrid->setRowHeight(18);
    layout->addWidget(rgrGrid);
    // The popup filters the grid's own events, so eventFilter sees Enter before the grid acts on
    // it.
    rgrGrid->installEventFilter(this);
    onSignal(rgrGrid, &QAbstractItemView::doubleClicked, this, [this] { rgrGridDblClick(); });

    cdsQuery = new data::ClientDataSet(this);
    cdsQuery->setObjectName(QStringLiteral("cdsQuery"));
    cdsQuery->setQuery(&qryQuery);
    dtsGrid = new DataGridLink(cdsQuery, rgrGrid, this);
    dtsGrid->setObjectName(QStringLiteral("dtsGrid"));

    stbMessage = new StatusBar(2, this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setAlignment(0, Qt::AlignHCenter);
    stbMessage->setPanelWidth(0, 120);
    // The message panel runs to the popup's right edge, whatever its width.
    makeRestPanel(stbMessage, 1);
    addStatusBar(stbMessage);
    stbMessage->setText(0, programId());
    // A descendant renames the popup after this constructor, so the id panel follows every rename.
    connect(this, &QObject::objectNameChanged, this, [this] { stbMessage->setText(0, programId()); });
}

TfrmZZH020::~TfrmZZH020()
{
    // The link goes first so that it never follows a dataset that is being freed.
    delete dtsGrid;
    dtsGrid = nullptr;
    // The dataset reads the popup's query, which goes before the children do.
    delete cdsQuery;
    cdsQuery = nullptr;
}

void TfrmZZH020::rgrGridDblClick()
{
    // A closed, empty or field-less dataset, or a row whose first field is null, gives nothing to
    // choose, so the click does nothing.
    if (!cdsQuery->isActive() || cdsQuery->isEmpty() || cdsQuery->fieldCount() == 0) return;
    if (cdsQuery->field(0).isNull()) return;
    bbtOK->click();
}

bool TfrmZZH020::eventFilter(QObject *watched, QEvent *event)
{
    // rgrGridKeyPress: Enter is swallowed and acts as a double click.
    if (watched == rgrGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed even when no row is confirmed, so the grid never moves on Enter.
            runAction([this] { rgrGridDblClick(); });
            return true;
        }
    }
    // Every other event goes on to the base's filter.
    return TfrmZZH010::eventFilter(watched, event);
}
