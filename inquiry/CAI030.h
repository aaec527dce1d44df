#pragma once

#include "framework/bases/CZI010.h"
#include "inquiry/PenaltySearch.h"
#include "platform/widgets/TypedGrid.h"

// 위약 해지 등록: penalty records, released (해지) with a reason.
class TfrmCAI030 : public TfrmCZI010, public inquiry::PenaltySearch
{
    Q_OBJECT
public:
    explicit TfrmCAI030(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void edtExit(QWidget *control) override;
    void edtChange(QWidget *control) override;
    void sbtMemberClick();
    void rgrGridRowChange(int row);
    void rgrGridCheckClick(int row, int column);

private:
    enum class CAI030Col;
    widgets::TypedGrid<CAI030Col> rgrGridCols{rgrGrid};

    // Refuses a ticked row without a reason: the message and the reason cell.
    void checkRow(int row);
};
