#pragma once

#include "platform/print/ReportBases.h"

// The printed in-house guest list.
class TfrmCAP018 : public TfrmCZP002
{
    Q_OBJECT
public:
    TfrmCAP018(const QString &empNo, db::Database *database);
};
