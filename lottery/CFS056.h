#pragma once

#include "lottery/LotList.h"
#include "platform/widgets/GridColumn.h"

#include <QList>

namespace lottery
{

// The condo village and remodelled-room requests of a lottery round in one
// hotel: per day against the village rooms, per wish, and per day beside
// the lottery rooms.
class LotVillage : public lottery::LotList
{
    Q_OBJECT
public:
    void bbtSearchClick() override;
    void wcbUpjangCodeChange();
    void wcbCommodityTypeChange();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::CodeCombo *wcbCommodityType = nullptr;

protected:
    LotVillage(QWidget *parent, const char *name, const char *title);
    void FormShow() override;
    // The screen's statement and any parameters of its own.
    virtual void setQuery() = 0;
    // The per-day lists: the day, its weekday (Sunday, or a longer day name,
    // in red) and the room type before counts, in order of day and type.
    void setDayColumns(const QList<widgets::GridColumn> &counts);
};

} // namespace lottery

// 라온채 일자별 추첨 결과 현황 조회.
class TfrmCFS056 : public lottery::LotVillage
{
    Q_OBJECT
public:
    explicit TfrmCFS056(QWidget *parent = nullptr);

protected:
    void setQuery() override;
};

// 라온채 신청현황 조회.
class TfrmCFS057 : public lottery::LotVillage
{
    Q_OBJECT
public:
    explicit TfrmCFS057(QWidget *parent = nullptr);

    widgets::CodeCombo *wcbRao_YN = nullptr;
    widgets::CodeCombo *wcbrao_accept_yn = nullptr;

protected:
    void setQuery() override;
    void FormShow() override;
};

// 추첨 리모델링 객실 신청현황 조회.
class TfrmCFS058 : public lottery::LotVillage
{
    Q_OBJECT
public:
    explicit TfrmCFS058(QWidget *parent = nullptr);

protected:
    void setQuery() override;
};

// 추첨탈락자조회: a registered screen without a query of its own.
class TfrmCFS052 : public lottery::LotList
{
    Q_OBJECT
public:
    explicit TfrmCFS052(QWidget *parent = nullptr);
    // Only the base's checks: there is nothing to list.
    void bbtSearchClick() override {}

    widgets::Edit *wedAcceptFrom = nullptr;
    widgets::Edit *wedAcceptTo = nullptr;
    widgets::CodeCombo *wcbRoomType = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr;
};

namespace lottery
{
QString villageDaysSql();
QString villageWishesSql();
QString remodelDaysSql();
} // namespace lottery
