#pragma once

#include "waitlist/WaitConfirmScreen.h"

#include "framework/bases/CZI010.h"

#include <QStringList>

// 골프 대기자 확정: golf waiting entries confirmed into tee-time
// reservations, and the confirmation notices.
class TfrmCCI021 : public waitlist::WaitConfirm<TfrmCZI010>
{
    Q_OBJECT
public:
    explicit TfrmCCI021(QWidget *parent = nullptr);

    void bbtSearchClick() override;
    void ExecuteRow() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void rgrGridDblClick() { openWaitEntry(); }
    void bbtSmsClick() override;
    // F1 in the play date, tee time or course column.
    void pickTeeOff(int row);

    QStringList CourseCodes;

protected:
    void FormShow() override;

private:
    void checkRow(int row);
};
