#pragma once

#include "reservation/EntryEventsSeam.h"
#include "reservation/EntryHotelSeam.h"
#include "reservation/EntryMemberSeam.h"
#include "reservation/EntryOptionsSeam.h"

#include "platform/db/Query.h"

#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QTabWidget;

namespace reservation
{

class EntryDesk;
struct GuestFields;
class EventsSeam;
class Forecast;
struct EntryState;

// The hotel page of the reservation entry: its controls (children of the
// screen's page, so found by name through the screen), its sub-pages and
// forecast, the defaults a member, a place or a room type presets, the code
// lookups of its fields and its lists. The booking made on it is the
// HotelBooking built on top; the message line and the panels around the
// pages it reaches through the desk, the member panel, the options (whose
// boxes stand on its panels) and the event sub-pages through their seams.
class HotelPage : public QObject, public HotelSeam
{
public:
    HotelPage(EntryDesk &desk, EntryState &state, MemberSeam &member, EventsSeam &events);
    // The options part, which builds its boxes on the page: given before the page is built.
    void useOptions(OptionsSeam &options) { m_options = &options; }

    // ---- what the other parts may ask (EntryHotelSeam.cpp)
    HotelStay stay() const override;
    HotelGuest guest() const override;
    double roomAmount() const override;
    void takePackage(const HotelStay &stay) override;
    void setGuestType(const QString &type) override;
    void focusNights() override;
    bool listEmpty() const override;
    QString listedRsvNo() const override;
    void focusList() override;
    void reloadList() override;

    // ---- what the screen asks (EntryHotelSeam.cpp)
    // The search's start of an entry: the conditions open, the rest closed
    // until the check; then the stay preset for today and the member.
    void openConditions();
    void presetStay(const QString &today);
    // The search ended on this page: the applicant's caption, the waiting
    // page closed until entered, the fixed place of guest type 120.
    void beginEntry();
    // The guest type's caption a non-member is named in.
    void nameGuestType(const QString &name);
    // The mark "F" of a tax-free reservation beside the option boxes.
    void showTaxMark(bool on);
    // A new booking begins (F8, 신규): every box and mark of the last one cleared.
    void clearMarks();
    void showPassword(bool show);
    // The fields shown by code only, hidden when the screen is made.
    void hideOptionalFields();
    // The room desk's reduced entry: the page's allotment counts, its
    // messages, the tax mark and the corporate allotments go.
    virtual void reduceEntry();
    // The exclusive code and whether it is offered.
    void showExclusive(const QString &code, bool shown);
    // The screen shown: the check-in date today, the forecast sub-page up.
    void showToday(const QString &today);
    // The search cancelled: the page back to its first sub-page.
    void resetPage();
    // The usage sub-page turned to (a reservation the search could not open).
    void showUsagePage();
    // The golf page's date and guest taken where this page's are empty.
    bool appliesToGolf() const;
    void takeFromGolf(const QString &playDate, const HotelGuest &guest);
    // The list's row of a reservation selected; false when it is not listed.
    bool selectListRow(const QString &rsvNo);
    void refillRoomTypes();
    void pressSave();
    void pressCheck();
    // The event sub-pages and their lists, for the event part's grids.
    void eventPlaces(EventLists &lists) const;
    // A sub-page the clerk picks loads its list.
    void watchSubPages();
    // The page's list and usage grids take the screen's columns.
    void setListColumns(const QList<widgets::GridColumn> &list, const QList<widgets::GridColumn> &usage,
                        const QList<widgets::GridColumn> &events);
    void clearSortMarks();
    // The page's lookup and list buttons, each a press of the screen.
    void wireButtons();

    QStringList HotelListFields; // the list query's fields, in grid order
    // The forecast and allotment grids beside the entry.
    Forecast *forecast = nullptr;

    // ---- building (EntryHotelPage.cpp)
    void buildHotelPage();
    // The code lists of the page's combos, read when the screen shows.
    void fillCodeLists();
    void pgcHotelChange();

    // A forecast cell picked (double click or the space key): its day and
    // room type taken into the stay.
    void takeForecastPick();

    // ---- defaults and lookups of the fields (EntryHotelFields.cpp)
    // The golf page's charge and rate kinds a member's kind presets.
    struct GolfKinds {
        QString charge, rate;
    };
    // The member's kind presets the place, room type and guest type; and the
    // golf kinds, but for the fixed room-G member (nothing then).
    std::optional<GolfKinds> ApplyMemberKindDefaults();
    // What a change of place presets (usage grid, room type, exclusive code).
    virtual void ApplyPlaceDefaults(const QString &place);
    void RefillDependentCombo(QWidget *sender);
    void FillRoomsLeftMemo(); // rooms left per view on the check-in date
    void ShowRoomViews();
    // A room type set by code, not by the clerk's pick in the combo: the
    // views follow it, as they follow a pick.
    void setRoomType(const QString &type);
    // The view combo refilled for the place and room type shown, and shown or hidden by them.
    void refreshRoomViews();
    void LoadGuestTypeQuotas();
    void LookupGuestTypeField(QWidget *sender, bool force);
    void LookupCompTypeField(QWidget *sender, bool force);
    void RefreshCompType();
    void showCompGroup(bool show);
    // A field of the page changed or left while the page is shown.
    void fieldChanged(QWidget *control);
    void fieldLeft(QWidget *control);
    // Leaving the guest type: the ticket quotas and the recommendation limit.
    void quotaCheckOnExit();
    void bbtGuestTypeClick();

