// The reservation entry: its life cycle, its modes and keys, the blinking
// message line, and the wiring of its parts.
#include "reservation/CAI010.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Controls.h"
#include "framework/kit/KeyHandling.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"
#include "reservation/EntryEvents.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryListMenu.h"
#include "reservation/EntryMember.h"
#include "reservation/EntryOptions.h"
#include "reservation/EntryRead.h"
#include "reservation/EntryTeeSheet.h"
#include "reservation/PageKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using framework::runAction;

namespace
{
// Colours of the message line, $00BBGGRR in the system's notation.
const QColor Blue(0x00, 0x00, 0xFF);
// Red alternates with Blue on every timer tick, and timMsgTimer tells the two phases apart only by
// comparing m_msgColour with Blue.
const QColor Red(0xFF, 0x00, 0x00);

// A field counts as masked purely by the "wme" prefix of its object name, and eventFilter,
// edtKeyDown, connectChanges and edtChange all depend on that, so renaming a field changes how its
// keys and changes are handled.
bool isMasked(const QObject *o)
{
    return o->objectName().startsWith(QLatin1String("wme"));
}
} // namespace

// Delegates to the two-argument constructor with a factory that builds the standard HotelBooking,
// so the hotel part is the only part that can be supplied from outside.
TfrmCAI010::TfrmCAI010(QWidget *parent)
    : TfrmCAI010(parent, [](reservation::EntryDesk &desk, reservation::EntryState &st, reservation::MemberInfo &member,
                            reservation::EventsSeam &blocks) {
          return new reservation::HotelBooking(desk, st, member, blocks);
      })
{
}

// The desk base receives this form and a binder that routes every button click a part asks for
// through onClick.
TfrmCAI010::TfrmCAI010(QWidget *parent, const HotelPart &makeHotel)
    : TfrmZZI000(parent),
      EntryDesk(*static_cast<TfrmZZI000 *>(this),
                [this](QAbstractButton *button, std::function<void()> handler) { onClick(button, std::move(handler)); })
{
    setObjectName(QStringLiteral("frmCAI010"));
    setWindowTitle(QStringLiteral("예약입력"));
    // Each part reaches only the parts below it; what goes up is a request the screen wires.
    memberInfo = new reservation::MemberInfo(this, qryQuery.database(), state);
    registerQuery(memberInfo->qryQuery);
    events = new reservation::Events(*this, state);
    hotel = makeHotel(*this, state, *memberInfo, *events);
    teeSheet = new reservation::TeeSheet(this, qryQuery.database(), state);
    registerQuery(teeSheet->qryQuery);
    golf = new reservation::GolfBooking(*this, state, *hotel, *events, *teeSheet);
    options = new reservation::Options(*this, state, *hotel, *golf, *memberInfo);
    // Options takes hotel and golf in its constructor, so those two can only be handed options
    // after it exists.
    hotel->useOptions(*options);
    golf->useOptions(*options);
    listMenu = new reservation::ListMenu(*this);
    // The layout is built first, so the parts' own build calls below have their pages to fill.
    buildLayout();
    // The waiting fields of both pages are made in turn, the hotel's between the golf page's.
    golf->buildGolfBooking();
    hotel->buildWaitFields();
    golf->buildGolfLists();
    buildEventsAndOptions();
    // Wiring and FormCreate run last because both call into every part built above; FormCreate
    // also allocates state.Member and state.WooDae, which every search dereferences.
    wireParts();
    FormCreate();
}

void TfrmCAI010::wireParts()
{
    // These requests are how the parts reach back up to the screen, each one forwarding to a
    // method of this form.
    requests.leaveField = [this](QWidget *control) { edtExit(control); };
    requests.selectRsvRow = [this] { SelectCurrentRsvRow(); };
    requests.reportSave = [this] { ReportSaved(); };
    requests.reloadUsage = [this] { memberInfo->LoadMemberUsage(); };
    requests.reloadConsults = [this] { LoadConsultations(); };
    hotel->serveList(*listMenu);
    golf->serveList(*listMenu);
    // The hotel list reloads directly, while the golf list goes through ReloadGolfList.
    events->hotelListChanged = [this] { hotel->LoadHotelRsvList(); };
    events->golfListChanged = [this] { ReloadGolfList(); };
    teeSheet->bookingOpened = [this](const QString &rsvNo, bool cancel) { OpenTeeSlotBooking(rsvNo, cancel); };
}

