#pragma once

#include "framework/lookups/Lookups.h"
#include "framework/lookups/MemberField.h"
#include "platform/widgets/GridColumn.h"
#include "weekend/CCH003.h"

#include <QList>
#include <QString>

#include <functional>

class QHBoxLayout;
class QToolButton;
class QWidget;

namespace widgets
{
class CheckBox;
class Edit;
class Label;
} // namespace widgets

namespace weekend
{

// Applications of CC030MS M by score: an unscored one before every scored
// one, then the highest score first, alike on both engines (their NULL
// orders differ). Clerks allocate in this order.
inline const QString ScoreOrder = QStringLiteral("CASE WHEN M.LOT_SCORE IS NULL THEN 0 ELSE 1 END, M.LOT_SCORE DESC");

// The 회차 search field of the weekend screens: the round number, its lookup
// button and its name label. Typing clears the name; leaving the field looks
// the round up unless it is empty or already named; the button forces the
// round popup. A round that is not found leaves the field empty.
class RoundField
{
public:
    RoundField(QWidget *panel, const char *edit, const char *button, const char *label);

    widgets::Edit *edit = nullptr;
    QToolButton *button = nullptr;
    widgets::Label *label = nullptr;
    // The round found last (empty fields when none).
    WeekendLot Round;

    // True when control is the field; Found is set when a round was looked up and found.
    bool exit(QWidget *control, bool *found = nullptr);
    // Looks up the field's text; true when a round was found.
    bool lookup(bool force);
    // Puts a round number into the field and looks it up without popup.
    bool set(const QString &lotCnt);
    // The field holds text that no round answered.
    bool unresolved() const;
};

// The 회원명/No search field of the weekend screens: the text is made a member
// number where it can be, and typing forgets the name shown.
inline const framework::MemberFieldStyle WeekendMember{
    .nameWidth = 80, .expandNumber = true, .forgetNameWhenTyped = true};
// Its button forces the member popup.
void hookMemberButton(framework::MemberField &member);

} // namespace weekend

namespace db
{
class Query;
}
namespace widgets
{
class MaskEdit;
}
namespace framework
{
class FormBuilder;
}

namespace weekend
{

// The search strip of the application lists: 회차, 회원명/No, a name and the
// play-date period. A round found puts its allocation period into the dates.
class ApplicationSearch
{
public:
    ApplicationSearch(QWidget *panel, const char *nameField);
    void layout(framework::FormBuilder &form, const QString &nameCaption);
    // The search a list opens with: the last golf round, or the round and
    // period of an application pending from another screen, no member or
    // name; true for the latter, which the list then runs.
    bool openPending();

    RoundField round;
    framework::MemberField member;
    widgets::Edit *wedGuestName = nullptr;
    widgets::MaskEdit *wmeBgnDate = nullptr;
    widgets::Label *wlbBgnDate = nullptr;
    widgets::MaskEdit *wmeEndDate = nullptr;
    widgets::Label *wlbEndDate = nullptr;

    // Leaving a field; true when it was one of the strip's.
    bool exit(QWidget *control);
    void lookupRound(bool force);
    void setRound(const QString &lotCnt);
    // The period, round and member checks of a search, each refusing with its
    // message on its field (fail shows the message and aborts).
    void check(bool roundFirst, const std::function<void(QWidget *, const QString &)> &fail);
    // The filters after "WHERE ..." of a statement over CC030MS M joined to
    // BB010MS B, and their values.
    QString filters(bool withKey);
    void bind(db::Query &q, bool withKey, const QString &namePattern);
};

// caption "회원명/No", the member field, its button and its name.
framework::FormBuilder &addMemberField(framework::FormBuilder &form, framework::MemberField &member);

// The columns an application list leads with: its key (hidden), its status,
// the member and the member's classes.
QList<widgets::GridColumn> applicationColumns();

// The panel of an application's wishes under the list of applications: a
// hint and a check box on top, the wish grids side by side under them.
struct WishPanel {
    QWidget *panel = nullptr;
    widgets::CheckBox *box = nullptr;
    QHBoxLayout *grids = nullptr;
};
WishPanel addWishPanel(QWidget *panPanel, const QString &hint, const char *boxName, const QString &boxCaption);

} // namespace weekend
