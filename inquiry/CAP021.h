#pragma once

#include "platform/print/ReportBases.h"

// 골프예약 HISTORY: the changes of the golf reservations as printed.
class TfrmCAP021 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCAP021(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
