#pragma once

#include "lottery/LotInquiry.h"

// 추첨 접수자 결과 조회: a round's applications with the number of wishes
// they won at a hotel, filtered by that number, with their wishes' results.
class TfrmCFS051 : public lottery::LotInquiry
{
    Q_OBJECT
public:
    explicit TfrmCFS051(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void rgrGridRowChange() override;

    lottery::RangeLookup Accept;
    lottery::RangeLookup Member;
    widgets::Edit *wedWinCntBgn = nullptr;
    widgets::Edit *wedWinCntEnd = nullptr;
    widgets::Label *wlbZipCode = nullptr;

protected:
    void roundShown() override;
    void printList(bool preview) override;

private:
    QString statement() const;
    void bindParams(db::Query &query) const;
    struct Params {
        QString lotCnt, acceptBgn, acceptEnd, memberBgn, memberEnd, upjang, roomType, product, winBgn, winEnd;
    } m_p;
};
