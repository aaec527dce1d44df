#pragma once

#include "framework/bases/CZI050.h"
#include "platform/db/StoredProc.h"
#include "weekend/WeekendFields.h"

namespace widgets
{
class CheckBox;
class Grid;
} // namespace widgets

// 골프 주말(공휴일) 예약 신청 확정: scored applications by descending score,
// their wishes confirmed into reservations, and the call log.
class TfrmCCI032 : public TfrmCZI050
{
    Q_OBJECT
public:
    explicit TfrmCCI032(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCancelClick() override;
    void cdsGridAfterPost(data::ClientDataSet &dataSet) override;
    void edtExit(QWidget *control) override;
    void bbtBuCntClick();
    void rgrConfirmDblClick();
    // F1 on the date, time or course of an open golf wish: picks a tee-off slot.
    void rgrGolfPickSlot();

    weekend::ApplicationSearch Search;
    widgets::Grid *rgrHotel = nullptr;
    widgets::Grid *rgrGolf = nullptr;
    widgets::Grid *rgrConfirm = nullptr;
    data::ClientDataSet *cdsHotel = nullptr;
    data::ClientDataSet *cdsGolf = nullptr;
    widgets::CheckBox *ckbConfirmYn = nullptr;
    QPushButton *bbtBuCnt = nullptr;
    db::Query qryHotel, qryGolf, qryConfirm;
    db::StoredProc prcProc, prcHotel, prcGolf;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mainRowChanged();
    void refillWishes();
    void refillConfirm();
    void wishRowChanged(widgets::Grid *grid, data::ClientDataSet *dataSet);
    bool hasRow() const;
    void saveChanges(data::ClientDataSet &dataSet, const widgets::Grid &grid, db::StoredProc &proc);

    bool m_refilling = false;
    bool m_saving = false; // a post the save makes itself chains no save
};
