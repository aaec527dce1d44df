#pragma once

#include <QString>

class QToolButton;
class QWidget;
class TMemberClass;

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

namespace framework
{

// A member search over controls a screen owns: the number or name typed, the
// label with the name of the member found, and the main member number the
// searches filter on.
struct MemberSearch {
    widgets::Edit *edit = nullptr;
    widgets::Label *name = nullptr;
    QString *mainMemberNo = nullptr;
    // Typed digits become a member number (6 or 8 of them) before the lookup.
    bool expandNumber = true;
    QString *memberNo = nullptr; // the member's own number, where kept
    // A member found shows its main member's number and name in the field
    // (its own when it has no main member).
    bool showMainNumber = false;
    // A member without a main member number is its own main member.
    bool ownAsMain = false;

    // Looks search up (the popup when forced or ambiguous); a member found
    // puts its number in the field and its name in the label. True when found.
    bool lookup(const QString &search, bool force) const;
    // The field's own text.
    bool lookup(bool force) const;
    // A changed number forgets the member.
    void changed() const;
    // On leaving the field: a text typed but not looked up yet is.
    void left() const;
    // Text that no member answered.
    bool unresolved() const;
};

// How a cancelled membership picked for a booking is pointed out; the member
// is taken all the same.
enum class CancelledNotice { Info, Error };

// A member for a booking (LookupMemberOrRsv over members): a cancelled
// membership is pointed out. False when none was picked, and member stays.
bool pickBookingMember(const QString &search, TMemberClass &member, bool force,
                       CancelledNotice notice = CancelledNotice::Info);

// The guest and applicant edits of a booking that a member picked fills: its
// name as guest and applicant, its id number, its phone for both, its mobile.
// An edit left out stays as it is.
struct GuestFields {
    widgets::Edit *guestName = nullptr;
    widgets::Edit *acceptName = nullptr;
    widgets::Edit *idNo = nullptr;
    widgets::Edit *telNo = nullptr;
    widgets::Edit *acceptTelNo = nullptr;
    widgets::Edit *mobileNo = nullptr;

    void take(const TMemberClass &member) const;
};

// How a member field differs between screens.
struct MemberFieldStyle {
    int nameWidth = 0;         // the label's least width, room for the name
    bool expandNumber = false; // see MemberSearch::expandNumber
    bool forgetNameWhenTyped = false;
    int maxLength = 0; // of the edit, when given
    // Any change of the text but a lookup's forgets the member found.
    bool forgetWhenChanged = false;
    bool showMainNumber = false; // see MemberSearch::showMainNumber
    bool ownAsMain = false;      // see MemberSearch::ownAsMain
    bool buttonSkipped = false;  // the button out of the tab chain
    // The button searches what a lookup last put in the field, not only
    // what was typed before leaving it.
    bool rememberFound = false;
    // A booking's field (pickGuestMember): how a cancelled membership shows.
    CancelledNotice cancelled = CancelledNotice::Info;
    // The controls' object names, for a screen with more than one field.
    const char *edit = "wedMember";
    const char *label = "wlbMember";
    const char *button = "sbtMember";
};

// The member search field with its name label and lookup button, owned by
// the screen (or search strip) that holds it.
class MemberField
{
public:
    MemberField() = default;
    // Builds the controls at once (see buildMemberField).
    MemberField(QWidget *panel, const MemberFieldStyle &style);
    // The field's connections hold on to it.
    MemberField(const MemberField &) = delete;
    MemberField &operator=(const MemberField &) = delete;

    // The edit, the "..." button and the label on panel.
    void buildMemberField(QWidget *panel, const MemberFieldStyle &style = {});

    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbMember = nullptr;
    QToolButton *sbtMember = nullptr;
    QString MemberNo;     // of the member found last
    QString MainMemberNo; // of the member found last
    MemberSearch memberSearch()
    {
        return {.edit = wedMember,
                .name = wlbMember,
                .mainMemberNo = &MainMemberNo,
                .expandNumber = m_style.expandNumber,
                .memberNo = &MemberNo,
                .showMainNumber = m_style.showMainNumber,
                .ownAsMain = m_style.ownAsMain};
    }
    void lookupMember(const QString &search, bool force);
    void lookupMember(bool force);
    // Leaving the field while no name is shown remembers its text and looks it
    // up without a popup; true when control is the field.
    bool memberFieldExit(QWidget *control);
    // The lookup button of screens that search the text remembered last.
    void lookupRememberedMember() { lookupMember(m_memberSearch, true); }
    bool memberUnresolved() { return memberSearch().unresolved(); }
    // The member of a booking (pickBookingMember) for the field's text, made a
    // member number first (written back with expandNumber): the field and its
    // label show the member, the guest fields take it. False when none was
    // picked, and nothing changes.
    bool pickGuestMember(TMemberClass &member, const GuestFields &guest, bool force);
    // A member is named beside the field.
    bool memberFound() const;
    // The main member number, forgotten when no member is named.
    QString mainMemberNo();

private:
    void found(bool yes);

    QString m_memberSearch;
    MemberFieldStyle m_style;
};

} // namespace framework
