#pragma once

#include "framework/bases/RowButtons.h"
#include "framework/bases/ZZH010.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/StatusBar.h"

// Grid lookup popup: rows of a client dataset fed from the popup's query; a
// double click or Enter on a row confirms it.
class TfrmZZH020 : public framework::RowButtons<TfrmZZH010, framework::Record>
{
    Q_OBJECT
public:
    explicit TfrmZZH020(QWidget *parent = nullptr);
    ~TfrmZZH020() override;

    void ShowStatusMessage(const QString &text) { stbMessage->setText(1, text); }
    void clearStatusMessage() override { ShowStatusMessage(QString()); }
    QString statusMessage() const { return stbMessage->text(1); }

    virtual void rgrGridDblClick();

    widgets::Grid *rgrGrid = nullptr;
    data::ClientDataSet *cdsQuery = nullptr;
    framework::DataGridLink *dtsGrid = nullptr;
    framework::StatusBar *stbMessage = nullptr;

protected:
    void moveThroughRows(framework::Record step) override { framework::moveRecord(cdsQuery, step); }
    bool eventFilter(QObject *watched, QEvent *event) override;
};
