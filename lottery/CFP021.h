#pragma once

#include "platform/print/ReportBases.h"

// 일자별신청현황출력: the nights of a round's quotas with their requests.
class TfrmCFP021 : public TfrmCZP001
{
    Q_OBJECT
public:
    explicit TfrmCFP021(const QString &empNo, db::Database *database = nullptr);
};
