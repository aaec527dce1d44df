#pragma once

#include "framework/bases/CZI040.h"

// 우대구분별 속성: the defaults each guest type gives a new reservation
// (channel, kind, market segment, sales type, rate type) with their names.
class TfrmCXI090 : public TfrmCZI040
{
    Q_OBJECT
public:
    explicit TfrmCXI090(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void rgrGridDblClick();

protected:
    // No procedure stores the attributes: an edited code is refused in words.
    void ExecuteRow() override;
};
