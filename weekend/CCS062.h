#pragma once

#include "weekend/DayStatistics.h"

// 의전/일반 객실 이용 현황: hotel rooms, unit prices and amounts per check-in
// date for protocol and general guests at the two hotels.
class TfrmCCS062 : public weekend::DayStatistics
{
    Q_OBJECT
public:
    explicit TfrmCCS062(QWidget *parent = nullptr);
    // No report stands behind the print buttons.
    void bbtPrintClick() override {}

protected:
    QString statement() const override;
};
