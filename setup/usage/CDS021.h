#pragma once

#include "setup/usage/UsageReport.h"

// 회원종류별객실사용실적: room usage per member kind, as a report of the report server.
class TfrmCDS021 : public setup::usage::UsageReport
{
    Q_OBJECT
public:
    explicit TfrmCDS021(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("회원종류별객실사용실적.mrd"));
    }
};
