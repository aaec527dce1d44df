#pragma once

#include "framework/bases/CZI010.h"

namespace widgets
{
class Label;
}

// 당첨 여부 조정: the win flags of one application's wishes. Opened modally
// by the result lists; Accepted after a save.
class TfrmCFH005 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCFH005(QWidget *parent = nullptr);

    int exec();
    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;

    // In: the application.
    QString LotCnt, AcceptNo, MemberNo, MemberName;
    int ModalResult = 0;

    widgets::Label *wlbMemberNo = nullptr;
    widgets::Label *wlbMemberName = nullptr;

protected:
    void FormShow() override;
    void SaveGridRows(widgets::Grid *grid, framework::ShadowGrid &shadow, db::StoredProc &proc) override;
};
