// The popups of the reservation entry: each is created per use, given what
// the screen hands over, shown modally, read back and freed.
#include "reservation/EntryPopups.h"

#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/lookups/CAH014.h"
#include "platform/widgets/Edits.h"
#include "reservation/CAH003.h"
#include "reservation/CAH005.h"
#include "reservation/CAH007.h"
#include "reservation/CAH015.h"
#include "reservation/CAH021.h"
#include "reservation/CAH022.h"
#include "reservation/CAH024.h"
#include "reservation/CAH041.h"
#include "reservation/CAH042.h"

#include <QDialog>
#include <QWidget>

namespace reservation
{
namespace
{

// Only QDialog::Accepted counts as OK; a rejected or closed popup, or any other exec result, reads
// as not accepted.
bool ok(int result)
{
    return result == QDialog::Accepted;
}

// The default set, installed until a test replaces it. Each method builds its popup on the stack,
// copies the input into the popup's fields, runs it, reads back what it needs, and frees the popup
// on return.
class BuiltIn final : public EntryPopups
{
public:
    RoomAssignResult roomAssignment(QWidget *, const RoomAssignInput &in) override
    {
        TfrmCAH003 popup;
        popup.UpjangCode = in.UpjangCode;
        popup.RoomType = in.RoomType;
        popup.CheckInDate = in.CheckInDate;
        popup.CheckOutDate = in.CheckOutDate;
        popup.RsvNo = in.RsvNo;
        popup.GuestName = in.GuestName;
        // The popup takes the count as text: a RoomCount of 3 goes in as "3".
        popup.RoomCount = QString::number(in.RoomCount);
        popup.ExclusiveCode = in.ExclusiveCode;
        popup.MemberRoomNo = in.MemberRoomNo;
        popup.PeriodChanged = in.PeriodChanged;
        popup.Version = in.Version;
        popup.Deferred = in.Deferred;
        popup.Pending = in.Pending;
        RoomAssignResult r;
        r.accepted = ok(popup.exec());
        // The pending moves and the assigned rooms are read whether or not the popup was accepted.
        r.Pending = popup.Pending;
        r.AssignedCount = popup.AssignedCount();
        r.AssignedType = popup.AssignedType();
        return r;
    }

    PopupResult consultation(QWidget *, const ConsultInput &in) override
    {
        // A delete is asked and done while the popup is created; it is never shown.
        if (shared::ConsultEditStatus == u"3") {
            TfrmCAH005 popup;
            // The popup's result is read straight after construction, with no input set, so the
            // ConsultInput is not used for a delete.
            return {ok(popup.result())};
        }
        TfrmCAH005 popup;
        popup.MemberNo = in.MemberNo;
        popup.MemberName = in.MemberName;
        popup.AppName = in.AppName;
        popup.Tel1 = in.Tel1;
        return {ok(ExecModal(popup))};
    }

    PopupResult rateChange(QWidget *, const QString &rsvNo, QString &version) override
    {
        TfrmCAH007 popup;
        popup.RsvNo = rsvNo;
        popup.Version = version;
        const bool accepted = ok(popup.exec());
        // The caller's version is replaced only on OK; on cancel it keeps the one it was read at.
        if (accepted) version = popup.Version;
        return {accepted};
    }

    PopupResult companions(QWidget *, const QString &rsvNo) override
    {
        TfrmCAH015 popup;
        popup.RsvNo = rsvNo;
        return {ok(popup.exec())};
    }

    VipResult vip(QWidget *, const VipInput &in) override
    {
        TfrmCAH021 popup;
        popup.EditStatus = in.EditStatus;
        popup.RsvNo = in.RsvNo;
        popup.RoomType = in.RoomType;
        popup.RoomNo = in.RoomNo;
        popup.GreetingName = in.GreetingName;
        popup.VipName = in.VipName;
        popup.CheckInDate = in.CheckInDate;
        popup.CheckOutDate = in.CheckOutDate;
        popup.Version = in.Version;
        // Copies only as many texts as both lists hold: with three parked texts the popup keeps
        // its own values in the remaining slots.
        for (std::size_t i = 0; i < popup.ParkedTexts.size() && qsizetype(i) < in.Parked.size(); ++i)
            popup.ParkedTexts[i] = in.Parked[qsizetype(i)];
        VipResult r;
        r.accepted = ok(ExecModal(popup));
        // Version is taken back whatever the outcome, so a cancel returns the popup's version too.
        r.Version = popup.Version;
        // The names as the popup last showed them, on cancel too.
        r.GreetingName = popup.edtGreeting->text();
        r.VipName = popup.edtVipName->text();
        // The result carries every one of the popup's parked texts, however many came in.
        for (const QString &t : popup.ParkedTexts)
            r.Parked << t;
        return r;
    }

