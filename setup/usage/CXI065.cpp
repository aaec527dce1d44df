/*
 * Builds the monthly resort reservation-status screen, with the application date hidden and not
 * sent.
 */
#include "setup/usage/CXI065.h"

TfrmCXI065::TfrmCXI065(QWidget *parent)
    : ForecastReport(parent, QStringLiteral("CXI065"), QStringLiteral("NuveKorvel리조트예약현황(월별)"), false)
{
}
