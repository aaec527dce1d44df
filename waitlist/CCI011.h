/*
 * Declares the hotel confirmation screen, a WaitConfirm over TfrmCZI020 that overrides search,
 * detail execution, post checking and SMS sending, and keeps the upjang, room-type and checkbox
 * controls as public fields.
 */
#pragma once

#include "waitlist/WaitConfirmScreen.h"

#include "framework/bases/CZI020.h"

#include <QHash>

class QCheckBox;

namespace widgets
{
class CodeCombo;
} // namespace widgets

// 호텔 대기자 확정: hotel waiting entries confirmed into reservations, and
// the confirmation notices.
class TfrmCCI011 : public waitlist::WaitConfirm<TfrmCZI020>
{
    Q_OBJECT
public:
    explicit TfrmCCI011(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void ExecDetail() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    // A double-click on the detail grid opens the matching wait entry.
    void rgrDetailDblClick() { openWaitEntry(); }
    void bbtSmsClick() override;

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    QCheckBox *ckGuest = nullptr;
    QCheckBox *ckAccept = nullptr;

    QHash<QString, QString> RoomHotels;

protected:
    void FormShow() override;

private:
    void checkRow(int row);
};
