/*
 * Runs the hotel waiting-list inquiry. It adds a hotel combo and a room-type combo to the search
 * panel of the shared WaitInquiry base and defines the grid's columns. It builds the SELECT and
 * binds the parameters for the optional filters it adds. It prints the result through TfrmCCP010
 * and jumps to the waiting-list entry of a double-clicked row. Choosing a hotel refills the
 * room-type combo.
 */
#include "waitlist/CCS010.h"

#include "common/Globals.h"
#include "common/Jumps.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/kit/ListPrint.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "waitlist/CCP010.h"
#include "waitlist/WaitKit.h"

#include <memory>

using framework::make;

namespace
{

// The one field name the grid column refers to through a constant; the golf inquiry writes it out
// inline.
const QString CCS010StatusField = QStringLiteral("STATUS_CODE_NAME");

} // namespace

// The search kind waitlist::HotelSearch is handed to the base, which owns the period edits, the
// member fields and qryQuery used below.
TfrmCCS010::TfrmCCS010(QWidget *parent)
    : WaitInquiry(parent, {.objectName = QStringLiteral("frmCCS010"),
                           .title = QStringLiteral("호텔 대기자 조회"),
                           .search = waitlist::HotelSearch})
{
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    // A mask for the 8-character CHECKIN_DATE and CHECKOUT_DATE values, which the statement
    // selects without dashes, unlike WAIT_DATE_VIEW.
    const QString date = QStringLiteral("####-##-##");
    // WAIT_DATE and KEY_SEQ are hidden columns, kept only so that rgrGridDblClick can read the key
    // of a row.
    rgrGrid->setColumns(
        {{.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 75},
         {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 60},
         {.title = QStringLiteral("투숙객명"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 60},
         {.title = QStringLiteral("신청일자"), .fieldName = QStringLiteral("WAIT_DATE_VIEW"), .width = 75},
         {.title = QStringLiteral("연락처"), .fieldName = QStringLiteral("GUEST_TEL_NO"), .width = 95},
         {.title = QStringLiteral("휴대폰"), .fieldName = QStringLiteral("MOBILE_NO"), .width = 95},
         {.title = QStringLiteral("상태"), .fieldName = CCS010StatusField, .width = 50},
         {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 40},
         {.title = QStringLiteral("입실일자"),
          .fieldName = QStringLiteral("CHECKIN_DATE"),
          .width = 75,
          .displayFormat = date},
         {.title = QStringLiteral("박수"),
          .fieldName = QStringLiteral("NIGHTS"),
          .width = 35,
          .displayFormat = QStringLiteral("0,")},
         {.title = QStringLiteral("퇴실일자"),
          .fieldName = QStringLiteral("CHECKOUT_DATE"),
          .width = 75,
          .displayFormat = date},
         {.title = QStringLiteral("객실수"),
          .fieldName = QStringLiteral("ROOM_CNT"),
          .width = 45,
          .displayFormat = QStringLiteral("0,")},
         {.title = QStringLiteral("입력자"), .fieldName = QStringLiteral("INPUT_NAME"), .width = 60},
         {.title = QStringLiteral("비고"), .fieldName = QStringLiteral("REMARKS"), .width = 200},
         framework::hiddenColumn("신청일자", "WAIT_DATE", false, 70),
         framework::hiddenColumn("순번", "KEY_SEQ", false, 40)});
    // Each hotel choice reloads the room types for that hotel's code, keeping the "all" entry, so
    // the two combos stay consistent.
    connect(wcbUpjangCode, &QComboBox::activated, this, [this] {
        framework::runAction(
            [this] { framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code(), .withAll = true}); });
    });
}

void TfrmCCS010::FormShow()
{
    WaitInquiry::FormShow();
    // The hotel list is filled on each show, after the base's own FormShow.
    framework::fillHotels(wcbUpjangCode, {.set = framework::HotelSet::AllHotels, .withAll = true});
    // Until a hotel is chosen, the room-type list is filled with "-" as the hotel code.
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = QStringLiteral("-"), .withAll = true});
}

// The two combos go on one row of the search form and are then closed with row().
void TfrmCCS010::addOwnFields(framework::FormBuilder &form)
{
    form.field(QStringLiteral("호텔구분"), wcbUpjangCode).field(QStringLiteral("객실유형"), wcbRoomType).row();
}

