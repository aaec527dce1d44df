// The room reservation desk: the reservation entry's screen with the
// controls it lacks taken away and its differing steps overridden.
#include "reservation/CAS001.h"
#include "reservation/EntryEvents.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"
#include "reservation/EntryOptions.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "reservation/CAI010Sql.h"
#include "reservation/EntryForecast.h"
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
    void ReloadUsageAfterSave() override;
    void NoticeOutletDiscount() override {}
    void ApplyPlaceDefaults(const QString &place) override;
};

} // namespace

TfrmCAS001::TfrmCAS001(QWidget *parent)
    : TfrmCAI010(parent, [](reservation::EntryDesk &desk, reservation::EntryState &st, reservation::MemberInfo &member,
                            reservation::Events &blocks) { return new RoomDeskHotel(desk, st, member, blocks); })
{
    setObjectName(QStringLiteral("frmCAS001"));
    setWindowTitle(QStringLiteral("객실 예약입력조회"));
    state.ReducedEntry = true;
    dropEntryOnlyControls();
}

void TfrmCAS001::dropEntryOnlyControls()
{
    // Every guest class is searched.
    rbtAll->setChecked(true);
    QList<QWidget *> absent{GroupBox1,
                            hotel->ckpApply,
                            hotel->ckpNoTax,
                            golf->ckbRaoYn1,
                            hotel->Label67,
                            hotel->Label74,
                            hotel->wLabRao_YN,
                            hotel->ckbRaoYn,
                            hotel->wlb812TOT,
                            hotel->wlb812USE,
                            hotel->wlb500TOT,
                            hotel->wlb500USE,
                            hotel->chkPKG,
                            hotel->chkRaben,
                            hotel->chkcoupon,
                            hotel->Memo2,
                            rgrReason,
                            bbt_GolfPkg,
                            bbtVIP,
                            sbtn_special,
                            bbtRAO_YN,
                            options->sbtn_sendsmsHotel,
                            options->sbtn_sendsmsGolf,
                            golf->chk_FoodChk,
                            edtdiller,
                            bbtdiller,
                            wlbdiller,
                            golf->bbtSaveG,
                            golf->panRsvWayG};
    // Of the parts: the allotments, the usage grids, the company and the gondola booking.
    absent << hotel->forecast->Panel10 << memberInfo->rgrGiwonHotelUse << memberInfo->rgrGolfHotelUse
           << memberInfo->wlbCompanyName << memberInfo->wlbGon_Use_date << memberInfo->wlbGon_FROM_TIME
           << memberInfo->wlbGon_SALE_QTY << memberInfo->wlbGon_Rsv_no;
    for (QWidget *w : absent)
        if (w) {
            w->hide();
            w->setEnabled(false);
        }
    // Their captions go with them; the guest type of the member strip is named in full.
    for (QLabel *caption : findChildren<QLabel *>())
        if (caption->buddy() && std::find(absent.begin(), absent.end(), caption->buddy()) != absent.end())
            caption->hide();
        else if (caption->buddy() == memberInfo->wlbGuestTypeName)
            caption->setText(QStringLiteral("우대구분"));
    hotel->pgcHotel->removeTab(hotel->pgcHotel->indexOf(hotel->tstInventory));

    // The list reads no condo-village flag: its column stays, hidden.
    hotel->rgrPreRsv->setColumnVisible(hotel->rgrPreRsv->columnIndex(QStringLiteral("RAO_YN")), false);
    hotel->forecast->useDeskRoomTypes();

    hotel->wedGuestName->setMaxLength(30);
    hotel->wedAcceptName->setMaxLength(30);
    hotel->ckbApply->setText(QStringLiteral("골프적용"));
    // The mobile number is optional and comes first; the telephone is required.
    for (QWidget *panel : {hotel->panGuest, golf->panGuestG})
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("* 휴 대 폰"))
                label->setText(QStringLiteral("  휴 대 폰"));
            else if (label->text() == QStringLiteral("연 락 처"))
                label->setText(QStringLiteral("* 연 락 처"));
        }
    setTabOrder(hotel->wmeMobileNo, hotel->wmeGuestTelNo);
    setTabOrder(golf->wmeMobileNoG, golf->wmeGuestTelNoG);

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
    hotel->wcbExclusiveCode->setCode(exclusive ? QStringLiteral("02") : QStringLiteral("01"));
    hotel->wcbExclusiveCode->setVisible(exclusive);
    hotel->lblExclusiveCode->setVisible(exclusive);
}

void TfrmCAS001::edtExit(QWidget *control)
{
    // No Comp entry or usage-limit checks: the guest type's name only.
    if (control == hotel->wedGuestType) {
        hotel->LookupGuestTypeField(hotel->wedGuestType, false);
        // The applicant telephone follows the guest telephone, not the mobile number.
    } else if (control == hotel->wmeMobileNo) {
        hotel->wmeMobileNo->setText(FormatMobileNo(hotel->wmeMobileNo->text()));
    } else if (control == golf->wmeMobileNoG) {
        golf->wmeMobileNoG->setText(FormatMobileNo(golf->wmeMobileNoG->text()));
    } else if (control == hotel->wmeGuestTelNo || control == golf->wmeGuestTelNoG) {
        auto *tel = static_cast<widgets::Edit *>(control);
        tel->setText(FormatTelNo(tel->text()));
        widgets::Edit *accept = control == hotel->wmeGuestTelNo ? hotel->wedAcceptTelNo : golf->wedAcceptTelNoG;
        accept->setText(FirstNonEmpty(accept->text(), tel->text()));
    } else {
        TfrmCAI010::edtExit(control);
    }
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

void RoomDeskHotel::ReloadUsageAfterSave()
{
    if (state.Member->MemberCode != QLatin1String("99")) m_member.reloadUsageDays();
    if (state.Member->GuestType == QLatin1String("310")) m_events.LoadEventRows();
}

void RoomDeskHotel::ApplyPlaceDefaults(const QString &place)
{
    if (place == QLatin1String("1001")) {
        HotelBooking::ApplyPlaceDefaults(place);
        wedGuestType->setText(QStringLiteral("402"));
    } else if (place == QLatin1String("1002") || place == QLatin1String("1003")) {
        HotelBooking::ApplyPlaceDefaults(place);
    }
}
