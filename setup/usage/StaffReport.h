#pragma once

#include "setup/usage/UsageReport.h"

class QToolButton;

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

namespace setup::usage
{

// The staff reports of the second report host: the range and one employee
// (직원명/No) found through the member popup.
class StaffReport : public UsageReport
{
    Q_OBJECT
public:
    void sbtMemberClick();

    widgets::Edit *wedMember = nullptr;
    QToolButton *sbtMember = nullptr;
    widgets::Label *wlbMember = nullptr;

protected:
    StaffReport(QWidget *parent, const QString &code, const QString &title);
    QStringList moreValues() override;
    bool onSecondHost() const override { return true; }
};

} // namespace setup::usage
