#pragma once

#include "reservation/EntryHotelPage.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntrySave.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPushButton;
namespace db
{
class StoredProc;
}

namespace reservation
{

struct EntryState;

// The hotel booking of the reservation entry: the check through PR_DC_MAIN,
// the save (new, change, cancel), the hotel list's items of the entry's list
// menu and the modes they open (room assignment, remodel surcharge, deposit
// totals). It keeps the reservation in the entry's state and works on the
// hotel page it is built on. A twin desk overrides its virtual steps.
class HotelBooking : public HotelPage
{
public:
    HotelBooking(EntryDesk &desk, EntryState &state, MemberSeam &member, EventsSeam &events);

    void bbtCheckClick();
    void RunDiscountCheck();
    void bbtSaveClick();
    // The error "<what>을(를) 정확히 입력하십시오.", focus and abort.
    [[noreturn]] void RefuseEntry(const QString &what, QWidget *control);
    // The guest checks of a save that is not a cancellation.
    virtual void CheckHotelGuest();
    // What the save checks before it asks: the guest (a cancellation first
    // hears of today's outlet discounts instead) and the applicant; a
    // refusal ends the save.
    void CheckHotelSave();
    // The hotel save procedure and the parameters only this screen sends.
    virtual QString HotelSaveProc() const;
    virtual void BindHotelSaveExtras(db::StoredProc &proc);
    // The member's usage grids reloaded, the ones the search showed and no
    // other beside them (a new booking, a save).
    virtual void ReloadMemberUsage();
    // The usage figures reloaded after a save.
    virtual void ReloadUsageAfterSave();
    // Before a cancellation: what the outlets already took off the stay today.
    virtual void NoticeOutletDiscount();
    // Opens a reservation of the list, as its change does.
    void rgrPreRsvDblClick();
    // Binds the hotel page and runs the save in its transaction; nothing
    // when saved, else the server's refusal (rolled back).
    std::optional<QString> SendHotelSave();
    BookingSave::Call hotelSaveCall();
    void CheckRoomAssignment();
    void ReloadHotelAmounts();
    // The list's menu item chosen for its current row.
    void openListRow(ListMenu::Item item);
    // The list served by the entry's list menu.
    void serveList(ListMenu &menu);
    void popHotkeyNewClick();
    bool PasswordMatches(const widgets::Edit *field) const;
    void LoadRoomAssignment();
    void ShowDepositTotals();
    qint64 ComputeRemodelSurcharge();
    bool ReadPointFlag();
    void LoadHotelRow();
    void reloadRoomAssignment() override;
    void reloadAmounts() override;
    void showDepositTotals() override;
    bool passwordMatches(const QString &typed) const override;
    QString preRsvCell(const QString &field) const;
    void connectHotelBooking();
    // The hotel waiting-list entry: its further fields, its page opened, its save.
    void buildWaitFields();
    void pgcHotelWaitEnter();
    void bbtWSaveClick();
};

} // namespace reservation
