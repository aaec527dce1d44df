#include "setup/calendars/CXH005.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/widgets/Edits.h"

TfrmCXH005::TfrmCXH005(QWidget *parent)
    : setup::calendars::RecountPopup(parent, QStringLiteral("frmCXH005"), QStringLiteral("Tee Off 재집계"))
{
}

void TfrmCXH005::FormShow()
{
    setup::calendars::RecountPopup::FormShow();
    // The range the caller hands in, when it does; else the month ahead.
    const QString today = GetToday();
    const bool given = !FromDate.isEmpty() && !ToDate.isEmpty();
    wmeReCalcFrom->setText(given ? FromDate : AddDaysToDate(today, 1));
    wmeReCalcTo->setText(given ? ToDate : AddDaysToDate(today, 30));
}
