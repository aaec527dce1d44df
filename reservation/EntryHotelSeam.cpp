// What the other parts of the entry may ask of the hotel part, answered from
// its controls.
#include "reservation/EntryHotel.h"

#include "common/Member.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "reservation/EntryDesk.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryState.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

namespace reservation
{

namespace
{

// A sub-page the user picks loads its list; a page the screen turns to by
// itself (the search showing a cancelled reservation's history) does not.
void onUserTabChange(QTabWidget *tabs, QObject *context, std::function<void()> handler)
{
    // The flag is shared through a shared_ptr, so it outlives this function and both lambdas see
    // the same value. A click sets it and the page change consumes it.
    auto picked = std::make_shared<bool>(false);
    QObject::connect(tabs->tabBar(), &QTabBar::tabBarClicked, context,
                     [tabs, picked](int index) { *picked = index >= 0 && index != tabs->currentIndex(); });
    framework::onSignal(tabs, &QTabWidget::currentChanged, context, [picked, handler = std::move(handler)] {
        // A page change made by setCurrentIndex or setCurrentWidget, with no click before it,
        // finds the flag false and loads nothing. The flag is reset before the handler runs, so
        // the next change made in code is ignored again.
        if (!*picked) return;
        *picked = false;
        handler();
    });
}

} // namespace

HotelStay HotelPage::stay() const
{
    // The check-out label shows the date with dashes, and they are removed so it matches the
    // unmasked yyyymmdd of check-in. Nights and rooms are parsed through SafeStrToInt64 and
    // narrowed to int.
    return {.place = wcbUpjangCode->code(),
            .placeName = wcbUpjangCode->currentText(),
            .roomType = wcbRoomType->code(),
            .roomTypeName = wcbRoomType->currentText(),
            .exclusive = wcbExclusiveCode->code(),
            .checkIn = wmeCheckInDate->unmaskedText(),
            .checkOut = QString(wlbCheckOutDate->text()).remove(u'-'),
            .nights = int(SafeStrToInt64(wedNights->text())),
            .rooms = int(SafeStrToInt64(wedRoomCnt->text())),
            .guestType = wedGuestType->text()};
}

HotelGuest HotelPage::guest() const
{
    return guestFields().read();
}

GuestFields HotelPage::guestFields() const
{
    // The six edits are given by position, so their order must follow the members of GuestFields.
    return {wedGuestName, wedGuestIdNo, wmeMobileNo, wmeGuestTelNo, wedAcceptName, wedAcceptTelNo};
}

double HotelPage::roomAmount() const
{
    return wnlUseAmt->valueDouble();
}

// Only the check-in, nights, place, room type, rooms and guest type are taken. The check-out,
// names and exclusive code in the stay are ignored.
void HotelPage::takePackage(const HotelStay &stay)
{
    wmeCheckInDate->setText(stay.checkIn);
    wedNights->setText(QString::number(stay.nights));
    // The place and its dependent combos are reset only when the place actually differs. The room
    // type is set after the refill, against the list of the place just set.
    if (wcbUpjangCode->code() != stay.place) {
        wcbUpjangCode->setCode(stay.place);
        RefillDependentCombo(wcbUpjangCode);
    }
    setRoomType(stay.roomType);
    wedRoomCnt->setText(QString::number(stay.rooms));
    wedGuestType->setText(stay.guestType);
}

void HotelPage::setGuestType(const QString &type)
{
    wedGuestType->setText(type);
}

void HotelPage::focusNights()
{
    wedNights->setFocus();
}

bool HotelPage::listEmpty() const
{
    return rgrPreRsv->rowCount() == 0;
}

QString HotelPage::listedRsvNo() const
{
    // Without rows this returns an empty string and no cell is read. Otherwise it returns the
    // current row's RSV_NO, trimmed.
    return listEmpty() ? QString() : rgrPreRsv->text(rgrPreRsv->currentRow(), QStringLiteral("RSV_NO")).trimmed();
}

void HotelPage::focusList()
{
    rgrPreRsv->setFocus();
}

void HotelPage::reloadList()
{
    LoadHotelRsvList();
}

void HotelPage::openConditions()
{
    m_desk.EnablePanel(panUpjang, true, false);
    // Only the place panel is enabled. The amount, guest, applicant and reservation-way panels are
    // disabled.
    for (QWidget *w : {panAmt, panGuest, panAccept, panRsvWay})
        m_desk.EnablePanel(w, false, false);
}

void HotelPage::presetStay(const QString &today)
{
    wmeCheckInDate->setText(today);
    wedNights->setText(QStringLiteral("1"));
    wedRoomCnt->setText(QStringLiteral("1"));
}

void HotelPage::beginEntry()
{
    wlbAcceptName->setText(QStringLiteral("* 신청자"));
    tstWait->setEnabled(false); // until the sub-page is entered
    // Guest type 120 always moves the page to place 1002 and room type G.
    if (wedGuestType->text() == QLatin1String("120")) {
        // This is taken before setCode so it compares against the old place. The forecast reloads
        // only when the place really changed.
        const bool moved = wcbUpjangCode->code() != QLatin1String("1002");
        wcbUpjangCode->setCode(QStringLiteral("1002"));
        RefillDependentCombo(wcbUpjangCode);
        setRoomType(QStringLiteral("G"));
        // The forecast shows the hotel the page now names, not the one it was loaded for.
        if (moved) forecast->LoadForecast();
    }
    wcbUpjangCode->setFocus();
}

void HotelPage::nameGuestType(const QString &name)
{
    wlbGuestType->setText(name);
}

void HotelPage::showTaxMark(bool on)
{
    Label74->setText(on ? QStringLiteral("F") : QString());
}

void HotelPage::clearMarks()
{
    // Cleared, not emptied: an emptied label keeps its place in the row.
    m_options->forgetMarks(false);
    Label74->clear();
    // The boxes a booking's row ticks, as a new booking starts them.
    ckbRateChangeYn->setChecked(false);
    ckbAutoCanCelYn->setChecked(false);
    // The tax box starts ticked and the other two start cleared.
    ckbTaxYn->setChecked(true);
}

void HotelPage::showPassword(bool show)
{
    wedPasswordNo->setVisible(show);
    lblPasswordNo->setVisible(show);
}

void HotelPage::hideOptionalFields()
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{wcbExclusiveCode, lblExclusiveCode, wcbRoomView, lblRoomView, Memo2})
        w->hide();
    showPassword(false);
}

