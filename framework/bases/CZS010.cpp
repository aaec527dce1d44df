/*
 * Builds the searched list screen on the ZZS020 base. rgrGrid shows cdsQuery with a footer
 * counter, and a second list, rgrSub over cdsSub with its own context menu, sits in panInfo. A
 * search reopens cdsQuery inside QuietDataSet so views see one reset, binds columns and masks from
 * the first result unless FixedColumns is set, and aborts on a database error. Title clicks
 * rewrite the ORDER BY slot and refresh. Moving the current row fills the hinted detail controls
 * and updates the counter.
 */
#include "framework/bases/CZS010.h"

#include "common/Progress.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/DataGrid.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace framework;

namespace
{

// Views of the dataset see one reset, after the fields are set up.
struct QuietDataSet {
    // Controls are enabled again in the destructor, so also when the work inside throws.
    explicit QuietDataSet(data::ClientDataSet *ds) : m_ds(ds) { m_ds->disableControls(); }
    ~QuietDataSet() { m_ds->enableControls(); }
    data::ClientDataSet *m_ds;
};

const QColor GridLineColour(0xC0, 0xC0, 0xC0);
constexpr int CellTextMargin = 4;

} // namespace

TfrmCZS010::TfrmCZS010(QWidget *parent) : TfrmZZS020(parent), qrySub(screenDatabase()), m_orderSlot(qryQuery, QString())
{
    setObjectName(QStringLiteral("frmCZS010"));
    registerQuery(qrySub);
    m_focusColour = colours::EditFocus;
    m_leaveColour = colours::Window;

    rgrGrid->setLineColour(GridLineColour);
    rgrGrid->setSelectionColours(rgrGrid->palette().color(QPalette::Button), Qt::black);
    rgrGrid->setFooterVisible(true);
    // Footer text is written by rgrGridRowChange, not recalculated by the grid.
    rgrGrid->setAutoRecalcFooters(false);
    rgrGrid->setTitlesClickable(false);
    onSignal(rgrGrid, &widgets::Grid::titleClicked, this, [this](int column) { rgrGridColumnTitleClick(column); });
    // Each row move updates the detail controls and the counter.
    onSignal(rgrGrid, &widgets::Grid::currentRowChanged, this, [this] { rgrGridRowChange(); });

    // The second list lives in panInfo, which descendants show.
    auto *info = new QVBoxLayout(panInfo);
    info->setContentsMargins(0, 0, 0, 0);
    rgrSub = new widgets::Grid(panInfo);
    rgrSub->setObjectName(QStringLiteral("rgrSub"));
    rgrSub->setRowSelect(true);
    info->addWidget(rgrSub, 1);
    panInfo2 = new QWidget(panInfo);
    panInfo2->setObjectName(QStringLiteral("panInfo2"));
    info->addWidget(panInfo2);
    cdsSub = new data::ClientDataSet(this);
    cdsSub->setObjectName(QStringLiteral("cdsSub"));
    cdsSub->setQuery(&qrySub);
    dtsSub = new DataGridLink(cdsSub, rgrSub, this);
    dtsSub->setObjectName(QStringLiteral("dtsSub"));
    onSignal(rgrSub, &widgets::Grid::currentRowChanged, this, [this] { rgrSubRowChange(); });
    popSub = new QMenu(this);
    popSub->setObjectName(QStringLiteral("popSub"));
    rgrSub->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rgrSub, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The menu opens only when it has items and the grid has no column groups, at the click
        // point mapped from the viewport to the screen.
        if (!rgrSub->hasColumnGroups() && !popSub->isEmpty()) popSub->popup(rgrSub->viewport()->mapToGlobal(pos));
    });
}

TfrmCZS010::~TfrmCZS010()
{
    // The link goes first, so it never follows a dataset being deleted; both are deleted here
    // rather than left to the parent.
    delete dtsSub;
    dtsSub = nullptr;
    delete cdsSub;
    cdsSub = nullptr;
}

void TfrmCZS010::FormShow()
{
    TfrmZZS020::FormShow();
    rgrGrid->setHeaderHeight(HeaderHeight);
    rgrGrid->setRowHeight(RowHeight);
    rgrGrid->setTitlesClickable(false);
    rgrGrid->setCellTextMargin(CellTextMargin);
    // The counter look is set only on the first visible column; a grid with none has no counter
    // cell.
    if (rgrGrid->isFooterVisible()) {
        // The record counter's cell: flat, blue, on the left.
        const QColor face = rgrGrid->palette().color(QPalette::Button);
        rgrGrid->setFooterColour(face);
        widgets::FooterCellLook counter;
        counter.colour = face;
        counter.textColour = Qt::blue;
        counter.style = widgets::FooterCellStyle::Flat;
        counter.alignment = Qt::AlignLeft;
        if (const int first = rgrGrid->firstVisibleColumn(); first >= 0) rgrGrid->setFooterCellLook(first, counter);
    }
    m_orderSlot.prepare();
}

