/*
 * Builds the weekend screens' search widgets. RoundField couples a round edit, a lookup button and
 * a label. A non-empty label means the typed round was resolved, and typing clears it, which is
 * how unresolved() and exit() detect a pending lookup. ApplicationSearch combines a round field, a
 * member field, a guest name and a date range. filters() and bind() must stay in step, since each
 * named parameter filters() adds is bound by bind() under the same condition. The free helpers lay
 * out and hook the member field and supply the shared application columns and the wish panel.
 */
#include "weekend/WeekendFields.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace weekend
{

RoundField::RoundField(QWidget *panel, const char *editName, const char *buttonName, const char *labelName)
{
    using framework::make;
    // Limited to five characters. ApplicationSearch::bind later converts the round text with
    // toLongLong.
    edit = make<widgets::Edit>(panel, editName, "LOT_CNT");
    edit->setMaxLength(5);
    button = make<QToolButton>(panel, buttonName);
    button->setText(QStringLiteral("..."));
    label = make<widgets::Label>(panel, labelName);
    label->setMinimumWidth(120);
    // textEdited fires only on user edits, not on setText, so text written by lookup() keeps its
    // label. That is why set() clears the label itself.
    QObject::connect(edit, &QLineEdit::textEdited, label, [this] { label->clear(); });
}

// force = true looks up even an empty edit and passes force on to LookupWeekendLot. Without force,
// an empty edit returns false and leaves Round as it was.
bool RoundField::lookup(bool force)
{
    const QString text = edit->text().trimmed();
    if (!force && text.isEmpty()) return false;
    Round = LookupWeekendLot(text, force);
    // Every saved round has its allocation period.
    const bool found = !Round.LotCnt.isEmpty() && (!Round.LotName.isEmpty() || !Round.AssignBgnDate.isEmpty());
    // On a hit, the edit takes the looked-up LotCnt and the label takes the name, or LotCnt when
    // the name is empty, so a resolved label is never empty. On a miss, Round is reset and the
    // edit and label are both cleared.
    if (found) {
        edit->setText(Round.LotCnt);
        label->setText(Round.LotName.isEmpty() ? Round.LotCnt : Round.LotName);
    } else {
        Round = WeekendLot{};
        edit->clear();
        label->clear();
    }
    return found;
}

// With an empty lotCnt this returns false and leaves Round unchanged. Otherwise it returns
// lookup's result.
bool RoundField::set(const QString &lotCnt)
{
    edit->setText(lotCnt);
    label->clear();
    return lookup(false);
}

// Returns whether control is this edit, not whether a round was found. *found reports the lookup
// result, and it is false when the text is empty or already resolved, because then no lookup runs.
bool RoundField::exit(QWidget *control, bool *found)
{
    if (control != edit) return false;
    const bool looked = !edit->text().trimmed().isEmpty() && label->text().isEmpty();
    const bool ok = looked && lookup(false);
    if (found) *found = ok;
    return true;
}

bool RoundField::unresolved() const
{
    return !edit->text().trimmed().isEmpty() && label->text().isEmpty();
}

// The round field always takes the fixed widget names wedLotCnt, sbtLotCnt and wlbLotCnt.
ApplicationSearch::ApplicationSearch(QWidget *panel, const char *nameField)
    : round(panel, "wedLotCnt", "sbtLotCnt", "wlbLotCnt"), member(panel, WeekendMember)
{
    using framework::make;
    wedGuestName = make<widgets::Edit>(panel, nameField);
    wedGuestName->setMaxLength(30);
    wmeBgnDate = make<widgets::MaskEdit>(panel, "wmeBgnDate");
    wlbBgnDate = make<widgets::Label>(panel, "wlbBgnDate");
    wmeEndDate = make<widgets::MaskEdit>(panel, "wmeEndDate");
    wlbEndDate = make<widgets::Label>(panel, "wlbEndDate");
    // round.edit is the context object, so the connection ends when the edit is destroyed.
    QObject::connect(round.button, &QToolButton::clicked, round.edit,
                     [this] { framework::runAction([this] { lookupRound(true); }); });
    hookMemberButton(member);
}

void ApplicationSearch::layout(framework::FormBuilder &form, const QString &nameCaption)
{
    form.field(QStringLiteral("회차"), round.edit).add(round.button).add(round.label);
    addMemberField(form, member)
        .field(nameCaption, wedGuestName)
        .row()
        .field(QStringLiteral("* 내장일자"), wmeBgnDate)
        .add(wlbBgnDate)
        .field(QStringLiteral("~"), wmeEndDate)
        .add(wlbEndDate);
}

// The dates change only when the lookup finds a round.
void ApplicationSearch::lookupRound(bool force)
{
    if (!round.lookup(force)) return;
    wmeBgnDate->setText(round.Round.AssignBgnDate);
    wmeEndDate->setText(round.Round.AssignEndDate);
}

// The last golf lot round is restored first in every case. Only when both PendingWaitDate and
// PendingKeySeq are set does the pending round replace it. Then the member and name filters are
// cleared, the pending dates fill the period, and the call returns true.
bool ApplicationSearch::openPending()
{
    setRound(shared::LastGolfLotRound);
    if (shared::PendingWaitDate.isEmpty() || shared::PendingKeySeq.isEmpty()) return false;
    setRound(shared::PendingLotCnt);
    member.wedMember->clear();
    member.wlbMember->clear();
    wedGuestName->clear();
    wmeBgnDate->setText(shared::PendingDateFrom);
    wmeEndDate->setText(shared::PendingDateTo);
    return true;
}

// The label is cleared first so a stale name cannot mark the new text as resolved. An empty lotCnt
// does no lookup and leaves the dates alone.
void ApplicationSearch::setRound(const QString &lotCnt)
{
    round.edit->setText(lotCnt);
    round.label->clear();
    if (!lotCnt.trimmed().isEmpty()) lookupRound(false);
}

// Returns true for the round edit whether or not a lookup ran. Other controls go to the member
// field.
bool ApplicationSearch::exit(QWidget *control)
{
    if (control == round.edit) {
        if (round.unresolved()) lookupRound(false);
        return true;
    }
    return member.memberFieldExit(control);
}

// The checks run in order and call fail for each problem. If fail returns, later checks still run
// and may call it again. The end-before-start test compares the unmasked texts as strings.
void ApplicationSearch::check(bool roundFirst, const std::function<void(QWidget *, const QString &)> &fail)
{
    if (roundFirst && round.unresolved()) fail(round.edit, QStringLiteral("추첨 회차을(를) 정확히 입력하십시오."));
    if (!wmeBgnDate->isValidDate()) fail(wmeBgnDate, QStringLiteral("시작일자을(를) 정확히 입력하십시오."));
    if (!wmeEndDate->isValidDate()) fail(wmeEndDate, QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    if (wmeEndDate->unmaskedText() < wmeBgnDate->unmaskedText())
        fail(wmeBgnDate, QStringLiteral("일자 기간을 정확히 입력하십시오."));
    if (member.memberUnresolved()) fail(member.wedMember, QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
}

QString ApplicationSearch::filters(bool withKey)
{
    // The caller's statement must alias the application table as M and a table with MAIN_MEMBER_NO
    // as B. The EXISTS keeps only applications with at least one wish in the period.
    QString sql = QStringLiteral("\n   AND EXISTS (SELECT 1 FROM CC032DT G WHERE G.WAIT_DATE = M.WAIT_DATE AND "
                                 "G.WAIT_SEQ = M.WAIT_SEQ AND G.COME_DATE BETWEEN :bgn_date AND :end_date)");
    if (withKey && !shared::PendingWaitDate.isEmpty() && !shared::PendingKeySeq.isEmpty())
        sql += QStringLiteral("\n   AND M.WAIT_DATE = :wait_date AND M.WAIT_SEQ = :wait_seq");
    // Tests the edit text, not Round, so a typed but unresolved round still filters.
    if (!round.edit->text().trimmed().isEmpty()) sql += QStringLiteral("\n   AND M.LOT_CNT = :Lot_Cnt");
    if (!member.mainMemberNo().isEmpty()) sql += QStringLiteral("\n   AND B.MAIN_MEMBER_NO = :main_member_no");
    if (!wedGuestName->text().isEmpty())
        sql += QStringLiteral("\n   AND (M.GUEST_NAME LIKE :guest_name OR M.ACCEPT_NAME LIKE :accept_name)");
    return sql;
}

// namePattern is bound to both name parameters as given, so any LIKE wildcards must already be in
// it. The round text goes through toLongLong, which yields 0 for text that is not a number.
void ApplicationSearch::bind(db::Query &q, bool withKey, const QString &namePattern)
{
    q.setParam(QStringLiteral("bgn_date"), wmeBgnDate->unmaskedText());
    q.setParam(QStringLiteral("end_date"), wmeEndDate->unmaskedText());
    if (withKey && !shared::PendingWaitDate.isEmpty() && !shared::PendingKeySeq.isEmpty()) {
        q.setParam(QStringLiteral("wait_date"), shared::PendingWaitDate);
        q.setParam(QStringLiteral("wait_seq"), shared::PendingKeySeq.toLongLong());
    }
    const QString lot = round.edit->text().trimmed();
    if (!lot.isEmpty()) q.setParam(QStringLiteral("Lot_Cnt"), lot.toLongLong());
    if (!member.mainMemberNo().isEmpty()) q.setParam(QStringLiteral("main_member_no"), member.MainMemberNo);
    if (!wedGuestName->text().isEmpty()) {
        q.setParam(QStringLiteral("guest_name"), namePattern);
        q.setParam(QStringLiteral("accept_name"), namePattern);
    }
}

// member is captured by reference, so it must outlive member.wedMember, which is the connection's
// context.
void hookMemberButton(framework::MemberField &member)
{
    QObject::connect(member.sbtMember, &QToolButton::clicked, member.wedMember,
                     [&member] { framework::runAction([&member] { member.lookupMember(true); }); });
}

framework::FormBuilder &addMemberField(framework::FormBuilder &form, framework::MemberField &member)
{
    return form.field(QStringLiteral("회원명/No"), member.wedMember).add(member.sbtMember).add(member.wlbMember);
}

// The two key columns come first and are hidden. Every column is read-only.
QList<widgets::GridColumn> applicationColumns()
{
    return {
        framework::hiddenColumn("대기신청일자", "WAIT_DATE", true, 80),
        framework::hiddenColumn("대기순번", "WAIT_SEQ", true, 40),
        {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_NAME"), .width = 50, .readOnly = true},
        {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80, .readOnly = true},
        {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70, .readOnly = true},
        {.title = QStringLiteral("우대"), .fieldName = QStringLiteral("GUEST_TYPE"), .width = 40, .readOnly = true},
        {.title = QStringLiteral("요금구분"),
         .fieldName = QStringLiteral("CHARGE_GUBUN"),
         .width = 50,
         .readOnly = true},
        {.title = QStringLiteral("할인구분"), .fieldName = QStringLiteral("RATE_GUBUN"), .width = 50, .readOnly = true},
    };
}

// panPanel must already have a layout. The returned grids layout is empty, for the caller to add
// its grids. box sits at the right end of the hint row.
WishPanel addWishPanel(QWidget *panPanel, const QString &hint, const char *boxName, const QString &boxCaption)
{
    WishPanel p;
    p.panel = new QWidget(panPanel);
    p.panel->setObjectName(QStringLiteral("panDetail"));
    auto *layout = new QVBoxLayout(p.panel);
    layout->setContentsMargins(0, 4, 0, 0);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(hint, p.panel));
    top->addStretch();
    p.box = framework::make<widgets::CheckBox>(p.panel, boxName);
    p.box->setText(boxCaption);
    top->addWidget(p.box);
    layout->addLayout(top);
    p.grids = new QHBoxLayout;
    layout->addLayout(p.grids);
    panPanel->layout()->addWidget(p.panel);
    return p;
}

} // namespace weekend
