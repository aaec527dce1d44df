#pragma once

#include "reservation/EntryEventsSeam.h"
#include "reservation/EntryGolfSeam.h"
#include "reservation/EntryHotelSeam.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryOptionsSeam.h"

#include "platform/db/Query.h"

#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QObject>
#include <QStringList>

#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
namespace db
{
class Query;
}

namespace reservation
{

class EntryDesk;
struct GuestFields;
class EventsSeam;
class HotelSeam;
struct EntryState;
class TeeSheet;
struct TeeSlot;

// The golf page of the reservation entry: the tee time booked, the guest and
// applicant, the save through PR_CAI020_01, the golf list and the golf
// sub-pages, the first of which is the tee sheet (a part of its own). It
// owns the page's controls (children of the screen's page, so found by name
// through the screen) and keeps the reservation in the entry's state; the
// message line and the panels around the pages it reaches through the desk,
// the hotel list's menu and the member's password through the hotel part's seam.
class GolfBooking : public QObject, public GolfSeam
{
public:
    // The tee sheet is the first of the page's sub-pages; the booking takes its slots.
    GolfBooking(EntryDesk &desk, EntryState &state, HotelSeam &hotel, EventsSeam &events, TeeSheet &teeSheet);
    // The notice choice and marks the options part keeps for the page.
    void useOptions(OptionsSeam &options) { m_options = &options; }

    // ---- what the other parts may ask
    QString playDate() const override { return wmeComeDate->unmaskedText(); }
    QString guestName() const override { return wedGuestNameG->text(); }
    QString guestMobile() const override { return wmeMobileNoG->text(); }
    QString listedRsvNo() const override;
    void focusList() override { rgrPreRsvG->setFocus(); }

    // ---- what the screen asks
    // The search's start of an entry: the play date open, the rest closed until the check.
    void openConditions();
    void focusPlayDate() { wmeComeDate->setFocus(); }
    void showPassword(bool show);
    // The search cancelled: the page back to its first sub-page.
    void resetPage();
    // A new booking begins (F8, 신규): every box and mark of the last one cleared.
    void clearMarks();
    // The room desk's reduced entry: no village box, food check, save or way
    // of booking; the telephone required, not the mobile number, and it is
    // the telephones, not the mobile number, that fill the applicant's.
    void reduceEntry();
    bool reducedFieldLeft(QWidget *control);
    void showUsagePage();
    bool selectListRow(const QString &rsvNo);
    // The guest and applicant, as the hotel page's; the hotel page's date and
    // guest taken where this page's are empty.
    bool appliesToHotel() const;
    HotelGuest guest() const;
    void takeFromHotel(const QString &checkIn, const HotelGuest &guest);
    // The page entered: an empty date, time and party preset.
    void presetEmpty(const QString &today);
    void fillCodeLists();
    void pressSave();
    void pressCheck();
    void eventPlaces(EventLists &lists) const;
    void setListColumns(const QList<widgets::GridColumn> &list, const QList<widgets::GridColumn> &events);
    void clearSortMarks();
    void wireButtons();
    void showDepositTotals() override;
    // The list served by the entry's list menu.
    void serveList(ListMenu &menu);

    // ---- building, booking and lists
    void buildGolfPage();
    // The page's further controls; then, after the hotel's waiting fields,
    // its own, its grids and its handlers.
    void buildGolfBooking();
    void buildGolfLists();
    // The member's charge and rate kinds, looked up.
    void ApplyKinds(const QString &charge, const QString &rate);
    QStringList GolfListFields; // the golf list query's fields, in grid order
    void bbtCheckGClick();
    void bbtSaveGClick();
    // What the save checks before it asks: the player (unless a
    // cancellation) and the applicant; a refusal ends the save.
    void CheckGolfSave();
    void LoadGolfRsvList();
    // The list's current row read again as stored, before a reservation is opened from it.
    void ReloadGolfRsvRow();
    void pgcGolfChange();
    // A slot of the tee sheet taken into the entry (nullptr: none, the entry only opened).
    void OpenTeeSlot(const TeeSlot *slot);
    void LoadSlotReservation(const QString &rsvNo);
    // The golf list's double click and its menu's items (change, cancel, copy of a row).
    void GolfRsvDblClick();
    void GolfRsvAct(ListMenu::Item item);
    // The golf "&Use" list of its period.
    void LoadGolfUsage();
    void NewGolfEntry();
    void bbtSaveGWClick(); // the golf waiting-list entry
    // The code lookups of the charge and rate kinds.
    void LookupChargeGubunField(QWidget *sender, bool force);
    void LookupRateGubunField(QWidget *sender);
    // A field of the page changed (the page shown) or left; a button of the page pressed.
    void fieldChanged(QWidget *control);
    void fieldLeft(QWidget *control);
    void bbtClick(QWidget *sender);

private:
    void buttonClicked(QWidget *sender);
    // The 입장료 of the saved booking as stored.
    void showStoredFee();
    void showComeWeekday(int row);
    GuestFields guestFields() const;

