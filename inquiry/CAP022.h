#pragma once

#include "inquiry/TeeSheetPrint.h"

// 골프 예약자 리스트: every tee slot of a period, one page per play date, one
// block per part, the "IC" and "OC" slots of the same tee time on one line.
class TfrmCAP022 : public inquiry::TeeSheetPrint
{
    Q_OBJECT
public:
    explicit TfrmCAP022(const QString &empNo, db::Database &database, QObject *parent = nullptr);

    // Reads the slots of the period into the report's lines.
    void OpenPeriod(const QString &dateFrom, const QString &dateTo) override;
};
