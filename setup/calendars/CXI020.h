#pragma once

#include "framework/bases/CZI010.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/TypedGrid.h"
#include "setup/calendars/CalendarKit.h"

namespace widgets
{
class CheckBox;
class CodeCombo;
class Label;
class MaskEdit;
} // namespace widgets

// 포캐스팅: the room inventory of a hotel per day, room type, view and
// exclusive code, with its sales settings edited and its booked rooms
// recounted by the server.
class TfrmCXI020 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCXI020(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtCancelClick() override;
    void bbtReCalcClick();
    void wcbUpjangCodeChange();
    void wcbRoomTypeChange();
    void ckbFlagClick(widgets::CheckBox *box);
    void rgrGridRowChange(int row);

    widgets::MaskEdit *wmeFromDate = nullptr;
    widgets::Label *wlbFromDate = nullptr;
    widgets::MaskEdit *wmeToDate = nullptr;
    widgets::Label *wlbToDate = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::CodeCombo *wcbRoomView = nullptr;
    widgets::CodeCombo *wcbExclusiveCode = nullptr;
    widgets::CheckBox *ckbUnassigned = nullptr;
    QPushButton *bbtReCalc = nullptr;
    widgets::CheckBox *ckbIntRsvYn = nullptr;
    widgets::CheckBox *ckbIntRsvYnMember = nullptr;
    widgets::CheckBox *ckbPkgRsvYn = nullptr;
    widgets::Grid *rgrSub1 = nullptr;
    db::Query qrySub1;
    db::StoredProc prcReCalc;

protected:
    void FormShow() override;

private:
    void openSub(const QString &from, const QString &to, const QString &upjang, const QString &roomType);
    QString m_upjangCode; // the hotel of the rows shown

private:
    enum class CXI020Col;
    widgets::TypedGrid<CXI020Col> rgrGridCols{rgrGrid};
    setup::calendars::DayRange m_days{wmeFromDate, wlbFromDate, wmeToDate, wlbToDate};
};
