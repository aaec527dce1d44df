#pragma once

#include "platform/print/ReportBases.h"

// The printed hotel reservation list, shared by the system-cancelled list.
class TfrmCAP010 : public TfrmCZP002
{
    Q_OBJECT
public:
    TfrmCAP010(const QString &empNo, db::Database *database);
};
