#include "setup/calendars/CalendarKit.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/KeyHandling.h"
#include "platform/widgets/Edits.h"

namespace setup::calendars
{

QString weekdaySql(const QString &c, bool full)
{
    // Zeller's congruence on the date's digits: 0 is Saturday.
    const QString month = QStringLiteral("CAST(SUBSTR(%1, 5, 2) AS INTEGER)").arg(c);
    const QString early = QStringLiteral("CASE WHEN %1 < 3 THEN 1 ELSE 0 END").arg(month);
    const QString y = QStringLiteral("(CAST(SUBSTR(%1, 1, 4) AS INTEGER) - %2)").arg(c, early);
    const QString m = QStringLiteral("(%1 + 12 * %2)").arg(month, early);
    const QString d = QStringLiteral("CAST(SUBSTR(%1, 7, 2) AS INTEGER)").arg(c);
    const QString h =
        QStringLiteral("((%1 + (13 * (%2 + 1)) / 5 + %3 + %3 / 4 - %3 / 100 + %3 / 400) % 7)").arg(d, m, y);
    static const char *const names[] = {"토", "일", "월", "화", "수", "목", "금"};
    QString out = QStringLiteral("CASE ") + h;
    for (int i = 0; i < 7; ++i)
        out += QStringLiteral(" WHEN %1 THEN '%2%3'")
                   .arg(i)
                   .arg(QString::fromUtf8(names[i]), full ? QStringLiteral("요일") : QString());
    return out + QStringLiteral(" END");
}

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
