#pragma once

#include "framework/bases/CZI010.h"

// 예약 사용자 관리: the reservation module's own user list, saved row by row
// through PR_CZI050_01.
class TfrmCXI041 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXI041(QWidget *parent = nullptr);

protected:
    void FormShow() override;
};
