#pragma once

#include "reservation/EntryMemberSeam.h"
#include "reservation/EntryState.h"

#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QObject>

class TMemberClass;
namespace db
{
class Query;
}

namespace reservation
{

// A gondola booking made under a reservation, as read from the database.
struct GondolaBooking {
    QString useDate;  // yyyymmdd
    QString fromTime; // hhmm
    QString quantity;
    QString rsvNo; // full form
};

// The member the search found, as the entry shows it: the strip under the
// search bar (membership, guest type, company, gondola booking), the address
// panel, and the member's free nights used and left on the forecast page.
// The screen owns it; the member record and the mode are the entry's state.
class MemberInfo : public QObject, public MemberSeam
{
public:
    // Reads from `db`; `state` holds the member record and the room-desk mode.
    MemberInfo(QObject *owner, db::Database &db, const EntryState &state);

    // ---- what the other parts may ask
    QString mainMemberNo() const override { return wlbMainMemberNo->text(); }
    void reloadUsage() override { LoadMemberUsage(); }
    QString guestTypeName() const override { return wlbGuestTypeName->text(); }
    void placeUsageGrids(QBoxLayout *layout) override;
    void showUseDays(bool show) override { rgrUseDay->setVisible(show); }
    bool useDaysBlank() const override;
    void reloadGolfHotelUse() override { LoadGolfHotelUse(); }
    QWidget *addressPanel() const override { return panAddress; }

    // The part's own query; the screen closes it with its own.
    db::Query qryQuery;

    // ---- what the screen asks
    QWidget *strip() const { return panMemerInfo; }
    void showGiwonHotelUse(bool show);
    void showGolfHotelUse(bool show);
    // The gondola booking of the reservation the search found.
    void showGondola(const GondolaBooking &booking);

    void buildMemberStrip(QWidget *parent);
    void buildAddress(QWidget *parent);
    void buildUsageGrids(QWidget *page) override;
    // The room desk's reduced entry: no group usage, company or gondola; the
    // guest type named in full.
    void reduceEntry();
    void hideUsage();

    void LoadMemberInfo();
    void LoadMemberAddress();
    // Every road that shows the usage figures comes here: the search, a
    // save, 신규 and the popups that move nights all show the one grid the
    // member's guest type reads.
    void LoadMemberUsage();
    void LoadGolfHotelUse();

private:
    // Each fills and shows its own grid, whatever the others show.
    void LoadUsageDays();
    void LoadGiwonUse40();
    void LoadGiwonUse50();
    void LoadGiwonUse51();
    // ---- member strip
    QWidget *panMemerInfo = nullptr;
    widgets::Label *wlbMainMemberNo = nullptr, *wlbMainMemberName = nullptr, *wlbMemberInfo = nullptr;
    widgets::Label *wlbGuestTypeName = nullptr, *wlbCompanyName = nullptr;
    widgets::Label *wlbGon_Use_date = nullptr, *wlbGon_FROM_TIME = nullptr, *wlbGon_SALE_QTY = nullptr,
                   *wlbGon_Rsv_no = nullptr;
    // ---- address panel
    QWidget *panAddress = nullptr;
    widgets::Label *wlbTel = nullptr, *wlbZipCode = nullptr, *wlbEMail = nullptr, *wlbAddress = nullptr;
    // ---- usage grids of the forecast page
    widgets::Grid *rgrUseDay = nullptr, *rgrGiwonHotelUse = nullptr, *rgrGolfHotelUse = nullptr;

    void runUsageProc(const QString &proc, widgets::Grid *grid);
    QString today() const;

    const EntryState &m_state;
};

} // namespace reservation
