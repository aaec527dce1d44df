/*
 * Implements the hotel waiting-list entry screen on top of WaitEntryScreen. The constructor passes
 * in the save procedure, the KEY_SEQ key with its output parameter and the hotel search, and then
 * adds hotel fields. The overridden hooks move a grid row into the fields and back, fill in
 * defaults and check the fields. Room types depend on the hotel, so every place that sets the
 * hotel refills wcbRoomType before setting a room type. The guest-type code and its name label
 * work as a pair: only lookupGuestType fills the label, and an empty label means the code is
 * unresolved.
 */
#include "waitlist/CCI010.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "framework/lookups/Lookups.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/WaitKit.h"

#include <QToolButton>

using framework::make;

namespace
{

// The field names must match the aliases in searchStatement's SELECT. The CHECKIN_DATE mask shows
// the stored 20300705 as 2030-07-05. WAIT_DATE and KEY_SEQ are the only columns that pass false as
// the last argument.
const QList<widgets::GridColumn> CCI010Columns{
    waitlist::listColumn(QStringLiteral("상태"), QStringLiteral("STATUS_CODE_NAME"), 50),
    waitlist::listColumn(QStringLiteral("호텔구분"), QStringLiteral("UPJANG_CODE"), 60),
    waitlist::listColumn(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE"), 55),
    waitlist::listColumn(QStringLiteral("입실일자"), QStringLiteral("CHECKIN_DATE"), 75, QStringLiteral("####-##-##")),
    waitlist::listColumn(QStringLiteral("박수"), QStringLiteral("NIGHTS"), 35),
    waitlist::listColumn(QStringLiteral("객실수"), QStringLiteral("ROOM_CNT"), 45),
    waitlist::listColumn(QStringLiteral("회원번호"), QStringLiteral("MEMBER_NO"), 75),
    waitlist::listColumn(QStringLiteral("회원명"), QStringLiteral("MEMBER_NAME"), 60),
    // Wide enough for the longest guest-type name ("라벤휴 패키지", "골프회원우대").
    waitlist::listColumn(QStringLiteral("우대구분"), QStringLiteral("GUEST_TYPE"), 85),
    waitlist::listColumn(QStringLiteral("투숙자"), QStringLiteral("GUEST_NAME"), 60),
    waitlist::listColumn(QStringLiteral("주민번호"), QStringLiteral("GUEST_ID_NO"), 90),
    waitlist::listColumn(QStringLiteral("전화번호"), QStringLiteral("GUEST_TEL_NO"), 90),
    waitlist::listColumn(QStringLiteral("휴대폰"), QStringLiteral("MOBILE_NO"), 90),
    waitlist::listColumn(QStringLiteral("신청자"), QStringLiteral("ACCEPT_NAME"), 60),
    waitlist::listColumn(QStringLiteral("전화번호"), QStringLiteral("ACCEPT_TEL_NO"), 90),
    waitlist::listColumn(QStringLiteral("예약방법"), QStringLiteral("RSV_WAY"), 55),
    waitlist::listColumn(QStringLiteral("비고"), QStringLiteral("REMARKS"), 200),
    waitlist::listColumn(QStringLiteral("대기접수일자"), QStringLiteral("WAIT_DATE"), 75, QString(), false),
    waitlist::listColumn(QStringLiteral("순번"), QStringLiteral("KEY_SEQ"), 40, QString(), false),
};

} // namespace

TfrmCCI010::TfrmCCI010(QWidget *parent)
    : WaitEntryScreen(parent, {.objectName = QStringLiteral("frmCCI010"),
                               .title = QStringLiteral("호텔 대기자 등록"),
                               .procedure = QStringLiteral("PR_CCI010_01"),
                               .seqField = QStringLiteral("KEY_SEQ"),
                               .seqOutParam = QStringLiteral("AKEY_SEQ_OUT"),
                               .search = waitlist::HotelSearch,
                               .reloadAfterSave = true})
{
    rgrGrid->setColumns(CCI010Columns);
    // Columns are set before buildPanel. The connections below use widgets made in buildOwnFields,
    // so they must come after it.
    buildPanel();
    // Registers wedGuestType with changeOnTyping; edtChange below handles this field.
    changeOnTyping(wedGuestType);
    // Choosing a hotel refills the room types for that hotel, inside runAction like the button
    // handler.
    connect(wcbUpjangCode, &QComboBox::activated, this, [this] {
        framework::runAction([this] { framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code()}); });
    });
    connect(sbtGuestType, &QToolButton::clicked, this,
            [this] { framework::runAction([this] { sbtGuestTypeClick(); }); });
}

