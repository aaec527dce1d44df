/*
 * Builds the one-month forecast screen, whose application date is shown and sent.
 */
#include "setup/usage/CXI060.h"

TfrmCXI060::TfrmCXI060(QWidget *parent)
    : ForecastReport(parent, QStringLiteral("CXI060"), QStringLiteral("1개월 포캐스팅 보고서"), true)
{
}