    // ---- the page's controls
    QWidget *panComeDate = nullptr;
    widgets::MaskEdit *wmeComeDate = nullptr, *wmeComeTime = nullptr;
    widgets::Label *wlbComeDate = nullptr;
    widgets::CodeCombo *wcbCourseCode = nullptr;
    widgets::Edit *wedPersonCnt = nullptr, *wedChargeGubun = nullptr, *wedRateGubun = nullptr;
    QPushButton *bbtChargeGubun = nullptr, *bbtRateGubun = nullptr;
    widgets::Label *wlbChargeGubun = nullptr, *wlbRateGubun = nullptr;
    QLabel *lblPasswordNoG = nullptr;
    widgets::Edit *wedPasswordNoG = nullptr;
    QPushButton *bbtCheckG = nullptr;
    QWidget *panGuestG = nullptr;
    widgets::Edit *wedGuestNameG = nullptr, *wedGuestIdNoG = nullptr, *wmeMobileNoG = nullptr,
                  *wmeGuestTelNoG = nullptr;
    widgets::CheckBox *ckbRaoYn1 = nullptr;
    QWidget *panAcceptG = nullptr;
    QLabel *wlbAcceptNameG = nullptr; // its caption turns into the canceller's
    widgets::Edit *wedAcceptNameG = nullptr, *wedAcceptTelNoG = nullptr;
    widgets::Memo *memRemarksG = nullptr;
    widgets::CheckBox *ckbApplyG = nullptr;
    QPushButton *bbtSaveG = nullptr;
    QWidget *panRsvWayG = nullptr;
    widgets::CodeCombo *wcbRsvWayG = nullptr, *wcbRsvGubunG = nullptr;
    widgets::Grid *rgrPreRsvG = nullptr;
    QTabWidget *pgcGolf = nullptr;
    QWidget *tstUseG = nullptr, *tstEventG = nullptr, *tstWaitG = nullptr;
    QPushButton *bbtUseG = nullptr, *bbtEventG = nullptr;
    widgets::Grid *rgrUseG = nullptr, *rgrEventG = nullptr;
    widgets::Edit *wedGuestNameGW = nullptr, *wmeMobileNoGW = nullptr, *wmeGuestTelNoGW = nullptr,
                  *wedAcceptNameGW = nullptr, *wmeAcceptTelNoGW = nullptr;
    QPushButton *bbtSaveGW = nullptr;
    widgets::CheckBox *ckbVipYnG = nullptr, *ckbAutoCanCelYnG = nullptr, *chk_FoodChk = nullptr;
    widgets::NumberLabel *wnlUseAmtG = nullptr;
    widgets::Label *wlbRsvAmtG = nullptr;
    widgets::Edit *wmeGuestIdNoGW = nullptr;
    widgets::Memo *memRemarksGW = nullptr;
    widgets::MaskEdit *wmeUseBgnDateG = nullptr, *wmeUseEndDateG = nullptr;
    widgets::Label *wlbUseBgnDateG = nullptr, *wlbUseEndDateG = nullptr;

    EntryDesk &m_desk;
    EntryState &state;
    HotelSeam &m_hotel;
    EventsSeam &m_events;
    TeeSheet &m_teeSheet;
    OptionsSeam *m_options = nullptr;
    // The part's own query, closed with the screen's.
    db::Query qryQuery;
};

} // namespace reservation
