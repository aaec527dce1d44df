#pragma once

#include "setup/usage/ForecastReport.h"

// 리조트 예약현황(월별), as a report of the report server.
class TfrmCXI065 : public setup::usage::ForecastReport
{
    Q_OBJECT
public:
    explicit TfrmCXI065(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("NuveKorvel리조트예약현황(월별).mrd"));
    }
};