void TfrmCCI010::buildOwnFields(QGridLayout *grid)
{
    wcbUpjangCode = make<widgets::CodeCombo>(panEntry, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panEntry, "wcbRoomType");
    wmeCheckInDate = make<widgets::MaskEdit>(panEntry, "wmeCheckInDate");
    wedNights = make<widgets::DigitEdit>(panEntry, "wedNights");
    // Nights and room count take at most three digits, so 999 is the largest value checkOwnFields
    // can pass.
    wedNights->setMaxLength(3);
    wedRoomCnt = make<widgets::DigitEdit>(panEntry, "wedRoomCnt");
    wedRoomCnt->setMaxLength(3);
    wedGuestType = make<widgets::Edit>(panEntry, "wedGuestType");
    // Guest-type codes are three characters, and edtChange looks the code up as soon as the third
    // is typed.
    wedGuestType->setMaxLength(3);
    wlbGuestType = make<widgets::Label>(panEntry, "wlbGuestType");
    wlbGuestType->setMinimumWidth(90);
    sbtGuestType = make<QToolButton>(panEntry, "sbtGuestType");
    sbtGuestType->setText(QStringLiteral("..."));
    // The tool button and the name label are added after the guest-type field, on its row.
    framework::FormBuilder(grid)
        .field(QStringLiteral("* 호텔"), wcbUpjangCode)
        .field(QStringLiteral("* 객실유형"), wcbRoomType)
        .field(QStringLiteral("* 입실일자"), wmeCheckInDate)
        .field(QStringLiteral("* 박수"), wedNights)
        .field(QStringLiteral("* 객실수"), wedRoomCnt)
        .field(QStringLiteral("* 우대구분"), wedGuestType)
        .add(sbtGuestType)
        .add(wlbGuestType);
}

QString TfrmCCI010::searchStatement(const QString &filters) const
{
    // Lists stays whose span touches the period: check-in on or before :ATO and check-out on or
    // after :AFROM. For 2030-07-01..31, a stay from 06-30 to 07-02 is listed. Only statuses W, U
    // and C appear. The inner join drops stays whose hotel has no JA010MS row. The status name is
    // null when no C0001 row with ITEM2 'Y' matches the status.
    const QString sql = QStringLiteral(
        "SELECT Z1.DETAIL_NAME AS STATUS_CODE_NAME, C1.UPJANG_CODE, C1.ROOM_TYPE, C1.CHECKIN_DATE, C1.NIGHTS,\n"
        "       C1.ROOM_CNT, C1.MEMBER_NO, B1.MEMBER_NAME, C1.GUEST_TYPE, C1.GUEST_NAME,\n"
        "       FN_ZA010MS_04(C1.GUEST_ID_NO) AS GUEST_ID_NO, FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO,\n"
        "       FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO, C1.ACCEPT_NAME,\n"
        "       FN_ZA010MS_04(C1.ACCEPT_TEL_NO) AS ACCEPT_TEL_NO, C1.RSV_WAY, C1.REMARKS,\n"
        "       C1.WAIT_DATE, C1.KEY_SEQ\n"
        "  FROM CC010MS C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  JOIN JA010MS J1 ON J1.UPJANG_CODE = C1.UPJANG_CODE\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0001' AND Z1.ITEM2 = 'Y' AND Z1.DETAIL = C1.STATUS_CODE\n"
        " WHERE C1.CHECKIN_DATE <= :ATO AND C1.CHECKOUT_DATE >= :AFROM\n"
        "   AND C1.STATUS_CODE IN ('W', 'U', 'C')\n");
    // filters is pasted between the WHERE conditions and ORDER BY, so it must be empty or begin
    // with its own AND.
    return sql + filters + QStringLiteral(" ORDER BY C1.CHECKIN_DATE, C1.MEMBER_NO");
}

void TfrmCCI010::fillValueLists()
{
    // The list keeps the codes and shows the names of hotel, guest type and channel.
    framework::showNames(rgrGrid, QStringLiteral("UPJANG_CODE"), framework::readHotels({}));
    framework::showNames(rgrGrid, QStringLiteral("GUEST_TYPE"),
                         framework::readCodes({.head = QStringLiteral("Z0006"), .inUse = 1}));
    // Channel codes are read once and used both for the names in the grid and for the wcbRsvWay
    // list.
    const framework::CodeList channels = framework::readCodes({.head = QStringLiteral("C0017"), .inUse = 1});
    framework::showNames(rgrGrid, QStringLiteral("RSV_WAY"), channels);
    // The hotel combo is filled first, and the room types then follow its current code.
    framework::fillHotels(wcbUpjangCode, {.set = framework::HotelSet::AllHotels});
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code()});
    framework::setList(wcbRsvWay, channels);
}

