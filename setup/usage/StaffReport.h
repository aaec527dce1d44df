#pragma once

#include "setup/usage/MemberReport.h"

namespace setup::usage
{

// The staff reports of the second report host: the range and one employee
// (직원명/No) found through the member popup.
class StaffReport : public MemberReport
{
    Q_OBJECT
public:
    void sbtMemberClick();

protected:
    StaffReport(QWidget *parent, const QString &code, const QString &title);
    QStringList moreValues() override;
    bool onSecondHost() const override { return true; }
};

} // namespace setup::usage
