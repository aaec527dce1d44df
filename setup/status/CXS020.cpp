/*
 * Shows one hotel's room inventory per day and room type for a period, with arrivals, the rooms
 * left and the occupancy rate, plus a coloured subtotal per day and a grand total. The whole
 * roll-up is done in one SQL statement built by cxs020Statement; the grid only formats and colours
 * its rows. The hotel, room type and exclusive-code combos filter it, and changing the hotel
 * refills the room types. On each search the statement is rebuilt, the default order is appended
 * and the parameters are set before the base search runs. A title click drops that default order
 * so the base sort can take its place.
 */
#include "setup/status/CXS020.h"

#include "common/Formats.h"
#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Scale.h"
#include "setup/usage/UsageKit.h"

#include <QLabel>

namespace
{

using framework::align::Right;
// Sorts by the hidden USE_DATE and DISPLAY_SEQ columns: each date's room types in their code-table
// sequence, then that date's subtotal with sequence 'zzz' where the sequences sort below it, and
// the '99999999' total after every date.
const QString CXS020DefaultOrder = QStringLiteral(" order by use_date, display_seq ");
const QColor CXS020SubTotalColour(0xFF, 0xD2, 0x53); // $0053D2FF
const QColor CXS020TotalColour(0xC4, 0xEB, 0xEA);    // $00EAEBC4

// Every count column is 70 wide, right-aligned and shown with thousands separators; passing false
// hides the column but keeps its field in the grid.
widgets::GridColumn cxs020Count(const char *title, const char *field, bool visible = true)
{
    return {.title = QString::fromUtf8(title),
            .fieldName = QString::fromLatin1(field),
            .width = 70,
            .alignment = Right,
            .displayFormat = QStringLiteral("#,##0"),
            .visible = visible};
}

// USE_DATE and DISPLAY_SEQ stay as hidden columns because the final SELECT must carry them for the
// appended ORDER BY to name them.
const QList<widgets::GridColumn> CXS020Columns{
    {.title = QStringLiteral("일자"),
     .fieldName = QStringLiteral("DISP_DATE"),
     .width = 80,
     .displayFormat = QStringLiteral("####-##-##")},
    {.title = QStringLiteral("요일"), .fieldName = QStringLiteral("YOIL_NAME"), .width = 60},
    {.title = QStringLiteral("객실유형"), .fieldName = QStringLiteral("ROOM_TYPE"), .width = 60},
    cxs020Count("전체객실", "ROOMS"),
    cxs020Count("고장객실", "DEFECTS"),
    cxs020Count("Inventory", "HELD"),
    cxs020Count("사용가능객실", "SELLABLE"),
    cxs020Count("재실", "OCCUPIED"),
    cxs020Count("재실예정", "STAY_OVER"),
    cxs020Count("도착예정", "ARRIVALS"),
    cxs020Count("퇴실예정", "DEPARTURES"),
    cxs020Count("잔여객실", "ROOMS_LEFT"),
    {.title = QStringLiteral("점유률"), .fieldName = QStringLiteral("OCC_RATE"), .width = 60, .alignment = Right},
    cxs020Count("당일도착수", "TODAY_IN"),
    cxs020Count("당일퇴실수", "TODAY_OUT"),
    cxs020Count("인터네 운영수", "INT_ROOMS", false),
    cxs020Count("인터넷 예약수", "INT_RSV"),
    framework::hiddenColumn("USE_DATE", "USE_DATE"),
    framework::hiddenColumn("DISPLAY_SEQ", "DISPLAY_SEQ"),
};

// The inventory rows of the hotel rolled up per date and room type, every
// view and stock counted: the rooms left are the inventory's own, as the
// entry's forecast and the save count them, and the arrivals are the open
// bookings that arrive that day, of the stock their first night was taken from.
QString cxs020Statement()
{
    // Each name becomes CAST(SUM(name) AS BIGINT) AS name for the Sub Tot and Total branches of
    // rolled. The order must stay that of the columns after DISPLAY_SEQ in rolled's first branch,
    // because UNION ALL pairs columns by position. Sub Tot rows keep their date, and the Total row
    // takes '99999999'; both use 'zzz' as their sequence. HAVING COUNT(*) > 0 drops the Total when
    // base is empty, so an empty search returns no rows at all.
    QStringList sums;
    // OCC100 is the occupancy in hundredths of a percent, and OCC_RATE spells it out with integer
    // arithmetic. ROOMS 200 and ROOMS_LEFT 50 give 150 * 10000.0 / 200 = 7500; then 7500 / 100 =
    // 75 and SUBSTR('100', 2, 2) = '00', so the rate is '75.00'. An OCC100 of 1234 gives '12.34',
    // and -5 gives '-0.05', the 100 + remainder keeping the leading zero. ROOMS_LEFT above ROOMS,
    // possible when departures outweigh the deductions, gives a negative rate.
    for (const char *c : {"ROOMS", "HELD", "HELD2", "DEFECTS", "OCCUPIED", "TODAY_IN", "TODAY_OUT", "INT_ROOMS",
                          "STAY_OVER", "ARRIVALS", "DEPARTURES", "INT_RSV", "ROOMS_LEFT"})
        sums << QStringLiteral("CAST(SUM(%1) AS BIGINT) AS %1").arg(QString::fromLatin1(c));
    // The rate goes out as text with two decimals, the same on both engines;
    // a row without rooms has none.
    return QStringLiteral(
               "WITH stock AS (\n"
               "SELECT x.USE_DATE, x.ROOM_TYPE,\n"
               "       COALESCE((SELECT MAX(t.ITEM7) FROM ZX010MS t WHERE t.HEAD = 'DA009' AND t.DETAIL = "
               "x.ROOM_TYPE), '') AS DISPLAY_SEQ,\n"
               "       SUM(x.USE_CNT) AS ROOMS, SUM(x.INVENTORY_CNT) AS HELD, SUM(x.RINVENTORY_CNT) AS HELD2,\n"
               "       SUM(x.DEFECT_CNT) AS DEFECTS, SUM(x.STAY_CNT) AS OCCUPIED, SUM(x.TODAY_IN_CNT) AS TODAY_IN,\n"
               "       SUM(x.TODAY_OUT_CNT) AS TODAY_OUT, SUM(x.INT_USE_CNT) AS INT_ROOMS,\n"
               "       SUM(x.STAY_TYPE_PLAN_CNT) AS STAY_OVER, SUM(x.OUT_TYPE_PLAN_CNT) AS DEPARTURES,\n"
               "       SUM(x.INT_TYPE_RSV_CNT) AS INT_RSV,\n"
               "       SUM((x.USE_CNT + x.OUT_TYPE_PLAN_CNT) - (x.DEFECT_CNT + x.INVENTORY_CNT + x.RINVENTORY_CNT\n"
               "           + x.STAY_CNT + x.STAY_TYPE_PLAN_CNT + x.IN_TYPE_PLAN_CNT)) AS ROOMS_LEFT\n"
               "  FROM CX020MS x\n"
               " WHERE x.UPJANG_CODE = :upjang_code AND x.USE_DATE >= :date_from AND x.USE_DATE <= :date_to\n"
               "   AND (COALESCE(:room_type, '') = '' OR x.ROOM_TYPE = :room_type)\n"
               "   AND (COALESCE(:exclusive_code, '') = '' OR x.EXCLUSIVE_CODE = :exclusive_code)\n"
               " GROUP BY x.USE_DATE, x.ROOM_TYPE),\n"
               "arriving AS (\n"
               "SELECT c.CHECKIN_DATE AS USE_DATE, c.ROOM_TYPE, SUM(c.ROOM_CNT) AS ARRIVALS\n"
               "  FROM CA010MS c\n"
               "  LEFT JOIN CA011DT n ON n.RSV_NO = c.RSV_NO AND n.USE_DATE = c.CHECKIN_DATE\n"
               " WHERE c.UPJANG_CODE = :upjang_code AND c.CHECKIN_DATE >= :date_from AND c.CHECKIN_DATE <= :date_to\n"
               "   AND c.STATUS_CODE IN ('R', 'U')\n"
               "   AND (COALESCE(:room_type, '') = '' OR c.ROOM_TYPE = :room_type)\n"
               "   AND (COALESCE(:exclusive_code, '') = ''\n"
               "        OR COALESCE(n.TAKEN_EXCLUSIVE, c.EXCLUSIVE_CODE) = :exclusive_code)\n"
               " GROUP BY c.CHECKIN_DATE, c.ROOM_TYPE),\n"
               "base AS (\n"
               "SELECT stock.*, COALESCE(arriving.ARRIVALS, 0) AS ARRIVALS\n"
               "  FROM stock LEFT JOIN arriving ON arriving.USE_DATE = stock.USE_DATE\n"
               "   AND arriving.ROOM_TYPE = stock.ROOM_TYPE),\n"
               "rolled AS (\n"
               "SELECT USE_DATE, USE_DATE AS DISP_DATE, FN_WEEKDAY_NAME(USE_DATE) AS YOIL_NAME, ROOM_TYPE,\n"
               "       DISPLAY_SEQ, ROOMS, HELD, HELD2, DEFECTS, OCCUPIED, TODAY_IN, TODAY_OUT, INT_ROOMS,\n"
               "       STAY_OVER, ARRIVALS, DEPARTURES, INT_RSV, ROOMS_LEFT\n"
               "  FROM base\n"
               "UNION ALL\n"
               "SELECT USE_DATE, USE_DATE, 'Sub Tot', '', 'zzz', %1 FROM base GROUP BY USE_DATE\n"
               "UNION ALL\n"
               "SELECT '99999999', '', 'Total', '', 'zzz', %1 FROM base HAVING COUNT(*) > 0),\n"
               "rated AS (\n"
               "SELECT rolled.*, CASE WHEN ROOMS = 0 THEN NULL\n"
               "                      ELSE CAST(ROUND((ROOMS - ROOMS_LEFT) * 10000.0 / ROOMS) AS INTEGER) END AS "
               "OCC100\n"
               "  FROM rolled)\n"
               "SELECT * FROM (\n"
               "SELECT DISP_DATE, YOIL_NAME, ROOM_TYPE, ROOMS, DEFECTS, HELD, ROOMS - DEFECTS - HELD AS SELLABLE,\n"
               "       OCCUPIED, STAY_OVER, ARRIVALS, DEPARTURES, ROOMS_LEFT,\n"
               "       CASE WHEN OCC100 IS NULL THEN NULL\n"
               "            ELSE CASE WHEN OCC100 < 0 THEN '-' ELSE '' END || CAST(ABS(OCC100) / 100 AS VARCHAR(12))\n"
               "                 || '.' || SUBSTR(CAST(100 + ABS(OCC100) % 100 AS VARCHAR(12)), 2, 2) END AS "
               "OCC_RATE,\n"
               "       TODAY_IN, TODAY_OUT, INT_ROOMS, INT_RSV, USE_DATE, DISPLAY_SEQ\n"
               "  FROM rated) r\n")
        .arg(sums.join(QStringLiteral(", ")));
}

} // namespace

