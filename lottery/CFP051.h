#pragma once

#include "lottery/LotPrint.h"

// 추첨접수자결과출력: the applications of a round with their wishes' results.
class TfrmCFP051 : public lottery::LotListPrint
{
    Q_OBJECT
public:
    explicit TfrmCFP051(const QString &empNo, db::Database *database = nullptr);
};
