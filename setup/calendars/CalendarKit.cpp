#include "setup/calendars/CalendarKit.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/KeyHandling.h"
#include "platform/widgets/Edits.h"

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
    if (SafeStrToInt64(f) > SafeStrToInt64(t)) fail(reversedFocus, QStringLiteral("일자 기간을 정확히 입력하십시오."));
}

} // namespace setup::calendars
