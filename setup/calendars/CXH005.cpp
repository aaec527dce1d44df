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
    const QString today = GetToday();
    wmeReCalcFrom->setText(AddDaysToDate(today, 1));
    wmeReCalcTo->setText(AddDaysToDate(today, 30));
}
