#pragma once

#include "common/Member.h"
#include "framework/bases/ZZI000.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "reservation/EntryDesk.h"
#include "reservation/EntryState.h"

#include <QColor>
#include <QHash>
#include <QStringList>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QToolButton;
namespace db
{
class StoredProc;
}
namespace reservation
{
class Forecast;
class Events;
class EventsSeam;
class GolfBooking;
class HotelBooking;
class HotelPage;
class ListMenu;
class MemberInfo;
class Options;
class TeeSheet;
} // namespace reservation

// The reservation desk (caption "예약입력"): find a member, a guest or a
// reservation, see the member's entitlements, quotas and reservations, and
// enter one hotel or one golf reservation. The screen keeps the search
// (CAI010Search.cpp), the layout around the pages (CAI010Layout.cpp), the
// modes, keys and message line (CAI010.cpp); each page is a part of its own
// (reservation::HotelBooking on reservation::HotelPage, reservation::GolfBooking with the
// reservation::TeeSheet), as are the options (reservation::Options), the event sub-pages
// (reservation::Events) and the member panel (reservation::MemberInfo). The parts share
// reservation::EntryState and see the screen as the reservation::EntryDesk it is.
class TfrmCAI010 : public TfrmZZI000, public reservation::EntryDesk
{
    Q_OBJECT
public:
    explicit TfrmCAI010(QWidget *parent = nullptr);
    // The hotel part the screen installs; a twin desk brings its own.
    using HotelPart = std::function<reservation::HotelBooking *(reservation::EntryDesk &, reservation::EntryState &,
                                                                reservation::MemberInfo &, reservation::EventsSeam &)>;
    TfrmCAI010(QWidget *parent, const HotelPart &makeHotel);
    ~TfrmCAI010() override;

    // ---- search panel (the entry, the dealer and the message line are the desk's)
    QWidget *panSearch = nullptr;
    widgets::CodeCombo *wcbSearch = nullptr;
    QPushButton *bbtAccept = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *rbtMember = nullptr, *rbtEmployee = nullptr, *rbtBanquet = nullptr, *rbtAll = nullptr;

    // ---- member strip, address panel and usage grids
    reservation::MemberInfo *memberInfo = nullptr;

    // ---- pages: the tab book and its two pages are the desk's
    // ---- hotel page: its controls, sub-pages and forecast are the hotel part's
    reservation::HotelBooking *hotel = nullptr;

    // ---- golf page: its controls and handlers are the golf part's, the tee sheet's its own
    reservation::GolfBooking *golf = nullptr;
    reservation::TeeSheet *teeSheet = nullptr;

    // ---- bottom panels and buttons (the consultations and the page buttons are the desk's)
    QWidget *panCst = nullptr;
    widgets::Grid *rgrReason = nullptr;
    QWidget *panCommBtn = nullptr;
    QTimer *timMsg = nullptr;

    // ---- screen state
    // What the pages share.
    reservation::EntryState state;

    // ---- handlers (the system's names)
    void bbtSearchClick();
    void bbtCancelClick();
    void bbtCloseClick() override;
    virtual void pgcMainChange();
    // The two branches of the tab change; the hotel one ends in its extras.
    void HotelTabChange();
    void GolfTabChange();
    virtual void HotelTabExtras();
    void hotKeyClick(int key);
    void timMsgTimer();
    void bbtClick(QWidget *sender);
    void edtEnter(QWidget *control) override;
    void edtExit(QWidget *control) override;
    bool edtKeyPress(QWidget *control) override;
    bool edtKeyDown(QWidget *control, int key) override;
    void edtChange(QWidget *control) override;
    // A member number typed at once is the one looked for.
    QWidget *firstField() override { return wedAccept; }

    // ---- shared routines of the screen (the parts' are the desk's)
    void ShowWeekdayLabel(QWidget *edit);
    QColor messageColour() const { return m_msgColour; }
    // The status after a save the save itself committed; a search reports nothing.
    virtual void ReportSaved();

    // ---- search (CAI010Search.cpp)
    void LookupAcceptEntry(QWidget *sender, int kind, bool force);
    void LoadConsultations();
    void ShowMemberLimit();
    void SelectCurrentRsvRow();
    QString GetRsvStatusText(const QString &rsvNo);

    // ---- the event sub-pages are their own part; the options and popup buttons another
    reservation::Events *events = nullptr;
    reservation::Options *options = nullptr;
    // The menu of both pages' reservation lists.
    reservation::ListMenu *listMenu = nullptr;
    void buildEventsAndOptions();

    // ---- hooks of the list handlers that arrive later
    virtual void ReloadGolfList();
    virtual void ReloadTeeSheet();
    // A slot's booking searched from the tee sheet's menu, and with `cancel` its cancel begun.
    void OpenTeeSlotBooking(const QString &rsvNo, bool cancel);

protected:
    void FormShow() override;
    // The room desk's reduced entry (EntryState::ReducedEntry): each part
    // drops what the desk does without.
    void reduceEntry();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildLayout();
    void buildSearchPanel();
    void buildBottom();
    void buildButtons();
    void setupGrids();
    void connectChanges();
    void setMessageColour(const QColor &colour);
    void wireParts();
    int searchKind() const;
    void setSearchKind(int kind);
    int guestClass() const;

    QColor m_msgColour;
    bool m_searching = false;
    bool m_closing = false;
};
