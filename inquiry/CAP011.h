#pragma once

#include "platform/print/ReportBases.h"

// The printed reservation history, one line per recorded version.
class TfrmCAP011 : public TfrmCZP002
{
    Q_OBJECT
public:
    TfrmCAP011(const QString &empNo, db::Database *database);
};
