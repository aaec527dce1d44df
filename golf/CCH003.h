#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
}

// 주말(공휴일)신청 Help: picks a weekend application round.
class TfrmCCH003 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCCH003(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedLotCnt = nullptr;

    // Results, empty until a row is confirmed.
    QString LotCnt, LotName, AssignBgnDate, AssignEndDate, CalcBgnDate, CalcEndDate, CalcYn;
};

namespace golf
{
// Lets the round lookup open this popup by its class name.
void registerRoundPopup();
} // namespace golf
