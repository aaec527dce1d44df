#pragma once

#include "framework/bases/ZZH010.h"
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

    void ShowStatusMessage(const QString &text);
    void clearStatusMessage() override;
    QString statusMessage() const;

    virtual void rgrGridDblClick();

    void sbtFirstClick();
    void sbtPriorClick();
    void sbtNextClick();
    void sbtLastClick();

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
