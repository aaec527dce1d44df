#pragma once

#include "framework/bases/CZI010.h"

// 골프 예약 오픈 일정: when golf booking opens per day kind and member class.
class TfrmCCI070 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCCI070(QWidget *parent = nullptr);

protected:
    void FormShow() override;
};
