/*
 * Declares the group block history inquiry: a TfrmCZS010 list form with the member and period
 * fields mixed in, plus hotel, room type, reservation number and guest name conditions.
 * wcbUpjangChange refills the room types for the chosen hotel.
 */
#pragma once

#include "framework/bases/CZS010.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/MemberField.h"

namespace widgets
{
class CodeCombo;
class Edit;
} // namespace widgets

// 단체별 블럭 HISTORY: the logged changes of one group member's room blocks.
class TfrmCAS051 : public TfrmCZS010, public framework::MemberField, public framework::PeriodField
{
    Q_OBJECT
public:
    explicit TfrmCAS051(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void sbtMemberClick();
    void wcbUpjangChange();

    widgets::CodeCombo *wcbUpjang = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::Edit *wedRsvNo = nullptr;
    widgets::Edit *wedGuestName = nullptr;

protected:
    void FormShow() override;
};
