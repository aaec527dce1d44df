/*
 * Builds the penalty search panel and the statement shared by the penalty release and penalty list
 * screens. buildSearchPanel creates and lays out the fields with a default period, checkSearch
 * validates them through the screen's ErrFocus, and bindSearch writes the SQL with only the
 * conditions that have values and binds the matching parameters. The Kind passed to bindSearch
 * chooses between the raw cancel date plus the release keys and a formatted date for the list.
 */
#include "inquiry/PenaltySearch.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Builders.h"
#include "framework/kit/PeriodField.h"
#include "framework/lookups/CodeLists.h"
#include "platform/widgets/Edits.h"

#include <QToolButton>

namespace inquiry
{

namespace
{

// Upjang code given to golf rows in the statement and added as the golf front entry of the upjang
// combo, so choosing that entry filters to golf reservations.
const QString GolfUpjang = QStringLiteral("2001");

// Hotel reservations and golf reservations with a one-line summary each;
// a penalty whose reservation is gone is not listed.
const QString PenaltyStatement = QStringLiteral(
    "SELECT c1.APP_DATE AS app_date, SUBSTR(c1.RSV_NO, 3, 8) AS rsv_no_view, c2.RSV_INFO AS rsv_info,\n"
    "       c2.GUEST_NAME AS guest_name, c2.ACCEPT_NAME AS accept_name, x.DETAIL_NAME AS lot_code_name,\n"
    "       COALESCE(c1.CANCEL_YN, 'N') AS cancel_yn, %1 AS cancel_date, c1.CANCEL_REMARKS AS cancel_remarks,\n"
    "       c1.CANCEL_EMP_NO AS cancel_emp_no, z.EMP_NAME AS cancel_emp_name%2\n"
    "FROM CA030MS c1\n"
    "JOIN (SELECT RSV_NO, UPJANG_CODE, MEMBER_NO, GUEST_NAME, ACCEPT_NAME, 'H' AS RSV_KIND,\n"
    "             SUBSTR(CHECKIN_DATE, 5, 2) || '/' || SUBSTR(CHECKIN_DATE, 7, 2) || ' ' || CAST(NIGHTS AS "
    "VARCHAR(5))\n"
    "             || '박 ' || CAST(ROOM_CNT AS VARCHAR(5)) || '실 ' || ' ' || COALESCE(ROOM_TYPE, '') || ' '\n"
    "             || COALESCE(MEMBER_NO, '') AS RSV_INFO\n"
    "      FROM CA010MS\n"
    "      UNION ALL\n"
    "      SELECT RSV_NO, CAST(:GolfUpjang AS VARCHAR(4)), MEMBER_NO, GUEST_NAME, ACCEPT_NAME, 'G',\n"
    "             SUBSTR(COME_DATE, 5, 2) || '/' || SUBSTR(COME_DATE, 7, 2) || ' ' || SUBSTR(COME_TIME, 1, 2) || ':'\n"
    "             || SUBSTR(COME_TIME, 3, 2) || ' ' || COURSE_CODE || ' ' || COALESCE(MEMBER_NO, '')\n"
    "      FROM CA020MS) c2 ON c2.RSV_NO = c1.RSV_NO\n"
    "LEFT JOIN ZA010MS z ON z.EMP_NO = c1.CANCEL_EMP_NO\n"
    "LEFT JOIN ZX010MS x ON x.DETAIL = c1.LOT_CODE\n"
    "     AND x.HEAD = CASE WHEN c2.RSV_KIND = 'G' THEN CAST(:ghnLotCodeG AS VARCHAR(10))\n"
    "                       ELSE CAST(:ghnLotCode AS VARCHAR(10)) END\n"
    "WHERE c1.APP_DATE >= :date_from AND c1.APP_DATE <= :date_to");

// The release screen keeps the keys of the row and the release state as loaded.
const QString ReleaseColumns = QStringLiteral(
    ",\n       c1.RSV_NO AS rsv_no, COALESCE(c1.CANCEL_YN, 'N') AS pre_cancel_yn, c1.LOT_CODE AS lot_code");

QString digitsOf(const widgets::MaskEdit *edit)
{
    // The edit's digits without the mask, used for every date check and bound date value.
    return edit->unmaskedText();
}

} // namespace

void PenaltySearch::buildSearchPanel(QWidget *panel, QGridLayout *fields)
{
    using framework::make;
    wmeFrom = make<widgets::MaskEdit>(panel, "wmeFrom");
    wlbFrom = make<widgets::Label>(panel, "wlbFrom");
    wmeTo = make<widgets::MaskEdit>(panel, "wmeTo");
    wlbTo = make<widgets::Label>(panel, "wlbTo");
    wcbCancelYn = make<widgets::CodeCombo>(panel, "wcbCancelYn");
    // The first item carries an empty code, so choosing it adds no cancel condition.
    wcbCancelYn->setItems({QStringLiteral("전 체"), QStringLiteral("Y"), QStringLiteral("N")},
                          {QString(), QStringLiteral("Y"), QStringLiteral("N")});
    buildMemberField(panel);
    wedGuestName = make<widgets::Edit>(panel, "wedGuestName");
    wedRsvNo = make<widgets::Edit>(panel, "wedRsvNo");
    wcbUpjangCode = make<widgets::CodeCombo>(panel, "wcbUpjangCode");

    QString today, monthAgo;
    today = GetToday();
    // The default period runs from 30 days before today to today.
    monthAgo = AddDaysToDate(today, -30);
    wmeFrom->setText(monthAgo);
    wmeTo->setText(today);
    framework::carryStartToEnd(wmeFrom, wmeTo);

    // Hotel places this system runs, then the golf front.
    framework::CodeList places = framework::readHotels({.withAll = true});
    // The golf code and its name are appended together so codes and names stay aligned by index.
    places.codes << GolfUpjang;
    places.names << QStringLiteral("골프프론트");
    framework::setList(wcbUpjangCode, places);

    // Two rows: the period, cancel state and upjang first, then member, guest name and reservation
    // number, with a trailing stretch.
    framework::FormBuilder(fields)
        .field(QStringLiteral("* 위약일자"), wmeFrom)
        .add(wlbFrom)
        .field(QStringLiteral("~"), wmeTo)
        .add(wlbTo)
        .field(QStringLiteral("해지여부"), wcbCancelYn)
        .field(QStringLiteral("업장구분"), wcbUpjangCode)
        .row()
        .field(QStringLiteral("회원명/No"), wedMember)
        .add(sbtMember)
        .add(wlbMember)
        .field(QStringLiteral("투숙/신청자명"), wedGuestName)
        .field(QStringLiteral("예약번호"), wedRsvNo)
        .stretch();
}

void PenaltySearch::checkSearch(TfrmZZI000 &screen) const
{
    // Each failed check shows its message and focuses its field through the screen.
    const auto fail = [&screen](QWidget *control, const QString &message) {
        ShowErrorBox(message);
        screen.ErrFocus(control);
    };
    if (!IsValidDate8(digitsOf(wmeFrom))) fail(wmeFrom, QStringLiteral("시작일자을(를) 정확히 입력하십시오."));
    if (!IsValidDate8(digitsOf(wmeTo))) fail(wmeTo, QStringLiteral("종료일자을(를) 정확히 입력하십시오."));
    // Equal-length yyyymmdd digit strings compare in date order, so a later start is the greater
    // string.
    if (digitsOf(wmeFrom) > digitsOf(wmeTo)) fail(wmeFrom, QStringLiteral("일자 기간을 정확히 입력하십시오."));
    if (!wedMember->text().trimmed().isEmpty() && wlbMember->text().isEmpty())
        fail(wedMember, QStringLiteral("회원번호을(를) 정확히 입력하십시오."));
    const QString rsvNo = wedRsvNo->text().trimmed();
    if (!rsvNo.isEmpty() && !IsAllDigits(rsvNo)) fail(wedRsvNo, QStringLiteral("예약번호을(를) 정확히 입력하십시오."));
}

void PenaltySearch::bindSearch(db::Query &query, Kind kind) const
{
    const bool release = kind == Kind::Release;
    const QString cancelDate =
        release ? QStringLiteral("c1.CANCEL_DATE")
                : QStringLiteral("CASE WHEN LENGTH(c1.CANCEL_DATE) = 8 THEN SUBSTR(c1.CANCEL_DATE, 1, 4) || '-' || "
                                 "SUBSTR(c1.CANCEL_DATE, 5, 2) || '-' || SUBSTR(c1.CANCEL_DATE, 7, 2) "
                                 "ELSE c1.CANCEL_DATE END");
    // %1 takes the cancel date expression and %2 the release columns or nothing. The list turns an
    // 8-character yyyymmdd cancel date into yyyy-mm-dd and shows any other length as stored.
    QString sql = PenaltyStatement.arg(cancelDate, release ? ReleaseColumns : QString());
    // Each filter other than the period is a line of its own, added only when it has a value.
    const QString member = wedMember->text().trimmed();
    const QString guest = wedGuestName->text().trimmed();
    const QString rsvNo = wedRsvNo->text().trimmed();
    const QString cancelYn = wcbCancelYn->code();
    const QString upjang = wcbUpjangCode->code();
    // Only the list screen adds the requirement that APP_DATE be above a single space.
    if (!release) sql += QStringLiteral("\n  AND c1.APP_DATE > ' '");
    // Each condition line names a parameter that is bound below under the same test, so the
    // statement and its bindings always match.
    if (!rsvNo.isEmpty()) sql += QStringLiteral("\n  AND c1.RSV_NO = :rsv_no");
    if (!cancelYn.isEmpty()) sql += QStringLiteral("\n  AND COALESCE(c1.CANCEL_YN, 'N') = :cancel_yn");
    if (!member.isEmpty()) sql += QStringLiteral("\n  AND c2.MEMBER_NO = :member_no");
    if (!upjang.isEmpty()) sql += QStringLiteral("\n  AND c2.UPJANG_CODE = :upjang_code");
    // One guest_name parameter serves both name columns.
    if (!guest.isEmpty())
        sql += QStringLiteral("\n  AND (c2.GUEST_NAME LIKE :guest_name OR c2.ACCEPT_NAME LIKE :guest_name)");
    sql += u'\n'; // the spare line the inquiry base keeps for the title sort
    query.setSql(sql);
    query.setParam(QStringLiteral("date_from"), digitsOf(wmeFrom));
    query.setParam(QStringLiteral("date_to"), digitsOf(wmeTo));
    query.setParam(QStringLiteral("GolfUpjang"), GolfUpjang);
    // Fixed code-list heads for the lot-code name join: ghnLotCode for hotel rows, ghnLotCodeG for
    // golf rows.
    query.setParam(QStringLiteral("ghnLotCode"), QStringLiteral("C0203"));
    query.setParam(QStringLiteral("ghnLotCodeG"), QStringLiteral("C0105"));
    // The typed number is expanded with ExpandRsvNo before it is matched against the stored
    // RSV_NO.
    if (!rsvNo.isEmpty()) query.setParam(QStringLiteral("rsv_no"), ExpandRsvNo(rsvNo));
    if (!cancelYn.isEmpty()) query.setParam(QStringLiteral("cancel_yn"), cancelYn);
    if (!member.isEmpty()) query.setParam(QStringLiteral("member_no"), member);
    if (!upjang.isEmpty()) query.setParam(QStringLiteral("upjang_code"), upjang);
    // The guest name is matched through LikePattern against either name column.
    if (!guest.isEmpty()) query.setParam(QStringLiteral("guest_name"), LikePattern(guest));
}

bool PenaltySearch::searchFieldExit(QWidget *control)
{
    if (control == wedRsvNo) {
        // Rewritten to its ShortRsvNo form; true tells the caller the control was handled, false
        // is returned for any other control.
        wedRsvNo->setText(ShortRsvNo(wedRsvNo->text()));
        return true;
    }
    return false;
}

} // namespace inquiry
