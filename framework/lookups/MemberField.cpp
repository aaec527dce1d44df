#include "framework/lookups/MemberField.h"

#include "common/Formats.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace framework
{

void MemberSearch::lookup(const QString &search, bool force) const
{
    const MemberChoice found = LookupMember(search, force);
    if (found.MemberName.isEmpty()) return;
    edit->setText(found.MemberNo);
    name->setText(found.MemberName);
    *mainMemberNo = found.MainMemberNo;
}

void MemberSearch::lookup(bool force) const
{
    if (expandNumber) edit->setText(ExpandMemberNo(edit->text().trimmed()));
    lookup(edit->text(), force);
}

void MemberSearch::changed() const
{
    name->clear();
    mainMemberNo->clear();
}

void MemberSearch::left() const
{
    if (unresolved()) lookup(false);
}

bool MemberSearch::unresolved() const
{
    return !edit->text().trimmed().isEmpty() && name->text().isEmpty();
}

MemberField::MemberField(QWidget *panel, const MemberFieldStyle &style)
{
    buildMemberField(panel, style);
}

void MemberField::buildMemberField(QWidget *panel, const MemberFieldStyle &style)
{
    wedMember = make<widgets::Edit>(panel, "wedMember");
    sbtMember = make<QToolButton>(panel, "sbtMember");
    sbtMember->setText(QStringLiteral("..."));
    wlbMember = make<widgets::Label>(panel, "wlbMember");
    if (style.nameWidth > 0) wlbMember->setMinimumWidth(style.nameWidth);
    m_expandNumber = style.expandNumber;
    if (style.forgetNameWhenTyped)
        QObject::connect(wedMember, &QLineEdit::textEdited, wlbMember, [label = wlbMember] { label->clear(); });
}

bool MemberField::memberFieldExit(QWidget *control)
{
    if (control != wedMember) return false;
    if (memberSearch().unresolved()) {
        m_memberSearch = wedMember->text();
        lookupMember(false);
    }
    return true;
}

QString MemberField::mainMemberNo()
{
    if (wlbMember->text().isEmpty()) MainMemberNo.clear();
    return MainMemberNo;
}

} // namespace framework