TfrmCXS020::TfrmCXS020(QWidget *parent) : TfrmCZS010(parent), qryTemp(framework::screenDatabase())
{
    registerQuery(qryTemp);
    using framework::make;
    setObjectName(QStringLiteral("frmCXS020"));
    setWindowTitle(QStringLiteral("객실 포캐스팅 현황"));
    buildPeriodField(panSearch);
    carryStartToEnd();
    wcbUpjangCode = make<widgets::CodeCombo>(panSearch, "wcbUpjangCode");
    wcbRoomType = make<widgets::CodeCombo>(panSearch, "wcbRoomType");
    wcbExclusiveCode = make<widgets::CodeCombo>(panSearch, "wcbExclusiveCode");
    widgets::setDesignedWidth(wcbUpjangCode, 110);
    widgets::setDesignedWidth(wcbRoomType, 90);
    widgets::setDesignedWidth(wcbExclusiveCode, 90);
    framework::FormBuilder form(searchFields);
    addPeriodField(form, QStringLiteral("* 관리일자"))
        .field(QStringLiteral("호텔"), wcbUpjangCode)
        .field(QStringLiteral("객실유형"), wcbRoomType)
        .field(QStringLiteral("전용구분"), wcbExclusiveCode)
        .stretch();
    FixedColumns = true;
    rgrGrid->setColumns(CXS020Columns);
    // Colours every cell of a row by its weekday text, which is 'Sub Tot' or 'Total' only on the
    // rolled-up rows; all other rows get a default QColor().
    rgrGrid->setCellColour([this](int row, int) {
        const QString yoil = rgrGrid->text(row, rgrGrid->columnIndex(QStringLiteral("YOIL_NAME")));
        if (yoil == QLatin1String("Sub Tot")) return CXS020SubTotalColour;
        if (yoil == QLatin1String("Total")) return CXS020TotalColour;
        return QColor();
    });
    bbtPrint->hide();
    bbtPreview->hide();
    auto *notes =
        new QLabel(QStringLiteral("* 재실예정 --> 입실하지 않은 예약 재실수 (입실일자 다음날부터 퇴실일자까지).\n"
                                  "* 재실       --> 실제 재실 중인 객실수."),
                   panButtons);
    notes->setObjectName(QStringLiteral("lblNotes"));
    addBelowMain(notes);
    // A hotel change refills the room types for that hotel.
    framework::onSignal(wcbUpjangCode, &QComboBox::currentIndexChanged, this, [this] { wcbUpjangCodeChange(); });
}

