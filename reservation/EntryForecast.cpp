// The forecast of rooms left and the corporate allotments beside the hotel entry.
#include "reservation/EntryForecast.h"

#include "common/Utils.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Alignments.h"
#include "platform/db/Query.h"
#include "reservation/CAI010Sql.h"
#include "reservation/EntryLayout.h"
#include "reservation/EntryRead.h"
#include "server/Memberships.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

using widgets::GridColumn;

namespace reservation
{

namespace
{

using framework::align::Right;

// $00BBGGRR colours of the forecast.
const QColor TotalColour(0xC4, 0xEB, 0xEA);
// Painted, with white bold text, under the cells of the planned stay's room type and nights in
// both grids.
const QColor StayColour(0x64, 0x87, 0xDC);

// Builds a column whose title and field are both the given name and which is never shown, for the
// keys the forecast carries but does not display.
GridColumn entryForecastHidden(const char *field)
{
    return {.title = QString::fromLatin1(field), .fieldName = QString::fromLatin1(field), .visible = false};
}

// Forecast: the date, four hidden keys, one column per room type (shown when
// the place offers it), and the total.
QList<GridColumn> forecastColumns()
{
    // The date view and the four keys must stay the first five columns: useDeskRoomTypes keeps
    // columns below 5 as they are, and LoadForecast treats columns above 4 as room types.
    QList<GridColumn> cols = {
        {.title = QStringLiteral("일자"), .fieldName = QStringLiteral("USE_DATE_VIEW"), .width = 50},
        entryForecastHidden("USE_DATE"),
        entryForecastHidden("SEASON_CODE"),
        entryForecastHidden("UPJANG_CODE"),
        entryForecastHidden("EXCLUSIVE_CODE"),
    };
    // Each room type column starts hidden; LoadForecast shows only those the place offers and
    // retitles them with the type's name.
    for (const QString &code : ForecastRoomTypes)
        cols << GridColumn{
            .title = code, .fieldName = QStringLiteral("R_") + code, .width = 45, .alignment = Right, .visible = false};
    // TOT closes the row and is the one column after the date that starts visible.
    cols << GridColumn{
        .title = QStringLiteral("TOT"), .fieldName = QStringLiteral("R_TOT"), .width = 45, .alignment = Right};
    return cols;
}

// The allotment grid: the date, then one narrow column per allotment field, titled by room type
// and grouped by contract.
QList<GridColumn> noRoomColumns()
{
    QList<GridColumn> cols = {{.title = QStringLiteral("일자"),
                               .fieldName = QStringLiteral("USE_DATE"),
                               .width = 80,
                               .displayFormat = QStringLiteral("####-##-##")}};
    // The title is the field's first letter and the group its tail from the third character, so
    // "S_11" becomes title "S" under group "11", and "G_TOT" title "G" under "TOT".
    for (const QString &f : AllotmentFields)
        cols << GridColumn{.title = f.left(1), .fieldName = f, .width = 24, .alignment = Right, .groupTitle = f.mid(2)};
    return cols;
}

// Drops the dashes of a shown date so that it compares as a plain digit string with the stored
// dates.
QString entryForecastShownDateDigits(const QString &shown)
{
    return QString(shown).remove(u'-');
}

} // namespace

// The pick callback runs when a forecast cell is double-clicked or Space is pressed on it; the
// stay fields are read again on each paint and query.
Forecast::Forecast(QObject *owner, db::Database &db, const StayFields &stay, std::function<void()> pick)
    : QObject(owner), m_db(db), m_stay(stay), m_pick(std::move(pick))
{
    setObjectName(QStringLiteral("forecast"));
}

QString Forecast::today() const
{
    // The database's today, as digits; LoadForecast and LoadAllotments take their windows from it,
    // and LoadAllotments parses it as yyyyMMdd.
    return reservation::today(m_db);
}

void Forecast::buildForecastGrid(QWidget *page)
{
    // Must run before buildAllotments, whose connectGrids hooks handlers onto this grid.
    rgrFct = grid(page, "rgrFct");
    rgrFct->setColumns(forecastColumns());
}

// The corporate allotment panel: a heading, a strip of total labels and the grid under it, stacked
// so that each label can be laid over its column.
void Forecast::buildAllotments(QWidget *parent)
{
    Panel10 = panel(parent, "Panel10");
    auto *p10 = new QVBoxLayout(Panel10);
    p10->setContentsMargins(2, 2, 2, 2);
    auto *heading = new QLabel(QStringLiteral("법인가능수량"), Panel10);
    heading->setAlignment(Qt::AlignCenter);
    p10->addWidget(heading);
    // Each total stands over its grid column, wherever the grid draws it.
    auto *totals = new QWidget(Panel10);
    totals->setObjectName(QStringLiteral("panAllotmentTotals"));
    // Their order must match AllotmentFields: LoadAllotments fills label i from field i, and
    // alignTotals places label i over field i's column.
    static const char *const names[] = {"pan_S_TOT", "pan_G_TOT", "pan_R_TOT", "pan_D_TOT", "pan_S_11", "pan_G_11",
                                        "pan_R_11",  "pan_S_12",  "pan_G_12",  "pan_R_12",  "pan_D_12", "pan_G_13",
                                        "pan_S_14",  "pan_G_14",  "pan_S_15",  "pan_G_15"};
    for (const char *n : names) {
        widgets::Label *l = valueLabel(totals, n);
        l->setAlignment(Qt::AlignCenter);
        allotmentPanels << l;
    }
    // The strip is as tall as one label; the labels are placed by hand, not by a layout.
    totals->setFixedHeight(allotmentPanels.first()->sizeHint().height());
    p10->addWidget(totals);
    rgrNoRoom = grid(Panel10, "rgrNoRoom");
    p10->addWidget(rgrNoRoom, 1);
    // Copies, not this part's members: the header still signals while the
    // screen's destructor hides its children, after this part is gone.
    const auto alignTotals = [grid = rgrNoRoom, panels = allotmentPanels] {
        // Positions are taken in the grid's coordinates; the strip sits in the same layout column,
        // so the same x puts a label over its column.
        const int left = grid->viewport()->x();
        const int right = left + grid->viewport()->width();
        // Labels and fields are paired by index, up to the shorter of the two lists.
        for (int i = 0; i < panels.size() && i < AllotmentFields.size(); ++i) {
            const int c = grid->columnIndex(AllotmentFields[i]);
            QLabel *l = panels.at(i);
            // A field the grid does not have leaves its label where it was.
            if (c < 0) continue;
            // A column not wholly in the grid's view takes its total with it.
            const int x = left + grid->columnViewportPosition(c);
            const int width = grid->columnWidth(c);
            // With the viewport spanning 10 to 410, a column at viewport position 390 and 24 wide
            // gives x 400 and a right edge of 424, past 410, so its total is hidden.
            l->setVisible(x >= left && x + width <= right);
            l->setGeometry(x, 0, width, l->parentWidget()->height());
        }
    };
    // Resizing a column, a change of header geometry, a horizontal scroll or a new column count
    // all lay the totals out again; the strip is the receiver, so the connections end with it.
    connect(rgrNoRoom->horizontalHeader(), &QHeaderView::sectionResized, totals, alignTotals);
    connect(rgrNoRoom->horizontalHeader(), &QHeaderView::geometriesChanged, totals, alignTotals);
    connect(rgrNoRoom->horizontalScrollBar(), &QScrollBar::valueChanged, totals, alignTotals);
    connect(rgrNoRoom->horizontalHeader(), &QHeaderView::sectionCountChanged, totals, alignTotals);
    // The columns are set after the connections so that the change of column count already places
    // the labels.
    rgrNoRoom->setColumns(noRoomColumns());
    connectGrids();
}

void Forecast::connectGrids()
{
    using framework::onSignal;
    // Double-click and Space both pick the current forecast cell through the screen's callback.
    onSignal(rgrFct, &QAbstractItemView::doubleClicked, this, [this] { m_pick(); });
    onSignal(rgrFct, &widgets::Grid::keyDown, this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Space) m_pick();
    });
    // Moving to another cell reloads the rate hint for that day and room type.
    onSignal(rgrFct, &widgets::Grid::currentCellChanged, this, [this] { ShowRateHint(); });

    // The planned stay: from check-in up to the night before check-out.
    auto inStay = [this](const QString &date) {
        // The check-out comes from the shown text without its dashes and the check-in from the
        // unmasked text, so the two compare as equal-length digit strings and sort like dates.
        const QString out = entryForecastShownDateDigits(m_stay.checkOut->text());
        // A two-night stay lights two rows: the check-out day itself is not part of the stay.
        return !date.isEmpty() && date >= m_stay.checkIn->unmaskedText() && date < out;
    };
    auto stayCell = [this, inStay](widgets::Grid *g, int row, int col) {
        // The allotment grid's titles are its room types; the forecast's are their names.
        const QString type = g == rgrFct ? forecastRoomType(col) : g->column(col).title;
        // An empty room type code never matches, so nothing is lit before a type is chosen.
        return type == m_stay.roomType->code() && !m_stay.roomType->code().isEmpty() &&
               inStay(g->text(row, QStringLiteral("USE_DATE")));
    };
    // The stay colour wins over the TOT colour, which wins over the season colour of the date
    // column; every other cell keeps the grid's default.
    rgrFct->setCellColour([this, stayCell](int row, int col) -> QColor {
        if (stayCell(rgrFct, row, col)) return StayColour;
        if (rgrFct->column(col).title == u"TOT") return TotalColour;
        if (rgrFct->column(col).fieldName == u"USE_DATE_VIEW")
            return SeasonColours.value(rgrFct->text(row, QStringLiteral("SEASON_CODE")).trimmed());
        return {};
    });
    rgrFct->setCellTextColour([this, stayCell](int row, int col) -> QColor {
        return stayCell(rgrFct, row, col) ? QColor(Qt::white) : QColor();
    });
    rgrNoRoom->setCellColour(
        [this, stayCell](int row, int col) -> QColor { return stayCell(rgrNoRoom, row, col) ? StayColour : QColor(); });
    rgrNoRoom->setCellTextColour([this, stayCell](int row, int col) -> QColor {
        return stayCell(rgrNoRoom, row, col) ? QColor(Qt::white) : QColor();
    });
    rgrFct->setCellBold([this, stayCell](int row, int col) { return stayCell(rgrFct, row, col); });
    rgrNoRoom->setCellBold([this, stayCell](int row, int col) { return stayCell(rgrNoRoom, row, col); });
}

