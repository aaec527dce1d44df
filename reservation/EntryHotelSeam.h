#pragma once

#include <QString>

namespace reservation
{

// The stay entered on the hotel page, as the other parts read it.
struct HotelStay {
    QString place;        // 호텔구분
    QString placeName;    // as the page shows it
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
// stay its own: a part reads the stay, the guest and the amount, and hands
// over what it chose.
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

    // The hotel list of the member and what depends on it.
    virtual bool listEmpty() const = 0;
    virtual QString listedRsvNo() const = 0; // the current row's, empty without rows
    virtual void focusList() = 0;
    virtual void reloadList() = 0;
    virtual void reloadRoomAssignment() = 0;
    virtual void reloadAmounts() = 0;
    virtual void showDepositTotals() = 0;

    // The member's password, checked on the server.
    virtual bool passwordMatches(const QString &typed) const = 0;
};

} // namespace reservation
