#pragma once

#include "lottery/LotPrint.h"

// 추첨점수출력: the applications of a round with their scores and score events.
class TfrmCFP030 : public lottery::LotListPrint
{
    Q_OBJECT
public:
    explicit TfrmCFP030(const QString &empNo, db::Database *database = nullptr);
};
