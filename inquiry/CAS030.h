#pragma once

#include "inquiry/PenaltySearch.h"
#include "inquiry/PrintedList.h"

// 위약 해지 조회: the penalty records, read-only, with their print.
class TfrmCAS030 : public inquiry::PrintedList, public inquiry::PenaltySearch
{
    Q_OBJECT
public:
    explicit TfrmCAS030(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void edtExit(QWidget *control) override;
    void sbtMemberClick();

private:
    void printList(bool preview) override;
};
