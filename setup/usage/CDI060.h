#pragma once

#include "setup/usage/CDI010.h"

// The allowed room days of the second membership kind: its own periods,
// table and summary; no recount, no product data.
class TfrmCDI060 : public TfrmCDI010
{
    Q_OBJECT
public:
    explicit TfrmCDI060(QWidget *parent = nullptr);

protected:
    QString currentPeriod() const override;
};
