#pragma once

#include "platform/print/ReportBases.h"

// 호텔대기자출력: the hotel waiting list as printed from its inquiry.
class TfrmCCP010 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCCP010(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