void TfrmCXS020::FormShow()
{
    TfrmCZS010::FormShow();
    const QString today = GetToday();
    // The range is preset from yesterday to 30 days ahead.
    wmeFrom->setText(AddDaysToDate(today, -1));
    wmeTo->setText(AddDaysToDate(today, 30));
    framework::fillCodes(wcbExclusiveCode, {.head = QStringLiteral("C0014"), .inUse = 1, .withAll = true});
    framework::fillHotels(wcbUpjangCode, {.set = framework::HotelSet::AllHotels, .byCode = true});
    // Called directly so the room types match the hotel picked by fillHotels, whether or not
    // filling the combo emitted currentIndexChanged.
    wcbUpjangCodeChange();
}

void TfrmCXS020::wcbUpjangCodeChange()
{
    // The hotel's room types of its room table under DA009, as the inventory
    // keeps them: not only those with inventory rows in the dates shown.
    framework::fillRoomTypes(wcbRoomType, {.upjangCode = wcbUpjangCode->code(), .withAll = true});
}

void TfrmCXS020::bbtSearchClick()
{
    // The period is checked before any statement or parameter is set.
    checkPeriod(QStringLiteral("관리일자을(를) 정확히 입력하십시오."),
                QStringLiteral("관리일자을(를) 정확히 입력하십시오."));
    // The last line is the ORDER BY slot the title sort replaces.
    m_statement = cxs020Statement();
    // Rebuilt on each search, so a title sort always starts from a statement ending in the default
    // order.
    qryQuery.setSql(m_statement + CXS020DefaultOrder);
    qryQuery.setParam(QStringLiteral("upjang_code"), wcbUpjangCode->code());
    qryQuery.setParam(QStringLiteral("date_from"), wmeFrom->unmaskedText());
    qryQuery.setParam(QStringLiteral("date_to"), wmeTo->unmaskedText());
    // An empty room type or exclusive code turns that filter off in both the stock and the
    // arriving parts of the SQL.
    qryQuery.setParam(QStringLiteral("room_type"), wcbRoomType->code());
    qryQuery.setParam(QStringLiteral("exclusive_code"), wcbExclusiveCode->code());
    TfrmCZS010::bbtSearchClick();
}

void TfrmCXS020::rgrGridColumnTitleClick(int column)
{
    // The title sort takes the place of the default order.
    setup::usage::dropDefaultOrder(qryQuery, CXS020DefaultOrder);
    TfrmCZS010::rgrGridColumnTitleClick(column);
}
