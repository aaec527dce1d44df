/*
 * Second One Month Forecast report, which differs from CXI060 only by passing false.
 */
#include "setup/CXI061.h"

TfrmCXI061::TfrmCXI061(QWidget *parent)
    : ForecastReport(parent, QStringLiteral("CXI061"), QStringLiteral("One Month Forecast(2)"), false)
{
}
