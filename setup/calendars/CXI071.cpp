/*
 * Creates a batch of identical placeholder hotel reservations through one stored procedure call.
 * The search fills defaults: ten reservations, room type S, today, one night, one room, guest type
 * 201, the placeholder name and remarks, and a telephone read from JA010MS. Typing keeps the
 * departure date and the guest-type name in step. Save checks the fields, sends them all as
 * parameters in one transaction and treats any text returned in ARemarks as a refusal; success
 * clears the entry fields.
 */
#include "setup/calendars/CXI071.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/InputAids.h"
#include "framework/kit/SaveRun.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "setup/calendars/CalendarKit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>

using namespace framework;
using namespace Qt::StringLiterals;

namespace
{

// Hotel chosen when the screen opens and forced for guest type 120.
const QString DefaultHotel = u"1002"_s;
// Used as both the guest name and the remarks of the batch.
const QString Placeholder = u"예약할당"_s;

// The named hotel's reservation line, the installation's default guest telephone.
QString reservationTelephone()
{
    db::Query q(screenDatabase(), u"SELECT TEL_NO FROM JA010MS WHERE UPJANG_CODE = '1001'"_s);
    q.open();
    // Empty when the table has no row for that code.
    const QString tel = q.eof() ? QString() : q.asString(u"TEL_NO"_s).trimmed();
    q.close();
    return tel;
}

} // namespace

TfrmCXI071::TfrmCXI071(QWidget *parent) : TfrmCZI000(parent), prcProc(screenDatabase())
{
    setObjectName(u"frmCXI071"_s);
    setWindowTitle(u"예약할당"_s);
    grpSelect = setup::calendars::selectionGroup(panMain);
    QWidget *g = grpSelect;
    wedRsvCnt = make<widgets::Edit>(g, "wedRsvCnt");
    // With the three-character limits and digitsOnly, each count stays at most 999.
    wedRsvCnt->setMaxLength(3);
    wcbUpjangCode = make<widgets::CodeCombo>(g, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(g, "wcbRoomType");
    wmeCheckInDate = make<widgets::MaskEdit>(g, "wmeCheckInDate", "CheckIn_Date");
    wlbCheckInDate = make<widgets::Label>(g, "wlbCheckInDate");
    wedNights = make<widgets::Edit>(g, "wedNights", "Nights");
    wedNights->setMaxLength(3);
    wlbCheckOutDate = make<widgets::Label>(g, "wlbCheckOutDate");
    wlbCheckOutDay = make<widgets::Label>(g, "wlbCheckOutDay");
    wedRoomCnt = make<widgets::Edit>(g, "wedRoomCnt", "Room_Cnt");
    wedRoomCnt->setMaxLength(3);
    wedGuestType = make<widgets::Edit>(g, "wedGuestType", "Guest_Type");
    wedGuestType->setMaxLength(3);
    bbtGuestType = make<QPushButton>(g, "bbtGuestType");
    bbtGuestType->setText(u"..."_s);
    bbtGuestType->setAutoDefault(false);
    bbtGuestType->setFixedWidth(28);
    wlbGuestType = make<widgets::Label>(g, "wlbGuestType");
    wedGuestName = make<widgets::Edit>(g, "wedGuestName", "Guest_Name");
    wedGuestName->setMaxLength(30);
    wmeGuestTelNo = make<widgets::Edit>(g, "wmeGuestTelNo");
    wmeGuestTelNo->setMaxLength(20);
    memRemarks = make<widgets::Memo>(g, "memRemarks", "Remarks");
    memRemarks->setMaximumHeight(60);
    wlbMsg = make<widgets::Label>(g, "wlbMsg");
    // Counts: a key that is no digit is refused as it is typed.
    for (QLineEdit *count : {wedRsvCnt, wedNights, wedRoomCnt})
        framework::aids::digitsOnly(count);
    for (QWidget *w : {static_cast<QWidget *>(wedRsvCnt), static_cast<QWidget *>(wedNights),
                       static_cast<QWidget *>(wedRoomCnt), static_cast<QWidget *>(wedGuestType)})
        w->setMaximumWidth(60);
    FormBuilder(g)
        .field(u"* 예약건수"_s, wedRsvCnt)
        .row()
        .field(u"* 호텔구분"_s, wcbUpjangCode)
        .field(u"객실유형"_s, wcbRoomType)
        .row()
        .field(u"* 입실일자"_s, wmeCheckInDate)
        .add(wlbCheckInDate)
        .row()
        .field(u"박"_s, wedNights)
        .add(wlbCheckOutDate)
        .add(wlbCheckOutDay)
        .row()
        .field(u"* 객 실 수"_s, wedRoomCnt)
        .row()
        .field(u"* 우대구분"_s, wedGuestType)
        .add(bbtGuestType)
        .add(wlbGuestType, 2)
        .row()
        .field(u"* 투숙객명"_s, wedGuestName, 3)
        .row()
        .field(u"* 연 락 처"_s, wmeGuestTelNo, 3)
        .row()
        .field(u"예약참고"_s, memRemarks, 4)
        .row()
        .add(wlbMsg, 4);
    onClick(bbtGuestType, [this] { bbtGuestTypeClick(); });
    // The base follows the masked edits' changes only.
    onSignal(wedNights, &QLineEdit::textChanged, this, [this] { showDeparture(); });
    // The name label is emptied on every edit and filled again only by a successful lookup, so
    // save, which checks the label, refuses a code that was edited but not resolved.
    onSignal(wedGuestType, &QLineEdit::textChanged, this, [this] {
        wlbGuestType->clear();
        lookupGuestType(false);
    });
    // Each hotel change reloads the room types for that hotel.
    connect(wcbUpjangCode, &QComboBox::currentIndexChanged, this,
            [this] { runAction([this] { wcbUpjangCodeChange(); }); });
    prcProc.setProcName(u"PR_CXI071_01"_s);
}

void TfrmCXI071::FormShow()
{
    TfrmCZI000::FormShow();
    framework::fillHotels(wcbUpjangCode, {});
    wcbUpjangCode->setCode(DefaultHotel);
    // Room types are loaded here, before the search below selects type S from them.
    wcbUpjangCodeChange();
    runAction([this] { bbtSearchClick(); });
}

void TfrmCXI071::wcbUpjangCodeChange()
{
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code()});
}

