/*
 * Builds the second one-month forecast screen, with the application date hidden and not sent.
 */
#include "setup/usage/CXI061.h"

TfrmCXI061::TfrmCXI061(QWidget *parent)
    : ForecastReport(parent, QStringLiteral("CXI061"), QStringLiteral("1개월 포캐스팅 보고서(2)"), false)
{
}
