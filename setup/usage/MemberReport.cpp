/*
 * Creates the member field's edit, button and label on Panel1 only when a subclass calls this;
 * until then the three pointers stay null.
 */
#include "setup/usage/MemberReport.h"

#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace setup::usage
{

void MemberReport::buildMemberField()
{
    wedMember = framework::make<widgets::Edit>(Panel1, "wedMember");
    sbtMember = framework::make<QToolButton>(Panel1, "sbtMember");
    wlbMember = framework::make<widgets::Label>(Panel1, "wlbMember");
}

} // namespace setup::usage
