#pragma once

#include "setup/calendars/RecountPopup.h"

// Tee Off 재집계: the range preset in FromDate and ToDate, else from tomorrow
// to 30 days ahead; both editable.
class TfrmCXH005 : public setup::calendars::RecountPopup
{
    Q_OBJECT
public:
    explicit TfrmCXH005(QWidget *parent = nullptr);

protected:
    void FormShow() override;
};
