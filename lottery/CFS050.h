#pragma once

#include "lottery/LotDaily.h"

// 일자별 결과 현황 조회: night by night, the lottery rooms, the rooms asked for and those won.
class TfrmCFS050 : public lottery::LotDailyStatus
{
    Q_OBJECT
public:
    explicit TfrmCFS050(QWidget *parent = nullptr);
};
