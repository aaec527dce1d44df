/*
 * One Month Forecast report screen, passing true as ForecastReport's last argument.
 */
#include "setup/CXI060.h"

TfrmCXI060::TfrmCXI060(QWidget *parent)
    : ForecastReport(parent, QStringLiteral("CXI060"), QStringLiteral("One Month Forecast"), true)
{
}
