#pragma once

#include "setup/usage/UsageReport.h"

// 회원지역별객실사용실적: room usage per member region, as a report of the report server.
class TfrmCDS022 : public setup::usage::UsageReport
{
    Q_OBJECT
public:
    explicit TfrmCDS022(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("회원지역별객실사용실적.mrd"));
    }
};
