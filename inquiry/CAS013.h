#pragma once

#include "inquiry/NoticeList.h"
#include "platform/widgets/TypedGrid.h"

#include <functional>

class QCheckBox;

// Expected hotel arrivals: reservations checking in within a range, their
// deposits beside the list, the nightly rate popup, the LMS to ticked rows.
class TfrmCAS013 : public inquiry::NoticeList
{
    Q_OBJECT
public:
    explicit TfrmCAS013(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override;
    void rgrGridRowChange() override;
    void ckbRsvAmtYnClick();
    void bbtChargeClick();
    void SpeedButton2Click() override;

    widgets::CodeCombo *wcbCheckInYn = nullptr;
    widgets::CodeCombo *wcbExclusiveCode = nullptr;
    QPushButton *bbtCharge = nullptr;
    QCheckBox *ckbRsvAmtYn = nullptr;

    // Grid columns of the room totals.
    enum class FooterCol { RoomCnt = 17, CheckinRoomCnt = 21 };
    widgets::TypedGrid<FooterCol> rgrGridFooters{rgrGrid};

protected:
    void FormShow() override;
    QString CurrentRsvNo() const override;

private:
    void loadDeposits();
    // The stored number of the current row: the rate popup opens on it.
    QString currentStoredRsvNo() const;
};
