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

// A report that carries the member field of the report form: its edit, its
// "..." button and its name label, made where the report lays them out.
class MemberReport : public UsageReport
{
    Q_OBJECT
public:
    widgets::Edit *wedMember = nullptr;
    QToolButton *sbtMember = nullptr;
    widgets::Label *wlbMember = nullptr;

protected:
    using UsageReport::UsageReport;
    // The three controls on Panel1, in tab order.
    void buildMemberField();
};

} // namespace setup::usage
