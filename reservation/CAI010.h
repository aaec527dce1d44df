#pragma once

#include "common/Member.h"
#include "framework/bases/ZZI000.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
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
namespace entry
{
class Forecast;
class Events;
class GolfBooking;
class HotelBooking;
class HotelPage;
class MemberInfo;
class Options;
class TeeSheet;
} // namespace entry

// The colour a label's text is painted in.
void setTextColour(QWidget *label, const QColor &colour);

// The reservation desk (caption "예약입력"): find a member, a guest or a
// reservation, see the member's entitlements, quotas and reservations, and
// enter one hotel or one golf reservation. The screen keeps the search
// (CAI010Search.cpp), the layout around the pages (CAI010Layout.cpp), the
// modes, keys and message line (CAI010.cpp); each page is a part of its own
// (entry::HotelBooking on entry::HotelPage, entry::GolfBooking), as are the
// options (entry::Options) and the event sub-pages (entry::Events). The
// parts share entry::EntryState.
class TfrmCAI010 : public TfrmZZI000
{
    Q_OBJECT
public:
    explicit TfrmCAI010(QWidget *parent = nullptr);
    // The hotel part the screen installs; a twin desk brings its own.
    using HotelPart = std::function<entry::HotelBooking *(TfrmCAI010 &, entry::EntryState &)>;
    TfrmCAI010(QWidget *parent, const HotelPart &makeHotel);
    ~TfrmCAI010() override;

    // ---- search panel
    QWidget *panSearch = nullptr;
    widgets::CodeCombo *wcbSearch = nullptr;
    widgets::Edit *wedAccept = nullptr;
    QPushButton *bbtAccept = nullptr;
    widgets::Label *wlbAccept = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *rbtMember = nullptr, *rbtEmployee = nullptr, *rbtBanquet = nullptr, *rbtAll = nullptr;
    widgets::Edit *edtdiller = nullptr;
    QPushButton *bbtdiller = nullptr;
    widgets::Label *wlbdiller = nullptr;
    QPushButton *bbtSearch = nullptr;
    widgets::Label *wlbMsg = nullptr;

    // ---- member strip, address panel and usage grids
    entry::MemberInfo *memberInfo = nullptr;

    // ---- pages
    QTabWidget *pgcMain = nullptr;
    QWidget *tstHotel = nullptr, *tstGolf = nullptr;

    // ---- hotel page: its controls, sub-pages and forecast are the hotel part's
    entry::HotelBooking *hotel = nullptr;

    // ---- golf page: its controls and handlers are the golf part's, the tee sheet's its own
    entry::GolfBooking *golf = nullptr;
    entry::TeeSheet *teeSheet = nullptr;

    // ---- bottom panels and buttons
    QWidget *panCst = nullptr;
    widgets::Grid *rgrConsult = nullptr, *rgrReason = nullptr;
    QWidget *panCommBtn = nullptr, *panHotelBtn = nullptr, *panGolfBtn = nullptr;
    QPushButton *bbtRsvAmt = nullptr, *bbtCancel = nullptr;
    QPushButton *bbtAssign = nullptr, *bbtCharge = nullptr, *bbtVIP = nullptr, *sbtn_special = nullptr,
                *bbtRAO_YN = nullptr, *bbtPerson = nullptr, *bbt_GolfPkg = nullptr;
    QTimer *timMsg = nullptr;

    // ---- screen state
    // What the pages share.
    entry::EntryState state;
    QString PendingMessage;
    int MessageTicks = 0;
    QStringList GolfListFields;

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

    // ---- shared routines of the screen
    void EnablePanel(QWidget *control, bool enable, bool clear);
    void FillGridFromQuery(widgets::Grid *grid, db::Query &query);
    [[noreturn]] void FocusAndAbort(QWidget *control, int column = -1);
    void ShowTransientMessage(const QString &text);
    void ClearSortMarks(int keepColumn, widgets::Grid *grid);
    void ShowWeekdayLabel(QWidget *edit);
    QColor messageColour() const { return m_msgColour; }
    // The status after a save the save itself committed; a search reports nothing.
    virtual void ReportSaved();

    // ---- search (CAI010Search.cpp)
    void LookupAcceptEntry(QWidget *sender, int kind, bool force);
    void LoadMemberUsage();
    void LoadConsultations();
    void ShowMemberLimit();
    void SelectCurrentRsvRow();
    QString GetRsvStatusText(const QString &rsvNo);

    // ---- the event sub-pages are their own part; the options and popup buttons another
    entry::Events *events = nullptr;
    entry::Options *options = nullptr;
    void buildEventsAndOptions();

    // ---- hooks of the list handlers that arrive later
    virtual void ReloadGolfList();
    virtual void ReloadTeeSheet();
    // A slot's booking searched from the tee sheet's menu, and with `cancel` its cancel begun.
    void OpenTeeSlotBooking(const QString &rsvNo, bool cancel);

protected:
    void FormShow() override;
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
    bool hotelActive() const;
    bool golfActive() const;
    int searchKind() const;
    void setSearchKind(int kind);
    int guestClass() const;
    QString today();

    friend class entry::Events;
    friend class entry::GolfBooking;
    friend class entry::HotelBooking;
    friend class entry::HotelPage;
    friend class entry::Options;

    QColor m_msgColour;
    bool m_searching = false;
};
