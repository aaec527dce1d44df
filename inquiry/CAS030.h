#pragma once

#include "framework/bases/CZS010.h"
#include "inquiry/PenaltySearch.h"

// 위약 해지 조회: the penalty records, read-only, with their print.
class TfrmCAS030 : public TfrmCZS010, public inquiry::PenaltySearch
{
    Q_OBJECT
public:
    explicit TfrmCAS030(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override { printList(false); }
    void bbtPreviewClick() override { printList(true); }
    void edtExit(QWidget *control) override;
    void sbtMemberClick();

    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

private:
    void printList(bool preview);
};