void HotelPage::reduceEntry()
{
    // dropControls searches the first control's window, Label74's, for the captions to hide with
    // these controls.
    dropControls({Label74, wlb812TOT, wlb812USE, wlb500TOT, wlb500USE, Memo2, forecast->Panel10});
}

void HotelPage::showExclusive(const QString &code, bool shown)
{
    // The code is stored in both the member and the combo before FillRoomsLeftMemo runs.
    m_memberStock = code;
    wcbExclusiveCode->setCode(code);
    wcbExclusiveCode->setVisible(shown);
    lblExclusiveCode->setVisible(shown);
    FillRoomsLeftMemo();
}

void HotelPage::showToday(const QString &today)
{
    wmeCheckInDate->setText(today);
    // A page change made in code does not trigger the watcher from watchSubPages, so the forecast
    // page is not reloaded here.
    pgcHotel->setCurrentWidget(tstForeCast);
}

void HotelPage::resetPage()
{
    pgcHotel->setCurrentIndex(0);
}

void HotelPage::showUsagePage()
{
    // Because there is no click, the watcher stays silent, and only the explicit call below fills
    // the usage page.
    pgcHotel->setCurrentWidget(tstUse);
    // Turned to by the search, not by a click: the page fills as on a click,
    // on the current membership year.
    pgcHotelChange();
}

