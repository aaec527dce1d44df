#pragma once

#include "inquiry/HotelList.h"
#include "platform/widgets/TypedGrid.h"

// Hotel reservations entered or last changed within a window of date and time.
class TfrmCAS016 : public inquiry::HotelList
{
    Q_OBJECT
public:
    explicit TfrmCAS016(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override;

    widgets::MaskEdit *wmeDateFrom = nullptr;
    widgets::MaskEdit *wmeTimeFrom = nullptr;
    widgets::MaskEdit *wmeDateTo = nullptr;
    widgets::MaskEdit *wmeTimeTo = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr;
    widgets::CodeCombo *wcbStatusCode = nullptr;
    widgets::MaskEdit *wmeBgnDate = nullptr;
    widgets::MaskEdit *wmeEndDate = nullptr;
    widgets::CodeCombo *wcbCheckinCode = nullptr;

    // Grid columns of the reservation count and the room total.
    enum class FooterCol { RsvNo = 2, RoomCnt = 12 };
    widgets::TypedGrid<FooterCol> rgrGridFooters{rgrGrid};

protected:
    void FormShow() override;
};
