#include "inquiry/MemberField.h"

#include "framework/kit/Builders.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace inquiry
{

void MemberField::buildMemberField(QWidget *panel)
{
    using framework::make;
    wedMember = make<widgets::Edit>(panel, "wedMember");
    wlbMember = make<widgets::Label>(panel, "wlbMember");
    sbtMember = make<QToolButton>(panel, "sbtMember");
    sbtMember->setText(QStringLiteral("..."));
}

void MemberField::lookupMember(const QString &search, bool force)
{
    QString memberNo, memberName, mainNo, mainName;
    LookupMember(search, memberNo, memberName, mainNo, mainName, force);
    if (memberName.isEmpty()) return;
    wedMember->setText(memberNo);
    wlbMember->setText(memberName);
    MainMemberNo = mainNo;
}

bool MemberField::memberFieldExit(QWidget *control)
{
    if (control != wedMember) return false;
    if (wlbMember->text().isEmpty() && !wedMember->text().trimmed().isEmpty()) {
        m_memberSearch = wedMember->text();
        lookupMember(m_memberSearch, false);
    }
    return true;
}

} // namespace inquiry
