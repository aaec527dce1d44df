#pragma once

#include "platform/print/ReportBases.h"

// 골프대기자출력: the golf waiting list as printed from its inquiry.
class TfrmCCP020 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCCP020(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
