#pragma once

#include "setup/usage/ForecastReport.h"

// One Month Forecast(2), as a report of the report server.
class TfrmCXI061 : public setup::usage::ForecastReport
{
    Q_OBJECT
public:
    explicit TfrmCXI061(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("OneMonthForecast_2.mrd"));
    }
};
