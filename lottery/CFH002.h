#pragma once

#include "framework/lookups/CZH010.h"

namespace widgets
{
class Edit;
class Label;
} // namespace widgets

// The applicant popup "추첨접수자": the applications of one round by number
// or applicant name.
class TfrmCFH002 : public TfrmCZH010
{
    Q_OBJECT
public:
    explicit TfrmCFH002(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtOKClick() override;

    widgets::Edit *wedAcceptNo = nullptr;
    widgets::Label *wlbTel = nullptr;
    widgets::Label *wlbAddress = nullptr;

    QString LotCnt; // in: the round
    QString AcceptNo, AcceptName, MemberNo;

protected:
    void FormShow() override;
};
