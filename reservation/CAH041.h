#pragma once

#include "framework/bases/CZH004.h"

namespace widgets
{
class CodeCombo;
class Edit;
} // namespace widgets

// "라온채 지정유무": the stored reservation beside the entry's values and the
// village choice, handed back in shared::RaoYnChoice and shared::RaoYn on
// 확인. Writes nothing to the database.
class TfrmCAH041 : public TfrmCZH004
{
    Q_OBJECT
public:
    explicit TfrmCAH041(QWidget *parent = nullptr);

    void bbtOKClick() override;

    // Set by the caller (dates yyyymmdd).
    QString RsvNo, GuestName, CheckInDate, CheckOutDate, RoomType;
    // The entry's current village flag.
    QString CurrentRaoYn;
    // "1" when the reservation is stored, "2" otherwise: set when shown.
    QString EditStatus;

    // Before (stored) and after (handed in).
    widgets::Edit *edtRsv_no = nullptr, *edtGuset_Name = nullptr, *edtRoom_Type = nullptr, *edtCheckin_Date = nullptr,
                  *edtCheckOut_Date = nullptr, *edtRao_Yn = nullptr;
    widgets::Edit *edtRsv_no1 = nullptr, *edtGuset_Name1 = nullptr, *edtRoom_Type1 = nullptr,
                  *edtCheckin_Date1 = nullptr, *edtCheckOut_Date1 = nullptr, *edtRao_Yn1 = nullptr;
    widgets::CodeCombo *wcbRao_Yn = nullptr;

protected:
    void FormShow() override;
};