// A stay matches when it overlaps the period: it checks in on or before :ATO and checks out on or
// after :AFROM. With a period of days 10 to 12, a stay from day 8 to day 11 matches, and one
// ending on day 9 does not.
QString TfrmCCS010::statement() const
{
    QString sql = QStringLiteral(
        "SELECT C1.MEMBER_NO, B1.MEMBER_NAME, C1.GUEST_NAME,\n"
        "       SUBSTR(C1.WAIT_DATE, 1, 4) || '-' || SUBSTR(C1.WAIT_DATE, 5, 2) || '-' || SUBSTR(C1.WAIT_DATE, 7, 2)\n"
        "         AS WAIT_DATE_VIEW,\n"
        "       FN_ZA010MS_04(C1.GUEST_TEL_NO) AS GUEST_TEL_NO, FN_ZA010MS_04(C1.MOBILE_NO) AS MOBILE_NO,\n"
        "       Z1.DETAIL_NAME AS STATUS_CODE_NAME, C1.ROOM_TYPE, C1.CHECKIN_DATE, C1.NIGHTS, C1.CHECKOUT_DATE,\n"
        "       C1.ROOM_CNT, (SELECT E.MEMBER_NAME FROM BA040MS E WHERE E.MEMBER_NO = C1.U_EMP_NO || '00') AS "
        "INPUT_NAME,\n"
        "       C1.REMARKS, C1.WAIT_DATE, C1.KEY_SEQ\n"
        "  FROM CC010MS C1\n"
        "  LEFT JOIN BB010MS B1 ON B1.MEMBER_NO = C1.MEMBER_NO\n"
        "  JOIN JA010MS J1 ON J1.UPJANG_CODE = C1.UPJANG_CODE\n"
        "  LEFT JOIN ZX010MS Z1 ON Z1.HEAD = 'C0001' AND Z1.ITEM2 = 'Y' AND Z1.DETAIL = C1.STATUS_CODE\n"
        " WHERE C1.CHECKIN_DATE <= :ATO AND C1.CHECKOUT_DATE >= :AFROM\n"
        "   AND C1.STATUS_CODE IN ('W', 'U', 'C')\n");
    // Each filter is added only for a non-empty combo code. bindOwn must test the same conditions,
    // or a parameter would be left unbound or bound with no place to go.
    if (!wcbUpjangCode->code().isEmpty()) sql += QStringLiteral("   AND C1.UPJANG_CODE = :AUPJANG_CODE\n");
    if (!wcbRoomType->code().isEmpty()) sql += QStringLiteral("   AND C1.ROOM_TYPE = :AROOM_TYPE\n");
    // The base's member condition is appended last, after the optional filters.
    return sql + memberCondition() + u'\n';
}

// This mirrors the two tests in statement() exactly. :AFROM and :ATO are not bound here.
void TfrmCCS010::bindOwn()
{
    if (!wcbUpjangCode->code().isEmpty()) qryQuery.setParam(QStringLiteral("AUPJANG_CODE"), wcbUpjangCode->code());
    if (!wcbRoomType->code().isEmpty()) qryQuery.setParam(QStringLiteral("AROOM_TYPE"), wcbRoomType->code());
}

QString TfrmCCS010::conditionLine() const
{
    // The combos show their display text, not their codes, so the printed condition reads the same
    // as the screen.
    return QStringLiteral("* 유숙일자 : ") + wmeFrom->unmaskedText() + QStringLiteral(" ~ ") + wmeTo->unmaskedText() +
           QStringLiteral(", 호텔구분 : ") + wcbUpjangCode->currentText() + QStringLiteral(", ") +
           wcbRoomType->currentText() + QStringLiteral(", 회원명/No : ") + wedMember->text() + QStringLiteral(", ") +
           wlbMember->text() + QStringLiteral(", 투숙/신청자명 : ") + wedName->text();
}

void TfrmCCS010::printList(bool preview)
{
    // The ClosePrintForm deleter runs on the form whether the print returns or throws.
    std::unique_ptr<TfrmCCP010, ClosePrintForm> form(new TfrmCCP010(shared::EmpNo, &qryQuery.database()));
    form->qrlCondition->caption = conditionLine();
    // Declared after the form, so the cursor is restored before the form's deleter runs.
    framework::WaitCursor wait;
    framework::listprint::runListPrint(*form, qryQuery, PdfPath, preview);
}

void TfrmCCS010::rgrGridDblClick()
{
    // Without a current row (-1), nothing opens.
    const int row = rgrGrid->currentRow();
    if (row < 0) return;
    // The row's raw WAIT_DATE and KEY_SEQ, together with the current period, are passed on to the
    // waiting-list entry.
    OpenHotelWaitList(rgrGrid->text(row, QStringLiteral("WAIT_DATE")), rgrGrid->text(row, QStringLiteral("KEY_SEQ")),
                      wmeFrom->unmaskedText(), wmeTo->unmaskedText());
}