void Forecast::useDeskRoomTypes()
{
    // The desk mode changes the room types and the "no rooms" test of LoadForecast and the member
    // type quoted by ShowRateHint.
    m_desk = true;
    // Of the 25 room columns of the layout the query fills 22 types and TOT,
    // the last two stay empty and hidden.
    QList<widgets::GridColumn> forecast;
    for (int c = 0; c < rgrFct->columnCount(); ++c) {
        const QString field = rgrFct->column(c).fieldName;
        // Keeps the five leading key columns, TOT and the desk's room types, in their present
        // order; this must follow buildForecastGrid.
        if (c < 5 || field == QLatin1String("R_TOT") || DeskForecastRoomTypes.contains(field.mid(2)))
            forecast << rgrFct->column(c);
    }
    forecast << widgets::GridColumn{.visible = false} << widgets::GridColumn{.visible = false};
    rgrFct->setColumns(forecast);
}

void Forecast::scrollToDay(const QString &day)
{
    // Only the first matching row of each grid is used; the day is compared as digits.
    for (widgets::Grid *grid : {rgrFct, rgrNoRoom})
        for (int r = 0; r < grid->rowCount(); ++r)
            if (KeepDigits(grid->text(r, QStringLiteral("USE_DATE"))) == day) {
                // Three rows above the day stay in view; qMax keeps the first three rows at the
                // top.
                grid->scrollTo(grid->model()->index(qMax(0, r - 3), 0), QAbstractItemView::PositionAtTop);
                break;
            }
}

