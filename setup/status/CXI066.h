#pragma once

#include "framework/bases/CZS010.h"

class QToolButton;

namespace widgets
{
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// 일자별 시설 예약현황: reservations per day and facility from today on.
class TfrmCXI066 : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit TfrmCXI066(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void rgrGridColumnTitleClick(int column) override;

    widgets::MaskEdit *wmeCheckDateFrom = nullptr;
    widgets::Label *wlbCheckDateFrom = nullptr;
    widgets::MaskEdit *wmeCheckDateTo = nullptr;
    widgets::Label *wlbCheckDateTo = nullptr;
    // Present on the panel but taking no part.
    widgets::Edit *wedGroup = nullptr;
    QToolButton *sbtGroup = nullptr;
    widgets::Edit *wedEvent = nullptr;
    QToolButton *sbtEvent = nullptr;

protected:
    void FormShow() override;
};
