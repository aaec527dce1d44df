#pragma once

#include "inquiry/HotelList.h"

class QComboBox;

// "딜러 패키지 예약 현황": live hotel reservations booked under a dealer
// (member number "23..."), whose applicant fields carry the package.
class TfrmCAS019 : public inquiry::HotelList
{
    Q_OBJECT
public:
    explicit TfrmCAS019(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    // No jump from this list.
    void rgrGridDblClick() override {}
    void sbtMemberPkgClick();
    void sbtMemberDealerClick();

    QToolButton *sbtMemberPkg = nullptr;
    widgets::Edit *WedMemberDealer = nullptr;
    QToolButton *sbtMemberDealer = nullptr;
    widgets::Label *WlbMemberDealer = nullptr;
    QComboBox *cmbPkg = nullptr;
    QComboBox *CmbDealer = nullptr;

protected:
    void FormShow() override;
};
