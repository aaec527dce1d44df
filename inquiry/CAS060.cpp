/*
 * Checks golf-package hotel reservations against the bundle rows of their packages and marks each
 * one 정상 or CHECK. The constructor adds the check-in period and three radio buttons for all,
 * unbundled or bundled rows, and FormShow sets the period from today to 30 days later.
 * bbtSearchClick builds one select: its inner part reads the reservations and counts the bundle
 * rows, and its outer part applies the check and the radio filter. The SQL goes with its
 * parameters to SetListQuery before the HotelList search runs. CurrentRsvNo shortens the base's
 * reservation number.
 */
#include "inquiry/CAS060.h"

#include "framework/kit/Alignments.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QRadioButton>

using framework::make;
using widgets::GridColumn;

namespace
{

using framework::align::Right;

// Built on the first call and then kept, so every form shares one column list.
const QList<GridColumn> &cas060Columns()
{
    static const QList<GridColumn> list{
        {.title = QStringLiteral("예약번호"), .fieldName = QStringLiteral("RSV_NO"), .width = 85},
        {.title = QStringLiteral("고객유형코드"), .fieldName = QStringLiteral("GUEST_TYPE"), .width = 70},
        {.title = QStringLiteral("고객유형코드명"), .fieldName = QStringLiteral("GUEST_TYPE_NAME"), .width = 100},
        {.title = QStringLiteral("객실형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 50},
        {.title = QStringLiteral("체크인일자"), .fieldName = QStringLiteral("CHECKIN_DATE"), .width = 75},
        {.title = QStringLiteral("박수"), .fieldName = QStringLiteral("NIGHTS"), .width = 35, .alignment = Right},
        {.title = QStringLiteral("체크아웃일자"), .fieldName = QStringLiteral("CHECKOUT_DATE"), .width = 75},
        {.title = QStringLiteral("골프팀수"), .fieldName = QStringLiteral("ROOM_CNT"), .width = 55, .alignment = Right},
        {.title = QStringLiteral("고객명"), .fieldName = QStringLiteral("GUEST_NAME"), .width = 70},
        {.title = QStringLiteral("묶음객실예약수"),
         .fieldName = QStringLiteral("PKG_ROOMCNT"),
         .width = 90,
         .alignment = Right},
        {.title = QStringLiteral("묶음골프예약수"),
         .fieldName = QStringLiteral("PKG_GOLFCNT"),
         .width = 90,
         .alignment = Right},
        {.title = QStringLiteral("이상유무체크"), .fieldName = QStringLiteral("CHK_D"), .width = 80},
    };
    return list;
}

// (shown as text, so that "none" stays empty on every engine)
// Counts of the bundle rows of a place kind in every package the reservation belongs to; NULL for none.
QString bundleCount(const QString &places)
{
    // For reservation A1.RSV_NO, the inner select finds each PKG_RSV_NO it belongs to, and the
    // count takes the CA022MS rows of those packages whose UPJANG_CODE is in places. places is
    // pasted in as written, quotes included. A count of 0 becomes NULL, which the check and the
    // radio filters read as no bundle.
    return QStringLiteral("NULLIF((SELECT COUNT(*) FROM CA022MS P1 WHERE P1.UPJANG_CODE IN (") + places +
           QStringLiteral(
               ") AND P1.PKG_RSV_NO IN (SELECT P2.PKG_RSV_NO FROM CA022MS P2 WHERE P2.RSV_NO = A1.RSV_NO)), 0)");
}

// Quarters of a room keep the check in whole numbers: the golf bookings G
// fit when G mod R is 0 (hotel 1002) or G mod R/2 is 0 (hotel 1001), where R
// is the room count, halved for type "S"; a divisor of 0 fits only G = 0.
const QString Check =
    QStringLiteral("CASE WHEN X1.PKG_GOLFCNT IS NULL THEN 'CHECK'\n"
                   "     WHEN X1.UPJANG_CODE NOT IN ('1001', '1002') THEN 'CHECK'\n"
                   "     WHEN X1.D4 = 0 THEN CASE WHEN X1.PKG_GOLFCNT = 0 THEN '정상' ELSE 'CHECK' END\n"
                   "     WHEN (X1.PKG_GOLFCNT * 4) % X1.D4 = 0 THEN '정상' ELSE 'CHECK' END");

} // namespace

TfrmCAS060::TfrmCAS060(QWidget *parent) : HotelList(parent)
{
    setObjectName(QStringLiteral("frmCAS060"));
    setWindowTitle(QStringLiteral("골프 패키지 묶음 확인"));
    wmeBgnDate = make<widgets::MaskEdit>(panSearch, "wmeBgnDate");
    wmeEndDate = make<widgets::MaskEdit>(panSearch, "wmeEndDate");
    rdbAll = make<QRadioButton>(panSearch, "rdbAll");
    rdbAll->setText(QStringLiteral("전체"));
    rdbAll->setChecked(true);
    rdbNoBundle = make<QRadioButton>(panSearch, "rdbNoBundle");
    rdbNoBundle->setText(QStringLiteral("NO 묶음건 조회"));
    rdbBundle = make<QRadioButton>(panSearch, "rdbBundle");
    rdbBundle->setText(QStringLiteral("묶음건 조회"));
    form()
        ->field(QStringLiteral("* 내장일자"), wmeBgnDate)
        .field(QStringLiteral("~"), wmeEndDate)
        .add(rdbAll)
        .add(rdbNoBundle)
        .add(rdbBundle);
    rgrGrid->setColumns(cas060Columns());
    FixedColumns = true;
    bbtPrint->hide();
    bbtPreview->hide();
}

void TfrmCAS060::FormShow()
{
    HotelList::FormShow();
    QString today, later;
    today = GetToday();
    later = AddDaysToDate(today, 30);
    // The period defaults to today through 30 days later each time FormShow runs.
    wmeBgnDate->setText(today);
    wmeEndDate->setText(later);
}

void TfrmCAS060::bbtSearchClick()
{
    // params fill :BGN_DATE and :END_DATE of the inner select, while f.add appends a WHERE to the
    // outer select over X1.
    Filter f;
    f.params = {{QStringLiteral("BGN_DATE"), wmeBgnDate->unmaskedText()},
                {QStringLiteral("END_DATE"), wmeEndDate->unmaskedText()}};
    // With 전체 checked nothing is added and every row is listed. The no-bundle filter keeps rows
    // where either count is NULL, and the bundle filter keeps rows where both counts are present.
    if (rdbNoBundle->isChecked())
        f.add(QStringLiteral(" WHERE (X1.PKG_ROOMCNT IS NULL OR X1.PKG_GOLFCNT IS NULL)"));
    else if (rdbBundle->isChecked())
        f.add(QStringLiteral(" WHERE X1.PKG_ROOMCNT IS NOT NULL AND X1.PKG_GOLFCNT IS NOT NULL"));
    // D4 is four times the ROOM_CNT shown (ROOM_CNT*4, or *2 for type S), halved for hotel 1001.
    // Example: hotel 1002, a type other than S, 3 rooms gives D4 = 12. Then 6 golf bundles give 24
    // % 12 = 0, which is 정상, while 4 give 16 % 12 = 4, which is CHECK. At hotel 1001 the same
    // rooms give D4 = 6, so 3 golf bundles already pass. Reservations with status C, and guest
    // types outside the GPKG rows of Z0006, never reach the list.
    SetListQuery(
        QStringLiteral(
            "SELECT X1.RSV_NO, X1.GUEST_TYPE, X1.GUEST_TYPE_NAME, X1.ROOM_TYPE, X1.CHECKIN_DATE, X1.NIGHTS,\n"
            "       X1.CHECKOUT_DATE, X1.ROOM_CNT, X1.GUEST_NAME,\n"
            "       CAST(X1.PKG_ROOMCNT AS VARCHAR(10)) AS PKG_ROOMCNT, CAST(X1.PKG_GOLFCNT AS VARCHAR(10)) AS "
            "PKG_GOLFCNT,\n"
            "       ") +
            Check +
            QStringLiteral(
                " AS CHK_D\n"
                "  FROM (SELECT A1.RSV_NO, A1.GUEST_TYPE, G1.DETAIL_NAME AS GUEST_TYPE_NAME, A1.ROOM_TYPE,\n"
                "               A1.CHECKIN_DATE, A1.NIGHTS, A1.CHECKOUT_DATE, A1.GUEST_NAME, A1.UPJANG_CODE,\n"
                "               CASE WHEN A1.ROOM_TYPE = 'S' THEN A1.ROOM_CNT / 2.0 ELSE A1.ROOM_CNT END AS ROOM_CNT,\n"
                "               (CASE WHEN A1.ROOM_TYPE = 'S' THEN A1.ROOM_CNT * 2 ELSE A1.ROOM_CNT * 4 END)\n"
                "                 / CASE WHEN A1.UPJANG_CODE = '1001' THEN 2 ELSE 1 END AS D4,\n") +
            QStringLiteral("               ") + bundleCount(QStringLiteral("'1001', '1002'")) +
            QStringLiteral(" AS PKG_ROOMCNT,\n") + QStringLiteral("               ") +
            bundleCount(QStringLiteral("'2001'")) + QStringLiteral(" AS PKG_GOLFCNT\n") +
            QStringLiteral(
                "          FROM CA010MS A1\n"
                "          JOIN ZX010MS G1 ON G1.HEAD = 'Z0006' AND G1.DETAIL = A1.GUEST_TYPE AND G1.ITEM5 = 'GPKG'\n"
                "         WHERE A1.CHECKIN_DATE BETWEEN :BGN_DATE AND :END_DATE AND A1.STATUS_CODE <> 'C') X1"),
        f);
    // The base search runs only after SetListQuery holds the SQL and the filter.
    HotelList::bbtSearchClick();
}

QString TfrmCAS060::CurrentRsvNo() const
{
    // The base's reservation number goes through ShortRsvNo before callers see it.
    return ShortRsvNo(HotelList::CurrentRsvNo());
}
