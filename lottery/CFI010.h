#pragma once

#include "framework/bases/CZI020.h"
#include "lottery/LotRound.h"

class QLabel;

namespace widgets
{
class CodeCombo;
class Edit;
class Label;
class MaskEdit;
class NumberEdit;
} // namespace widgets

// Lottery round set-up: the round's rules in the panel, its criteria in the
// grid, saved together (the round first, so new criteria take its number).
class TfrmCFI010 : public TfrmCZI020
{
    Q_OBJECT
public:
    explicit TfrmCFI010(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void ExecMaster() override;
    void ExecDetail() override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void rgrDetailValueChanged() override;
    void rgrDetailDblClick();
    void edtChange(QWidget *control) override;
    void edtExit(QWidget *control) override;
    void sbtLotCntClick();

    widgets::Edit *wedLotCnt = nullptr;
    QPushButton *sbtLotCnt = nullptr;
    widgets::Label *wlbLotCnt = nullptr;
    widgets::Label *wlbStatusCode = nullptr;
    QLabel *lblRemarks = nullptr;
    widgets::Edit *wedLotCntName = nullptr;
    widgets::MaskEdit *wmeAcceptDateFrom = nullptr;
    widgets::MaskEdit *wmeAcceptDateTo = nullptr;
    widgets::MaskEdit *wmeCheckDateFrom = nullptr;
    widgets::MaskEdit *wmeCheckDateTo = nullptr;
    widgets::NumberEdit *wneNights = nullptr;
    widgets::NumberEdit *wneWishCnt = nullptr;
    widgets::MaskEdit *wmePublishDate = nullptr;
    widgets::CodeCombo *wcbSameCode1 = nullptr;
    widgets::CodeCombo *wcbSameCode2 = nullptr;
    widgets::CodeCombo *wcbSameCode3 = nullptr;

    QString EditLotCnt; // the round being edited; empty for a new one
    QString StatusCode;

protected:
    void FormShow() override;

private:
    void showRound(const lottery::HeldRound &round);
    void checkCriterion(int row);
};
