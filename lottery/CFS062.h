#pragma once

#include "lottery/LotList.h"

namespace lottery
{

// The statistics of a lottery round: accounts applied and won per product,
// applications per rank tier, and the lottery rooms per day of a hotel.
// Read only; one statement each.
class LotStats : public lottery::LotList
{
    Q_OBJECT
public:
    // 출력 and 미리보기 only clear the message: no report belongs to these lists.
    void bbtPrintClick() override { clearStatusMessage(); }
    void bbtPreviewClick() override { clearStatusMessage(); }

protected:
    LotStats(QWidget *parent, RoundField mode);
    void FormShow() override;
    bool m_lookUpOnShow = false;
};

} // namespace lottery

// 추첨 상품별 신청/당첨 현황.
class TfrmCFS062 : public lottery::LotStats
{
    Q_OBJECT
public:
    explicit TfrmCFS062(QWidget *parent = nullptr);
    void bbtSearchClick() override;
};

// 추첨 등수별 신청/당첨 현황.
class TfrmCFS063 : public lottery::LotStats
{
    Q_OBJECT
public:
    explicit TfrmCFS063(QWidget *parent = nullptr);
    void bbtSearchClick() override;
};

// The lottery rooms per day of one hotel: requested, confirmed and left per
// room type.
class TfrmCFS064 : public lottery::LotStats
{
    Q_OBJECT
public:
    explicit TfrmCFS064(QWidget *parent = nullptr) : TfrmCFS064(parent, Hotel::Family) {}
    void bbtSearchClick() override;
    void wcbgubunChange();

    widgets::CodeCombo *wcbUpjangCode = nullptr;
    widgets::CodeCombo *wcbgubun = nullptr;

protected:
    enum class Hotel { Family, National, FamilyGroup };
    TfrmCFS064(QWidget *parent, Hotel hotel);
    void FormShow() override;

private:
    Hotel m_hotel;
    QStringList m_types;
};

class TfrmCFS065 : public TfrmCFS064
{
    Q_OBJECT
public:
    explicit TfrmCFS065(QWidget *parent = nullptr) : TfrmCFS064(parent, Hotel::National) {}
};

class TfrmCFS066 : public TfrmCFS064
{
    Q_OBJECT
public:
    explicit TfrmCFS066(QWidget *parent = nullptr) : TfrmCFS064(parent, Hotel::FamilyGroup) {}
};

namespace lottery
{
// The statements, for the benchmark's raw runs.
QString productStatsSql();
QString rankStatsSql();
QString dailyRoomsSql(const QStringList &roomTypes, bool byRoomGroup);
} // namespace lottery