void Forecast::repaint()
{
    // The colour, text and bold handlers read the stay fields when cells are painted, so a change
    // to those fields shows only after this.
    rgrFct->repaintCells();
    rgrNoRoom->repaintCells();
}

void Forecast::LoadForecast()
{
    // One pass over the place's stock from today: each day's rooms per type,
    // sellable and left once the bookings are taken off, summed over the
    // views before they are spread across the columns. A day without a
    // season in the hotel calendar is not sold, so it is not shown.
    const QString sellable = QStringLiteral("X.USE_CNT + X.OUT_TYPE_PLAN_CNT - X.DEFECT_CNT - X.RINVENTORY_CNT"
                                            " - X.STAY_CNT - X.STAY_TYPE_PLAN_CNT - X.IN_TYPE_PLAN_CNT");
    // A conditional sum over the per-type rows of Y, which spreads one room type's count into its
    // own column.
    auto sumOf = [](const QString &code, const char *count) {
        return QStringLiteral("SUM(CASE WHEN Y.ROOM_TYPE = '") + code + QStringLiteral("' THEN Y.") +
               QLatin1String(count) + QStringLiteral(" ELSE 0 END)");
    };
    QString columns;
    // A type without rooms that day shows its count in brackets (on the room
    // desk only at exactly none, not when overbooked).
    const QString none = m_desk ? QStringLiteral(" = 0") : QStringLiteral(" <= 0");
    // The types must be the ones whose columns the grid holds, so the desk mode, whose columns
    // useDeskRoomTypes trimmed, takes the desk list.
    for (const QString &code : m_desk ? DeskForecastRoomTypes : ForecastRoomTypes) {
        // The rooms left are cast to text so they can be wrapped in brackets: a type with SELLABLE
        // 0 and LEFT_CNT -2 shows "[-2]" in both modes, while SELLABLE -1 is bracketed only
        // outside the desk.
        const QString left = QStringLiteral("CAST(") + sumOf(code, "LEFT_CNT") + QStringLiteral(" AS VARCHAR(10))");
        columns += QStringLiteral("       CASE WHEN ") + sumOf(code, "SELLABLE") + none +
                   QStringLiteral(" THEN '[' || ") + left + QStringLiteral(" || ']' ELSE ") + left +
                   QStringLiteral(" END AS R_") + code + QStringLiteral(",\n");
    }
    db::Query q(m_db);
    // The per-type sums are cast back to INTEGER so that their sums are
    // whole numbers on PostgreSQL too, not NUMERIC.
    q.setSql(
        QStringLiteral("SELECT SUBSTR(Y.USE_DATE, 5, 2) || '/' || SUBSTR(Y.USE_DATE, 7, 2) AS USE_DATE_VIEW,\n"
                       "       Y.USE_DATE, Y.SEASON_CODE, Y.UPJANG_CODE, Y.EXCLUSIVE_CODE,\n") +
        columns +
        QStringLiteral("       SUM(Y.LEFT_CNT) AS R_TOT\n"
                       "  FROM (SELECT X.USE_DATE, D.SEASON_CODE, X.UPJANG_CODE, X.EXCLUSIVE_CODE, X.ROOM_TYPE,\n"
                       "               CAST(SUM(") +
        sellable + QStringLiteral(") AS INTEGER) AS SELLABLE,\n               CAST(SUM(") + sellable +
        QStringLiteral(" - X.INVENTORY_CNT) AS INTEGER) AS LEFT_CNT\n"
                       "          FROM CX020MS X\n"
                       "          JOIN CX011MS D ON D.USE_DATE = X.USE_DATE AND D.UPJANG_CODE = X.UPJANG_CODE\n"
                       "         WHERE X.UPJANG_CODE = :UPJANG AND X.EXCLUSIVE_CODE = :EXCL AND X.USE_DATE >= :TODAY\n"
                       "           AND D.SEASON_CODE IS NOT NULL\n"
                       "         GROUP BY X.USE_DATE, D.SEASON_CODE, X.UPJANG_CODE, X.EXCLUSIVE_CODE, X.ROOM_TYPE) Y\n"
                       " GROUP BY Y.USE_DATE, Y.SEASON_CODE, Y.UPJANG_CODE, Y.EXCLUSIVE_CODE\n"
                       " ORDER BY Y.USE_DATE"));
    q.setParam(QStringLiteral("UPJANG"), m_stay.place->code());
    q.setParam(QStringLiteral("EXCL"), m_stay.exclusive->code());
    q.setParam(QStringLiteral("TODAY"), today());
    // The inner query sums the stock per room type and day; the outer one turns those rows into
    // one row per day with a column per type.
    fillGridFromQuery(rgrFct, q);
    // The room type field's codes and item texts share their indexes, which gives each offered
    // column its name.
    const QStringList offered = m_stay.roomType->codes();
    const int width = m_stay.place->code() == QLatin1String("1001") ? 30 : 45;
    // Column 0, the date, is left alone; the key columns are not room types and their codes are
    // not TOT, so they stay hidden, as do padding columns without a field name.
    for (int c = 1; c < rgrFct->columnCount(); ++c) {
        const QString code = rgrFct->column(c).fieldName.mid(2);
        const bool roomType = c > 4 && !code.isEmpty() && code != QLatin1String("TOT");
        if (roomType) rgrFct->setColumnWidth(c, width);
        const int index = offered.indexOf(code);
        // The forecast's titles become names here, which is why stayCell reads the type from the
        // field name for this grid.
        if (roomType && index >= 0) rgrFct->gridModel()->setColumnTitle(c, m_stay.roomType->itemText(index));
        rgrFct->setColumnVisible(c, code == QLatin1String("TOT") || (roomType && index >= 0));
    }
}

