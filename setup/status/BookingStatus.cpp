/*
 * Builds a reservation count grid by day or by month. Each row is a guest group and the columns
 * are every hotel room type, a subtotal per hotel and a grand total. BookingStatusHotels drives
 * both the grid columns and the SQL columns, so the two stay aligned by field name. statement
 * assembles the query text for the chosen period. The constructor sets up the columns and row
 * colours. bbtSearchClick adds the default order and binds the date range before handing over to
 * the base search. A title click removes that default order first.
 */
#include "setup/status/BookingStatus.h"

#include "common/Formats.h"
#include "common/Utils.h"
#include "framework/kit/Alignments.h"
#include "framework/kit/Builders.h"
#include "framework/kit/GridColumns.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/usage/UsageKit.h"

namespace setup::status
{

namespace
{

using framework::align::Right;
// The cell colour callback uses this for subtotal rows and the next colour for the grand total
// row.
const QColor BookingStatusSubTotalColour(0xFF, 0xD2, 0x53); // $0053D2FF
const QColor BookingStatusTotalColour(0xC4, 0xEB, 0xEA);    // $00EAEBC4
// Appended in bbtSearchClick and removed again on a title sort, so the text must stay exactly the
// same in both places.
const QString BookingStatusDefaultOrder = QStringLiteral(" order by sort_date, kind, grp_key ");

// The hotel code goes into column names and SQL filters, and the name becomes the group title over
// the hotel's columns.
struct BookingStatusHotel {
    const char *code;
    const char *name;
    QStringList roomTypes;
};
QStringList types(const char *list)
{
    // The list is split on single spaces, so the type lists above must not contain double spaces.
    return QString::fromLatin1(list).split(u' ');
}
const QList<BookingStatusHotel> BookingStatusHotels{
    {"1002", "가족호텔", types("H S G R P D")},
    {"1003", "국민호텔", types("NA NB NC ND")},
    {"1001", "Helvo호텔", types("DX TW PR EX JS MS FS GS AS AU TS SS")},
};

// Hotel 1002 with type H gives the field T1002_H.
QString column(const BookingStatusHotel &h, const QString &type)
{
    return QStringLiteral("T%1_%2").arg(QString::fromLatin1(h.code), type);
}
QString subtotal(const BookingStatusHotel &h)
{
    // Hotel 1002 gives the field S1002.
    return QStringLiteral("S%1").arg(QString::fromLatin1(h.code));
}

QList<widgets::GridColumn> bookingStatusColumns(bool monthly)
{
    // Daily rows show the raw yyyymmdd through the mask; monthly rows already come as yyyy/mm from
    // the query.
    QList<widgets::GridColumn> out{
        {.title = monthly ? QStringLiteral("년/월") : QStringLiteral("일자"),
         .fieldName = QStringLiteral("DISP_DATE"),
         .width = 80,
         .displayFormat = monthly ? QString() : QStringLiteral("####-##-##")},
        {.title = QStringLiteral("구분"), .fieldName = QStringLiteral("GRP_NAME"), .width = 80},
    };
    // Each hotel adds its room types and then its subtotal, all under the hotel's name as the
    // group title.
    for (const BookingStatusHotel &h : BookingStatusHotels) {
        const QString group = QString::fromUtf8(h.name);
        for (const QString &type : h.roomTypes)
            out.push_back(
                {.title = type, .fieldName = column(h, type), .width = 34, .alignment = Right, .groupTitle = group});
        out.push_back({.title = QStringLiteral("소계"),
                       .fieldName = subtotal(h),
                       .width = 44,
                       .alignment = Right,
                       .groupTitle = group});
    }
    out.push_back(
        {.title = QStringLiteral("총계"), .fieldName = QStringLiteral("TOT"), .width = 50, .alignment = Right});
    // SORT_DATE, KIND and GRP_KEY are hidden but still present; the colour callback reads KIND.
    for (const char *hidden : {"SORT_DATE", "KIND", "GRP_KEY"})
        out.push_back(framework::hiddenColumn(hidden, hidden));
    return out;
}

} // namespace

QString BookingStatus::statement(bool monthly)
{
    // Identifiers and codes below come from the table above, never from input.
    QStringList detail, sums;
    // detail turns the booked counts into one column per hotel and type. sums adds those columns
    // up again for the subtotal and total rows.
    for (const BookingStatusHotel &h : BookingStatusHotels) {
        const QString code = QString::fromLatin1(h.code);
        for (const QString &type : h.roomTypes) {
            detail
                << QStringLiteral(
                       "CAST(SUM(CASE WHEN b.UPJANG_CODE = '%1' AND b.ROOM_TYPE = '%2' THEN b.N ELSE 0 END) AS BIGINT) "
                       "AS %3")
                       .arg(code, type, column(h, type));
            sums << QStringLiteral("CAST(SUM(%1) AS BIGINT) AS %1").arg(column(h, type));
        }
        // Joining with "', '" inside the template's quotes gives IN ('H', 'S', 'G', ...) for the
        // hotel's own types.
        detail << QStringLiteral("CAST(SUM(CASE WHEN b.UPJANG_CODE = '%1' AND b.ROOM_TYPE IN ('%2') THEN b.N ELSE 0 "
                                 "END) AS BIGINT) AS %3")
                      .arg(code, h.roomTypes.join(QStringLiteral("', '")), subtotal(h));
        sums << QStringLiteral("CAST(SUM(%1) AS BIGINT) AS %1").arg(subtotal(h));
    }
    // The row total TOT is the sum of the hotel subtotals.
    QStringList totalTerms;
    for (const BookingStatusHotel &h : BookingStatusHotels)
        totalTerms << subtotal(h);
    sums << QStringLiteral("CAST(SUM(TOT) AS BIGINT) AS TOT");

    // A monthly period is the first six characters, yyyymm, of the calendar day.
    const QString period = monthly ? QStringLiteral("SUBSTR(d.USE_DATE, 1, 6)") : QStringLiteral("d.USE_DATE");
    // Group "01" is split into members' exclusive and general rooms per day only.
    const QString groupKey =
        monthly ? QStringLiteral("g.ITEM10")
                : QStringLiteral("CASE WHEN g.ITEM10 = '01' THEN CASE WHEN r.EXCLUSIVE_CODE = '02' THEN '01B' "
                                 "ELSE '01A' END ELSE g.ITEM10 END");
    // Daily rows replace group 01 with 01A and 01B, matching the keys groupKey produces.
    const QString keys = monthly ? QStringLiteral("SELECT DETAIL AS GRP_KEY, DETAIL_NAME AS GRP_NAME FROM ZX010MS\n"
                                                  " WHERE HEAD = 'C0022' AND ITEM1 = 'Y'")
                                 : QStringLiteral("SELECT DETAIL AS GRP_KEY, DETAIL_NAME AS GRP_NAME FROM ZX010MS\n"
                                                  " WHERE HEAD = 'C0022' AND ITEM1 = 'Y' AND DETAIL <> '01'\n"
                                                  "UNION ALL SELECT '01A', '회원일반' FROM ZX010MS\n"
                                                  " WHERE HEAD = 'C0022' AND ITEM1 = 'Y' AND DETAIL = '01'\n"
                                                  "UNION ALL SELECT '01B', '회원전용' FROM ZX010MS\n"
                                                  " WHERE HEAD = 'C0022' AND ITEM1 = 'Y' AND DETAIL = '01'");
    // yyyymm is shown as yyyy/mm.
    const QString shown =
        monthly ? QStringLiteral("SUBSTR(PERIOD, 1, 4) || '/' || SUBSTR(PERIOD, 5, 2)") : QStringLiteral("PERIOD");
    // Every period is crossed with every group, and a group with no bookings gets zeros because
    // the left join falls to ELSE 0. The three UNION ALL parts are group rows (KIND 0), one
    // subtotal per period (KIND 1) and the grand total (KIND 2). The total's sort value 99999999
    // puts it last, and HAVING drops it when there are no rows. All eight %n are filled in one arg
    // call.
    return QStringLiteral(
               "WITH periods AS (\n"
               "SELECT DISTINCT %1 AS PERIOD FROM ZX020MS d WHERE d.USE_DATE >= :date_from AND d.USE_DATE <= "
               ":date_to),\n"
               "rowkeys AS (\n%2),\n"
               // Every calendar night of a live reservation in the range, at a
               // hotel whose calendar has that day: its rooms count once per night.
               "booked AS (\n"
               "SELECT %1 AS PERIOD, %3 AS GRP_KEY, r.UPJANG_CODE, r.ROOM_TYPE, SUM(r.ROOM_CNT) AS N\n"
               "  FROM CA010MS r\n"
               " CROSS JOIN ZX020MS d\n"
               "  JOIN ZX010MS g ON g.HEAD = 'Z0006' AND g.DETAIL = r.GUEST_TYPE\n"
               " WHERE r.STATUS_CODE IN ('R', 'U') AND r.CHECKIN_DATE <= :date_to AND r.CHECKOUT_DATE > :date_from\n"
               "   AND d.USE_DATE >= r.CHECKIN_DATE AND d.USE_DATE < r.CHECKOUT_DATE\n"
               "   AND d.USE_DATE >= :date_from AND d.USE_DATE <= :date_to\n"
               "   AND EXISTS (SELECT 1 FROM CX011MS c WHERE c.USE_DATE = d.USE_DATE AND c.UPJANG_CODE = "
               "r.UPJANG_CODE)\n"
               " GROUP BY %1, %3, r.UPJANG_CODE, r.ROOM_TYPE),\n"
               "detail AS (\n"
               "SELECT p.PERIOD, k.GRP_KEY, k.GRP_NAME,\n       %4\n"
               "  FROM periods p\n"
               " CROSS JOIN rowkeys k\n"
               "  LEFT JOIN booked b ON b.PERIOD = p.PERIOD AND b.GRP_KEY = k.GRP_KEY\n"
               " GROUP BY p.PERIOD, k.GRP_KEY, k.GRP_NAME),\n"
               "totalled AS (SELECT detail.*, %5 AS TOT FROM detail)\n"
               "SELECT * FROM (\n"
               "SELECT %6 AS DISP_DATE, GRP_NAME, %7, TOT, PERIOD AS SORT_DATE, 0 AS KIND, GRP_KEY FROM totalled\n"
               "UNION ALL\n"
               "SELECT %6, '소계', %8, PERIOD, 1, '' FROM totalled GROUP BY PERIOD\n"
               "UNION ALL\n"
               "SELECT '', '총계', %8, '99999999', 2, '' FROM totalled HAVING COUNT(*) > 0) r\n")
        .arg(
            period, keys, groupKey, detail.join(QStringLiteral(",\n       ")), totalTerms.join(QStringLiteral(" + ")),
            shown,
            [&] {
                // These names follow the same order as sums, so the group rows and the summed rows
                // line up column by column in the UNION ALL.
                QStringList names;
                for (const BookingStatusHotel &h : BookingStatusHotels) {
                    for (const QString &type : h.roomTypes)
                        names << column(h, type);
                    names << subtotal(h);
                }
                return names.join(QStringLiteral(", "));
            }(),
            sums.join(QStringLiteral(", ")));
}

BookingStatus::BookingStatus(QWidget *parent, bool monthly) : TfrmCZS010(parent), m_monthly(monthly)
{
    FixedColumns = true;
    rgrGrid->setColumns(bookingStatusColumns(monthly));
    // Rows are coloured by their hidden KIND and GRP_NAME. KIND 1 named 소계 gets the subtotal
    // colour, KIND 2 gets the total colour, and every other row gets an invalid QColor.
    rgrGrid->setCellColour([this](int row, int) {
        const QString group = rgrGrid->text(row, rgrGrid->columnIndex(QStringLiteral("GRP_NAME")));
        const QString kind = rgrGrid->text(row, rgrGrid->columnIndex(QStringLiteral("KIND")));
        if (kind == QLatin1String("1") && group == QStringLiteral("소계")) return BookingStatusSubTotalColour;
        if (kind == QLatin1String("2")) return BookingStatusTotalColour;
        return QColor();
    });
    bbtPrint->hide();
    bbtPreview->hide();
}

void BookingStatus::FormShow()
{
    TfrmCZS010::FormShow();
}

void BookingStatus::bbtSearchClick()
{
    // The statement is rebuilt on every search. m_statement keeps it without the order clause.
    const auto [from, to] = range();
    m_statement = statement(m_monthly);
    qryQuery.setSql(m_statement + BookingStatusDefaultOrder);
    qryQuery.setParam(QStringLiteral("date_from"), from);
    qryQuery.setParam(QStringLiteral("date_to"), to);
    // Both dates are bound before the base search takes over.
    TfrmCZS010::bbtSearchClick();
}

void BookingStatus::rgrGridColumnTitleClick(int column)
{
    // The title sort takes the place of the default order.
    setup::usage::dropDefaultOrder(qryQuery, BookingStatusDefaultOrder);
    // The base class handles the title sort once the default order is gone.
    TfrmCZS010::rgrGridColumnTitleClick(column);
}

} // namespace setup::status
