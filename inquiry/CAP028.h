#pragma once

#include "inquiry/TeeSheetPrint.h"

// 라운딩 결과 리스트: the played tee sheet of a period, one page per date, one
// block per part, the "IC" and "OC" slots of the same tee time on one line
// with up to four players each.
class TfrmCAP028 : public inquiry::TeeSheetPrint
{
    Q_OBJECT
public:
    explicit TfrmCAP028(const QString &empNo, db::Database &database, QObject *parent = nullptr);

    // Reads the slots and round records of the period into the report's lines.
    void OpenPeriod(const QString &dateFrom, const QString &dateTo) override;
};
