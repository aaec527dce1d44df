#pragma once

#include <QString>

class QToolButton;
class QWidget;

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

    // Looks search up (the popup when forced or ambiguous); a member found
    // puts its number in the field and its name in the label.
    void lookup(const QString &search, bool force) const;
    // The field's own text.
    void lookup(bool force) const;
    // A changed number forgets the member.
    void changed() const;
    // On leaving the field: a text typed but not looked up yet is.
    void left() const;
    // Text that no member answered.
    bool unresolved() const;
};

// How a member field differs between screens.
struct MemberFieldStyle {
    int nameWidth = 0;         // the label's least width, room for the name
    bool expandNumber = false; // see MemberSearch::expandNumber
    bool forgetNameWhenTyped = false;
};

// The member search field with its name label and lookup button, owned by
// the screen (or search strip) that holds it.
class MemberField
{
public:
    MemberField() = default;
    // Builds the controls at once (see buildMemberField).
    MemberField(QWidget *panel, const MemberFieldStyle &style);

    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbMember = nullptr;
    QToolButton *sbtMember = nullptr;
    QString MainMemberNo; // of the member found last
    MemberSearch memberSearch() { return {wedMember, wlbMember, &MainMemberNo, m_expandNumber}; }
    void lookupMember(const QString &search, bool force) { memberSearch().lookup(search, force); }
    void lookupMember(bool force) { memberSearch().lookup(force); }
    // Leaving the field while no name is shown remembers its text and looks it
    // up without a popup; true when control is the field.
    bool memberFieldExit(QWidget *control);
    // The lookup button of screens that search what was typed last.
    void lookupRememberedMember() { lookupMember(m_memberSearch, true); }
    bool memberUnresolved() { return memberSearch().unresolved(); }
    // The main member number, forgotten when no member is named.
    QString mainMemberNo();

protected:
    // The edit, the "..." button and the label on panel.
    void buildMemberField(QWidget *panel, const MemberFieldStyle &style = {});

private:
    QString m_memberSearch;
    bool m_expandNumber = false;
};

} // namespace framework
