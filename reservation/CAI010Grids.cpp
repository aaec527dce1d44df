// The columns of the reservation entry's grids. A list grid is filled field i
// into column i, so each table follows its query's field order.
#include "reservation/CAI010.h"
#include "reservation/CAI010Sql.h"

using widgets::GridColumn;

namespace
{

constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

GridColumn hidden(const char *field)
{
    return {.title = QString::fromLatin1(field), .fieldName = QString::fromLatin1(field), .visible = false};
}

// The member's hotel reservations (qryPreRsv1 / qryPreRsv2).
QList<GridColumn> preRsvColumns()
{
    QList<GridColumn> cols = {
        hidden("USE_CODE"),
        {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("STATUS_NAME"), .width = 40, .alignment = Centre},
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO_VIEW"), .width = 70},
        {.title = QStringLiteral("투숙객"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("입실일"),
         .fieldName = QStringLiteral("CHECKIN_VIEW"),
         .width = 70,
         .alignment = Centre},
        {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 34, .alignment = Right},
        {.title = QStringLiteral("객실"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 34, .alignment = Right},
        hidden("UPJANG_NAME"),
        {.title = QStringLiteral("유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 36, .alignment = Centre},
        hidden("ROOM_VIEW"),
        hidden("VIP_YN"),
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
    for (const QString &f : cai010::PreRsvHiddenFields)
        cols << GridColumn{.title = f, .fieldName = f, .visible = false};
    return cols;
}

QList<GridColumn> usageColumns(bool giwon)
{
    return {
        {.title = QStringLiteral("구분"), .fieldName = QStringLiteral("GUBUN"), .width = 70},
        {.title = QStringLiteral("계"), .fieldName = QStringLiteral("TOT"), .width = 40, .alignment = Right},
        {.title = QStringLiteral("주중"), .fieldName = QStringLiteral("WEEK"), .width = 40, .alignment = Right},
        {.title = QStringLiteral("주말"), .fieldName = QStringLiteral("WEEKEND"), .width = 40, .alignment = Right},
        {.title = giwon ? QStringLiteral("(하계)") : QStringLiteral("하계"),
         .fieldName = QStringLiteral("SUMMER"),
         .width = 40,
         .alignment = Right},
        {.title = giwon ? QStringLiteral("(동계)") : QStringLiteral("동계"),
         .fieldName = QStringLiteral("WINTER"),
         .width = 40,
         .alignment = Right},
    };
}

const QList<GridColumn> GolfHotelUseColumns = {
    {.title = QStringLiteral("구분"), .fieldName = QStringLiteral("GUBUN"), .width = 70},
    {.title = QStringLiteral("합계"),
     .fieldName = QStringLiteral("TOT"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("회원요금")},
    {.title = QStringLiteral("동계제외"),
     .fieldName = QStringLiteral("NON_WINTER"),
     .width = 56,
     .alignment = Right,
     .groupTitle = QStringLiteral("회원요금")},
    {.title = QStringLiteral("동계"),
     .fieldName = QStringLiteral("WINTER"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("회원요금")},
    {.title = QStringLiteral("Helvo"),
     .fieldName = QStringLiteral("HELVO"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("무료이용")},
    {.title = QStringLiteral("가족"),
     .fieldName = QStringLiteral("FAMILY"),
     .width = 44,
     .alignment = Right,
     .groupTitle = QStringLiteral("무료이용")},
};

QList<GridColumn> noRoomColumns()
{
    QList<GridColumn> cols = {{.title = QStringLiteral("일자"),
                               .fieldName = QStringLiteral("USE_DATE"),
                               .width = 80,
                               .displayFormat = QStringLiteral("####-##-##")}};
    for (const QString &f : cai010::AllotmentFields)
        cols << GridColumn{.title = f.left(1), .fieldName = f, .width = 24, .alignment = Right, .groupTitle = f.mid(2)};
    return cols;
}

const QList<GridColumn> UseColumns = {
    hidden("USE_CODE"),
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

const QList<GridColumn> ConsultColumns = {
    {.title = QStringLiteral("상담일자"),
     .fieldName = QStringLiteral("CONSULT_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("####-##-##")},
    {.title = QStringLiteral("상담내용"), .fieldName = QStringLiteral("REMARKS"), .width = 360},
    {.title = QStringLiteral("상담자"), .fieldName = QStringLiteral("EMP_NAME"), .width = 70},
    hidden("CONSULT_CODE"),
    hidden("KEY_SEQ"),
    hidden("U_EMP_NO"),
};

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

// Forecast: the date, four hidden keys, one column per room type (shown when
// the place offers it), and the total.
QList<GridColumn> forecastColumns()
{
    QList<GridColumn> cols = {
        {.title = QStringLiteral("일자"), .fieldName = QStringLiteral("USE_DATE_VIEW"), .width = 50},
        hidden("USE_DATE"),
        hidden("SEASON_CODE"),
        hidden("UPJANG_CODE"),
        hidden("EXCLUSIVE_CODE"),
    };
    for (const QString &code : cai010::ForecastRoomTypes)
        cols << GridColumn{
            .title = code, .fieldName = QStringLiteral("R_") + code, .width = 45, .alignment = Right, .visible = false};
    cols << GridColumn{
        .title = QStringLiteral("TOT"), .fieldName = QStringLiteral("R_TOT"), .width = 45, .alignment = Right};
    return cols;
}

} // namespace

void TfrmCAI010::setupGrids()
{
    rgrPreRsv->setColumns(preRsvColumns());
    rgrPreRsvG->setColumns(preRsvColumns());
    rgrUseDay->setColumns(usageColumns(false));
    rgrGiwonHotelUse->setColumns(usageColumns(true));
    rgrGolfHotelUse->setColumns(GolfHotelUseColumns);
    rgrFct->setColumns(forecastColumns());
    rgrNoRoom->setColumns(noRoomColumns());
    rgrUse->setColumns(UseColumns);
    rgrConsult->setColumns(ConsultColumns);
    rgrEvent->setColumns(EventColumns);
    rgrEventG->setColumns(EventColumns);
    for (widgets::Grid *g : {rgrPreRsv, rgrPreRsvG, rgrUse})
        g->setTitlesClickable(true);
    for (widgets::Grid *g : {rgrUseDay, rgrGiwonHotelUse, rgrGolfHotelUse})
        g->hide();
}
