#pragma once

#include <QString>

#include <functional>

class QAction;
class QPoint;

namespace reservation
{

// The stay entered on the hotel page, as the other parts read it.
struct HotelStay {
    QString place;        // 호텔구분
    QString roomType;     // its code
    QString roomTypeName; // as the page shows it
    QString exclusive;    // 전용
    QString checkIn;      // yyyymmdd
    QString checkOut;     // yyyymmdd, from the nights
    int nights = 0;
    int rooms = 0;
    QString guestType;
};

// The guest and the applicant of the hotel page.
struct HotelGuest {
    QString name, idNo, mobile, tel;
    QString acceptName, acceptTel;
};

// What the other parts of the entry may ask of the hotel part. Its controls
// stay its own: a part reads the stay, the guest and the amount, hands over
// what it chose, and hooks the option boxes it handles.
class HotelSeam
{
public:
    virtual ~HotelSeam() = default;

    virtual HotelStay stay() const = 0;
    virtual HotelGuest guest() const = 0;
    // One room's amount of the stay as the page shows it.
    virtual double roomAmount() const = 0;
    // A package chosen: its stay and guest type put into the page.
    virtual void takePackage(const HotelStay &stay) = 0;
    virtual void setGuestType(const QString &type) = 0;
    virtual void focusNights() = 0;

    // The option boxes of the page that the options part handles.
    enum class Box { Package, Raben, Coupon, NoTax, Vip, Point, Raon };
    virtual bool ticked(Box box) const = 0;
    virtual void setTicked(Box box, bool on) = 0;
    // Clicked by the clerk; toggled also by code (a reservation loaded).
    virtual void onClicked(Box box, std::function<void()> handler) = 0;
    virtual void onToggled(Box box, std::function<void(bool)> handler) = 0;
    // The mark "P" of a point reservation beside the boxes.
    virtual void showPointMark(bool on) = 0;
    // The village choice of the reservation ("Y", "N" or empty).
    virtual QString villageChoice() const = 0;
    virtual void setVillageChoice(const QString &choice) = 0;

    // The hotel list of the member and what depends on it.
    virtual bool listEmpty() const = 0;
    virtual QString listedRsvNo() const = 0; // the current row's, empty without rows
    virtual void focusList() = 0;
    virtual void reloadList() = 0;
    virtual void reloadRoomAssignment() = 0;
    virtual void reloadAmounts() = 0;
    virtual void showDepositTotals() = 0;

    // The list's menu, which the golf list shares: its items by what they do.
    enum class ListItem { None, Change, Cancel, Copy };
    virtual ListItem listItem(const QAction *action) const = 0;
    // Change and cancel offered only for an open reservation; copy always.
    virtual void offerListItems(bool open) = 0;
    // The menu shown at a point of the screen, for the row under it.
    virtual void popupListMenu(const QPoint &globalAt) = 0;
    // The active page's list row opened, and moved to, as the hotel list's are.
    virtual void openListRow() = 0;
    virtual void listRowMoved() = 0;
    // The member's password, checked on the server.
    virtual bool passwordMatches(const QString &typed) const = 0;
};

} // namespace reservation
