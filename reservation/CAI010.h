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
class MemberInfo;
class Options;
} // namespace entry

// The colour a label's text is painted in.
void setTextColour(QWidget *label, const QColor &colour);

// The reservation desk (caption "예약입력"): find a member, a guest or a
// reservation, see the member's entitlements, quotas and reservations, and
// enter one hotel or one golf reservation. The layout and modes live in
// CAI010.cpp and CAI010Layout.cpp, the search in CAI010Search.cpp, the entry
// defaults and quotas in CAI010Defaults.cpp; the golf page is its own part
// (entry::GolfBooking), the options another (entry::Options), the event
// sub-pages another (entry::Events); the pages
// share entry::EntryState. The check and save hook in through the virtual
// handlers below.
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

    // ---- hotel page: conditions
    QWidget *panRsvInfoBack = nullptr;
    QWidget *panUpjang = nullptr;
    widgets::CodeCombo *wcbUpjangCode = nullptr, *wcbRoomType = nullptr, *wcbExclusiveCode = nullptr,
                       *wcbRoomView = nullptr, *wcbUserCode = nullptr;
    QLabel *lblExclusiveCode = nullptr;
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
    widgets::CheckBox *chkPKG = nullptr, *chkRaben = nullptr, *chkcoupon = nullptr;
    QPushButton *bbtCheck = nullptr;
    widgets::Memo *Memo2 = nullptr;

    // ---- hotel page: amounts, guest, applicant, way
    QWidget *panAmt = nullptr;
    widgets::NumberLabel *wnlUseAmt = nullptr, *wnlTotAmt = nullptr;
    widgets::Label *wlbRsvAmt = nullptr, *wLabRao_YN = nullptr;
    widgets::CheckBox *ckbRateChangeYn = nullptr;
    QWidget *panGuest = nullptr;
    widgets::Edit *wedGuestName = nullptr, *wedGuestIdNo = nullptr;
    widgets::CodeCombo *wcbNationCode = nullptr;
    widgets::CheckBox *ckbTaxYn = nullptr, *ckbVipYn = nullptr, *ckbRaoYn = nullptr;
    widgets::Edit *wmeMobileNo = nullptr, *wmeGuestTelNo = nullptr; // masks removed: free text
    QWidget *panAccept = nullptr;
    QLabel *wlbAcceptName = nullptr;
    widgets::Edit *wedAcceptName = nullptr, *wedAcceptTelNo = nullptr;
    widgets::Memo *memRemarks = nullptr;
    widgets::CheckBox *ckbAutoCanCelYn = nullptr, *ckbApply = nullptr, *ckpApply = nullptr, *ckpNoTax = nullptr;
    QLabel *Label67 = nullptr, *Label74 = nullptr; // "P" and "F"
    QPushButton *bbtSave = nullptr;
    QWidget *panRsvWay = nullptr;
    widgets::CodeCombo *wcbRsvWay = nullptr, *wcbRsvGubun = nullptr, *wcbMarketSegment = nullptr,
                       *wcbMarketSegmentSe = nullptr, *wcbRateType = nullptr;
    QWidget *panPreRsvBack = nullptr;
    widgets::Grid *rgrPreRsv = nullptr;

    // ---- hotel sub-pages
    QTabWidget *pgcHotel = nullptr;
    QWidget *tstForeCast = nullptr, *tstUse = nullptr, *tstEvent = nullptr, *tstWait = nullptr, *tstInventory = nullptr;
    // The forecast and allotment grids beside the hotel entry.
    entry::Forecast *forecast = nullptr;
    widgets::CodeCombo *wcbAnnual = nullptr;
    widgets::MaskEdit *wmeUseBgnDate = nullptr, *wmeUseEndDate = nullptr;
    widgets::Label *wlbUseBgnDate = nullptr, *wlbUseEndDate = nullptr;
    QPushButton *bbtUse = nullptr;
    widgets::Grid *rgrUse = nullptr;
    QPushButton *bbtEvent = nullptr;
    widgets::Grid *rgrEvent = nullptr;
    widgets::Edit *wedGuestNameW = nullptr, *wedAcceptNameW = nullptr;
    widgets::Edit *wmeMobileNoW = nullptr, *wmeGuestTelNoW = nullptr, *wmeAcceptTelNoW = nullptr;
    QPushButton *bbtWSave = nullptr;
    widgets::Grid *rgrInventory = nullptr;

    // ---- golf page: its controls and handlers are the golf part's
    entry::GolfBooking *golf = nullptr;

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
    QStringList HotelListFields, GolfListFields;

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
    void LoadHotelRsvList();
    void LoadMemberUsage();
    void LoadConsultations();
    void ShowMemberLimit();
    void SelectCurrentRsvRow();
    QString GetRsvStatusText(const QString &rsvNo);
    void LoadUsageHistory();
    void LoadEventList();

    // ---- entry defaults (CAI010Defaults.cpp)
    void ApplyMemberKindDefaults();
    // What a change of place presets (usage grid, room type, exclusive code).
    virtual void ApplyPlaceDefaults(const QString &place);
    void RefillDependentCombo(QWidget *sender);
    void FillRoomsLeftMemo(); // rooms left per view on the check-in date
    void ShowRoomViews();
    void LoadGuestTypeQuotas();
    void LookupGuestTypeField(QWidget *sender, bool force);
    void LookupCompTypeField(QWidget *sender, bool force);
    void RefreshCompType();
    void LookupChargeGubunField(QWidget *sender, bool force);
    void LookupRateGubunField(QWidget *sender);

    // ---- waiting-list entries: the hotel and golf parts save them
    widgets::Edit *wedGuestIdNoW = nullptr;
    widgets::Memo *memRemarksW = nullptr;
    // ---- the event sub-pages are their own part; the options and popup buttons another
    entry::Events *events = nullptr;
    entry::Options *options = nullptr;
    void buildEventsAndOptions();
    void pgcHotelChange();

    // ---- the hotel check, save and the list's change, cancel and copy are the hotel part's
    entry::HotelBooking *hotel = nullptr;

    // ---- hooks of the list handlers that arrive later
    virtual void ReloadGolfList();
    virtual void ReloadTeeSheet();

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void buildLayout();
    void buildSearchPanel();
    void buildHotelPage();
    void buildHotelSubPages(QWidget *parent);
    void buildBottom();
    void buildButtons();
    void setupGrids();
    void connectChanges();
    void showComboItems(widgets::CodeCombo *combo, const QString &sql);
    void setMessageColour(const QColor &colour);
    bool hotelActive() const;
    bool golfActive() const;
    int searchKind() const;
    void setSearchKind(int kind);
    int guestClass() const;
    void showCompGroup(bool show);
    QString today();
    void quotaCheckOnExit();

    friend class entry::Events;
    friend class entry::GolfBooking;
    friend class entry::HotelBooking;
    friend class entry::Options;

    QColor m_msgColour;
    bool m_searching = false;
};
