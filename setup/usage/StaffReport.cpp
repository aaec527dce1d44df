/*
 * Lays out an employee field after the date range and sends its first eight characters as the
 * single value after the dates. The report comes from the second report host.
 */
#include "setup/usage/StaffReport.h"

#include "common/Formats.h"
#include "framework/kit/Actions.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Scale.h"

#include <QLabel>
#include <QToolButton>

namespace setup::usage
{

StaffReport::StaffReport(QWidget *parent, const QString &code, const QString &title) : MemberReport(parent, code, title)
{
    buildMemberField();
    widgets::setDesignedWidth(wedMember, 90);
    sbtMember->setText(QStringLiteral("..."));
    wlbMember->setMinimumWidth(80);
    addCondition(new QLabel(QStringLiteral("직원명/No"), Panel1));
    addCondition(wedMember);
    addCondition(sbtMember);
    addCondition(wlbMember);
    moveOnEnter(edt_Sale_Date_From);
    moveOnEnter(edt_Sale_Date_To);
    // The popup opens only from the button; typing in the edit does not update the name label.
    framework::onSignal(sbtMember, &QToolButton::clicked, this, [this] { sbtMemberClick(); });
}

void StaffReport::sbtMemberClick()
{
    // An empty name means nothing was chosen, so the field and the label keep their text.
    const MemberChoice m = LookupMember(ExpandMemberNo(wedMember->text().trimmed()), true);
    if (m.MemberName.isEmpty()) return;
    wedMember->setText(m.MemberNo);
    wlbMember->setText(m.MemberName);
}

QStringList StaffReport::moreValues()
{
    // Only the first eight characters are sent, whatever the field holds, and the text is not
    // trimmed.
    return {wedMember->text().left(8)};
}

} // namespace setup::usage
