/*
 * Declares the round lookup: a search edit, the round's fields that OK fills from the chosen row
 * for the caller, and the show hook that runs the search.
 */
#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
}

// The lottery round popup "추첨회차조회": every round, newest first.
class TfrmCFH001 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCFH001(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedLotCnt = nullptr;

    QString LotCnt, LotCntName, StatusCode, StatusCodeName, AcceptDateFrom, AcceptDateTo, CheckDateFrom, CheckDateTo,
        LimitNights, WishCnt, PublishDate, SameCode1, SameCode2, SameCode3, SameCodeName1, SameCodeName2, SameCodeName3;

protected:
    void FormShow() override;
};
