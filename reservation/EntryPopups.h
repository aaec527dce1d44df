#pragma once

#include "framework/kit/GridSave.h"

#include <QString>
#include <QStringList>

class QWidget;

// The popups the reservation entry opens on its current reservation, one
// function each: the screen fills the input with what it hands over and reads
// back the result. Every popup is modal and freed before the call returns;
// `accepted` is false when it was cancelled or closed without OK. Field
// names are the popups' own.
namespace reservation
{

struct PopupResult {
    bool accepted = false;
};

// Room assignment (TfrmCAH003).
struct RoomAssignInput {
    QString UpjangCode, RoomType;
    QString CheckInDate, CheckOutDate; // yyyymmdd
    QString RsvNo, GuestName;
    int RoomCount = 0;
    QString ExclusiveCode, MemberRoomNo;
    bool PeriodChanged = false;    // the stay changed since rooms were assigned
    QString Version;               // the booking's version as the screen read it
    bool Deferred = false;         // for a stay change: the moves kept for the booking's save
    framework::ShadowGrid Pending; // a deferred popup opened again: the moves it kept last
};
// A deferred popup's moves and the rooms they leave assigned (count, least type).
struct RoomAssignResult {
    bool accepted = false;
    framework::ShadowGrid Pending;
    int AssignedCount = 0;
    QString AssignedType;
};

// Consultation note (TfrmCAH005). The key of the note travels in the shared
// Consult* values; with ConsultEditStatus "3" the popup asks and deletes
// without showing itself.
struct ConsultInput {
    QString MemberNo, MemberName, AppName, Tel1;
};

// VIP details (TfrmCAH021). EditStatus empty: the popup decides when shown.
struct VipInput {
    QString EditStatus;
    QString RsvNo, RoomType, RoomNo;
    QString GreetingName, VipName;
    QString CheckInDate, CheckOutDate; // yyyymmdd
    QStringList Parked;                // five texts kept by the screen between uses
    QString Version;                   // the reservation's count of changes as read
};
struct VipResult {
    bool accepted = false;
    QString Version; // as the save left it
    QString GreetingName, VipName;
    QStringList Parked; // the popup's five parked texts as it leaves them
};

// Package selection (TfrmCAH024, TfrmCAH023 inside it).
struct PackageInput {
    int RoomCount = 0, Nights = 0;
    QString GuestType, CheckInDate, UpjangCode, RoomType;
    QString ParkedCode;
};
struct PackageResult {
    bool accepted = false;
    QString CheckInDate;
    int Nights = 0, RoomCount = 0;
    QString PkgDetailText, GuestType, UpjangCode, PackageNo, RoomType;
    qint64 FirstNightAmt = 0, PkgTotalAmt = 0;
};

// Condo-village flag (TfrmCAH041).
struct VillageInput {
    QString RsvNo, GuestName, CheckInDate, CheckOutDate, RoomType, RaoYn;
};
struct VillageResult {
    bool accepted = false;
    QString RaoYnChoice; // empty: unchanged
};

// Golf package bundling (TfrmCAH042).
struct GolfPackageInput {
    QString CheckInDate, RsvNo, GolfRsvNo, GuestName, GuestTel;
};

// Tee-off slot picker (TfrmCAH014): the date shown first; on OK the chosen
// slot's date, time (hhmm) and course.
struct TeeOffResult {
    bool accepted = false;
    QString UseDate, ComeTime, CourseCode;
};

// The popups as the screen reaches them. The running program uses the
// installed set; a test installs its own to see what the screen hands over.
class EntryPopups
{
public:
    virtual ~EntryPopups() = default;
    virtual RoomAssignResult roomAssignment(QWidget *owner, const RoomAssignInput &in) = 0;
    virtual PopupResult consultation(QWidget *owner, const ConsultInput &in) = 0;
    // version: the one the reservation was read at; after a save, the one saved.
    virtual PopupResult rateChange(QWidget *owner, const QString &rsvNo, QString &version) = 0; // TfrmCAH007
    virtual PopupResult companions(QWidget *owner, const QString &rsvNo) = 0;                   // TfrmCAH015
    virtual VipResult vip(QWidget *owner, const VipInput &in) = 0;
    virtual PopupResult specialComp(QWidget *owner, const QString &memberNo) = 0; // TfrmCAH022
    virtual PackageResult package(QWidget *owner, const PackageInput &in) = 0;
    virtual VillageResult village(QWidget *owner, const VillageInput &in) = 0;
    virtual PopupResult golfPackage(QWidget *owner, const GolfPackageInput &in) = 0;
    // The built-in picker unless a set brings its own.
    virtual TeeOffResult teeOff(QWidget *owner, const QString &useDate);
};

EntryPopups &popups();
// Installs a set (nullptr: the built-in one); returns the one it replaces.
EntryPopups *setPopups(EntryPopups *popups);

} // namespace reservation
