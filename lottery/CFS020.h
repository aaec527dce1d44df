#pragma once

#include "lottery/LotInquiry.h"

namespace widgets
{
class MaskEdit;
}
class QLabel;

// 추첨 접수자 조회: a round's applications with their wishes, the internet
// count and the printed list.
class TfrmCFS020 : public lottery::LotInquiry
{
    Q_OBJECT
public:
    explicit TfrmCFS020(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void rgrGridRowChange() override;
    void edtChange(QWidget *control) override;

    widgets::MaskEdit *wmeAcceptDateFrom = nullptr;
    widgets::Label *wlbAcceptDateFrom = nullptr;
    widgets::MaskEdit *wmeAcceptDateTo = nullptr;
    widgets::Label *wlbAcceptDateTo = nullptr;
    lottery::RangeLookup Accept;
    lottery::RangeLookup Member;
    QLabel *lbl_InCnt = nullptr;
    // The detail panel, filled from the current application by hint.
    widgets::Label *wlbAcceptDate = nullptr;
    widgets::Label *wlbAcceptYoil = nullptr;
    widgets::Label *wlbZipCode = nullptr;

protected:
    void printList(bool preview) override;

private:
    QString conditions() const;
    void bindParams(db::Query &query) const;
    QString m_params[7];
};
