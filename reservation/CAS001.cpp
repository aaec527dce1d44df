// The room reservation desk: the reservation entry's screen with the
// controls it lacks taken away and its differing steps overridden.
#include "reservation/CAS001.h"
#include "reservation/EntryEventsSeam.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "reservation/CAI010Sql.h"
#include "reservation/EntryForecast.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryMember.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace
{

// The room desk's hotel save: the telephone (not the mobile number) required,
// its own procedure, no outlet notice, and the usage of the desk reloaded.
class RoomDeskHotel : public reservation::HotelBooking
{
public:
    using HotelBooking::HotelBooking;

    void CheckHotelGuest() override;
    QString HotelSaveProc() const override;
    void BindHotelSaveExtras(db::StoredProc &) override {}
    void ReloadMemberUsage() override;
    void ReloadUsageAfterSave() override;
    void NoticeOutletDiscount() override {}
    void ApplyPlaceDefaults(const QString &place) override;

    // Besides what the entry's hotel page drops: no inventory page or
    // village column, the desk's room types; the guest and applicant names
    // shorter and the telephone required.
    void reduceEntry() override;
    // A field of the page left as the desk checks it; false when not the page's.
    bool deskFieldLeft(QWidget *control);
};

RoomDeskHotel &deskHotel(reservation::HotelBooking *hotel)
{
    return *static_cast<RoomDeskHotel *>(hotel);
}

} // namespace

TfrmCAS001::TfrmCAS001(QWidget *parent)
    : TfrmCAI010(parent, [](reservation::EntryDesk &desk, reservation::EntryState &st, reservation::MemberInfo &member,
                            reservation::EventsSeam &blocks) { return new RoomDeskHotel(desk, st, member, blocks); })
{
    setObjectName(QStringLiteral("frmCAS001"));
    setWindowTitle(QStringLiteral("객실 예약입력조회"));
    dropEntryOnlyControls();
}

void TfrmCAS001::dropEntryOnlyControls()
{
    // Every guest class is searched.
    rbtAll->setChecked(true);
    reservation::dropControls(
        {GroupBox1, rgrReason, bbt_GolfPkg, bbtVIP, sbtn_special, bbtRAO_YN, edtdiller, bbtdiller, wlbdiller});
    // Each part drops its own.
    reduceEntry();

    // 동반자 lies beside the hotel buttons, so enabling the common buttons covers it.
    panCommBtn->layout()->addWidget(panGolfBtn);
    panGolfBtn->setParent(panCommBtn);
    panGolfBtn->hide();
}

void TfrmCAS001::pgcMainChange()
{
    panHotelBtn->hide();
    panGolfBtn->hide();
    if (pgcMain->currentWidget() == tstGolf) {
        // The Golf page never stays: back to Hotel with the golf buttons.
        {
            QSignalBlocker block(pgcMain);
            pgcMain->setCurrentWidget(tstHotel);
        }
        GolfTabChange();
    } else {
        HotelTabChange();
    }
}

void TfrmCAS001::HotelTabExtras()
{
    const bool exclusive = !state.Member->RoomNo.trimmed().isEmpty();
    hotel->showExclusive(exclusive ? QStringLiteral("02") : QStringLiteral("01"), exclusive);
}

void TfrmCAS001::edtExit(QWidget *control)
{
    // The golf page's telephones as the hotel page's.
    if (deskHotel(hotel).deskFieldLeft(control) || golf->reducedFieldLeft(control)) return;
    TfrmCAI010::edtExit(control);
}

void RoomDeskHotel::reduceEntry()
{
    HotelBooking::reduceEntry();
    pgcHotel->removeTab(pgcHotel->indexOf(tstInventory));
    // The list reads no condo-village flag: its column stays, hidden.
    rgrPreRsv->setColumnVisible(rgrPreRsv->columnIndex(QStringLiteral("RAO_YN")), false);
    forecast->useDeskRoomTypes();

    wedGuestName->setMaxLength(30);
    wedAcceptName->setMaxLength(30);
    ckbApply->setText(QStringLiteral("골프적용"));
    reservation::markTelephoneRequired(panGuest);
    QWidget::setTabOrder(wmeMobileNo, wmeGuestTelNo);
}

bool RoomDeskHotel::deskFieldLeft(QWidget *control)
{
    // No Comp entry or usage-limit checks: the guest type's name only.
    if (control == wedGuestType) {
        LookupGuestTypeField(wedGuestType, false);
    } else if (control == wmeMobileNo) {
        wmeMobileNo->setText(FormatMobileNo(wmeMobileNo->text()));
    } else if (control == wmeGuestTelNo) {
        reservation::telephoneLeft(wmeGuestTelNo, wedAcceptTelNo);
    } else {
        return false;
    }
    return true;
}

void RoomDeskHotel::CheckHotelGuest()
{
    if (wedGuestName->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("투숙객명"), wedGuestName);
    if (IsAllDigits(wedGuestName->text().trimmed())) {
        ShowErrorBox(QStringLiteral("숫자로만 구성된 투숙객명은 입력할 수 없습니다."));
        m_desk.FocusAndAbort(wedGuestName);
    }
    if (!wedGuestIdNo->text().isEmpty() && !CheckRegistrationNo(wedGuestIdNo->text(), false))
        RefuseEntry(QStringLiteral("주민번호"), wedGuestIdNo);
    if (wmeGuestTelNo->text().trimmed().isEmpty()) RefuseEntry(QStringLiteral("투숙객연락처"), wmeGuestTelNo);
    CheckRoomAssignment();
}

QString RoomDeskHotel::HotelSaveProc() const
{
    return QStringLiteral("PR_CAI010_011");
}

void RoomDeskHotel::ReloadMemberUsage()
{
    m_member.reloadUsage();
}

void RoomDeskHotel::ReloadUsageAfterSave()
{
    ReloadMemberUsage();
    if (state.Member->GuestType == QLatin1String("310")) m_events.reloadEventRows();
}

void RoomDeskHotel::ApplyPlaceDefaults(const QString &place)
{
    // The Helvo hotel is sold to the desk's guests at guest type 402, over
    // whatever was entered; the other places keep the entered guest type.
    if (place == QLatin1String("1001")) {
        HotelBooking::ApplyPlaceDefaults(place);
        wedGuestType->setText(QStringLiteral("402"));
    } else if (place == QLatin1String("1002") || place == QLatin1String("1003")) {
        HotelBooking::ApplyPlaceDefaults(place);
    }
}