void TfrmCXI071::bbtSearchClick()
{
    TfrmCZI000::bbtSearchClick();
    wedRsvCnt->setText(u"10"_s);
    wcbRoomType->setCode(u"S"_s);
    wmeCheckInDate->setText(GetToday());
    wedNights->setText(u"1"_s);
    wedRoomCnt->setText(u"1"_s);
    wedGuestType->setText(u"201"_s);
    wedGuestName->setText(Placeholder);
    wmeGuestTelNo->setText(reservationTelephone());
    memRemarks->setPlainText(Placeholder);
    lookupGuestType(false);
    showDeparture();
    // Reset last so the defaults just filled do not count as unsaved changes.
    IsChanged = false;
}

void TfrmCXI071::showDeparture()
{
    wlbCheckOutDate->clear();
    wlbCheckOutDay->clear();
    const QString arrival = wmeCheckInDate->unmaskedText();
    // The labels stay empty while the arrival date or the nights are not usable.
    if (!IsValidDate8(arrival) || !IsAllDigits(wedNights->text())) return;
    // Example: arrival 20250130 and 3 nights give departure 20250202, shown formatted with its
    // weekday name.
    const QString departure = AddDaysToDate(arrival, int(SafeStrToInt64(wedNights->text())));
    wlbCheckOutDate->setText(FormatDate8(departure));
    wlbCheckOutDay->setText(GetWeekdayName(departure));
}

void TfrmCXI071::lookupGuestType(bool force)
{
    const QString typed = wedGuestType->text().trimmed();
    // Typing triggers a lookup only once three characters are entered; the button passes force to
    // look up whatever is there.
    if (!force && typed.size() != 3) return;
    // The lookup takes the selected hotel with the typed code; nothing changes when no type is
    // found.
    const std::optional<GuestTypeChoice> found = LookupGuestType(wcbUpjangCode->code(), typed, force);
    if (!found) return;
    // Blocked so that writing the found code does not fire the textChanged handler, which would
    // clear the name label just set and look up again.
    const QSignalBlocker quiet(wedGuestType);
    wedGuestType->setText(found->GuestType);
    wlbGuestType->setText(found->GuestTypeName);
    // The golf member's type lives in the family hotel's grand rooms.
    if (found->GuestType == QLatin1String("120") && wedGuestType->hasFocus()) {
        // Applied only while the guest-type edit has focus, so the hotel and room type change when
        // the code is typed there.
        wcbUpjangCode->setCode(DefaultHotel);
        wcbRoomType->setCode(u"G"_s);
    }
}