void TfrmCCI010::showOwnFields(int row)
{
    // The hotel is set and the room list refilled before the room type is set. Otherwise the row's
    // room type could be missing from the list of the previously shown hotel.
    wcbUpjangCode->setCode(cell(row, QStringLiteral("UPJANG_CODE")));
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code()});
    wcbRoomType->setCode(cell(row, QStringLiteral("ROOM_TYPE")));
    wmeCheckInDate->setText(cell(row, QStringLiteral("CHECKIN_DATE")));
    wedNights->setText(cell(row, QStringLiteral("NIGHTS")));
    wedRoomCnt->setText(cell(row, QStringLiteral("ROOM_CNT")));
    wedGuestType->setText(cell(row, QStringLiteral("GUEST_TYPE")));
    // The label is cleared because lookupGuestType(false) does nothing while the label holds a
    // name. A row with an empty code keeps the label empty.
    wlbGuestType->clear();
    if (!wedGuestType->text().isEmpty()) lookupGuestType(false);
}

void TfrmCCI010::writeOwnFields(int row)
{
    setCell(row, QStringLiteral("UPJANG_CODE"), wcbUpjangCode->code());
    setCell(row, QStringLiteral("ROOM_TYPE"), wcbRoomType->code());
    // The date is stored unmasked as 8 digits, such as 20300705, and the numbers are stored
    // trimmed.
    setCell(row, QStringLiteral("CHECKIN_DATE"), wmeCheckInDate->unmaskedText());
    setCell(row, QStringLiteral("NIGHTS"), wedNights->text().trimmed());
    setCell(row, QStringLiteral("ROOM_CNT"), wedRoomCnt->text().trimmed());
    setCell(row, QStringLiteral("GUEST_TYPE"), wedGuestType->text().trimmed());
}

void TfrmCCI010::setOwnDefaults()
{
    // Follows the order used in showOwnFields: hotel, refilled room list, then room type. The name
    // for the default guest type is then looked up into the cleared label.
    wcbUpjangCode->setCode(QStringLiteral("1002"));
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code()});
    wcbRoomType->setCode(QStringLiteral("S"));
    wmeCheckInDate->clear();
    wedNights->setText(QStringLiteral("1"));
    wedRoomCnt->setText(QStringLiteral("1"));
    wedGuestType->setText(QStringLiteral("201"));
    wlbGuestType->clear();
    lookupGuestType(false);
}

void TfrmCCI010::checkOwnFields()
{
    // The comparison with GetToday() is on text; for two 8-digit YYYYMMDD strings, text order is
    // day order.
    const QString checkin = wmeCheckInDate->unmaskedText();
    if (!IsValidDate8(checkin)) refuse(QStringLiteral("입실일자"), wmeCheckInDate);
    if (checkin < GetToday()) fail(QStringLiteral("이전 일자는 입력할 수 없습니다."), wmeCheckInDate);
    // Nights and room count must both be above 0.
    if (SafeStrToInt64(wedNights->text()) <= 0) refuse(QStringLiteral("박수"), wedNights);
    if (SafeStrToInt64(wedRoomCnt->text()) <= 0) refuse(QStringLiteral("객실수"), wedRoomCnt);
    checkCommonFields();
    // An empty name label means lookupGuestType never resolved the code, so an unknown code is
    // refused here.
    if (wlbGuestType->text().isEmpty()) refuse(QStringLiteral("우대구분"), wedGuestType);
}

void TfrmCCI010::takeMember()
{
    // Takes the chosen member's guest type and resolves its name; the label is cleared first so
    // the lookup is not skipped.
    wedGuestType->setText(Member.GuestType);
    wlbGuestType->clear();
    lookupGuestType(false);
}

QWidget *TfrmCCI010::firstField() const
{
    return wcbUpjangCode;
}

void TfrmCCI010::lookupGuestType(bool force)
{
    // Without force, nothing is looked up for an empty code or while the label already holds a
    // name, so repeated exits and keystrokes do not repeat the lookup. With force the lookup runs
    // anyway, and force is passed on to it.
    if (!force && (wedGuestType->text().trimmed().isEmpty() || !wlbGuestType->text().isEmpty())) return;
    // The lookup is made for the currently selected hotel.
    const auto found = LookupGuestType(wcbUpjangCode->code(), wedGuestType->text().trimmed(), force);
    // A miss, or a result without a name, leaves both the code and the label unchanged.
    if (!found || found->GuestTypeName.isEmpty()) return;
    // The code field is rewritten with the code that was found, next to its name.
    wedGuestType->setText(found->GuestType);
    wlbGuestType->setText(found->GuestTypeName);
}

void TfrmCCI010::sbtGuestTypeClick()
{
    lookupGuestType(true);
}

void TfrmCCI010::edtChange(QWidget *control)
{
    // The base handler runs first for every control.
    WaitEntryScreen::edtChange(control);
    if (control != wedGuestType) return;
    // Any edit to the code invalidates the shown name. At three characters the lookup runs, for
    // example once the final 1 of "201" is typed.
    wlbGuestType->clear();
    if (wedGuestType->text().size() == 3) lookupGuestType(false);
}

void TfrmCCI010::edtExit(QWidget *control)
{
    WaitEntryScreen::edtExit(control);
    // Leaving the field also resolves a code shorter than three characters; a code whose name is
    // already shown is skipped.
    if (control == wedGuestType) lookupGuestType(false);
}