// bbtCloseClick already deletes these and sets them to null, and deleting a null pointer does
// nothing, so closing followed by destruction does not free them twice.
TfrmCAI010::~TfrmCAI010()
{
    delete state.Member;
    delete state.WooDae;
}

void TfrmCAI010::FormCreate()
{
    state.Member = new TMemberClass;
    state.WooDae = new TWooDaeClass;
    state.HotelChanged = false;
    state.GolfChanged = false;
    // The count starts at zero and the colour starts at Blue, so the first timer tick turns the
    // line red.
    MessageTicks = 0;
    setMessageColour(Blue);

    timMsg = new QTimer(this);
    timMsg->setObjectName(QStringLiteral("timMsg"));
    // The colour flips every 2000 ms, so one blue-and-red cycle of the message line takes four
    // seconds.
    timMsg->setInterval(2000);
    connect(timMsg, &QTimer::timeout, this, [this] { runAction([this] { timMsgTimer(); }); });
    timMsg->start();

    onClick(bbtSearch, [this] { bbtSearchClick(); });
    onClick(bbtCancel, [this] { bbtCancelClick(); });
    onClick(bbtAccept, [this] { bbtClick(bbtAccept); });
    hotel->wireButtons();
    golf->wireButtons();
    connect(pgcMain, &QTabWidget::currentChanged, this, [this] { runAction([this] { pgcMainChange(); }); });
    new reservation::PageKeys(pgcMain, this);

    static const struct {
        const char *caption;
        Qt::Key key;
    } keys[] = {{"저장(F2)", Qt::Key_F2}, {"조회(F3)", Qt::Key_F3},   {"확인(F4)", Qt::Key_F4},
                {"신규(F5)", Qt::Key_F5}, {"예약금(F7)", Qt::Key_F7}, {"취소(F8)", Qt::Key_F8}};
    // Each entry becomes a hot key with its caption, and hotKeyClick dispatches on the same key
    // value, so a key added here also needs a case there.
    for (const auto &k : keys) {
        const int key = k.key;
        addHotKey(QString::fromUtf8(k.caption), QKeySequence(key), [this, key] { hotKeyClick(key); });
    }

    attachEdits(this);
    connectChanges();
    hotel->connectHotelBooking();

    // Shown by code when the member or the guest type calls for them.
    hotel->hideOptionalFields();
    golf->showPassword(false);
    hotel->showCompGroup(false);
    EnablePanel(pgcMain, false, false);
    EnablePanel(panCommBtn, false, false);
    setSearchKind(0);
}

// Every plain line edit, code combo and check box in the form is routed to edtChange. Combos are
// hooked on activated, which Qt emits only for a user's choice and not when code sets the index.
void TfrmCAI010::connectChanges()
{
    framework::forEachControl(this, [this](QWidget *c) {
        // Masked edits ("wme") are hooked by the base already.
        if (auto *edit = qobject_cast<QLineEdit *>(c); edit && !isMasked(edit))
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { runAction([&] { edtChange(edit); }); });
        else if (auto *combo = qobject_cast<widgets::CodeCombo *>(c))
            connect(combo, &QComboBox::activated, this, [this, combo] { runAction([&] { edtChange(combo); }); });
        else if (auto *check = qobject_cast<QCheckBox *>(c))
            connect(check, &QCheckBox::toggled, this, [this, check] { runAction([&] { edtChange(check); }); });
    });
}

