#pragma once

#include "framework/bases/CZI010.h"
#include "platform/widgets/TypedGrid.h"

namespace widgets
{
class Label;
}

// "골프 동반자 등록": the companions of one golf reservation (member number,
// name, telephone), saved row by row through PR_CAI020_05. The caller sets
// RsvNo (stored form) and calls exec(); Accepted after a save.
class TfrmCAH015 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCAH015(QWidget *parent = nullptr);

    enum class Column { colKeySeq, colMemberNo, colGuestName, colTelNo, colMemberName };

    QString RsvNo;
    int ModalResult = 0;

    int exec();

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void rgrGridCellExit(int row, int column);

    widgets::Label *wlbRsvNo = nullptr;

protected:
    void FormShow() override;

private:
    widgets::TypedGrid<Column> rgrGridCols{rgrGrid};
    void lookupMember(int row, bool force);
    int m_lastRow = -1;
    int m_lastColumn = -1;
};