void TfrmCZS010::bbtSearchClick()
{
    m_orderSlot.prepare();
    TfrmZZS020::bbtSearchClick();

    // A new search drops any title sort, and the footer counter is cleared until a row is shown.
    rgrGrid->clearSortMarks();
    rgrGrid->setTitlesClickable(true);
    rgrGrid->setFooterTitle(QString());
    if (const int first = rgrGrid->firstVisibleColumn(); first >= 0) rgrGrid->setFooterText(first, QString());
    SortFields.clear();
    SortTitles.clear();
    SortColumns.clear();

    WaitCursor wait;
    LongWork work(QStringLiteral("자료를 조회 중 입니다..."));
    try {
        {
            // Closed and opened again as one change: the grid is filled once, not emptied first.
            QuietDataSet quiet(cdsQuery);
            cdsQuery->close();
            cdsQuery->open();
            if (FirstSearch) {
                // Here every field name is kept, local ones included.
                FieldNames = cdsQuery->fieldNames();
                const bool hadColumns = rgrGrid->columnCount() > 0;
                // With FixedColumns the descendant's columns and their formats stay untouched.
                if (!FixedColumns) bindColumnsToFields(*cdsQuery, *rgrGrid);
                // A grid without columns of its own gets them only now: the
                // chooser the base built a moment ago was empty.
                if (!hadColumns) rebuildColumnChooser();
                FirstSearch = false;
            }
            if (!FixedColumns) applyFieldMasks(*cdsQuery, *rgrGrid);
        }
        if (cdsQuery->isEmpty()) {
            // With no rows, focus goes to the first search control, or the first control of the
            // screen when the search panel has none.
            QWidget *first = firstFocusable(panSearch);
            if (!first) first = firstFocusable(this);
            if (first) first->setFocus(Qt::OtherFocusReason);
            ShowStatusMessage(NoRowsText);
        } else {
            rgrGrid->setFocus(Qt::OtherFocusReason);
        }
    } catch (const db::DbError &e) {
        cdsQuery->close();
        ShowErrorBox(QStringLiteral("자료를 조회하지 못했습니다.\r\r") + e.text());
        // A descendant must not go on with a list that did not open.
        Abort();
    }
}

void TfrmCZS010::bindColumnsToFields(data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    boundgrid::bindColumns(dataSet.fieldNames(), grid);
}

void TfrmCZS010::applyFieldMasks(data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    // Field and column by position: this base binds its columns in field order.
    for (int i = 0; i < dataSet.fieldCount() && i < grid.columnCount(); ++i)
        boundgrid::applyFieldMask(dataSet.field(i), grid, i);
}

void TfrmCZS010::rgrGridColumnTitleClick(int column)
{
    const auto term = [&] {
        QString name = rgrGrid->column(column).fieldName;
        if (name.isEmpty()) name = FieldNames.value(column);
        // The dataset's own field index, not the position in FieldNames.
        return orderTerm(name, cdsQuery->fieldIndex(name), column);
    };
    // Unlike the editable screen, a turned direction replaces the column's shown title.
    if (!chooseColumnSort(*rgrGrid, column, {SortFields, SortTitles, SortColumns}, TurnedTitle::Replaced, term)) return;
    // Removing the last chosen title gives the list its own order back.
    const QString clause = orderClause(SortFields);
    m_orderSlot.set(clause.isEmpty() ? m_orderSlot.blank() : clause);
    if (!cdsQuery->isActive()) return;
    WaitCursor wait;
    // Refreshing inside QuietDataSet gives the grid one reset for the new order.
    QuietDataSet quiet(cdsQuery);
    cdsQuery->refresh();
    if (!FixedColumns) applyFieldMasks(*cdsQuery, *rgrGrid);
}