// The flag is set before the parts are told, so any part that reads state.ReducedEntry while
// reducing already sees it set.
void TfrmCAI010::reduceEntry()
{
    state.ReducedEntry = true;
    hotel->reduceEntry();
    golf->reduceEntry();
    options->reduceEntry();
    memberInfo->reduceEntry();
}

void TfrmCAI010::FormShow()
{
    // The base show runs first, and then the code lists are filled before the page shows today's
    // date.
    TfrmZZI000::FormShow();
    hotel->clearMarks();
    hotel->fillCodeLists();
    golf->fillCodeLists();
    const struct {
        QHash<QString, QColor> *list;
        const char *head;
        int item;
    } colours[] = {{&hotel->forecast->SeasonColours, "C0012", 4},
                   {&state.UseColours, "C0013", 4},
                   {&state.GolfStatusColours, "C0103", 3}};
    // Each colour table is replaced outright by the colours read for its code head and item.
    for (const auto &c : colours)
        *c.list = framework::readCodeColours(QString::fromLatin1(c.head), c.item);
    hotel->showToday(GetToday());
    // A number typed at once goes to the search.
    wedAccept->setFocus(Qt::OtherFocusReason);
    // When a reservation number is waiting, the screen opens straight into a reservation search.
    // bbtSearchClick clears PendingRsvNo at its end, so the next show does not repeat the search.
    if (!shared::PendingRsvNo.isEmpty()) {
        setSearchKind(1);
        wedAccept->setText(shared::PendingRsvNo);
        bbtSearch->click();
    }
}

void TfrmCAI010::bbtCancelClick()
{
    // Checks that Cancel can be pressed before any reset happens. From there the screen goes back
    // to its pre-search state: only the search panel enabled, the member and discount objects
    // cleared, and both reservation numbers forgotten.
    if (!framework::canPress(bbtCancel)) framework::Abort();
    GroupBox1->setVisible(!state.ReducedEntry);
    EnablePanel(panSearch, true, false);
    for (QWidget *w :
         {static_cast<QWidget *>(pgcMain), memberInfo->strip(), panCommBtn, panCst, memberInfo->addressPanel()})
        EnablePanel(w, false, true);
    state.Member->Clear();
    state.WooDae->Clear();
    state.HotelRsvNo.clear();
    state.GolfRsvNo.clear();
    state.forgetRoomAssignment();
    // The room desk has no points or options, and leaves the entry's
    // condo-village choice alone.
    if (!state.ReducedEntry) {
        state.PointChoice.clear();
        shared::RaoYn.clear();
        hotel->clearMarks();
        golf->clearMarks();
    }
    hotel->clearSortMarks();
    golf->clearSortMarks();
    hotel->resetPage();
    golf->resetPage();
    setSearchKind(0);
    wlbMsg->clear();
    wedAccept->clear();
    wedAccept->setFocus();
    // The page change is not signal-blocked here, so switching back to the hotel page also runs
    // pgcMainChange and with it HotelTabChange.
    if (golfActive()) {
        pgcMain->setCurrentWidget(tstHotel);
        hotel->refillRoomTypes();
    }
    if (!state.ReducedEntry) memberInfo->hideUsage();
    edtdiller->clear();
    wlbdiller->clear();
    hotel->showCompGroup(false);
}

void TfrmCAI010::bbtCloseClick()
{
    // m_closing is set first, so an edtExit fired while the form closes skips the field checks.
    // The objects are nulled after deletion so the destructor's delete does nothing.
    m_closing = true;
    delete state.Member;
    state.Member = nullptr;
    delete state.WooDae;
    state.WooDae = nullptr;
    TfrmZZI000::bbtCloseClick();
}

