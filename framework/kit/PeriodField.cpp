/*
 * Builds and checks a search panel's start–end date period. buildPeriodField creates the two edits
 * and their weekday labels, and addPeriodField places them on the builder's row. setPeriodDays
 * fills them from today, carryStartToEnd makes the end follow the start, and checkPeriod validates
 * the pair before an action. The member versions forward to free functions that work on any two
 * edits.
 */
#include "framework/kit/PeriodField.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "framework/kit/KeyHandling.h"
#include "platform/widgets/Edits.h"

namespace framework
{

void PeriodField::buildPeriodField(QWidget *panel)
{
    wmeFrom = make<widgets::MaskEdit>(panel, "wmeFrom");
    wlbFrom = make<widgets::Label>(panel, "wlbFrom");
    wmeTo = make<widgets::MaskEdit>(panel, "wmeTo");
    wlbTo = make<widgets::Label>(panel, "wlbTo");
}

FormBuilder &PeriodField::addPeriodField(FormBuilder &form, const QString &caption)
{
    // The "~" caption separates the start and end pairs on the same row.
    return form.field(caption, wmeFrom).add(wlbFrom).field(QStringLiteral("~"), wmeTo).add(wlbTo);
}

void PeriodField::setPeriodDays(int days)
{
    const QString today = GetToday();
    wmeFrom->setText(today);
    // With days 0 both edits get today; otherwise the end is today moved by days.
    wmeTo->setText(days == 0 ? today : AddDaysToDate(today, days));
}

void carryStartToEnd(widgets::MaskEdit *from, widgets::MaskEdit *to)
{
    // The end is the context: the connection goes with either edit.
    QObject::connect(from, &QLineEdit::textChanged, to, [from, to] {
        // Only a complete, valid date is copied, so a half-typed start leaves the end alone.
        if (IsValidDate8(from->unmaskedText())) to->setText(from->unmaskedText());
    });
}

void PeriodField::carryStartToEnd()
{
    framework::carryStartToEnd(wmeFrom, wmeTo);
}

void checkPeriod(widgets::MaskEdit *fromEdit, widgets::MaskEdit *toEdit, const QString &startMessage,
                 const QString &endMessage)
{
    const QString from = fromEdit->unmaskedText(), to = toEdit->unmaskedText();
    const auto fail = [](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        // focusAndAbort never returns, so the first failing check ends the method and the later
        // checks run only when the earlier ones passed.
        focusAndAbort(control, -1);
    };
    if (!IsValidDate8(from)) fail(fromEdit, startMessage);
    if (!IsValidDate8(to)) fail(toEdit, endMessage);
    // Both are yyyymmdd here: the text order is the date order.
    if (from > to) fail(fromEdit, QStringLiteral("일자 기간을 정확히 입력하십시오."));
}

void PeriodField::checkPeriod(const QString &startMessage, const QString &endMessage)
{
    framework::checkPeriod(wmeFrom, wmeTo, startMessage, endMessage);
}

} // namespace framework
