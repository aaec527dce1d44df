#pragma once

#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QColor>
#include <QHash>
#include <QObject>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TfrmCAI010;
namespace db
{
class Query;
}

namespace entry
{

struct EntryState;

// The golf page of the reservation entry: the tee time booked, the guest and
// applicant, the save through PR_CAI020_01, the golf list, the tee sheet and
// the golf sub-pages. It owns the page's controls (children of the screen's
// page, so found by name through the screen) and keeps the reservation in
// the entry's state; the screen's search, messages and panels it reaches
// through the screen.
class GolfBooking : public QObject
{
public:
    GolfBooking(TfrmCAI010 &screen, EntryState &state);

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
    widgets::Edit *wedAcceptNameG = nullptr, *wedAcceptTelNoG = nullptr;
    widgets::Memo *memRemarksG = nullptr;
    widgets::CheckBox *ckbApplyG = nullptr;
    QPushButton *bbtSaveG = nullptr;
    QWidget *panRsvWayG = nullptr;
    widgets::CodeCombo *wcbRsvWayG = nullptr, *wcbRsvGubunG = nullptr;
    widgets::Grid *rgrPreRsvG = nullptr;
    QTabWidget *pgcGolf = nullptr;
    QWidget *tstTeeOff = nullptr, *tstUseG = nullptr, *tstEventG = nullptr, *tstWaitG = nullptr;
    widgets::MaskEdit *wmeTeeOffDate = nullptr;
    QPushButton *bbtTeeOffLeft = nullptr, *bbtTeeOffRight = nullptr, *bbtUseG = nullptr, *bbtEventG = nullptr;
    widgets::Grid *rgrTeeOff = nullptr, *rgrUseG = nullptr, *rgrEventG = nullptr;
    widgets::Edit *wedGuestNameGW = nullptr, *wmeMobileNoGW = nullptr, *wmeGuestTelNoGW = nullptr,
                  *wedAcceptNameGW = nullptr, *wmeAcceptTelNoGW = nullptr;
    QPushButton *bbtSaveGW = nullptr;

    // ---- booking, tee sheet and lists (EntryGolf/EntryTeeSheet.cpp)
    widgets::CheckBox *ckbVipYnG = nullptr, *ckbAutoCanCelYnG = nullptr, *chk_FoodChk = nullptr;
    widgets::NumberLabel *wnlUseAmtG = nullptr;
    widgets::Label *wlbRsvAmtG = nullptr;
    widgets::Edit *wmeGuestIdNoGW = nullptr;
    widgets::Memo *memRemarksGW = nullptr;
    widgets::NumberLabel *wnlTeeTot = nullptr, *wnlRsvTot = nullptr, *wnlBu1 = nullptr, *wnlBu1Ic = nullptr,
                         *wnlBu1Oc = nullptr, *wnlBu2 = nullptr, *wnlBu2Ic = nullptr, *wnlBu2Oc = nullptr,
                         *wnlBu3 = nullptr, *wnlBu3Ic = nullptr, *wnlBu3Oc = nullptr;
    QMenu *popTeeOff = nullptr;
    QAction *popTeeOffKeyUpdate = nullptr, *popTeeOffKeyCanCel = nullptr, *popTeeOffKeyCopy = nullptr;
    // Marked members of the tee sheet (code head "C0120"): member number to colour set "A", "B" or "C".
    QHash<QString, QString> MarkedMembers;
    void buildGolfPage();
    void buildGolfBooking(); // the page's further controls, grids and handlers
    void buildTeeSheet();
    void bbtCheckGClick();
    void bbtSaveGClick();
    void LoadGolfRsvList();
    void pgcGolfChange();
    void LoadTeeSheet();
    void LoadTeeSheetCounts();
    void LoadSlotReservation(const QString &rsvNo);
    void FillControlsFromQuery(db::Query &query, QWidget *container);
    void rgrTeeOffDblClick();
    void popTeeOffPopup();
    void popTeeOffClick(QAction *item);
    // The golf list's double click and menu (change, cancel, copy of a row).
    void GolfRsvDblClick();
    void GolfRsvPopup();
    void GolfRsvClick(QAction *item);
    void SetTeeOff(QWidget *sender);
    QColor TeeSlotColour(int row, int col) const; // invalid: the grid's own colour
    // The golf "&Use" list and its period.
    widgets::MaskEdit *wmeUseBgnDateG = nullptr, *wmeUseEndDateG = nullptr;
    widgets::Label *wlbUseBgnDateG = nullptr, *wlbUseEndDateG = nullptr;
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
    TfrmCAI010 &m_screen;
    EntryState &state;
};

} // namespace entry