void TfrmCAI010::hotKeyClick(int key)
{
    // F2 and F4 go to the hotel part when the hotel page is current and to golf otherwise. F5 goes
    // to golf only when the golf page is current and to hotel otherwise. F3, F7 and F8 press their
    // buttons through pressFirst.
    switch (key) {
    case Qt::Key_F2:
        return hotelActive() ? hotel->pressSave() : golf->pressSave();
    case Qt::Key_F3:
        return pressFirst({bbtSearch});
    case Qt::Key_F4:
        return hotelActive() ? hotel->pressCheck() : golf->pressCheck();
    case Qt::Key_F7:
        return pressFirst({bbtRsvAmt});
    case Qt::Key_F8:
        return pressFirst({bbtCancel});
    case Qt::Key_F5:
        wlbMsg->setText(QStringLiteral("신규 예약 중..."));
        return golfActive() ? golf->NewGolfEntry() : hotel->popHotkeyNewClick();
    default:
        return;
    }
}

void TfrmCAI010::setMessageColour(const QColor &colour)
{
    // The colour is stored as well as applied, because timMsgTimer reads it back to choose the
    // next phase.
    m_msgColour = colour;
    reservation::setTextColour(wlbMsg, colour);
}

void TfrmCAI010::timMsgTimer()
{
    // The count rises only on blue-to-red ticks while a message waits. With the line blue, ticks
    // 1, 3 and 5 turn it red and count 1, 2 and 3, so the message appears on tick 5, about ten
    // seconds later.
    if (m_msgColour == Blue) {
        setMessageColour(Red);
        if (!PendingMessage.isEmpty() && ++MessageTicks >= 3) {
            wlbMsg->setText(PendingMessage);
            MessageTicks = 0;
            PendingMessage.clear();
        }
    } else {
        setMessageColour(Blue);
    }
}

void TfrmCAI010::ReportSaved()
{
    ShowStatusMessage(QStringLiteral("자료를 저장했습니다."));
}

void TfrmCAI010::ShowWeekdayLabel(QWidget *edit)
{
    // The label's name is the edit's name with its first three characters replaced by "wlb", so
    // "wmeUseDate" pairs with "wlbUseDate". A field without such a label, or one that is not a
    // line edit, is left alone.
    auto *label = findChild<widgets::Label *>(QStringLiteral("wlb") + edit->objectName().mid(3));
    auto *line = qobject_cast<QLineEdit *>(edit);
    if (!label || !line) return;
    // Non-digit characters are dropped before the weekday is looked up.
    label->setText(GetWeekdayName(KeepDigits(line->text())));
}

bool TfrmCAI010::eventFilter(QObject *watched, QEvent *event)
{
    // Masked edits take only the moving and editing keys the system lets
    // through, and only the characters of dates, times and numbers.
    if (event->type() == QEvent::KeyPress && isMasked(watched) && watched->property("nuveHooked").toBool()) {
        auto *key = static_cast<QKeyEvent *>(event);
        static const int passing[] = {Qt::Key_Backspace, Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                                      Qt::Key_End,       Qt::Key_Home, Qt::Key_Left,    Qt::Key_Right,  Qt::Key_Escape};
        // A function key is the screen's, not the field's.
        const bool passes = std::find(std::begin(passing), std::end(passing), key->key()) != std::end(passing) ||
                            (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35) ||
                            widgets::MaskEdit::keepsKey(*key);
        const QString text = key->text();
        // A typed character gets through only if it is a single digit, minus sign or full stop
        // with neither Ctrl nor Alt held. So '5' gets through, 'a' is swallowed unless MaskEdit
        // keeps it, and Ctrl+5 is swallowed.
        const bool typed = text.size() == 1 && (text[0].isDigit() || text[0] == u'-' || text[0] == u'.') &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (!passes && !typed) return true;
    }
    return TfrmZZI000::eventFilter(watched, event);
}

bool TfrmCAI010::edtKeyPress(QWidget *control)
{
    // For the accept field, a member-number search expands the typed number first, and the lookup
    // runs unforced. The base's key-press handling is skipped for this field.
    if (control == wedAccept) {
        if (searchKind() == 0) wedAccept->setText(ExpandMemberNo(wedAccept->text()));
        LookupAcceptEntry(wedAccept, searchKind(), false);
        return true;
    }
    return TfrmZZI000::edtKeyPress(control);
}