void TfrmCXI071::edtChange(QWidget *control)
{
    TfrmCZI000::edtChange(control);
    // The base follows masked edits, so an arrival change reaches here and refreshes the
    // departure.
    if (control == wmeCheckInDate) showDeparture();
}

void TfrmCXI071::bbtGuestTypeClick()
{
    lookupGuestType(true);
}

void TfrmCXI071::bbtSaveClick()
{
    TfrmCZI000::bbtSaveClick();
    const auto fail = [this](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        ErrFocus(control);
    };
    if (!IsAllDigits(wedRsvCnt->text())) fail(wedRsvCnt, u"* 예약건수"_s + EnterCorrectlyText);
    if (!IsValidDate8(wmeCheckInDate->unmaskedText())) fail(wmeCheckInDate, u"입실일자"_s + EnterCorrectlyText);
    if (!IsAllDigits(wedNights->text())) fail(wedNights, u"박수"_s + EnterCorrectlyText);
    if (!IsAllDigits(wedRoomCnt->text())) fail(wedRoomCnt, u"객실수"_s + EnterCorrectlyText);
    if (wlbGuestType->text().isEmpty()) fail(wedGuestType, u"우대구분"_s + EnterCorrectlyText);
    const QString name = wedGuestName->text().trimmed();
    // A name made only of digits is refused as well as an empty one.
    if (name.isEmpty() || IsAllDigits(name)) fail(wedGuestName, u"투숙객명"_s + EnterCorrectlyText);
    if (wmeGuestTelNo->text().trimmed().isEmpty()) fail(wmeGuestTelNo, u"투숙객연락처"_s + EnterCorrectlyText);
    if (!AskYesNo(u"저장 하시겠습니까?"_s)) return;

    IsSaved = false;
    // Filled from the procedure's ARemarks output; non-empty text means the server refused the
    // batch.
    QString refused;
    {
        WaitCursor wait;
        saveInTransaction(prcProc.database(), [&] {
            prcProc.clearParams();
            prcProc.setParam(u"ARsv_Cnt"_s, wedRsvCnt->text().trimmed());
            prcProc.setParam(u"AUpjang_Code"_s, wcbUpjangCode->code());
            prcProc.setParam(u"ARoom_Type"_s, wcbRoomType->code());
            prcProc.setParam(u"ACheckin_Date"_s, wmeCheckInDate->unmaskedText());
            prcProc.setParam(u"ANights"_s, wedNights->text().trimmed());
            prcProc.setParam(u"ARoom_Cnt"_s, wedRoomCnt->text().trimmed());
            prcProc.setParam(u"AGuest_Type"_s, wedGuestType->text().trimmed());
            prcProc.setParam(u"AGuest_Name"_s, name);
            prcProc.setParam(u"AGuest_Tel_No"_s, wmeGuestTelNo->text().trimmed());
            prcProc.setParam(u"AU_Emp_No"_s, shared::EmpNo);
            prcProc.setParam(u"AU_Ip"_s, shared::LocalIP);
            prcProc.execProc();
            wlbMsg->clear();
            refused = prcProc.asString(u"ARemarks"_s).trimmed();
        });
    }
    // On refusal IsSaved stays false and the fields are kept for correction.
    if (!refused.isEmpty()) return ShowErrorBox(refused);
    IsSaved = true;
    ShowStatusMessage(u"자료를 저장했습니다."_s);
    ShowInfoBox(u"예약 생성이 완료되었습니다..."_s);
    // Success clears the entries, so a second batch needs the fields filled again.
    bbtCancelClick();
}

void TfrmCXI071::bbtCancelClick()
{
    TfrmCZI000::bbtCancelClick();
    // Nights and room count are not cleared and keep their values.
    for (widgets::Edit *e : {wedRsvCnt, wedGuestType, wedGuestName, wmeGuestTelNo})
        e->clear();
    wmeCheckInDate->clear();
    wlbGuestType->clear();
    memRemarks->clear();
}
