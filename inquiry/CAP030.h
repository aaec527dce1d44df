#pragma once

#include "platform/print/ReportBases.h"

// 위약해지출력: the penalty list as printed from its inquiry screen.
class TfrmCAP030 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCAP030(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);
};
