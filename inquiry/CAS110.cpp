/*
 * Lists the room blocks of confirmed group events starting today or later that still need work in
 * the reservation book, sorted into new, changed or cancelled. part builds one union arm from the
 * block table joined to its event and, when the arm compares, to the booked reservation.
 * cas110Statement unions four such arms and turns their kind codes into names. The constructor
 * sets up the kind combo, the grouped grid and the double-click jump, and bbtSearchClick adds the
 * optional kind filter, binds :today and leaves running the query to the base search.
 */
#include "inquiry/CAS110.h"

#include "common/Jumps.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

namespace
{

// Group titles that put the block columns and the reservation columns under two header bands; the
// header height set in the constructor leaves room for both rows.
const QString Block = QStringLiteral("단체연회 객실예약정보");
const QString Booking = QStringLiteral("예약정보");
// Field names must match the aliases of the outer select in cas110Statement, so renaming an alias
// there means renaming it here too.
const QList<widgets::GridColumn> CAS110Columns{
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("EVENT_STAT_NAME"), .width = 40},
    {.title = QStringLiteral("연회번호"), .fieldName = QStringLiteral("EVENT_NO"), .width = 80},
    {.title = QStringLiteral("연회명"), .fieldName = QStringLiteral("EVENT_NAME"), .width = 150},
    {.title = QStringLiteral("호텔"), .fieldName = QStringLiteral("UPJANG_NAME"), .width = 80, .groupTitle = Block},
    {.title = QStringLiteral("객실형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 45, .groupTitle = Block},
    {.title = QStringLiteral("체크인일자"),
     .fieldName = QStringLiteral("CHECKIN_DATE"),
     .width = 75,
     .displayFormat = QStringLiteral("####-##-##"),
     .groupTitle = Block},
    {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 35, .groupTitle = Block},
    {.title = QStringLiteral("룸수"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 35, .groupTitle = Block},
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("BLOCK_STATUS"), .width = 40, .groupTitle = Block},
    {.title = QStringLiteral("변경일시"), .fieldName = QStringLiteral("U_DATE"), .width = 130, .groupTitle = Block},
    {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 80, .groupTitle = Booking},
    {.title = QStringLiteral("호텔"),
     .fieldName = QStringLiteral("RSV_UPJANG_NAME"),
     .width = 80,
     .groupTitle = Booking},
    {.title = QStringLiteral("객실형"),
     .fieldName = QStringLiteral("RSV_ROOM_TYPE"),
     .width = 45,
     .groupTitle = Booking},
    {.title = QStringLiteral("체크인일자"),
     .fieldName = QStringLiteral("RSV_CHECKIN_DATE"),
     .width = 75,
     .displayFormat = QStringLiteral("####-##-##"),
     .groupTitle = Booking},
    {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("RSV_NIGHTS"), .width = 35, .groupTitle = Booking},
    {.title = QStringLiteral("룸수"), .fieldName = QStringLiteral("RSV_ROOM_CNT"), .width = 35, .groupTitle = Booking},
    {.title = QStringLiteral("상태"), .fieldName = QStringLiteral("RSV_STATUS"), .width = 40, .groupTitle = Booking},
};

// One part of the union: its kind, the reservation columns and its own condition.
QString part(const char *kind, bool withRsv, const QString &condition)
{
    // An arm without a reservation still yields the same columns in the same order, as UNION ALL
    // needs, with NULL texts and zero counts in place of the reservation's values.
    const QString rsvColumns =
        withRsv ? QStringLiteral("C.RSV_NO AS RSV_NO, (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = "
                                 "C.UPJANG_CODE) AS RSV_UPJANG_NAME, C.ROOM_TYPE AS RSV_ROOM_TYPE, C.CHECKIN_DATE AS "
                                 "RSV_CHECKIN_DATE, C.NIGHTS AS RSV_NIGHTS, C.ROOM_CNT AS RSV_ROOM_CNT, "
                                 "CASE WHEN C.STATUS_CODE = 'C' THEN '취소' ELSE '예약' END AS RSV_STATUS")
                : QStringLiteral("NULL AS RSV_NO, NULL AS RSV_UPJANG_NAME, NULL AS RSV_ROOM_TYPE, NULL AS "
                                 "RSV_CHECKIN_DATE, 0 AS RSV_NIGHTS, 0 AS RSV_ROOM_CNT, NULL AS RSV_STATUS");
    // Every arm is held to events with a non-blank confirm date and a start not before :today. The
    // join to CA010MS is added only with withRsv, so the C and U arms list only blocks whose
    // reservation row exists.
    return QStringLiteral(
               "SELECT '%1' AS EVENT_STAT, B.EVENT_NO, B.EVENT_NAME,\n"
               "       (SELECT UPJANG_NAME FROM JA010MS WHERE UPJANG_CODE = A.UPJANG_CODE) AS UPJANG_NAME, "
               "A.ROOM_TYPE,\n"
               "       A.CHECKIN_DATE, A.NIGHTS, A.ROOM_CNT,\n"
               "       CASE WHEN A.STATUS_CODE = 'Y' THEN '사용' ELSE '취소' END AS BLOCK_STATUS, A.U_DATE,\n"
               "       %2\n"
               "FROM FA011MS A\n"
               "JOIN FA010MS B ON A.EVENT_NO = B.EVENT_NO\n"
               "%3\n"
               "WHERE B.CONFIRM_DATE > ' ' AND B.DATE_FROM >= :today AND %4")
        .arg(QLatin1String(kind), rsvColumns,
             withRsv ? QStringLiteral("JOIN CA010MS C ON C.RSV_NO = A.RSV_NO") : QString(), condition);
}

// The C arm is a cancelled event whose block was already booked. N is a live event with an active
// block (status Y) and no reservation number yet. The first U is a booked block whose reservation
// differs from it in hotel, room type, check-in, nights or rooms. The second U is a block marked N
// whose matching reservation is not cancelled. Blank tests wrap the column in COALESCE with a
// space, so NULL counts as blank.
QString cas110Statement()
{
    const QString differs = QStringLiteral(
        "(C.UPJANG_CODE <> A.UPJANG_CODE OR C.ROOM_TYPE <> A.ROOM_TYPE OR C.CHECKIN_DATE <> A.CHECKIN_DATE "
        "OR C.NIGHTS <> A.NIGHTS OR C.ROOM_CNT <> A.ROOM_CNT)");
    // Kind C maps to 취소, N to 신규 and any other code to 변경. RSV_NO is shown as eight characters
    // starting at its third.
    return QStringLiteral(
               "SELECT CASE x.EVENT_STAT WHEN 'C' THEN '취소' WHEN 'N' THEN '신규' ELSE '변경' END AS "
               "EVENT_STAT_NAME,\n"
               "       x.EVENT_NO, x.EVENT_NAME, x.UPJANG_NAME, x.ROOM_TYPE, x.CHECKIN_DATE, x.NIGHTS, x.ROOM_CNT,\n"
               "       x.BLOCK_STATUS, x.U_DATE, SUBSTR(x.RSV_NO, 3, 8) AS RSV_NO, x.RSV_UPJANG_NAME, "
               "x.RSV_ROOM_TYPE,\n"
               "       x.RSV_CHECKIN_DATE, x.RSV_NIGHTS, x.RSV_ROOM_CNT, x.RSV_STATUS\n"
               "FROM (%1\nUNION ALL\n%2\nUNION ALL\n%3\nUNION ALL\n%4) x")
        .arg(part("C", true, QStringLiteral("B.CANCEL_DATE > ' ' AND A.RSV_NO > ' '")),
             part("N", false,
                  QStringLiteral("COALESCE(B.CANCEL_DATE, ' ') = ' ' AND COALESCE(A.RSV_NO, ' ') = ' ' AND "
                                 "A.STATUS_CODE = 'Y'")),
             part("U", true, QStringLiteral("COALESCE(B.CANCEL_DATE, ' ') = ' ' AND ") + differs),
             part("U", true,
                  QStringLiteral("COALESCE(B.CANCEL_DATE, ' ') = ' ' AND NOT ") + differs +
                      QStringLiteral(" AND A.STATUS_CODE = 'N' AND C.STATUS_CODE <> 'C'")));
}

} // namespace

TfrmCAS110::TfrmCAS110(QWidget *parent) : TfrmCZS010(parent)
{
    setObjectName(QStringLiteral("frmCAS110"));
    setWindowTitle(QStringLiteral("단체연회 객실예약 처리 현황"));
    // The empty code of the first item is what makes bbtSearchClick skip the kind filter.
    wcbEventStat = framework::make<widgets::CodeCombo>(panSearch, "wcbEventStat");
    // "전체" is the kind not chosen, so that a clerk can come back to every kind.
    wcbEventStat->setItems(
        {QStringLiteral("전체"), QStringLiteral("신규"), QStringLiteral("변경"), QStringLiteral("취소")},
        {QString(), QStringLiteral("N"), QStringLiteral("U"), QStringLiteral("C")});
    wcbEventStat->setCurrentIndex(0);
    framework::FormBuilder(searchFields).field(QStringLiteral("연회구분"), wcbEventStat).stretch();
    rgrGrid->setColumns(CAS110Columns);
    rgrGrid->setHeaderHeight(42);
    // The base may not create every button, hence the null check before hiding.
    for (QWidget *w :
         {static_cast<QWidget *>(bbtPrint), static_cast<QWidget *>(bbtPreview), static_cast<QWidget *>(bbtExcel)})
        if (w) w->hide();
    // A row from the N arm has no reservation number, so the jump falls back to the event number.
    connect(rgrGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        framework::runAction([&] {
            const QString rsvNo = rgrGrid->text(index.row(), QStringLiteral("RSV_NO"));
            OpenRsvEntry(rsvNo.isEmpty() ? rgrGrid->text(index.row(), QStringLiteral("EVENT_NO")) : rsvNo);
        });
    });
}

void TfrmCAS110::bbtSearchClick()
{
    const QString kind = wcbEventStat->code();
    QString sql = cas110Statement();
    // The filter sits on the outer x, after the union, so it tests the raw kind code and not its
    // shown name.
    if (!kind.isEmpty()) sql += QStringLiteral("\nWHERE x.EVENT_STAT = :event_stat");
    sql += QStringLiteral("\nORDER BY x.EVENT_NO");
    qryQuery.setSql(sql);
    QString today;
    today = GetToday();
    // The start compared with today as the same yyyymmdd text.
    qryQuery.setParam(QStringLiteral("today"), today);
    // Bound only when the filter line was added, so the statement and its parameters always agree.
    if (!kind.isEmpty()) qryQuery.setParam(QStringLiteral("event_stat"), kind);
    // The base search runs qryQuery with the SQL and parameters set above.
    TfrmCZS010::bbtSearchClick();
}
