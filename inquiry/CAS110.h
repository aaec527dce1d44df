#pragma once

#include "framework/bases/CZS010.h"

namespace widgets
{
class CodeCombo;
}

// 단체연회 객실예약 처리 현황: room blocks of confirmed future events that
// still need work in the reservation book (new, changed, cancelled).
class TfrmCAS110 : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit TfrmCAS110(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::CodeCombo *wcbEventStat = nullptr;
};
