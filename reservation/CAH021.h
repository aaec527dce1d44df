#pragma once

#include "framework/bases/CZH004.h"

#include <array>

namespace widgets
{
class Edit;
class Label;
class Memo;
} // namespace widgets

// "VIP 등록": the VIP details of one hotel reservation as the VIP register
// holds them, shown and saved through PR_CAI010_31. Closes with OK only when
// the save went through.
class TfrmCAH021 : public TfrmCZH004
{
    Q_OBJECT
public:
    explicit TfrmCAH021(QWidget *parent = nullptr);

    void bbtOKClick() override;

    // Set by the caller. RsvNo is the stored reservation number (eight typed
    // digits are taken too); the dates are yyyymmdd (yyyy-mm-dd is taken too).
    QString RsvNo, GreetingName, VipName, CheckInDate, CheckOutDate, RoomType, RoomNo;
    // "1" change, "2" new: set when shown, from whether the details exist.
    QString EditStatus;
    // The reservation's count of changes as the caller read it, and as the
    // save leaves it (the VIP mark may move with the register).
    QString Version;
    // The caller's own texts, handed back untouched.
    std::array<QString, 5> ParkedTexts;

    widgets::Edit *edtGreeting = nullptr, *edtVipName = nullptr, *edtPAX = nullptr, *edtCompany = nullptr,
                  *edtTitle = nullptr, *edtTreatment = nullptr;
    widgets::Memo *edtRemarks = nullptr;
    widgets::Label *lblRsvNo = nullptr, *lblStayDate = nullptr, *lblRoomType = nullptr, *lblRoomNo = nullptr;

protected:
    void FormShow() override;

private:
    void readDetails();
};
