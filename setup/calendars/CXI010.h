#pragma once

#include "framework/bases/CZI020.h"
#include "platform/widgets/TypedGrid.h"
#include "setup/calendars/CalendarKit.h"

namespace widgets
{
class CodeCombo;
class Label;
class MaskEdit;
} // namespace widgets

// 호텔 월력: the season, use-day kind, week kind, surcharge and peak flag of
// every day of one hotel; today and later days are edited, past days only shown.
class TfrmCXI010 : public TfrmCZI020
{
    Q_OBJECT
public:
    explicit TfrmCXI010(QWidget *parent = nullptr);

    enum class CXI010Col;

    void bbtSearchClick() override;
    void ExecDetail() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void rgrDetailRowChange(int row);
    void rgrDetailValueChange(int row, int column);
    void bbtSeasonClick() {}

    widgets::MaskEdit *wmeFromDate = nullptr;
    widgets::Label *wlbFromDate = nullptr;
    widgets::MaskEdit *wmeToDate = nullptr;
    widgets::Label *wlbToDate = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr;
    QPushButton *bbtSeason = nullptr;

protected:
    void FormShow() override;

private:
    widgets::TypedGrid<CXI010Col> rgrDetailCols{rgrDetail};
    setup::calendars::DayRange m_days{wmeFromDate, wlbFromDate, wmeToDate, wlbToDate};
    QString m_upjangCode; // the hotel of the rows shown
};
