/*
 * Forecast recount popup whose range starts at today, which cannot be edited, and ends 90 days
 * later by default, with focus on the end date.
 */
#include "setup/calendars/CXH002.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/widgets/Edits.h"

TfrmCXH002::TfrmCXH002(QWidget *parent)
    : setup::calendars::RecountPopup(parent, QStringLiteral("frmCXH002"), QStringLiteral("포캐스팅 재집계"))
{
}

void TfrmCXH002::FormShow()
{
    // The base FormShow runs first, so the dates set below are applied after it.
    setup::calendars::RecountPopup::FormShow();
    const QString today = GetToday();
    wmeReCalcFrom->setText(today);
    wmeReCalcFrom->setEnabled(false);
    wmeReCalcTo->setText(AddDaysToDate(today, 90));
    wmeReCalcTo->setFocus(Qt::OtherFocusReason);
}
