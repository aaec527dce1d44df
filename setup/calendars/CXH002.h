#pragma once

#include "setup/calendars/RecountPopup.h"

// 포캐스팅 재집계: from today (fixed) to a date chosen, 90 days ahead by default.
class TfrmCXH002 : public setup::calendars::RecountPopup
{
    Q_OBJECT
public:
    explicit TfrmCXH002(QWidget *parent = nullptr);

protected:
    void FormShow() override;
};
