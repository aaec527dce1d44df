#pragma once

#include "platform/print/ReportBases.h"

// 골프예약자출력: the golf reservation lists as printed.
class TfrmCAP020 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCAP020(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