    PopupResult specialComp(QWidget *, const QString &memberNo) override
    {
        TfrmCAH022 popup;
        popup.MemberNo = memberNo;
        return {ok(popup.exec())};
    }

    PackageResult package(QWidget *, const PackageInput &in) override
    {
        TfrmCAH024 popup;
        // Counts go to the popup as text and come back through SafeStrToInt64, narrowed to int for
        // Nights and RoomCount.
        popup.RoomCount = QString::number(in.RoomCount);
        popup.GuestType = in.GuestType;
        popup.Nights = QString::number(in.Nights);
        popup.CheckInDate = in.CheckInDate;
        popup.UpjangCode = in.UpjangCode;
        popup.RoomType = in.RoomType;
        popup.ParkedCode = in.ParkedCode;
        PackageResult r;
        // Only a confirmed choice is read back: a cancel must leave the entry alone.
        if (!ok(popup.exec())) return r;
        r.accepted = true;
        r.CheckInDate = popup.CheckInDate;
        r.Nights = int(SafeStrToInt64(popup.Nights));
        r.RoomCount = int(SafeStrToInt64(popup.RoomCount));
        r.PkgDetailText = popup.PkgDetailText;
        r.GuestType = popup.GuestType;
        r.UpjangCode = popup.UpjangCode;
        r.PackageNo = popup.PackageNo;
        r.RoomType = popup.RoomType;
        r.FirstNightAmt = SafeStrToInt64(popup.FirstNightAmt);
        r.PkgTotalAmt = SafeStrToInt64(popup.PkgTotalAmt);
        return r;
    }

    VillageResult village(QWidget *, const VillageInput &in) override
    {
        TfrmCAH041 popup;
        popup.RsvNo = in.RsvNo;
        popup.GuestName = in.GuestName;
        popup.CheckInDate = in.CheckInDate;
        popup.CheckOutDate = in.CheckOutDate;
        popup.RoomType = in.RoomType;
        popup.CurrentRaoYn = in.RaoYn;
        VillageResult r;
        // On cancel the result stays not accepted with an empty choice, which the header defines
        // as unchanged.
        if (!ok(ExecModal(popup))) return r;
        r.accepted = true;
        r.RaoYnChoice = shared::RaoYnChoice; // set by the popup's 확인
        return r;
    }

    PopupResult golfPackage(QWidget *, const GolfPackageInput &in) override
    {
        TfrmCAH042 popup;
        popup.CheckInDate = in.CheckInDate;
        popup.RsvNo = in.RsvNo;
        popup.GolfRsvNo = in.GolfRsvNo;
        popup.GuestName = in.GuestName;
        popup.GuestTel = in.GuestTel;
        return {ok(popup.exec())};
    }
};

// The one built-in instance; installed points at it until setPopups swaps in another set.
BuiltIn builtIn;
EntryPopups *installed = &builtIn;

} // namespace

// BuiltIn does not override this, so the built-in picker runs unless an installed set brings its
// own. Unlike the other popups it is shown through ShowModal, and only an accepted pick fills the
// date, time and course.
TeeOffResult EntryPopups::teeOff(QWidget *, const QString &useDate)
{
    TfrmCAH014 popup;
    popup.UseDate = useDate;
    TeeOffResult r;
    if (popup.ShowModal() != QDialog::Accepted) return r;
    r.accepted = true;
    r.UseDate = popup.UseDate;
    r.ComeTime = popup.ComeTime;
    r.CourseCode = popup.CourseCode;
    return r;
}

EntryPopups &popups()
{
    // Never null: setPopups falls back to the built-in set when given nullptr.
    return *installed;
}

EntryPopups *setPopups(EntryPopups *set)
{
    // The returned pointer may be the built-in set; passing it back to setPopups restores the
    // earlier state, e.g. after a test.
    EntryPopups *previous = installed;
    installed = set ? set : &builtIn;
    return previous;
}

} // namespace reservation
