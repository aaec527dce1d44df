#pragma once

#include "platform/print/ReportBases.h"

// The printed expected arrivals.
class TfrmCAP013 : public TfrmCZP002
{
    Q_OBJECT
public:
    TfrmCAP013(const QString &empNo, db::Database *database);
};
