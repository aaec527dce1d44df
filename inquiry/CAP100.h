#pragma once

#include "platform/print/ReportBases.h"

// 단체예약현황출력: the group events' room blocks as printed.
class TfrmCAP100 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCAP100(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
