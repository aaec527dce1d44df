#pragma once

#include "framework/bases/CZI050.h"
#include "weekend/WeekendFields.h"

namespace widgets
{
class CheckBox;
class Grid;
} // namespace widgets

// 주말(공휴일) 신청 접수: the applications of a round and period with their
// wishes and companions; new, changed and withdrawn through the form.
class TfrmCCI030 : public TfrmCZI050
{
    Q_OBJECT
public:
    explicit TfrmCCI030(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtAddClick() override { openForm(true); }
    void bbtCancelClick() override;
    void edtExit(QWidget *control) override;
    void rgrGridDblClick() { openForm(false); }

    weekend::ApplicationSearch Search;
    widgets::Grid *rgrHotel = nullptr;
    widgets::Grid *rgrGolf = nullptr;
    widgets::Grid *rgrCompany = nullptr;
    widgets::CheckBox *ckbCompanyYn = nullptr;
    db::Query qryHotel, qryGolf, qryCompany;

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refillDetails();
    void openForm(bool isNew);
};
