#pragma once

#include "setup/usage/MemberReport.h"

namespace setup::usage
{

// The forecast and reservation-status reports: the range, the application
// date (sent by CXI060 only) and a member field that takes no part.
class ForecastReport : public MemberReport
{
    Q_OBJECT
public:
    widgets::MaskEdit *edt_Task_Date = nullptr;

protected:
    ForecastReport(QWidget *parent, const QString &code, const QString &title, bool sendsTaskDate);
    QStringList moreValues() override;
    void afterOpen() override;

private:
    bool m_sendsTaskDate;
};

} // namespace setup::usage
