#pragma once

#include "inquiry/HotelList.h"
#include "platform/widgets/TypedGrid.h"

// "투숙자 현황": the front office's stays touching a period, with their room
// charges so far.
class TfrmCAS018 : public inquiry::HotelList
{
    Q_OBJECT
public:
    explicit TfrmCAS018(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void edtExit(QWidget *control) override;
    // No jump from this list.
    void rgrGridDblClick() override {}

    widgets::Edit *wedRoomNo = nullptr;
    widgets::CodeCombo *wcbOutYn = nullptr;

    // Grid column of the room count.
    enum class FooterCol { RoomNo = 5 };
    widgets::TypedGrid<FooterCol> rgrGridFooters{rgrGrid};

protected:
    void FormShow() override;
};
