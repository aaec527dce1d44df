#pragma once

#include "inquiry/ConsultBase.h"
#include "platform/widgets/TypedGrid.h"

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

private:
    enum class CAI041Col;
    widgets::TypedGrid<CAI041Col> rgrGridCols{rgrGrid};
};
