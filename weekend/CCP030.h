#pragma once

#include "platform/print/ReportBases.h"

// 주말(공휴일) 신청자: the weekend applications by score, each with its golf
// wishes of the period and the hotel wish that overlaps the period.
class TfrmCCP030 : public TfrmCZP002
{
    Q_OBJECT
public:
    explicit TfrmCCP030(const QString &empNo, db::Database *database = nullptr, QObject *parent = nullptr);

    std::unique_ptr<db::Query> qryDetail;
    report::ReportData cdsDetail;
    report::ReportBand *qrbSubDetail = nullptr;

    // Reads qryDetail and hangs its rows under their applications.
    void OpenDetail();
};
