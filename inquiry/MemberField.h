#pragma once

#include <QString>

class QToolButton;
class QWidget;

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

namespace inquiry
{

// A member search field with its name label and lookup button.
class MemberField
{
public:
    widgets::Edit *wedMember = nullptr;
    widgets::Label *wlbMember = nullptr;
    QToolButton *sbtMember = nullptr;
    QString MainMemberNo; // of the member found last

protected:
    void buildMemberField(QWidget *panel);
    // Sets the field to the member number and the label to the name when one is found.
    void lookupMember(const QString &search, bool force);
    // Leaving the field while no name is shown remembers its text and looks it
    // up without a popup; true when control is the field.
    bool memberFieldExit(QWidget *control);
    // The lookup button: the remembered text, popup forced.
    void lookupRememberedMember() { lookupMember(m_memberSearch, true); }

private:
    QString m_memberSearch;
};

} // namespace inquiry
