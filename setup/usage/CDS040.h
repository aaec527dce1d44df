#pragma once

#include "setup/usage/StaffReport.h"

// 직원포인트 사용현황, as a report of the second report host.
class TfrmCDS040 : public setup::usage::StaffReport
{
    Q_OBJECT
public:
    explicit TfrmCDS040(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("직원포인트 사용현황.mrd"));
    }
};
