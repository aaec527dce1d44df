#pragma once

#include "setup/usage/ForecastReport.h"

// One Month Forecast, as a report of the report server.
class TfrmCXI060 : public setup::usage::ForecastReport
{
    Q_OBJECT
public:
    explicit TfrmCXI060(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("OneMonthForecast.mrd"));
    }
};
