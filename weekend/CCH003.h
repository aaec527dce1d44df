#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
}

// 주말(공휴일)신청 Help: picks a weekend application round.
class TfrmCCH003 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCCH003(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedLotCnt = nullptr;

    // Results, empty until a row is confirmed.
    QString LotCnt, LotName, AssignBgnDate, AssignEndDate, CalcBgnDate, CalcEndDate, CalcYn;
};

namespace weekend
{

struct WeekendLot {
    QString LotCnt; // the round asked for, unless the popup chose another
    QString LotName;
    QString AssignBgnDate;
    QString AssignEndDate;
    QString CalcBgnDate;
    QString CalcEndDate;
    QString CalcYn;
};
// The round typed: its one row without a window; several, or force, open the
// popup above seeded with it, whose result fields it takes whatever its modal
// result. A round that is no number is not looked up unless forced (empty
// fields). Errors of the query close it and go to the caller.
WeekendLot LookupWeekendLot(const QString &lotCnt, bool force);

} // namespace weekend
