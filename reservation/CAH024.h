#pragma once

#include "framework/bases/CZI020.h"
#include "platform/widgets/TypedGrid.h"
#include "reservation/ModalScreen.h"

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
} // namespace widgets

// Package choice for a hotel stay: night by night, the packages matching the
// hotel's season of the night, the room type, guest type and discount code;
// "확인" computes the amounts and the package text. Writes nothing.
// exec() gives Accepted only when a "확인" produced the outputs; otherwise
// every field keeps what the caller set and the outputs stay empty.
class TfrmCAH024 : public TfrmCZI020
{
    Q_OBJECT
public:
    explicit TfrmCAH024(QWidget *parent = nullptr);

    int exec();
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;
    void bbtGuestTypeClick();
    void wcbUpjangCodeValueChange();
    void rgrDetailDblClick();

    // In, and out after "확인" (dates yyyymmdd).
    QString UpjangCode, CheckInDate, Nights, RoomType, RoomCount, GuestType;
    // Out after "확인".
    QString FirstNightAmt, PkgTotalAmt, PkgDetailText, PackageNo;
    QList<qint64> NightAmts; // sale amount of each night, at most MaxNights
    // The caller's own code, handed back untouched.
    QString ParkedCode;

    static constexpr int MaxNights = 10;

    widgets::CodeCombo *wcbUpjangCode = nullptr, *wcbRoomType = nullptr;
    widgets::Edit *wedGuestType = nullptr, *wedNights = nullptr, *wedRoomCnt = nullptr, *edt_DcRate = nullptr;
    QPushButton *bbtGuestType = nullptr;
    widgets::Label *wlbGuestType = nullptr, *wlb_pkg_amt = nullptr, *lbldetailamt = nullptr;
    widgets::MaskEdit *wmeCheckInDate = nullptr;

protected:
    void FormShow() override;

private:
    void loadHotels();
    void loadRoomTypes();
    // The panel's nights and rooms as whole numbers; a wrong one is refused.
    int panelNights();
    int panelRooms();
    void bindConditions(db::Query &query, int nights);
    int masterPackageCount();

    reservation::ModalScreen m_modal{*this};
    bool m_confirmed = false;

private:
    enum class Col;
    widgets::TypedGrid<Col> rgrDetailCols{rgrDetail};
};
