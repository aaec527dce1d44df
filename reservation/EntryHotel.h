#pragma once

#include "reservation/EntryHotelPage.h"

#include <QString>
#include <QStringList>

#include <optional>

class QAction;
class QMenu;
class QPushButton;
class TfrmCAI010;
namespace db
{
class StoredProc;
}

namespace entry
{

struct EntryState;

// The hotel booking of the reservation entry: the check through PR_DC_MAIN,
// the save (new, change, cancel), the hotel list's menu and the modes it
// opens (room assignment, remodel surcharge, deposit totals). It keeps the
// reservation in the entry's state and works on the hotel page it is built
// on. A twin desk overrides its virtual steps.
class HotelBooking : public HotelPage
{
public:
    HotelBooking(TfrmCAI010 &screen, EntryState &state);

    QMenu *popPreRsv = nullptr;
    QAction *popPreRsvKeyUpdate = nullptr, *popPreRsvKeyCanCel = nullptr, *popPreRsvKeyCopy = nullptr;
    void bbtCheckClick();
    void RunDiscountCheck(QPushButton *button);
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
    QString preRsvCell(const QString &field) const;
    void connectHotelBooking();
    // The hotel waiting-list entry: its page opened, its save.
    void pgcHotelWaitEnter();
    void bbtWSaveClick();
};

} // namespace entry
