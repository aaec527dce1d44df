#pragma once

#include "framework/bases/CZS010.h"
#include "weekend/CCP030.h"
#include "weekend/WeekendFields.h"

#include <memory>

// 주말(공휴일) 신청 조회: the applications of a round and play-date period
// with their scores; for the one selected, the score events behind its score
// and its golf and hotel wishes with the reservations they received.
class TfrmCCS030 : public TfrmCZS010
{
    Q_OBJECT
public:
    explicit TfrmCCS030(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtPrintClick() override { printList(false); }
    void bbtPreviewClick() override { printList(true); }
    void bbtCloseClick() override;
    void edtExit(QWidget *control) override;
    void rgrGridRowChange() override;
    void rgrGridDblClick();

    // The print filled from the search fields, laid out and ready to go out.
    std::unique_ptr<TfrmCCP030, ClosePrintForm> preparePrint();

    weekend::ApplicationSearch Search;
    widgets::Grid *rgrGolf = nullptr;
    widgets::Grid *rgrHotel = nullptr;
    db::Query qryGolf, qryHotel;
    // Where the print goes instead of the printer (tests, PDF export); empty prints.
    QString PdfPath;

protected:
    void FormShow() override;

private:
    void checkSearch();
    void refillDetails();
    void clearDetails();
    void printList(bool preview);
};
