#pragma once

#include "inquiry/ConsultBase.h"

namespace widgets
{
class Edit;
}

// 회원 예약 메모: one reservation note per member with its validity period.
class TfrmCAI041 : public inquiry::ConsultBase
{
    Q_OBJECT
public:
    explicit TfrmCAI041(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtAddClick() override;
    void bbtCancelClick() override;

    widgets::Edit *wedMemberName = nullptr;
    widgets::Edit *wedRemark = nullptr;
};