void TfrmCZS010::rgrGridRowChange()
{
    // Detail controls are filled only while panInfo is shown.
    if (!panInfo->isHidden()) SetEditValue(FieldNames, rgrGrid);
    if (!rgrGrid->isFooterVisible()) return;
    const int first = rgrGrid->firstVisibleColumn();
    const int count = cdsQuery->isActive() ? cdsQuery->recordCount() : 0;
    const int recNo = cdsQuery->isActive() ? cdsQuery->recNo() : 0;
    // Ten records with recNo 3 show 3 as the title and an empty first cell; at recNo 10 the title
    // becomes Cnt: and the first cell 10. A closed dataset gives 0 and 0, so Cnt: 0.
    if (recNo >= count) {
        rgrGrid->setFooterTitle(QStringLiteral("Cnt: "));
        if (first >= 0) rgrGrid->setFooterText(first, QString::number(count));
    } else {
        rgrGrid->setFooterTitle(QString::number(recNo));
        if (first >= 0) rgrGrid->setFooterText(first, QString());
    }
}

DataGridLink *TfrmCZS010::linkOf(const data::ClientDataSet &dataSet) const
{
    const QList<DataGridLink *> links = findChildren<DataGridLink *>();
    for (DataGridLink *link : links)
        if (link->dataSet() == &dataSet) return link;
    return nullptr;
}

void TfrmCZS010::OpenGridQuery(db::Query &query, data::ClientDataSet &dataSet, widgets::Grid &grid)
{
    // A dataset without a link gets one, owned by the screen.
    if (!linkOf(dataSet)) new DataGridLink(&dataSet, &grid, this);
    dataSet.close();
    dataSet.setQuery(&query);
    {
        QuietDataSet quiet(&dataSet);
        dataSet.open();
        // Only a grid with no columns, or whose first column has no field, is bound; a bound grid
        // keeps its fields.
        if (grid.columnCount() == 0 || grid.column(0).fieldName.isEmpty()) bindColumnsToFields(dataSet, grid);
        applyFieldMasks(dataSet, grid);
    }
    // Further grids do not sort by title.
    grid.setTitlesClickable(false);
    grid.setCellTextMargin(CellTextMargin);
}

void TfrmCZS010::SetEditValue(const QStringList &fieldList, widgets::Grid *grid)
{
    if (!grid) return;
    const int row = grid->currentRow();
    forEachControl(this, [&](QWidget *c) {
        const QString hint = widgets::hintOf(c);
        // The search conditions keep what the clerk typed: a row only fills the detail.
        if (hint.isEmpty() || (panSearch && panSearch->isAncestorOf(c))) return;
        int a = -1;
        // The hint matches a field name in any case, and the field's position is then read as the
        // grid column.
        for (int i = 0; i < fieldList.size(); ++i)
            if (fieldList.at(i).compare(hint, Qt::CaseInsensitive) == 0) {
                a = i;
                break;
            }
        // A control whose hint names no field, or a field beyond the grid's columns, is left as it
        // is.
        if (a < 0 || a >= grid->columnCount()) return;
        // Without a current row every matched control is emptied.
        const QString text = row >= 0 ? db::variantText(grid->value(row, a)) : QString();
        // Kinds are tested in this order and the first match takes the text; numbers go through
        // SafeStrToFloat, and a check box is ticked only for Y.
        if (auto *number = qobject_cast<widgets::NumberEdit *>(c))
            number->setValue(SafeStrToFloat(text));
        else if (auto *numberLabel = qobject_cast<widgets::NumberLabel *>(c))
            numberLabel->setValue(SafeStrToFloat(text));
        else if (auto *mask = qobject_cast<widgets::MaskEdit *>(c))
            mask->setText(text);
        else if (auto *edit = qobject_cast<QLineEdit *>(c))
            edit->setText(text);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(c))
            memo->setPlainText(text);
        else if (auto *rich = qobject_cast<QTextEdit *>(c))
            rich->setPlainText(text);
        else if (auto *label = qobject_cast<QLabel *>(c))
            label->setText(text);
        else if (auto *check = qobject_cast<QCheckBox *>(c))
            check->setChecked(text == QLatin1String("Y"));
        else if (auto *combo = qobject_cast<widgets::CodeCombo *>(c))
            combo->setCode(text);
    });
}

void TfrmCZS010::edtEnter(QWidget *control)
{
    // Only edit kinds change colour; other controls keep theirs.
    if (isEditKind(control)) setBackgroundColour(control, colours::EditFocus);
}

void TfrmCZS010::edtExit(QWidget *control)
{
    if (isEditKind(control)) setBackgroundColour(control, colours::Window);
    // A code combo left with nothing chosen takes its first item.
    if (auto *combo = qobject_cast<widgets::CodeCombo *>(control); combo && combo->currentIndex() < 0)
        combo->selectFirst();
}
