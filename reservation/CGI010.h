#pragma once

#include "framework/bases/CZI010.h"

namespace widgets
{
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// VIP guest register: the VIP guests by arrival date, edited row by row and
// saved through PR_CAI010_31.
class TfrmCGI010 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCGI010(QWidget *parent = nullptr);

    void bbtSearchClick() override;

    widgets::MaskEdit *wmeAppDateFrom = nullptr, *wmeAppDateTo = nullptr;
    widgets::Label *wlbAppDateFrom = nullptr, *wlbAppDateTo = nullptr;
    widgets::Edit *wedGuestName = nullptr, *wedVIPName = nullptr;

protected:
    void FormShow() override;
};
