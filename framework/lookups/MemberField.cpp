/*
 * Ties a member search to a screen's edit, name label and number strings, and builds that field
 * with its "..." button. A lookup goes through LookupMember, then sets the edit text before the
 * label and the caller's strings. That order lets a field that forgets on textChanged clear the
 * old member before the new one is written. MemberField builds a fresh MemberSearch from its
 * controls and style on each call. pickGuestMember goes through pickBookingMember and copies the
 * member into the field and the GuestFields.
 */
#include "framework/lookups/MemberField.h"

#include "common/Formats.h"
#include "common/Member.h"
#include "common/Messages.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace framework
{

bool MemberSearch::lookup(const QString &search, bool force) const
{
    const MemberChoice found = LookupMember(search, force);
    if (found.MemberName.isEmpty()) return false;
    // A member with no main member, under ownAsMain or showMainNumber, counts as its own main
    // member, so its own number goes into main.
    const bool own = found.MainMemberNo.isEmpty() && (ownAsMain || showMainNumber);
    const QString main = own ? found.MemberNo : found.MainMemberNo;
    // The text first: a field that forgets its member on a change does so before it learns the new one.
    edit->setText(showMainNumber ? main.left(8) : found.MemberNo);
    name->setText(showMainNumber && !found.MainMemberName.isEmpty() ? found.MainMemberName : found.MemberName);
    *mainMemberNo = main;
    if (memberNo) *memberNo = found.MemberNo;
    return true;
}

bool MemberSearch::lookup(bool force) const
{
    // This setText fires textChanged, so a forgetWhenChanged field clears its member before the
    // lookup runs.
    if (expandNumber) edit->setText(ExpandMemberNo(edit->text().trimmed()));
    return lookup(edit->text(), force);
}

void MemberSearch::changed() const
{
    name->clear();
    mainMemberNo->clear();
    if (memberNo) memberNo->clear();
}

void MemberSearch::left() const
{
    if (unresolved()) lookup(false);
}

bool MemberSearch::unresolved() const
{
    // Text of only spaces counts as empty, so it is never unresolved.
    return !edit->text().trimmed().isEmpty() && name->text().isEmpty();
}

bool pickBookingMember(const QString &search, TMemberClass &member, bool force, CancelledNotice notice)
{
    TMemberClass found;
    LookupMemberOrRsv(search, found, 0, 0, force);
    // An empty MemberNo means nothing was picked, and the caller's member is left as it was.
    if (found.MemberNo.isEmpty()) return false;
    const QString cancelled = QStringLiteral("해약자입니다. 확인하십시오.");
    // A cancelled member is still taken after the notice is shown.
    if (!found.CancelDate.trimmed().isEmpty()) {
        if (notice == CancelledNotice::Error)
            ShowErrorBox(cancelled);
        else
            ShowInfoBox(cancelled);
    }
    member = found;
    return true;
}

void GuestFields::take(const TMemberClass &member) const
{
    const auto put = [](widgets::Edit *edit, const QString &text) {
        if (edit) edit->setText(text);
    };
    put(guestName, member.MemberName);
    put(acceptName, member.MemberName);
    put(idNo, member.GuestIdNo);
    put(telNo, member.GuestTelNo);
    put(acceptTelNo, member.GuestTelNo);
    put(mobileNo, member.MobileNo);
}

MemberField::MemberField(QWidget *panel, const MemberFieldStyle &style)
{
    buildMemberField(panel, style);
}

void MemberField::buildMemberField(QWidget *panel, const MemberFieldStyle &style)
{
    m_style = style;
    wedMember = make<widgets::Edit>(panel, style.edit);
    if (style.maxLength > 0) wedMember->setMaxLength(style.maxLength);
    sbtMember = make<QToolButton>(panel, style.button);
    sbtMember->setText(QStringLiteral("..."));
    if (style.buttonSkipped) sbtMember->setFocusPolicy(Qt::NoFocus);
    wlbMember = make<widgets::Label>(panel, style.label);
    if (style.nameWidth > 0) wlbMember->setMinimumWidth(style.nameWidth);
    if (style.forgetNameWhenTyped)
        QObject::connect(wedMember, &QLineEdit::textEdited, wlbMember, [label = wlbMember] { label->clear(); });
    if (style.forgetWhenChanged)
        QObject::connect(wedMember, &QLineEdit::textChanged, wlbMember, [this] { memberSearch().changed(); });
}

bool MemberField::memberFound() const
{
    return !wlbMember->text().isEmpty();
}

void MemberField::lookupMember(const QString &search, bool force)
{
    found(memberSearch().lookup(search, force));
}

void MemberField::lookupMember(bool force)
{
    found(memberSearch().lookup(force));
}

void MemberField::found(bool yes)
{
    // Runs after the lookup's setText, so the edit text saved here is the number found, not the
    // text typed.
    if (yes && m_style.rememberFound) m_memberSearch = wedMember->text();
}

bool MemberField::memberFieldExit(QWidget *control)
{
    if (control != wedMember) return false;
    if (memberSearch().unresolved()) {
        // The typed text is saved even without rememberFound.
        m_memberSearch = wedMember->text();
        lookupMember(false);
    }
    return true;
}

bool MemberField::pickGuestMember(TMemberClass &member, const GuestFields &guest, bool force)
{
    // The expanded number is searched even when expandNumber leaves the field's own text
    // unchanged.
    const QString search = ExpandMemberNo(wedMember->text().trimmed());
    if (m_style.expandNumber) wedMember->setText(search);
    if (!pickBookingMember(search, member, force, m_style.cancelled)) return false;
    wedMember->setText(member.MemberNo);
    wlbMember->setText(member.MemberName);
    MemberNo = member.MemberNo;
    MainMemberNo = member.MainMemberNo;
    guest.take(member);
    return true;
}

QString MemberField::mainMemberNo()
{
    // An empty label means no member, so a stale main number is dropped.
    if (wlbMember->text().isEmpty()) MainMemberNo.clear();
    return MainMemberNo;
}

} // namespace framework
