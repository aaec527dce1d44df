/*
 * Lists the stays whose check-in to check-out span touches a period, with their room charges so
 * far. Filters are hotel, room type, member, guest name, reservation number, room number and
 * check-out code. The constructor lays out the search panel and grid, and FormShow fills the
 * combos and defaults. bbtSearchClick checks the inputs, pairs CAS018Select with a Filter of
 * optional conditions, runs the HotelList search and writes the row count into the footer.
 * bbtPrintClick gives the TfrmCAP018 print form the query's database and a caption built from
 * every search field.
 */
#include "inquiry/CAS018.h"

#include "common/Formats.h"
#include "common/Globals.h"
#include "common/Utils.h"
#include "framework/lookups/CodeLists.h"
#include "inquiry/CAP018.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <memory>

using framework::make;
using widgets::GridColumn;

namespace
{

const QList<GridColumn> &cas018Columns()
{
    // These locals are read only while the static list below is first built; later calls return
    // the list already made.
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    const QString date = QStringLiteral("####-##-##");
    // Fourteen columns; the last one has no field name and stays hidden.
    static const QList<GridColumn> list{
        {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 80},
        {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
        {.title = QStringLiteral("투숙객명"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 70},
        {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 40},
        {.title = QStringLiteral("객실번호"), .fieldName = QStringLiteral("ROOM_NO"), .width = 60},
        {.title = QStringLiteral("입실일자"),
         .fieldName = QStringLiteral("CHECKIN_DATE"),
         .width = 80,
         .displayFormat = date},
        {.title = QStringLiteral("퇴실일자"),
         .fieldName = QStringLiteral("CHECKOUT_DATE"),
         .width = 80,
         .displayFormat = date},
        {.title = QStringLiteral("우대"), .fieldName = QStringLiteral("GUEST_TYPE"), .width = 40},
        {.title = QStringLiteral("객실요금"),
         .fieldName = QStringLiteral("TOT_AMT"),
         .width = 80,
         .alignment = right,
         .displayFormat = QStringLiteral("#,##0")},
        {.title = QStringLiteral("퇴실여부"), .fieldName = QStringLiteral("OUT_YN_NAME"), .width = 60},
        {.title = QStringLiteral("참고사항"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
        {.title = QStringLiteral("입력자"), .fieldName = QStringLiteral("SYS_DATE"), .width = 130},
        {.title = QStringLiteral("라온채 확정"), .visible = false},
    };
    // The reference stays valid for the rest of the run because the list is a function-level
    // static.
    return list;
}

// Stays without a known changer or check-out name are not listed.
const QString CAS018Select = QStringLiteral(
    "SELECT D1.MEMBER_NO, D1.MEMBER_NAME, D1.GUEST_NAME, SUBSTR(D1.RSV_NO, 3, 8) AS RSV_NO, D1.ROOM_TYPE,\n"
    "       D1.ROOM_NO, D1.CHECKIN_DATE, D1.CHECKOUT_DATE, D1.GUEST_TYPE,\n"
    "       FN_DA030MS_01(D1.UPJANG_CODE, D1.MANAGE_NO, D1.RSV_NO, D1.CHECKIN_DATE, D1.CHECKOUT_DATE) AS TOT_AMT,\n"
    "       O1.DETAIL_NAME AS OUT_YN_NAME, REPLACE(D1.REMARKS, :CRLF, ' ') AS REMARKS,\n"
    "       SUBSTR(D1.U_DATE, 6, 2) || '/' || SUBSTR(D1.U_DATE, 9, 2) || ' ' || SUBSTR(D1.U_DATE, 12, 5) || ' ' "
    "|| Z1.EMP_NAME AS SYS_DATE\n");

} // namespace

TfrmCAS018::TfrmCAS018(QWidget *parent) : HotelList(parent)
{
    setObjectName(QStringLiteral("frmCAS018"));
    setWindowTitle(QStringLiteral("투숙자 현황"));
    addHotel(QStringLiteral("호텔구분"));
    addMember(QStringLiteral("회원명/No"));
    addGuestName(QStringLiteral("투숙객"));
    // Fields added after this call go on the second search row.
    nextSearchRow();
    addPeriod(QStringLiteral("* 유숙일자"));
    addRsvNo(QStringLiteral("예약번호"));
    wedRoomNo = make<widgets::Edit>(panSearch, "wedRoomNo");
    wedRoomNo->setMaxLength(8);
    wcbOutYn = make<widgets::CodeCombo>(panSearch, "wcbOutYn");
    form()->field(QStringLiteral("객실번호"), wedRoomNo).field(QStringLiteral("퇴실"), wcbOutYn);
    rgrGrid->setColumns(cas018Columns());
    FixedColumns = true;
}

void TfrmCAS018::FormShow()
{
    HotelList::FormShow();
    FillHotels(QString());
    framework::fillCodes(wcbOutYn, {.head = QStringLiteral("DA000"), .withAll = true});
    // The second check-out code.
    if (wcbOutYn->count() > 2) wcbOutYn->setCurrentIndex(2);
    SetPeriodDays(0);
}

void TfrmCAS018::edtExit(QWidget *control)
{
    HotelList::edtExit(control);
    // The text is trimmed before padding, so leading or trailing spaces do not count toward the
    // code.
    if (control == wedRoomNo) wedRoomNo->setText(PadCode5OrEmpty(wedRoomNo->text().trimmed()));
}

void TfrmCAS018::bbtSearchClick()
{
    // Both checks run before any SQL is built.
    CheckPeriod(QStringLiteral("유숙일자"));
    CheckMemberAndRsvNo();
    Filter f;
    f.params = {{QStringLiteral("DATE_FROM"), wmeCheckDateFrom->unmaskedText()},
                {QStringLiteral("DATE_TO"), wmeCheckDateTo->unmaskedText()},
                {QStringLiteral("CRLF"), QStringLiteral("\r\n")}};
    // This is an overlap test: a stay is listed when it starts on or before the to-date and ends
    // on or after the from-date, so a stay checking out on the from-date still appears.
    f.add(QStringLiteral("  FROM DA010MS D1\n"
                         "  JOIN ZA010MS Z1 ON Z1.EMP_NO = D1.U_EMP_NO\n"
                         "  JOIN ZX010MS O1 ON O1.HEAD = 'DA000' AND O1.DETAIL = D1.OUT_YN\n"
                         "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = D1.MEMBER_NO\n"
                         " WHERE D1.CHECKIN_DATE <= :DATE_TO AND D1.CHECKOUT_DATE >= :DATE_FROM"));
    // Any hotel but a blank one; a chosen hotel alone, which SQLite would
    // otherwise read by the hotel range rather than by the stay's dates.
    if (wcbUpjangCode->code().isEmpty())
        f.add(QStringLiteral("   AND D1.UPJANG_CODE > ' '"));
    else
        f.add(QStringLiteral("   AND D1.UPJANG_CODE = :UPJANG_CODE"), QStringLiteral("UPJANG_CODE"),
              wcbUpjangCode->code());
    f.addIf(wcbRoomType->code(), QStringLiteral("   AND D1.ROOM_TYPE = :ROOM_TYPE"), QStringLiteral("ROOM_TYPE"));
    // ExpandRsvNo is called only on typed text; a blank field passes an empty QString.
    f.addIf(wedRsvNo->text().isEmpty() ? QString() : ExpandRsvNo(wedRsvNo->text()),
            QStringLiteral("   AND D1.RSV_NO = :RSV_NO"), QStringLiteral("RSV_NO"));
    f.addIf(wedRoomNo->text(), QStringLiteral("   AND D1.ROOM_NO = :ROOM_NO"), QStringLiteral("ROOM_NO"));
    // This is a prefix match: typing "Kim" binds "Kim%".
    f.addIf(wedGuestName->text().isEmpty() ? QString() : wedGuestName->text() + u'%',
            QStringLiteral("   AND D1.GUEST_NAME LIKE :GUEST_NAME"), QStringLiteral("GUEST_NAME"));
    // The match goes through B1's main member number, so every member sharing the chosen member's
    // main number is listed.
    f.addIf(MainMemberNo, QStringLiteral("   AND B1.MAIN_MEMBER_NO = :MAIN_MEMBER_NO"),
            QStringLiteral("MAIN_MEMBER_NO"));
    f.addIf(wcbOutYn->code(), QStringLiteral("   AND D1.OUT_YN = :OUT_YN"), QStringLiteral("OUT_YN"));
    // In CAS018Select, SYS_DATE takes characters 6-7, 9-10 and 12-16 of U_DATE. A stamp shaped
    // "YYYY-MM-DD HH:MM:SS" therefore shows as "MM/DD HH:MM" followed by the employee name.
    SetListQuery(CAS018Select, f);
    HotelList::bbtSearchClick();
    // The footer under the room-number column shows the number of listed rows, with thousands
    // separators: 1234 rows show as "1,234".
    rgrGridFooters.setFooterText(FooterCol::RoomNo, widgets::formatThousands(rgrGrid->rowCount()));
}

void TfrmCAS018::bbtPrintClick()
{
    // This calls TfrmZZS010's print step directly and skips HotelList's.
    TfrmZZS010::bbtPrintClick();
    // The ClosePrintForm deleter releases the print form when the function exits, also when
    // PrintList throws.
    std::unique_ptr<TfrmCAP018, ClosePrintForm> print(new TfrmCAP018(shared::EmpNo, &qryQuery.database()));
    // The caption repeats each search field's shown text in panel order, blank fields included.
    print->qrlCondition->caption =
        PeriodCondition(QStringLiteral("* 유숙일자")) + QStringLiteral(", 호텔구분 : ") + comboText(wcbUpjangCode) +
        QStringLiteral(", ") + comboText(wcbRoomType) + QStringLiteral(", 객실번호 : ") + wedRoomNo->text() +
        QStringLiteral(", 회원명/No : ") + wedMember->text() + QStringLiteral(", ") + wlbMember->text() +
        QStringLiteral(", 투숙객 : ") + wedGuestName->text() + QStringLiteral(", 예약번호 : ") + wedRsvNo->text() +
        QStringLiteral(", 퇴실 : ") + comboText(wcbOutYn);
    PrintList(*print);
}