bool TfrmCAI010::edtKeyDown(QWidget *control, int key)
{
    // Masked edits never reach the base's key-down handling.
    if (isMasked(control)) return true;
    return TfrmZZI000::edtKeyDown(control, key);
}

void TfrmCAI010::edtEnter(QWidget *control)
{
    HighlightEdit(control);
    // Guest-type quotas are reloaded each time any field gains focus, except in the reduced entry.
    if (!state.ReducedEntry) hotel->LoadGuestTypeQuotas();
}

void TfrmCAI010::edtChange(QWidget *control)
{
    if (control == wedAccept) {
        // An entry starting with "41" switches the search back to member numbers, except in the
        // reduced entry. The name label is cleared while no guest type is known.
        if (!state.ReducedEntry && wedAccept->text().startsWith(QLatin1String("41"))) setSearchKind(0);
        if (state.WooDae->GuestType.isEmpty()) wlbAccept->clear();
    }
    if (hotelActive())
        hotel->fieldChanged(control);
    else if (golfActive())
        golf->fieldChanged(control);
    if (control->objectName().startsWith(QLatin1String("wme"))) ShowWeekdayLabel(control);
    // A code combo left with no selection falls back to its first item.
    if (auto *combo = qobject_cast<widgets::CodeCombo *>(control); combo && combo->currentIndex() < 0)
        combo->selectFirst();
}

void TfrmCAI010::edtExit(QWidget *control)
{
    UnhighlightEdit(control);
    if (control == wedAccept && searchKind() == 1) {
        // The reservation number is shortened with signals blocked, so the rewrite does not reach
        // edtChange.
        QSignalBlocker block(wedAccept);
        wedAccept->setText(ShortRsvNo(wedAccept->text()));
    }
    // A field's check never holds up closing: not the 종료 click that took the focus, not the hiding.
    if (m_closing || !isVisible() || QApplication::focusWidget() == bbtClose) return;
    // The hotel part checks every field that loses focus, but the golf part checks only while its
    // page is current.
    hotel->fieldLeft(control);
    if (golfActive()) golf->fieldLeft(control);
}

void TfrmCAI010::bbtClick(QWidget *sender)
{
    // A button that cannot be pressed aborts before anything else runs. Accept runs a forced
    // lookup, and any other sender is handed to the golf part.
    if (auto *b = qobject_cast<QAbstractButton *>(sender); b && !framework::canPress(b)) framework::Abort();
    if (sender == bbtAccept) {
        LookupAcceptEntry(bbtAccept, searchKind(), true);
    } else {
        golf->bbtClick(sender);
    }
}

// 변경, 취소 or 복사 of a slot's menu: the slot's booking searched; its
// cancel acts on the list's selected row only when the search found and
// selected the slot's own booking, never on whatever row is current.
void TfrmCAI010::OpenTeeSlotBooking(const QString &rsvNo, bool cancel)
{
    // Cancel resets the screen first, then a reservation-number search runs on the slot's number.
    bbtCancel->click();
    setSearchKind(1);
    wlbAccept->clear();
    {
        // The number is written with signals blocked, so edtChange cannot reset the search kind
        // before 조회 is pressed.
        QSignalBlocker block(wedAccept);
        wedAccept->setText(ShortRsvNo(rsvNo));
    }
    bbtSearch->click();
    if (!cancel) return;
    // The cancel menu is opened only when the golf page is current, a row was found, and the
    // listed booking is the slot's own number.
    if (!golfActive() || !state.RsvRowFound || golf->listedRsvNo() != rsvNo) return;
    listMenu->popPreRsvClick(listMenu->popPreRsvKeyCanCel);
}

void TfrmCAI010::buildEventsAndOptions()
{
    // Each page adds its places to the lists before events builds from them, and options is built
    // after the sub-pages are watched.
    reservation::EventLists lists;
    hotel->eventPlaces(lists);
    golf->eventPlaces(lists);
    events->build(lists);
    hotel->watchSubPages();
    options->build();
}