bool HotelPage::appliesToGolf() const
{
    return ckbApply->isChecked();
}

void HotelPage::takeFromGolf(const QString &playDate, const HotelGuest &from)
{
    // The play date always overwrites the check-in, while the guest fields are filled only where
    // empty, so what the clerk typed on this page stays.
    wmeCheckInDate->setText(playDate);
    guestFields().fillEmpty(from);
}

bool HotelPage::selectListRow(const QString &rsvNo)
{
    return selectRsvRow(rgrPreRsv, rsvNo);
}

void HotelPage::refillRoomTypes()
{
    RefillDependentCombo(wcbUpjangCode);
    RefillDependentCombo(wcbRoomType);
}

void HotelPage::pressSave()
{
    EntryDesk::pressFirst({bbtSave, bbtWSave});
}

void HotelPage::pressCheck()
{
    EntryDesk::pressFirst({bbtCheck});
}

void HotelPage::eventPlaces(EventLists &lists) const
{
    // Only the hotel entries of the lists are set; the golf entries are left as they were.
    lists.hotelEvents = tstEvent;
    lists.hotelInventory = tstInventory;
    lists.rgrEvent = rgrEvent;
    lists.rgrInventory = rgrInventory;
}

void HotelPage::watchSubPages()
{
    // Each call adds another pair of connections, so this must be called once, or every click
    // would load the page more than once.
    onUserTabChange(pgcHotel, this, [this] { pgcHotelChange(); });
}

void HotelPage::setListColumns(const QList<widgets::GridColumn> &list, const QList<widgets::GridColumn> &usage,
                               const QList<widgets::GridColumn> &events)
{
    rgrPreRsv->setColumns(list);
    rgrUse->setColumns(usage);
    rgrEvent->setColumns(events);
    // Sortable titles are turned on for the reservation and usage grids only. clearSortMarks
    // clears the same two grids.
    for (widgets::Grid *g : {rgrPreRsv, rgrUse})
        g->setTitlesClickable(true);
}

void HotelPage::clearSortMarks()
{
    for (widgets::Grid *g : {rgrPreRsv, rgrUse})
        g->clearSortMarks(-1);
}

void HotelPage::wireButtons()
{
    // Every button's press goes to one dispatcher, with the button passed as the sender.
    for (QPushButton *b : {bbtGuestType, bbtCompType, bbtUse, bbtEvent})
        m_desk.onPress(b, [this, b] { buttonClicked(b); });
}

void HotelPage::buttonClicked(QWidget *sender)
{
    // The canPress check runs first, and only for buttons. Any other widget goes straight to the
    // branches.
    if (auto *b = qobject_cast<QAbstractButton *>(sender); b && !framework::canPress(b)) framework::Abort();
    if (sender == bbtGuestType) {
        bbtGuestTypeClick();
    } else if (sender == bbtCompType) {
        LookupCompTypeField(bbtCompType, true);
        RefreshCompType();
    } else if (sender == bbtUse) {
        LoadUsageHistory();
    } else if (sender == bbtEvent) {
        m_events.reloadEventList();
    }
}

// Forwards the seam's list-dependent calls to the booking's own loaders.
void HotelBooking::reloadRoomAssignment()
{
    LoadRoomAssignment();
}

void HotelBooking::reloadAmounts()
{
    ReloadHotelAmounts();
}

void HotelBooking::showDepositTotals()
{
    ShowDepositTotals();
}

bool HotelBooking::passwordMatches(const QString &typed) const
{
    // The comparison runs on the server: the password never reaches the screen.
    if (state.Member->MemberNo.isEmpty() && typed.isEmpty()) return true;
    // A non-member with an empty typed password passes without a server call. Any other case, an
    // empty password against a member number included, is decided by CheckMemberPassword.
    return CheckMemberPassword(state.Member->MemberNo, typed);
}

} // namespace reservation
