#pragma once

#include "lottery/LotPrint.h"

// 추첨접수자출력: the applications of a round, each with its wishes.
class TfrmCFP020 : public lottery::LotListPrint
{
    Q_OBJECT
public:
    explicit TfrmCFP020(const QString &empNo, db::Database *database = nullptr);
};
