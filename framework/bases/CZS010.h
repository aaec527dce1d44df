#pragma once

#include "framework/bases/ZZS020.h"
#include "framework/kit/InputAids.h"
#include "framework/kit/TitleSort.h"

#include <QStringList>

namespace framework
{
class DataGridLink;
}

// Base of the reservation side's list screens: grid columns bound to what
// the screen's query returns, a record counter in the footer, sorting by up
// to three column titles (the last line of the statement is the ORDER BY
// slot), a second list for descendants, a detail panel filled from the
// current row, and the search-panel routines.
class TfrmCZS010 : public TfrmZZS020
{
    Q_OBJECT
public:
    explicit TfrmCZS010(QWidget *parent = nullptr);
    ~TfrmCZS010() override;

    // Descendants set their statement and parameters, then call this.
    void bbtSearchClick() override;
    // 미리보기 runs the print handler.
    void bbtPreviewClick() override { bbtPrintClick(); }
    // $CCFFFF while focused and the window colour when left, for every edit
    // kind, read-only or not (the screen base's grey rule does not apply here).
    void edtEnter(QWidget *control) override;
    void edtExit(QWidget *control) override;

    virtual void rgrGridColumnTitleClick(int column);
    virtual void rgrGridRowChange();
    virtual void rgrSubRowChange() {}

    // Reopens a second list: columns bound to the query's fields when the
    // grid's first column has none, decimal fields with thousands.
    void OpenGridQuery(db::Query &query, data::ClientDataSet &dataSet, widgets::Grid &grid);
    // The order a list keeps while no column title is chosen (" order by ..."):
    // it sits on the order line, so a title sort replaces it instead of adding
    // a second ORDER BY to a statement that already orders.
    void SetDefaultOrder(const QString &orderBy) { m_orderSlot.setBlank(orderBy); }
    // Every control whose hint is in fieldList gets the current row's value
    // of the grid column at that position; the search panel is left alone.
    void SetEditValue(const QStringList &fieldList, widgets::Grid *grid);
    // Every label keeps its state; the panel itself is left alone.
    void EnablePanel(QWidget *panel, framework::aids::PanelFlags flags)
    {
        flags.includeSelf = false;
        flags.labelsStay = true;
        framework::aids::EnablePanel(panel, flags);
    }

    QStringList FieldNames;
    QStringList SortFields;
    QStringList SortTitles;
    QStringList SortColumns;
    bool FirstSearch = true;
    bool FixedColumns = false;
    int HeaderHeight = 30;
    int RowHeight = 23;

    widgets::Grid *rgrSub = nullptr;
    data::ClientDataSet *cdsSub = nullptr;
    framework::DataGridLink *dtsSub = nullptr;
    db::Query qrySub;
    QMenu *popSub = nullptr;
    QWidget *panInfo2 = nullptr;

protected:
    void FormShow() override;

private:
    void applyFieldMasks(data::ClientDataSet &dataSet, widgets::Grid &grid);
    void bindColumnsToFields(data::ClientDataSet &dataSet, widgets::Grid &grid);
    framework::DataGridLink *linkOf(const data::ClientDataSet &dataSet) const;

    // The ORDER BY slot: the last line of the statement.
    framework::OrderSlot m_orderSlot;
};
