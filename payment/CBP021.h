#pragma once

#include "platform/print/ReportBases.h"

// "환불 내역 조회/출력": the printed refund history with its totals and sign-off.
class TfrmCBP021 : public TfrmCZP002
{
    Q_OBJECT
public:
    TfrmCBP021(const QString &empNo, db::Database *database);

    // The four totals of the summary band, as the screen's footers show them.
    void SetTotals(const QString &rsvAmt, const QString &penaltyAmt, const QString &refundAmt, const QString &useAmt);

    report::ReportLabel *qrlRsvAmt = nullptr;
    report::ReportLabel *qrlPenaltyAmt = nullptr;
    report::ReportLabel *qrlRefundAmt = nullptr;
    report::ReportLabel *qrlUseAmt = nullptr;
};
