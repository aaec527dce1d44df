#pragma once

#include "reservation/EntryOptionsSeam.h"

#include "platform/db/Query.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
namespace widgets
{
class CheckBox;
class Label;
} // namespace widgets

namespace reservation
{

class EntryDesk;
class GolfSeam;
class HotelSeam;
class MemberSeam;
struct EntryState;

// The options around the reservation entry: package, VIP, village, point
// flag and golf package, the forecast's pick, the notices of both pages and
// the buttons that open the popups of the current reservation (deposit,
// rooms, rates, companions, consultation notes, dealer). It owns the option
// boxes and the marks beside them, which it makes on the hotel page's panels
// while the page builds them (OptionsSeam), the notice groups and the
// consultation menu; the pages' stay, guest and lists it asks of their parts
// through their seams.
class Options : public QObject, public OptionsSeam
{
public:
    Options(EntryDesk &desk, EntryState &state, HotelSeam &hotel, GolfSeam &golf, MemberSeam &member);

    // ---- what the hotel part asks (the boxes are built with its page)
    void buildBoxes(Row row, QWidget *panel) override;
    void placeBoxes(Row row, framework::FormBuilder &layout) override;
    void tickPoint(bool on) override;
    void settleVillage() override;
    void showPointMark(bool on) override;
    void holdVipPopup() override;
    void releaseVipPopup() override;
    void dropHeldVipPopup() override;
    void forgetMarks(bool golf) override;
    void followMode(bool golf, EditStatus mode) override;

    void build(); // the notice groups, the consultation menu and the handlers
    // The room desk's reduced entry: no options, points, village or notices.
    void reduceEntry();

    // Kept between the package popup and the hotel check.
    QString PkgCheckInDate, PkgGuestType, PkgUpjangCode, PkgRoomType, PkgDetailText, PackageNo;
    int PkgNights = 0, PkgRoomCount = 0;
    qint64 PkgFirstNightAmt = 0, PkgTotalAmt = 0;
    // Handed to the VIP popup and taken back from it.
    QStringList VipParked = QStringList(5, QString());
    QString VipHostName, VipGuestName;

    void chkPKGClick();
    void chkRabenClick();
    void ckbVipYnClick();
    void bbtRAO_YNClick();
    void sbtn_specialClick();
    void ckpApplyClick();
    void bbt_GolfPkgClick();
    void bbtRsvAmtClick();
    void sbtn_sendsmsHotelClick();
    void sbtn_sendsmsGolfClick();
    void bbtAssignClick();
    void bbtChargeClick();
    void bbtPersonClick();
    void rgrConsultDblClick();
    void popConSultClick(int item); // 0 신규, 1 변경, 2 삭제
    void bbtdillerClick();

private:
    // ---- the option boxes on the hotel page
    widgets::CheckBox *chkPKG = nullptr, *chkRaben = nullptr, *chkcoupon = nullptr; // conditions
    widgets::Label *wLabRao_YN = nullptr;                                           // amounts: the village choice
    widgets::CheckBox *ckbVipYn = nullptr, *ckbRaoYn = nullptr;                     // guest
    widgets::CheckBox *ckpApply = nullptr, *ckpNoTax = nullptr;                     // applicant
    QLabel *Label67 = nullptr;                                                      // "P"

    QPushButton *sbtn_sendsmsHotel = nullptr, *sbtn_sendsmsGolf = nullptr;
    widgets::CheckBox *ck_guestHotel = nullptr, *ck_acceptHotel = nullptr, *ck_guestGolf = nullptr,
                      *ck_acceptGolf = nullptr;
    QRadioButton *rbtn_rsvH = nullptr, *rbtn_changeH = nullptr, *rbtn_cancelH = nullptr;
    QRadioButton *rbtn_rsvG = nullptr, *rbtn_changeG = nullptr, *rbtn_cancelG = nullptr;
    QMenu *popConsult = nullptr;
    void keepPackageEntry();
    void choosePackage();
    void openDeposit(const QString &rsvNo, const QString &date, const QString &smsMode);
    // A tick of "Vip 여부" while a booking loads: the popup is owed once it is in.
    bool m_vipHeld = false, m_vipOwed = false;

    EntryDesk &m_desk;
    EntryState &state;
    HotelSeam &m_hotel;
    GolfSeam &m_golf;
    MemberSeam &m_member;
    // The part's own query, closed with the screen's.
    db::Query qryQuery;
};

} // namespace reservation
