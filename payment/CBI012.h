#pragma once

#include "payment/CBI010.h"

// 위약금 입금 관리: the deposit register for pay code 213 (penalty
// deposits), searched by registration day, with the payment kind, the
// penalty kind and the registration day of each row.
class TfrmCBI012 : public TfrmCBI010
{
    Q_OBJECT
public:
    explicit TfrmCBI012(QWidget *parent = nullptr);

    // The columns after the shared ones.
    enum class TailCol { PayGubun = widgets::TypedGrid<Col>::index(Col::SharedColumns), PenultyGubun, TaskDate };

private:
    widgets::TypedGrid<TailCol> rgrGridTail{rgrGrid};
};
