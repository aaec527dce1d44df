#pragma once

#include "platform/print/ReportBases.h"

// 골프당일예약내역출력: the same-day golf entries as printed.
class TfrmCAP026 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCAP026(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
