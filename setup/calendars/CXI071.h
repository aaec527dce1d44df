/*
 * Declares the reservation-allocation screen: its entry widgets laid out in one selection group,
 * the single stored procedure the save calls, and the handlers that fill defaults, validate and
 * save, with the departure and guest-type helpers kept private.
 */
#pragma once

#include "framework/bases/CZI000.h"
#include "platform/db/StoredProc.h"

class QGroupBox;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
class Memo;
} // namespace widgets

// 예약할당: a batch of like hotel reservations holding rooms back, made by
// one server call, all or none.
class TfrmCXI071 : public TfrmCZI000
{
    Q_OBJECT
public:
    explicit TfrmCXI071(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void edtChange(QWidget *control) override;
    void bbtGuestTypeClick();
    void wcbUpjangCodeChange();

    QGroupBox *grpSelect = nullptr;
    widgets::Edit *wedRsvCnt = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::MaskEdit *wmeCheckInDate = nullptr;
    widgets::Label *wlbCheckInDate = nullptr;
    widgets::Edit *wedNights = nullptr;
    widgets::Label *wlbCheckOutDate = nullptr;
    widgets::Label *wlbCheckOutDay = nullptr;
    widgets::Edit *wedRoomCnt = nullptr;
    widgets::Edit *wedGuestType = nullptr;
    QPushButton *bbtGuestType = nullptr;
    widgets::Label *wlbGuestType = nullptr;
    widgets::Edit *wedGuestName = nullptr;
    widgets::Edit *wmeGuestTelNo = nullptr;
    widgets::Memo *memRemarks = nullptr;
    widgets::Label *wlbMsg = nullptr;
    db::StoredProc prcProc;

protected:
    void FormShow() override;

private:
    // Rewrites the departure date and weekday labels from the arrival date and the nights.
    void showDeparture();
    // force makes the lookup run whatever length the typed code has; otherwise only three
    // characters trigger it.
    void lookupGuestType(bool force);
};