    // ---- lists (EntryHotelFields.cpp)
    void LoadHotelRsvList();
    // The list's current row read again as stored, before a reservation is opened from it.
    void ReloadHotelRsvRow();
    void LoadUsageHistory();

protected:
    // The page's controls: the booking built on the page works on them, the
    // other parts ask through the functions above.
    // ---- conditions
    QWidget *panRsvInfoBack = nullptr;
    QWidget *panUpjang = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr, *wcbRoomType = nullptr, *wcbExclusiveCode = nullptr,
                       *wcbRoomView = nullptr, *wcbUserCode = nullptr;
    QLabel *lblExclusiveCode = nullptr, *lblRoomView = nullptr;
    widgets::MaskEdit *wmeCheckInDate = nullptr;
    widgets::Label *wlbCheckInDate = nullptr, *wlbCheckOutDate = nullptr, *wlbCheckOutYoil = nullptr;
    widgets::Edit *wedNights = nullptr, *wedRoomCnt = nullptr;
    QLabel *wlbUserCode = nullptr; // the caption "본인여부"
    widgets::Edit *wedGuestType = nullptr;
    QPushButton *bbtGuestType = nullptr;
    widgets::Label *wlbGuestType = nullptr;
    QLabel *Label73 = nullptr; // "Comp구분"
    widgets::Edit *wedCompType = nullptr;
    QPushButton *bbtCompType = nullptr;
    widgets::Label *wlbCompType = nullptr, *wlbComp = nullptr;
    QLabel *lblPasswordNo = nullptr;
    widgets::Edit *wedPasswordNo = nullptr;
    widgets::Label *wlb812TOT = nullptr, *wlb812USE = nullptr, *wlb500TOT = nullptr, *wlb500USE = nullptr;
    QPushButton *bbtCheck = nullptr;
    widgets::Memo *Memo2 = nullptr;

    // ---- amounts, guest, applicant, way
    QWidget *panAmt = nullptr;
    widgets::NumberLabel *wnlUseAmt = nullptr, *wnlTotAmt = nullptr;
    widgets::Label *wlbRsvAmt = nullptr;
    widgets::CheckBox *ckbRateChangeYn = nullptr;
    QWidget *panGuest = nullptr;
    widgets::Edit *wedGuestName = nullptr, *wedGuestIdNo = nullptr;
    widgets::CodeCombo *wcbNationCode = nullptr;
    widgets::CheckBox *ckbTaxYn = nullptr;
    widgets::Edit *wmeMobileNo = nullptr, *wmeGuestTelNo = nullptr; // masks removed: free text
    QWidget *panAccept = nullptr;
    QLabel *wlbAcceptName = nullptr;
    widgets::Edit *wedAcceptName = nullptr, *wedAcceptTelNo = nullptr;
    widgets::Memo *memRemarks = nullptr;
    widgets::CheckBox *ckbAutoCanCelYn = nullptr, *ckbApply = nullptr;
    QLabel *Label74 = nullptr; // "F"
    QPushButton *bbtSave = nullptr;
    QWidget *panRsvWay = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr, *wcbRsvGubun = nullptr, *wcbMarketSegment = nullptr,
                       *wcbMarketSegmentSe = nullptr, *wcbRateType = nullptr;
    QWidget *panPreRsvBack = nullptr;
    widgets::Grid *rgrPreRsv = nullptr;

    // ---- sub-pages
    QTabWidget *pgcHotel = nullptr;
    QWidget *tstForeCast = nullptr, *tstUse = nullptr, *tstEvent = nullptr, *tstWait = nullptr, *tstInventory = nullptr;
    widgets::CodeCombo *wcbAnnual = nullptr;
    widgets::MaskEdit *wmeUseBgnDate = nullptr, *wmeUseEndDate = nullptr;
    widgets::Label *wlbUseBgnDate = nullptr, *wlbUseEndDate = nullptr;
    QPushButton *bbtUse = nullptr;
    widgets::Grid *rgrUse = nullptr;
    QPushButton *bbtEvent = nullptr;
    widgets::Grid *rgrEvent = nullptr;
    widgets::Edit *wedGuestNameW = nullptr, *wedAcceptNameW = nullptr, *wedGuestIdNoW = nullptr;
    widgets::Edit *wmeMobileNoW = nullptr, *wmeGuestTelNoW = nullptr, *wmeAcceptTelNoW = nullptr;
    widgets::Memo *memRemarksW = nullptr;
    QPushButton *bbtWSave = nullptr;
    widgets::Grid *rgrInventory = nullptr;

    EntryDesk &m_desk;
    EntryState &state;
    MemberSeam &m_member;
    EventsSeam &m_events;
    OptionsSeam *m_options = nullptr;
    // The part's own query, closed with the screen's.
    db::Query qryQuery;
    // The stock (exclusive code) the member's search settled: the one sold
    // from when a reservation names none the entry sells, or 신규 clears the combo.
    QString m_memberStock;

private:
    void buildSubPages(QWidget *parent);
    GuestFields guestFields() const;
    void buttonClicked(QWidget *sender);
    // A code field whose name was not found: said once per value typed.
    void refuseCodeOnce(widgets::Edit *field, const QLabel *name, std::optional<QString> &refused,
                        const QString &message);
    std::optional<QString> m_refusedGuestType, m_refusedCompType;
};

} // namespace reservation
