/*
 * Shared helpers for the calendar screens: checking a date range, building and filling a pair of
 * from/to date edits with weekday labels, standard grid columns for a day and its weekday, a
 * recount procedure run in one transaction, and the top-left selection group these screens place
 * their fields in.
 */
#include "setup/calendars/CalendarKit.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/KeyHandling.h"
#include "framework/kit/PeriodField.h"
#include "framework/kit/SaveRun.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"

#include <QByteArray>
#include <QGroupBox>
#include <QVBoxLayout>

namespace setup::calendars
{

void checkRange(widgets::MaskEdit *from, widgets::MaskEdit *to, const QString &fromMessage, const QString &toMessage,
                QWidget *reversedFocus)
{
    const QString f = from->unmaskedText(), t = to->unmaskedText();
    const auto fail = [](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        framework::focusAndAbort(control, -1);
    };
    if (!IsValidDate8(f)) fail(from, fromMessage);
    if (!IsValidDate8(t)) fail(to, toMessage);
    // Numeric comparison: a start of 20250301 with an end of 20250228 sends focus to
    // reversedFocus, which the caller picks, rather than to either edit.
    if (SafeStrToInt64(f) > SafeStrToInt64(t)) fail(reversedFocus, QStringLiteral("일자 기간을 정확히 입력하십시오."));
}

void DayRange::build(QWidget *panel, const char *fromName, const char *toName, const char *fromHint,
                     const char *toHint) const
{
    using framework::make;
    // Widget names are the prefix plus the given name, so "BgnDate" yields wmeBgnDate and
    // wlbBgnDate.
    const auto named = [](const char *prefix, const char *name) { return QByteArray(prefix) + name; };
    from = make<widgets::MaskEdit>(panel, named("wme", fromName).constData(), fromHint);
    fromDay = make<widgets::Label>(panel, named("wlb", fromName).constData());
    to = make<widgets::MaskEdit>(panel, named("wme", toName).constData(), toHint);
    toDay = make<widgets::Label>(panel, named("wlb", toName).constData());
}

framework::FormBuilder &DayRange::addTo(framework::FormBuilder &form, const QString &caption) const
{
    return form.field(caption, from).add(fromDay).field(QStringLiteral("~"), to).add(toDay);
}

void DayRange::showDays(int days) const
{
    const QString today = GetToday();
    from->setText(today);
    // Example: 7 days on 20250101 shows 20250101 to 20250108.
    to->setText(AddDaysToDate(today, days));
}

void DayRange::carryStart() const
{
    framework::carryStartToEnd(from, to);
}

void DayRange::check(QWidget *reversedFocus) const
{
    // Both edits share one message, so the box does not say which end is wrong.
    const QString message = QStringLiteral("관리일자") + EnterCorrectlyText;
    checkRange(from, to, message, message, reversedFocus);
}

widgets::GridColumn dayColumn(const QString &title, const QString &field)
{
    // Shown as ####-##-## over the stored eight digits, and never edited in the grid.
    return {.title = title,
            .fieldName = field,
            .width = 72,
            .displayFormat = QStringLiteral("####-##-##"),
            .readOnly = true};
}

widgets::GridColumn weekdayColumn(int width)
{
    return {.title = QStringLiteral("요일"), .fieldName = QStringLiteral("dy"), .width = width, .readOnly = true};
}

// Parameters are set in the order given, after the previous run's are cleared; the messages are
// shown only once the transaction block returns.
void runRecount(TfrmZZI000 &screen, db::StoredProc &proc, const QList<std::pair<QString, QString>> &params)
{
    {
        framework::WaitCursor wait;
        framework::saveInTransaction(proc.database(), [&] {
            proc.clearParams();
            for (const auto &[name, value] : params)
                proc.setParam(name, value);
            proc.execProc();
        });
    }
    screen.ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
    ShowInfoBox(QStringLiteral("재집계가 완료되었습니다..."));
}

QGroupBox *selectionGroup(QWidget *panMain)
{
    auto *layout = new QVBoxLayout(panMain);
    auto *group = new QGroupBox(QStringLiteral("선택 항목"), panMain);
    group->setObjectName(QStringLiteral("grpSelect"));
    layout->addWidget(group, 0, Qt::AlignLeft | Qt::AlignTop);
    // The stretch keeps the group at its natural height at the top-left instead of filling the
    // panel.
    layout->addStretch(1);
    return group;
}

} // namespace setup::calendars
