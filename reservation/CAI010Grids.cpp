// The columns of the reservation entry's grids. A list grid is filled field i
// into column i, so each table follows its query's field order.
#include "reservation/CAI010.h"
#include "reservation/EntryGolf.h"
#include "reservation/EntryHotel.h"

#include "framework/kit/Alignments.h"
#include "reservation/CAI010Sql.h"

using widgets::GridColumn;

namespace
{

using framework::align::Centre;
using framework::align::Right;

// Defines the column lists for the reservation entry's grids and hands them to the hotel page, the
// golf page and the consultation grid in one setup call. Each list is positional: a list grid puts
// field i into column i, so every entry here must sit where its query returns that field. Hidden
// columns still count in that order. They carry codes and keys that the screen reads back by field
// name or column index without showing them. preRsvColumns builds a new list on each call, while
// the other lists are shared constants.
GridColumn cai010GridsHidden(const char *field)
{
    // The title repeats the field name because the column is never shown, so no width or alignment
    // is needed either.
    return {.title = QString::fromLatin1(field), .fieldName = QString::fromLatin1(field), .visible = false};
}

// The member's hotel reservations (qryPreRsv1 / qryPreRsv2).
QList<GridColumn> preRsvColumns()
{
    // The first entry is the hidden USE_CODE, so the visible columns start at index 1, and the
    // rest follow the query's field order up to RAO_YN.
    QList<GridColumn> cols = {
        cai010GridsHidden("USE_CODE"),
        {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_NAME"), .width = 40, .alignment = Centre},
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO_VIEW"), .width = 70},
        {.title = QStringLiteral("투숙객"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("입실일"),
         .fieldName = QStringLiteral("CHECKIN_VIEW"),
         .width = 70,
         .alignment = Centre},
        {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 34, .alignment = Right},
        {.title = QStringLiteral("객실"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 34, .alignment = Right},
        cai010GridsHidden("UPJANG_NAME"),
        {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 36, .alignment = Centre},
        cai010GridsHidden("ROOM_VIEW"),
        cai010GridsHidden("VIP_YN"),
        {.title = QStringLiteral("룸번호"), .fieldName = QStringLiteral("ROOM_NO"), .width = 50, .alignment = Centre},
        {.title = QStringLiteral(" 입실일 요금"),
         .fieldName = QStringLiteral("USE_AMT"),
         .width = 80,
         .alignment = Right,
         .displayFormat = QStringLiteral("0,")},
        {.title = QStringLiteral("입력일"), .fieldName = QStringLiteral("U_DATE_VIEW"), .width = 120},
        {.title = QStringLiteral("예약방법"), .fieldName = QStringLiteral("RSV_WAY_NAME"), .width = 60},
        {.title = QStringLiteral("라온동"), .fieldName = QStringLiteral("RAO_YN"), .width = 44, .alignment = Centre},
    };
    // The names in PreRsvHiddenFields are added hidden, after every fixed column, so the query
    // must return those fields last and in that same order.
    for (const QString &f : reservation::PreRsvHiddenFields)
        cols << GridColumn{.title = f, .fieldName = f, .visible = false};
    return cols;
}

// Hotel usage rows. Column 0 is the hidden USE_CODE and column 5 is CHECKIN_VIEW; inserting a
// column before either one moves both indexes.
const QList<GridColumn> UseColumns = {
    cai010GridsHidden("USE_CODE"),
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_NAME"), .width = 40, .alignment = Centre},
    {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 36, .alignment = Centre},
    {.title = QStringLiteral("룸번호"), .fieldName = QStringLiteral("ROOM_NO"), .width = 50},
    {.title = QStringLiteral("우대구분"), .fieldName = QStringLiteral("GUEST_TYPE_NAME"), .width = 70},
    {.title = QStringLiteral("입실일자"), .fieldName = QStringLiteral("CHECKIN_VIEW"), .width = 100},
    {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 34, .alignment = Right},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 80},
    {.title = QStringLiteral("투숙객명"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
    {.title = QStringLiteral("객실요금"),
     .fieldName = QStringLiteral("AMT"),
     .width = 80,
     .alignment = Right,
     .displayFormat = QStringLiteral("0,")},
    {.title = QStringLiteral("호텔"), .fieldName = QStringLiteral("UPJANG_NAME"), .width = 70},
    {.title = QStringLiteral("회원번호"), .fieldName = QStringLiteral("MEMBER_NO"), .width = 90},
    {.title = QStringLiteral("회원명"), .fieldName = QStringLiteral("MEMBER_NAME"), .width = 70},
    {.title = QStringLiteral("본인"), .fieldName = QStringLiteral("USER_CODE_NAME"), .width = 40},
};

// Consultation rows. popConSultClick reads them by index: 0 the date, 1 the remarks, 3
// CONSULT_CODE and 4 KEY_SEQ. The hidden columns must keep these places.
const QList<GridColumn> ConsultColumns = {
    {.title = QStringLiteral("상담일자"),
     .fieldName = QStringLiteral("CONSULT_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("####-##-##")},
    {.title = QStringLiteral("상담내용"), .fieldName = QStringLiteral("REMARKS"), .width = 360},
    {.title = QStringLiteral("상담자"), .fieldName = QStringLiteral("EMP_NAME"), .width = 70},
    cai010GridsHidden("CONSULT_CODE"),
    cai010GridsHidden("KEY_SEQ"),
    cai010GridsHidden("U_EMP_NO"),
    cai010GridsHidden("CHANGE_SEQ"),
};

// Event rows, used by both pages. The two date columns show eight stored digits through
// ####-##-##, so 12345678 displays as 1234-56-78.
const QList<GridColumn> EventColumns = {
    {.title = QStringLiteral("행사번호"), .fieldName = QStringLiteral("EVENT_NO"), .width = 90},
    {.title = QStringLiteral("행사구분"), .fieldName = QStringLiteral("EVENT_CODE_NAME"), .width = 70},
    {.title = QStringLiteral("행사명"), .fieldName = QStringLiteral("EVENT_NAME"), .width = 150},
    {.title = QStringLiteral("고객명"), .fieldName = QStringLiteral("CUST_NAME"), .width = 70},
    {.title = QStringLiteral("전화"), .fieldName = QStringLiteral("CUST_TEL"), .width = 100},
    {.title = QStringLiteral("휴대폰"), .fieldName = QStringLiteral("CUST_MOBILE"), .width = 100},
    {.title = QStringLiteral("시작일"),
     .fieldName = QStringLiteral("DATE_FROM"),
     .width = 80,
     .displayFormat = QStringLiteral("####-##-##")},
    {.title = QStringLiteral("종료일"),
     .fieldName = QStringLiteral("DATE_TO"),
     .width = 80,
     .displayFormat = QStringLiteral("####-##-##")},
};

} // namespace

// Needs every grid it configures to exist already; buildLayout calls it last, after buildBottom
// has created rgrConsult.
void TfrmCAI010::setupGrids()
{
    hotel->setListColumns(preRsvColumns(), UseColumns, EventColumns);
    // preRsvColumns is called again here, so the golf page gets its own copy of the reservation
    // list rather than the hotel page's.
    golf->setListColumns(preRsvColumns(), EventColumns);
    rgrConsult->setColumns(ConsultColumns);
}
