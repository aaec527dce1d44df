// What the other parts of the entry may ask of the hotel part, answered from
// its controls.
#include "reservation/EntryHotel.h"

#include "common/Member.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "reservation/EntryState.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>

namespace reservation
{

HotelStay HotelPage::stay() const
{
    return {.place = wcbUpjangCode->code(),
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
    return {.name = wedGuestName->text(),
            .idNo = wedGuestIdNo->text(),
            .mobile = wmeMobileNo->text(),
            .acceptName = wedAcceptName->text(),
            .acceptTel = wedAcceptTelNo->text()};
}

double HotelPage::roomAmount() const
{
    return wnlUseAmt->valueDouble();
}

void HotelPage::takePackage(const HotelStay &stay)
{
    wmeCheckInDate->setText(stay.checkIn);
    wedNights->setText(QString::number(stay.nights));
    if (wcbUpjangCode->code() != stay.place) {
        wcbUpjangCode->setCode(stay.place);
        RefillDependentCombo(wcbUpjangCode);
    }
    wcbRoomType->setCode(stay.roomType);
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

QAbstractButton *HotelPage::optionBox(Box box) const
{
    switch (box) {
    case Box::Package:
        return chkPKG;
    case Box::Raben:
        return chkRaben;
    case Box::Coupon:
        return chkcoupon;
    case Box::NoTax:
        return ckpNoTax;
    case Box::Vip:
        return ckbVipYn;
    case Box::Point:
        return ckpApply;
    case Box::Raon:
        return ckbRaoYn;
    }
    return nullptr;
}

bool HotelPage::ticked(Box box) const
{
    return optionBox(box)->isChecked();
}

void HotelPage::setTicked(Box box, bool on)
{
    optionBox(box)->setChecked(on);
}

void HotelPage::onClicked(Box box, std::function<void()> handler)
{
    framework::onSignal(optionBox(box), &QAbstractButton::clicked, this, std::move(handler));
}

void HotelPage::onToggled(Box box, std::function<void(bool)> handler)
{
    framework::onSignal(optionBox(box), &QAbstractButton::toggled, this, std::move(handler));
}

void HotelPage::showPointMark(bool on)
{
    if (on)
        Label67->setText(QStringLiteral("P"));
    else
        Label67->clear();
}

QString HotelPage::villageChoice() const
{
    return wLabRao_YN->text();
}

void HotelPage::setVillageChoice(const QString &choice)
{
    wLabRao_YN->setText(choice);
}

bool HotelPage::listEmpty() const
{
    return rgrPreRsv->rowCount() == 0;
}

QString HotelPage::listedRsvNo() const
{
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

HotelSeam::ListItem HotelBooking::listItem(const QAction *action) const
{
    if (action == popPreRsvKeyUpdate) return ListItem::Change;
    if (action == popPreRsvKeyCanCel) return ListItem::Cancel;
    if (action == popPreRsvKeyCopy) return ListItem::Copy;
    return ListItem::None;
}

void HotelBooking::offerListItems(bool open)
{
    popPreRsvKeyUpdate->setVisible(open);
    popPreRsvKeyCanCel->setVisible(open);
    popPreRsvKeyCopy->setVisible(true);
}

void HotelBooking::popupListMenu(const QPoint &globalAt)
{
    popPreRsvPopup();
    popPreRsv->popup(globalAt);
}

bool HotelBooking::passwordMatches(const QString &typed) const
{
    // The comparison runs on the server: the password never reaches the screen.
    if (state.Member->MemberNo.isEmpty() && typed.isEmpty()) return true;
    return CheckMemberPassword(state.Member->MemberNo, typed);
}

} // namespace reservation
