#pragma once

#include "framework/bases/RowButtons.h"
#include "framework/bases/ZZS010.h"
#include "framework/kit/DataGrid.h"

class QMenu;
class QSplitter;

// Inquiry grid base: a grid over a client dataset fed from the screen's
// query, record navigation, a column chooser in the grid's context menu, and
// the Excel export (Ctrl+F11).
class TfrmZZS020 : public framework::RowButtons<TfrmZZS010, framework::Record>
{
    Q_OBJECT
public:
    explicit TfrmZZS020(QWidget *parent = nullptr);
    ~TfrmZZS020() override;

    // The inherited guard, then the column chooser is rebuilt when the
    // columns changed; descendants open cdsQuery after calling it.
    void bbtSearchClick() override;
    virtual void bbtExcelClick();
    // Writes the list as .xls; the written file's name, empty when none was written.
    QString ExportGridToExcel();

    // The column chooser: one ticked item per column, in the grid's order.
    void rebuildColumnChooser();
    void popGridClick(QAction *item);
    // False (the menu stays shut) when the grid shows column groups.
    bool popGridPopup();

    QPushButton *bbtExcel = nullptr;
    widgets::Grid *rgrGrid = nullptr;
    QSplitter *splSplitter = nullptr;
    QWidget *panInfo = nullptr;
    data::ClientDataSet *cdsQuery = nullptr;
    framework::DataGridLink *dtsGrid = nullptr;
    QMenu *popGrid = nullptr;

protected:
    void moveThroughRows(framework::Record step) override { framework::moveRecord(cdsQuery, step); }

private:
    // The columns as the chooser was last built from them: order, tick and title.
    QString chooserKey() const;
    QString m_chooserKey;
};
