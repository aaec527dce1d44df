#pragma once

#include "setup/usage/UsageReport.h"

// 회원종류별방문횟수집계: member visits per member kind, as a report of the report server.
class TfrmCDS020 : public setup::usage::UsageReport
{
    Q_OBJECT
public:
    explicit TfrmCDS020(QWidget *parent = nullptr);

protected:
    QString reportPath() const override
    {
        return setup::usage::reservationReport(QStringLiteral("회원종류별방문횟수집계.mrd"));
    }
};
