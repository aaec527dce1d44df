#pragma once

#include "framework/bases/CZH004.h"
#include "setup/calendars/CalendarKit.h"

namespace setup::calendars
{

// The date range of a recount: "재집계일자" from and to, handed back in
// FromDate and ToDate (yyyymmdd) on 확인.
class RecountPopup : public TfrmCZH004
{
    Q_OBJECT
public:
    void bbtOKClick() override;

    widgets::MaskEdit *wmeReCalcFrom = nullptr;
    widgets::Label *wlbReCalcFrom = nullptr;
    widgets::MaskEdit *wmeReCalcTo = nullptr;
    widgets::Label *wlbReCalcTo = nullptr;
    QString FromDate, ToDate;

protected:
    RecountPopup(QWidget *parent, const QString &name, const QString &caption);

private:
    DayRange m_days{wmeReCalcFrom, wlbReCalcFrom, wmeReCalcTo, wlbReCalcTo};
};

} // namespace setup::calendars
