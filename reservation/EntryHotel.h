#pragma once

#include "reservation/EntryHotelPage.h"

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
// the save (new, change, cancel), the hotel list's menu and the modes it
// opens (room assignment, remodel surcharge, deposit totals). It keeps the
// reservation in the entry's state and works on the hotel page it is built
// on. The golf list shares the list's menu, double click and 신규(F5): while
// the golf page is shown they act there, through golfList. A twin desk
// overrides its virtual steps.
class HotelBooking : public HotelPage
{
public:
    HotelBooking(EntryDesk &desk, EntryState &state, MemberSeam &member, EventsSeam &events);

    // The golf page's list and what its handlers do; set by the screen.
    struct SharedList {
        std::function<std::optional<QString>()> status; // the current row's, none without one
        std::function<void(const QString &)> showDeposit;
        std::function<void()> open, menu; // double click, menu shown
        std::function<void(QAction *)> act;
        std::function<void()> startNew; // 신규(F5)
    } golfList;

    QMenu *popPreRsv = nullptr;
    QAction *popPreRsvKeyUpdate = nullptr, *popPreRsvKeyCanCel = nullptr, *popPreRsvKeyCopy = nullptr;
    void bbtCheckClick();
    void RunDiscountCheck();
    void SettleCondoVillage();
    void bbtSaveClick();
    // The error "<what>을(를) 정확히 입력하십시오.", focus and abort.
    [[noreturn]] void RefuseEntry(const QString &what, QWidget *control);
    // The guest checks of a save that is not a cancellation.
    virtual void CheckHotelGuest();
    // The hotel save procedure and the parameters only this screen sends.
    virtual QString HotelSaveProc() const;
    virtual void BindHotelSaveExtras(db::StoredProc &proc);
    // The usage figures reloaded after a save.
    virtual void ReloadUsageAfterSave();
    // Before a cancellation: what the outlets already took off the stay today.
    virtual void NoticeOutletDiscount();
    // Opens a reservation of the list, as its change does (hook of the list).
    virtual void rgrPreRsvDblClick();
    // Binds the hotel page and runs the save in its transaction; nothing
    // when saved, else the server's refusal (rolled back).
    std::optional<QString> SendHotelSave();
    void CheckRoomAssignment();
    void ReloadHotelAmounts();
    void popPreRsvPopup();
    void popPreRsvClick(QAction *item);
    void popHotkeyNewClick();
    bool PasswordMatches(const widgets::Edit *field) const;
    void rgrPreRsvRowChange();
    void LoadRoomAssignment();
    void ShowDepositTotals();
    qint64 ComputeRemodelSurcharge();
    bool ReadPointFlag();
    void LoadHotelRow();
    void reloadRoomAssignment() override;
    void reloadAmounts() override;
    void showDepositTotals() override;
    ListItem listItem(const QAction *action) const override;
    void offerListItems(bool open) override;
    void popupListMenu(const QPoint &globalAt) override;
    void openListRow() override { rgrPreRsvDblClick(); }
    void listRowMoved() override { rgrPreRsvRowChange(); }
    bool passwordMatches(const QString &typed) const override;
    QString preRsvCell(const QString &field) const;
    void connectHotelBooking();
    // The hotel waiting-list entry: its further fields, its page opened, its save.
    void buildWaitFields();
    void pgcHotelWaitEnter();
    void bbtWSaveClick();
};

} // namespace reservation
