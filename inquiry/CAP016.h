#pragma once

#include "platform/print/ReportBases.h"

// The printed same-day entries, the phone masked.
class TfrmCAP016 : public TfrmCZP002
{
    Q_OBJECT
public:
    TfrmCAP016(const QString &empNo, db::Database *database);
};