namespace
{
// Rooms per day of each corporate contract (code head A0041, ITEM1..4 = S G R D).
const QString AllotmentItems =
    QStringLiteral("WITH Q AS (SELECT DETAIL, CAST(COALESCE(NULLIF(TRIM(ITEM1), ''), '0') AS INTEGER) AS S,\n"
                   "                  CAST(COALESCE(NULLIF(TRIM(ITEM2), ''), '0') AS INTEGER) AS G,\n"
                   "                  CAST(COALESCE(NULLIF(TRIM(ITEM3), ''), '0') AS INTEGER) AS R,\n"
                   "                  CAST(COALESCE(NULLIF(TRIM(ITEM4), ''), '0') AS INTEGER) AS D\n"
                   "             FROM ZX010MS WHERE HEAD = 'A0041' AND LENGTH(DETAIL) = 2),\n"
                   "     T AS (SELECT SUM(S) AS S_TOT, SUM(G) AS G_TOT, SUM(R) AS R_TOT, SUM(D) AS D_TOT,\n"
                   "                  SUM(CASE WHEN DETAIL = '11' THEN S ELSE 0 END) AS S_11,\n"
                   "                  SUM(CASE WHEN DETAIL = '11' THEN G ELSE 0 END) AS G_11,\n"
                   "                  SUM(CASE WHEN DETAIL = '11' THEN R ELSE 0 END) AS R_11,\n"
                   "                  SUM(CASE WHEN DETAIL = '12' THEN S ELSE 0 END) AS S_12,\n"
                   "                  SUM(CASE WHEN DETAIL = '12' THEN G ELSE 0 END) AS G_12,\n"
                   "                  SUM(CASE WHEN DETAIL = '12' THEN R ELSE 0 END) AS R_12,\n"
                   "                  SUM(CASE WHEN DETAIL = '12' THEN D ELSE 0 END) AS D_12,\n"
                   "                  SUM(CASE WHEN DETAIL = '13' THEN G ELSE 0 END) AS G_13,\n"
                   "                  SUM(CASE WHEN DETAIL = '14' THEN S ELSE 0 END) AS S_14,\n"
                   "                  SUM(CASE WHEN DETAIL = '14' THEN G ELSE 0 END) AS G_14,\n"
                   "                  SUM(CASE WHEN DETAIL = '15' THEN S ELSE 0 END) AS S_15,\n"
                   "                  SUM(CASE WHEN DETAIL = '15' THEN G ELSE 0 END) AS G_15\n"
                   "             FROM Q)\n");
} // namespace

