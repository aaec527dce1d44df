#pragma once

#include "framework/bases/CZI010.h"
#include "platform/widgets/TypedGrid.h"
#include "setup/calendars/CalendarKit.h"

namespace widgets
{
class CodeCombo;
class Label;
class MaskEdit;
} // namespace widgets

// 일자복사: the golf days of a range; each day ticked gets the layout rules
// and slots of the source day through PR_CXI030_01. The caller sets SelDate,
// FromDate and ToDate and calls exec().
class TfrmCXH003 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXH003(QWidget *parent = nullptr);

    QString SelDate, FromDate, ToDate;
    int exec();

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void ExecuteRow() override;
    void rgrGridValueChange(int row, int column);

    widgets::MaskEdit *wmeFromDate = nullptr;
    widgets::Label *wlbFromDate = nullptr;
    widgets::MaskEdit *wmeToDate = nullptr;
    widgets::Label *wlbToDate = nullptr;
    widgets::CodeCombo *wcbBusiCode = nullptr;
    widgets::CodeCombo *wcbUseCode = nullptr;
    widgets::Label *wlbSelDate = nullptr;

protected:
    void FormShow() override;

private:
    enum class CXH003Col;
    widgets::TypedGrid<CXH003Col> rgrGridCols{rgrGrid};
    setup::calendars::DayRange m_days{wmeFromDate, wlbFromDate, wmeToDate, wlbToDate};
};
