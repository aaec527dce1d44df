#pragma once

#include "lottery/LotDaily.h"

// 일자별 신청 현황 조회: night by night, the lottery rooms and the rooms asked for.
class TfrmCFS021 : public lottery::LotDailyStatus
{
    Q_OBJECT
public:
    explicit TfrmCFS021(QWidget *parent = nullptr);
};
