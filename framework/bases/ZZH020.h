#pragma once

#include "framework/bases/ZZH010.h"
#include "framework/kit/DataGrid.h"
#include "framework/kit/StatusBar.h"

class QToolButton;

namespace data
{
class ClientDataSet;
}
namespace widgets
{
class Grid;
}
namespace framework
{
class DataGridLink;
}

// Grid lookup popup: rows of a client dataset fed from the popup's query; a
// double click or Enter on a row confirms it.
class TfrmZZH020 : public TfrmZZH010
{
    Q_OBJECT
public:
    explicit TfrmZZH020(QWidget *parent = nullptr);
    ~TfrmZZH020() override;

    void ShowStatusMessage(const QString &text) { stbMessage->setText(1, text); }
    void clearStatusMessage() override { ShowStatusMessage(QString()); }
    QString statusMessage() const { return stbMessage->text(1); }

    virtual void rgrGridDblClick();

    void sbtFirstClick() { framework::moveRecord(cdsQuery, framework::Record::First); }
    void sbtPriorClick() { framework::moveRecord(cdsQuery, framework::Record::Prior); }
    void sbtNextClick() { framework::moveRecord(cdsQuery, framework::Record::Next); }
    void sbtLastClick() { framework::moveRecord(cdsQuery, framework::Record::Last); }

    widgets::Grid *rgrGrid = nullptr;
    data::ClientDataSet *cdsQuery = nullptr;
    framework::DataGridLink *dtsGrid = nullptr;
    QToolButton *sbtFirst = nullptr;
    QToolButton *sbtPrior = nullptr;
    QToolButton *sbtNext = nullptr;
    QToolButton *sbtLast = nullptr;
    framework::StatusBar *stbMessage = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
