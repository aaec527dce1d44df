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
    using framework::make;
    wmeReCalcFrom = make<widgets::MaskEdit>(panMain, "wmeReCalcFrom");
    wlbReCalcFrom = make<widgets::Label>(panMain, "wlbReCalcFrom");
    wmeReCalcTo = make<widgets::MaskEdit>(panMain, "wmeReCalcTo");
    wlbReCalcTo = make<widgets::Label>(panMain, "wlbReCalcTo");
    framework::FormBuilder(panMain)
        .field(QStringLiteral("재집계일자"), wmeReCalcFrom)
        .add(wlbReCalcFrom)
        .field(QStringLiteral("~"), wmeReCalcTo)
        .add(wlbReCalcTo)
        .stretch();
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
    FromDate = from;
    ToDate = to;
    TfrmCZH004::bbtOKClick();
}

} // namespace setup::calendars
