/*
 * Creates the member edit, name label and lookup button, and fills them from a member lookup.
 */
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
    const MemberChoice found = LookupMember(search, force);
    // An empty name means nothing was chosen; the fields and MainMemberNo keep their values.
    if (found.MemberName.isEmpty()) return;
    wedMember->setText(found.MemberNo);
    wlbMember->setText(found.MemberName);
    MainMemberNo = found.MainMemberNo;
}

bool MemberField::memberFieldExit(QWidget *control)
{
    // True for the member edit even when no lookup runs; a lookup runs only when text is typed and
    // no name shows.
    if (control != wedMember) return false;
    if (wlbMember->text().isEmpty() && !wedMember->text().trimmed().isEmpty()) {
        m_memberSearch = wedMember->text();
        lookupMember(m_memberSearch, false);
    }
    return true;
}

} // namespace inquiry
