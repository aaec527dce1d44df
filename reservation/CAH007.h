#pragma once

#include "framework/bases/CZI010.h"
#include "platform/widgets/TypedGrid.h"

namespace widgets
{
class Label;
}

// "요금변경": the nightly rates of one hotel reservation, one row per night;
// the discount rate, the amount charged and the Mom Over flag are edited and
// each changed night is saved through PR_CAI010_08. The caller sets RsvNo
// (stored form) and calls exec(); Accepted after a save. Version is the
// version the caller read the reservation at (empty: the one 조회 reads), which
// every night's save hands the server; after a save, the version saved.
class TfrmCAH007 : public TfrmCZI010
{
    Q_OBJECT
public:
    explicit TfrmCAH007(QWidget *parent = nullptr);

    // Grid columns, as the query fills them.
    enum class Column {
        colRsvNo,
        colRoomType,
        colUseDate,
        colUpjangCode,
        colMenuCode,
        colSeason,
        colGuestType,
        colMenuItem4,
        colMenuItem5,
        colStandardAmt,
        colMomOver,
        colHalinRate,
        colUseAmt,
        colUDate
    };

    QString RsvNo;
    QString Version;
    int ModalResult = 0;

    int exec();

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;
    void GridAfterPost(widgets::Grid *grid, int row) override;
    void GridKeyUp(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void rgrGridClick();

    widgets::Label *wlbRsvNo = nullptr;

protected:
    void FormShow() override;
    void SaveChanges() override;
    void ExecuteRow() override;

private:
    widgets::TypedGrid<Column> rgrGridCols{rgrGrid};
    void cellChanged(int row, int column);
    void checkMomOver(int row);
    void moveOffMomOver();
    // False (after the box, with the cell focused) when the amount is no whole number.
    bool amountIsValid(int row);
};

// The arrivals list's 요금변경: the popup on a stored reservation number.
void OpenRatePopup(const QString &rsvNo);