// Builds the per-date allotment query: each allotment field less the rooms the corporate accounts
// hold that night, over a window set by TODAY and LAST.
QString Forecast::allotmentSql()
{
    // Per date: the allotment less the rooms corporate accounts hold that night.
    QString minus, groupBy = QStringLiteral("Z.USE_DATE");
    // The field's first letter is the room type and its tail the contract: "G_12" subtracts type G
    // rooms with CONT '12', while "G_TOT" subtracts type G rooms of every contract.
    for (const QString &f : AllotmentFields) {
        // The allotments come from T unsummed, so each must be grouped on as well.
        groupBy += QStringLiteral(", T.") + f;
        const QString type = f.left(1), contract = f.mid(2);
        const QString which =
            contract == QLatin1String("TOT") ? QString() : QStringLiteral(" AND R.CONT = '%1'").arg(contract);
        minus +=
            QStringLiteral(
                ",\n       T.%1 - COALESCE(SUM(CASE WHEN R.ROOM_TYPE = '%2'%3 THEN R.ROOM_CNT ELSE 0 END), 0) AS %1")
                .arg(f, type, which);
    }
    // The accounts' reservations are reached through their members, never by
    // scanning the nights of every reservation. The joins are written in the
    // order they must run: the few corporate accounts first. SQLite keeps a
    // CROSS JOIN's order, and its statistics count the unset bond codes as
    // one value, so left to itself it would start from the window's nights.
    return AllotmentItems +
           QStringLiteral(", R AS (SELECT N.USE_DATE, C.ROOM_TYPE, C.ROOM_CNT, A.NATION_CODE AS CONT\n"
                          "          FROM AA010MS A\n"
                          "         CROSS JOIN BB010MS B\n"
                          "         CROSS JOIN CA010MS C\n"
                          "         CROSS JOIN CA011DT N\n"
                          "         WHERE A.BOND_CODE = '04' AND A.FULL_PAYMENT_CODE = 'Y' AND A.CANCEL_DATE IS NULL\n"
                          "           AND A.NATION_CODE IS NOT NULL\n"
                          "           AND ") +
           server::membershipMatch(QStringLiteral("B.MAIN_MEMBER_NO"), QStringLiteral("A.MEMBER_NO")) +
           QStringLiteral(" AND C.MEMBER_NO = B.MEMBER_NO\n"
                          "           AND N.RSV_NO = C.RSV_NO\n"
                          "           AND C.STATUS_CODE IN ('R', 'U') AND C.CHECKIN_DATE >= :TODAY\n"
                          "           AND N.USE_DATE BETWEEN :TODAY AND :LAST)\n"
                          "SELECT Z.USE_DATE") +
           minus +
           QStringLiteral("\n  FROM ZX020MS Z CROSS JOIN T\n"
                          "  LEFT JOIN R ON R.USE_DATE = Z.USE_DATE\n"
                          " WHERE Z.USE_DATE BETWEEN :TODAY AND :LAST\n"
                          " GROUP BY ") +
           groupBy;
}

