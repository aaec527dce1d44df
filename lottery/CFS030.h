#pragma once

#include "lottery/LotInquiry.h"

namespace data
{
class ClientDataSet;
}
namespace framework
{
class DataGridLink;
}

// 추첨순위조회: a round's applications in lottery order, the criterion each
// rank stands for and the score events behind each score.
class TfrmCFS030 : public lottery::LotInquiry
{
    Q_OBJECT
public:
    explicit TfrmCFS030(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void rgrGridRowChange() override;

    lottery::RangeLookup Accept;
    lottery::RangeLookup Member;
    widgets::Grid *rgrDetail = nullptr;
    data::ClientDataSet *cdsDetail = nullptr;
    db::Query qryDetail;

protected:
    void printList(bool preview) override;

private:
    QString statement() const;
    void bindParams(db::Query &query) const;
    void refillCriterion();
    QString m_lotCnt, m_upjang, m_product;
};
