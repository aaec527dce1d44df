/*
 * A date-range popup for recounts: the constructor lays the two day edits and their weekday labels
 * onto panMain through DayRange, and 확인 checks both days and their order before handing them back.
 * The two strings compare as yyyymmdd text, so text order is date order: "20240105" > "20231231".
 */
#include "setup/calendars/RecountPopup.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"

namespace setup::calendars
{

RecountPopup::RecountPopup(QWidget *parent, const QString &name, const QString &caption) : TfrmCZH004(parent)
{
    setObjectName(name);
    setWindowTitle(caption);
    m_days.build(panMain, "ReCalcFrom", "ReCalcTo");
    framework::FormBuilder form(panMain);
    m_days.addTo(form, QStringLiteral("재집계일자")).stretch();
    resize(420, 110);
}

void RecountPopup::bbtOKClick()
{
    const QString from = wmeReCalcFrom->unmaskedText(), to = wmeReCalcTo->unmaskedText();
    const QString invalid = QStringLiteral("종료일자을(를) 정확히 입력하십시오.");
    if (!IsValidDate8(from)) {
        ShowErrorBox(invalid);
        ErrFocus(wmeReCalcFrom);
    }
    if (!IsValidDate8(to)) {
        ShowErrorBox(invalid);
        ErrFocus(wmeReCalcTo);
    }
    if (from > to) {
        ShowErrorBox(QStringLiteral("일자 기간을 정확히 입력하십시오."));
        ErrFocus(wmeReCalcTo);
    }
    // Only reached after the three checks; the base 확인 step runs last, with FromDate and ToDate
    // already filled.
    FromDate = from;
    ToDate = to;
    TfrmCZH004::bbtOKClick();
}

} // namespace setup::calendars
