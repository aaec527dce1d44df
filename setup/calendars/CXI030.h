#pragma once

#include "framework/bases/CZI050.h"
#include "platform/data/Provider.h"
#include "platform/db/StoredProc.h"
#include "setup/calendars/CalendarKit.h"
#include "setup/calendars/TeeSheet.h"

#include <QHash>

class QMenu;

namespace widgets
{
class CheckBox;
class Label;
class MaskEdit;
} // namespace widgets

// 골프 월력 및 티업시간: the golf days, the slot-layout rules of the current
// day (its gap list) and its tee-off sheet, saved together.
class TfrmCXI030 : public TfrmCZI050
{
    Q_OBJECT
public:
    explicit TfrmCXI030(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void cdsGridBeforePost(data::ClientDataSet &dataSet) override;
    void bbtCopyDayClick();
    void bbtMakeTimeClick();
    void bbtAddTimeClick();
    void bbtReCalcClick();
    void popStatusClick(const QString &code);
    void ckbIntAllTimeClick();
    void rgrTeeOffTitleClick(int column);
    void rgrGridColumnTitleClick(int column) override;
    // Reloads the gap list and the sheet of the current day.
    void LoadDay();

    widgets::MaskEdit *wmeBgnDate = nullptr;
    widgets::Label *wlbBgnDate = nullptr;
    widgets::MaskEdit *wmeEndDate = nullptr;
    widgets::Label *wlbEndDate = nullptr;
    QPushButton *bbtCopyDay = nullptr;
    QPushButton *bbtMakeTime = nullptr;
    QPushButton *bbtAddTime = nullptr;
    QPushButton *bbtReCalc = nullptr;
    widgets::CheckBox *ckbIntAllTime = nullptr;
    widgets::CheckBox *ckbIntAllDay = nullptr;
    widgets::Grid *rgrGap = nullptr;
    data::ClientDataSet *cdsGap = nullptr;
    data::Provider dspGap;
    db::Query qryGap;
    widgets::Grid *rgrTeeOff = nullptr;
    QMenu *popStatus = nullptr;
    db::StoredProc prcTeeOff;
    db::StoredProc prcReCalc;

    // The day the gap list and the sheet belong to.
    QString CurrentDay;
    bool SheetChanged = false;

protected:
    void FormShow() override;

private:
    void dayChanged();
    void writeSheet();
    // Refuses, naming the booking, a status chosen for a slot that is booked.
    void refuseBookedSlot(int row, int statusColumn);
    // Refuses a block the sheet holds on a slot booked meanwhile, naming each.
    void refuseBlockedBookings();
    // Shows a refusal on a status cell, the sheet's booked slots as stored.
    [[noreturn]] void refuseOnStoredSheet(int row, int statusColumn, const QString &text);
    // Refuses a new or changed rule that 시간생성 has not laid out as it reads.
    void refuseRulesNotLaidOut();
    bool dayPending() const;
    void showSheet(const setup::calendars::Sheet &sheet);
    QList<setup::calendars::Slot> storedSlots() const;
    QHash<QString, QColor> m_statusColours;
    bool m_loading = false;
    // The rule each pair was last laid out from by 시간생성, since the day was read.
    QHash<QString, QString> m_laidOut;
    setup::calendars::DayRange m_days{wmeBgnDate, wlbBgnDate, wmeEndDate, wlbEndDate};
};
