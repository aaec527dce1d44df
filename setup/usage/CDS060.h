#pragma once

#include "setup/usage/StaffReport.h"

// 직원객실신청현황, as a report of the second report host.
class TfrmCDS060 : public setup::usage::StaffReport
{
    Q_OBJECT
public:
    explicit TfrmCDS060(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("직원객실신청현황.mrd"));
    }
    void afterOpen() override;
};