void Forecast::LoadAllotments()
{
    // The allotment totals alone, a single row from T, fill the labels; with no row they are
    // cleared.
    db::Query q(m_db, AllotmentItems + QStringLiteral("SELECT * FROM T"));
    q.open();
    for (int i = 0; i < allotmentPanels.size(); ++i)
        allotmentPanels[i]->setText(q.eof() ? QString() : q.asString(AllotmentFields[i]));
    q.close();

    // The same query object is reused for the per-date grid.
    q.setSql(allotmentSql());
    const QString todayText = today();
    q.setParam(QStringLiteral("TODAY"), todayText);
    // The window runs one hundred days past today, written back as yyyyMMdd.
    q.setParam(
        QStringLiteral("LAST"),
        QDate::fromString(todayText, QStringLiteral("yyyyMMdd")).addDays(100).toString(QStringLiteral("yyyyMMdd")));
    fillGridFromQuery(rgrNoRoom, q);
}

QString Forecast::forecastRoomType(int col) const
{
    // An out-of-range column, or one whose field does not start with "R_", gives an empty type;
    // "R_TOT" gives "TOT".
    const QString field = col >= 0 && col < rgrFct->columnCount() ? rgrFct->column(col).fieldName : QString();
    return field.startsWith(QLatin1String("R_")) ? field.mid(2) : QString();
}

void Forecast::ShowRateHint()
{
    // Without rows or a current row there is no day to quote, and the last hint stays.
    if (rgrFct->rowCount() == 0 || rgrFct->currentRow() < 0) return;
    db::Query q(m_db,
                QStringLiteral("SELECT SUBSTR(Z.DETAIL_NAME, 1, 2) AS NAME, J.UNIT_AMT\n"
                               "  FROM CX011MS C\n"
                               "  JOIN JB010MS J ON J.UPJANG_CODE = C.UPJANG_CODE AND J.MENU_ITEM1 = C.SEASON_CODE\n"
                               "   AND J.MENU_ITEM2 IN ('000', '020', :G, '201', '710') AND J.MENU_ITEM3 = :T\n"
                               "   AND J.MENU_ITEM4 = '1'\n"
                               "  JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = J.MENU_ITEM2\n"
                               " WHERE C.UPJANG_CODE = :U AND C.USE_DATE = :D ORDER BY J.MENU_ITEM2"));
    // A current column of -1 is taken as column 0, the date, which gives an empty type.
    q.setParam(QStringLiteral("T"), forecastRoomType(std::max(0, rgrFct->currentColumn())));
    // The room desk quotes the rate of the member type 100 where the entry quotes 310.
    q.setParam(QStringLiteral("G"), m_desk ? QStringLiteral("100") : QStringLiteral("310"));
    q.setParam(QStringLiteral("U"), m_stay.place->code());
    q.setParam(QStringLiteral("D"), rgrFct->text(rgrFct->currentRow(), QStringLiteral("USE_DATE")));
    q.open();
    QString hint;
    // One line per rate code: the name's first two characters, then the amount with thousands
    // separators, each ended by a carriage return.
    for (; !q.eof(); q.next())
        hint += u' ' + q.asString(QStringLiteral("NAME")) + QStringLiteral(" : ") +
                widgets::formatThousands(q.asInt(QStringLiteral("UNIT_AMT"))) + u'\r';
    q.close();
    // The tooltip is replaced even when no rate is found, which clears the previous day's hint.
    rgrFct->setToolTip(hint);
}
} // namespace reservation
