#pragma once

#include "framework/bases/CZI020.h"
#include "platform/widgets/TypedGrid.h"

class QLabel;
class QToolButton;

namespace widgets
{
class CodeCombo;
class Label;
} // namespace widgets

// "Room Assign": the free rooms of the reservation's hotel, room type and
// exclusive kind for the whole stay (left), the rooms assigned to it
// (right), and arrow buttons between them. 저장 sends each changed
// assignment through PR_CAI010_23. The caller sets the public fields and
// calls exec(); Accepted after a save.
class TfrmCAH003 : public TfrmCZI020
{
    Q_OBJECT
public:
    explicit TfrmCAH003(QWidget *parent = nullptr);

    enum class Column {
        colRoomNo,
        colExclusiveName,
        colExclusiveCode,
        colRoomType,
        colRoomView,
        colDongName,
        colRemarks
    };

    QString UpjangCode, RoomType, CheckInDate, CheckOutDate, RsvNo, GuestName, RoomCount, ExclusiveCode, MemberRoomNo;
    bool PeriodChanged = false;
    // The booking's version as the caller read it: a save after another desk
    // changed the booking is refused.
    QString Version;
    // Rooms for a stay change not yet saved: 저장 keeps the moves in
    // Pending for the booking's own save instead of sending them. Opened
    // again with the moves it kept, it starts from them.
    bool Deferred = false;
    framework::ShadowGrid Pending;
    int ModalResult = 0;

    // The moves a deferred popup kept, sent for the saved booking inside the
    // caller's transaction; a refused room raises, undoing the booking too.
    static void SendAssignments(db::Database &database, const framework::ShadowGrid &moves, const QString &rsvNo,
                                const QString &version);
    // The rooms the assigned list holds and the least of their types, as
    // the entry reads a stored assignment.
    int AssignedCount() const;
    QString AssignedType() const;

    int exec();

    void bbtSearchClick() override;
    void bbtSaveClick() override;
    void bbtCloseClick() override;
    void GridKeyDown(widgets::Grid *grid, int key, Qt::KeyboardModifiers modifiers) override;
    void sbtRefreshHClick();
    void sbtClick();
    void sbtRightClick();
    void sbtAllRightClick();
    void sbtLeftClick();
    void sbtAllLeftClick();

    widgets::Label *wlbRsvNoH = nullptr;
    widgets::Label *wlbCheckInDateH = nullptr;
    widgets::Label *wlbCheckInYoilH = nullptr;
    widgets::Label *wlbCheckOutDateH = nullptr;
    widgets::Label *wlbCheckOutYoilH = nullptr;
    widgets::CodeCombo *wcbDongGubunH = nullptr;
    widgets::CodeCombo *wcbFloorGubunH = nullptr;
    widgets::CodeCombo *wcbRoomTypeH = nullptr;
    widgets::CodeCombo *wcbRoomViewH = nullptr;
    QToolButton *sbtRefreshH = nullptr;
    QToolButton *sbtRight = nullptr;
    QToolButton *sbtAllRight = nullptr;
    QToolButton *sbtLeft = nullptr;
    QToolButton *sbtAllLeft = nullptr;
    QLabel *wlbPeriod = nullptr;

protected:
    void FormShow() override;

private:
    widgets::TypedGrid<Column> rgrMasterCols{rgrMaster};
    widgets::TypedGrid<Column> rgrDetailCols{rgrDetail};
    void buildLayout();
    void fillBuildings();
    void fillFloors();
    void fillRoomTypes();
    void showPeriod();
    // The moves a deferred popup kept made again on the rooms just read.
    void replayPending();
    void moveRows(widgets::Grid *source, widgets::Grid *target);
    // One row of the source appended to the target, its pending change carried over.
    void moveRow(widgets::Grid *source, int row, widgets::Grid *target);
};
