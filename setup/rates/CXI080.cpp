/*
 * Edits room charges as a grid of guest types (rows) by room types (columns) for one season and
 * one stay kind, with the set of columns chosen from the hotel combo. Each layout lists groups of
 * room types per hotel. applyLayout turns them into price columns AMT01, AMT02 and so on in group
 * order, and bbtSearchClick and priceCells walk the groups in that same order, so field names,
 * query aliases and saved cells line up. bbtSearchClick builds a pivot query with one MAX per room
 * type, and SaveChanges writes every price cell of every row through saveMenuPrice. Switching
 * hotels rebuilds the grid, and drops unsaved edits only after the user agrees.
 */
#include "setup/rates/CXI080.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/CXH080.h"
#include "setup/rates/RateKit.h"

#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

using namespace setup;

namespace
{

// Menu code under which every room charge is both searched and saved.
const QString RoomMenu = QStringLiteral("D1001");

// The two hotel-list items. The first covers three hotels, so its columns get a band per hotel
// title. The second is a single hotel whose columns are ungrouped and followed by one blank
// column. The room type order inside each group fixes the AMTnn numbering, so reordering codes
// here renumbers the columns.
QList<TfrmCXI080::Layout> roomChargeLayouts()
{
    return {
        {QStringLiteral("가족호텔/국민호텔/유스호스텔"),
         QStringLiteral("100210031004"),
         true,
         {{QStringLiteral("1002"), QStringLiteral("가족호텔"), {"H", "S", "G", "R", "P", "D"}},
          {QStringLiteral("1003"), QStringLiteral("국민호텔"), {"NA", "NB", "NC", "ND"}},
          {QStringLiteral("1004"), QStringLiteral("유스호스텔"), {"YA", "YB", "YC"}}}},
        {QStringLiteral("Helvo호텔"),
         QStringLiteral("1001"),
         false,
         {{QStringLiteral("1001"),
           QStringLiteral("Helvo호텔"),
           {"DX", "TW", "PR", "EX", "JS", "MS", "FS", "GS", "AS", "AU", "TS", "SS"}}}},
    };
}

// Maps a 0-based column index to a 1-based, two-digit field name: index 0 gives AMT01 and index 11
// gives AMT12.
QString amountField(int index)
{
    return QStringLiteral("AMT%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

TfrmCXI080::Variant TfrmCXI080::screenVariant()
{
    // Starts from a default Variant and replaces only the message shown when nothing changed.
    Variant v;
    v.nothingChanged = QStringLiteral("변경된 데이타가 존재하지 않습니다.");
    return v;
}

// Delegates with the built-in hotel list; the protected overload lets a subclass pass its own
// layouts and object name.
TfrmCXI080::TfrmCXI080(QWidget *parent) : TfrmCXI080(parent, QStringLiteral("frmCXI080"), roomChargeLayouts()) {}

TfrmCXI080::TfrmCXI080(QWidget *parent, const QString &objectName, const QList<Layout> &layouts)
    : TfrmCZI010(parent, screenVariant()), m_layouts(layouts)
{
    using framework::make;
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("객실 요금표"));
    wcbhotel = make<widgets::CodeCombo>(panSearch, "wcbhotel");
    wcbseason = make<widgets::CodeCombo>(panSearch, "wcbseason");
    wcbrent = make<widgets::CodeCombo>(panSearch, "wcbrent");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("호텔구분"), wcbhotel)
        .field(QStringLiteral("시즌구분"), wcbseason)
        .field(QStringLiteral("본인/대여"), wcbrent)
        .stretch();
    bbtExcel = addButton(QStringLiteral("bbtExcel"), QStringLiteral("Excel"), [this] { bbtExcelClick(); });

    // Combo items are added in m_layouts order, so the combo's currentIndex doubles as the layout
    // index.
    for (const Layout &l : m_layouts)
        wcbhotel->addItem(l.name, l.value);
    wcbrent->setItems({QStringLiteral("본인"), QStringLiteral("대여")}, {QStringLiteral("1"), QStringLiteral("2")});
    framework::fillCodes(wcbseason, {.head = QStringLiteral("C0012"), .inUse = 1});
    // A valid selection must exist before applyLayout reads currentIndex.
    wcbhotel->selectFirst();
    wcbrent->selectFirst();
    rgrGrid->setRowHeight(21);
    rgrGrid->setInsertOnDown(false); // rows are guest types: new ones come from the popup
    // The first columns are built before the change signal is connected, so this initial selection
    // skips wcbhotelChange and its modified check.
    applyLayout();
    // Every later change of hotel by the user goes through wcbhotelChange.
    connect(wcbhotel, &QComboBox::currentIndexChanged, this,
            [this] { framework::runAction([this] { wcbhotelChange(); }); });
    prcProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
}

const TfrmCXI080::Layout &TfrmCXI080::layout() const
{
    // m_layoutIndex is -1 until applyLayout first runs, and clamping to 0 keeps at() in range
    // then; m_layouts must hold at least one entry.
    return m_layouts.at(std::max(0, m_layoutIndex));
}

void TfrmCXI080::wcbhotelChange()
{
    const int chosen = wcbhotel->currentIndex();
    // A cleared combo (-1) or a reselection of the current layout leaves the grid untouched.
    if (chosen < 0 || chosen == m_layoutIndex) return;
    // The rows shown belong to the other layout's columns.
    if (IsModified && !AskYesNo(variant().cancelQuestion)) {
        // The signal is blocked while the old index is restored; otherwise setCurrentIndex would
        // re-enter this method and ask again.
        const QSignalBlocker quiet(wcbhotel);
        wcbhotel->setCurrentIndex(m_layoutIndex);
        return;
    }
    applyLayout();
}

void TfrmCXI080::applyLayout()
{
    // A cleared combo falls back to the first layout.
    m_layoutIndex = std::max(0, wcbhotel->currentIndex());
    const Layout &l = layout();
    QList<widgets::GridColumn> columns{
        {.title = QStringLiteral("우대코드"), .fieldName = QStringLiteral("DETAIL"), .width = 60, .readOnly = true},
        {.title = QStringLiteral("우대구분"),
         .fieldName = QStringLiteral("DETAIL_NAME"),
         .width = 110,
         .readOnly = true},
    };
    // The index runs across all groups. In the first layout, H..D take AMT01-AMT06, NA..ND take
    // AMT07-AMT10 and YA..YC take AMT11-AMT13.
    int index = 0;
    for (const RoomGroup &g : l.groups)
        for (const QString &roomType : g.roomTypes)
            columns.push_back({.title = roomType,
                               .fieldName = amountField(index++),
                               .width = 66,
                               .alignment = Qt::AlignRight | Qt::AlignVCenter,
                               .displayFormat = QStringLiteral("#,##0"),
                               .groupTitle = l.grouped ? g.title : QString(),
                               .type = widgets::ColumnType::Integer,
                               .maxLength = 9,
                               .kind = widgets::CellKind::Number});
    // The ungrouped layout gets one read-only blank column named by the next index; the second
    // layout has 12 room types, so that column is AMT13.
    if (!l.grouped)
        columns.push_back({.title = QString(), .fieldName = amountField(index), .width = 66, .readOnly = true});
    rgrGrid->clear();
    rgrGrid->setColumns(columns);
    // The taller header leaves room for the band row of hotel titles.
    rgrGrid->setHeaderHeight(l.grouped ? 42 : 30);
    // The next search binds the new columns.
    FieldNames.clear();
    // The shadow rows, row counter and modified flag describe the previous columns; resetting them
    // leaves no pending edits from the old layout.
    grdShadow = framework::ShadowGrid();
    RowCounter = 0;
    IsModified = false;
}

QList<TfrmCXI080::PriceCell> TfrmCXI080::priceCells() const
{
    // Repeats applyLayout's column loop in the same group and room order, so each AMTnn index maps
    // back to its hotel and room type. columnIndex looks the column up by name instead of assuming
    // positions.
    QList<PriceCell> cells;
    int index = 0;
    for (const RoomGroup &g : layout().groups)
        for (const QString &roomType : g.roomTypes)
            cells.push_back({rgrGrid->columnIndex(amountField(index++)), g.hotel, roomType});
    return cells;
}

void TfrmCXI080::bbtSearchClick()
{
    const Layout &l = layout();
    QStringList hotels;
    for (const RoomGroup &g : l.groups)
        hotels << g.hotel;
    // One price per guest type and room type; the highest when a hotel holds several.
    QString sql = QStringLiteral("SELECT Z.DETAIL, Z.DETAIL_NAME");
    // Each room column gets two parameters, Hn for the hotel and Rn for the room type, sharing the
    // column's index n; in the first layout, YC is index 12, bound as :H12=1004 and :R12=YC.
    int index = 0;
    QList<std::pair<QString, QString>> params;
    for (const RoomGroup &g : l.groups)
        for (const QString &roomType : g.roomTypes) {
            const QString n = QString::number(index);
            // COALESCE shows 0 where a guest type has no price for that hotel and room type, the
            // same value SaveChanges writes for it.
            sql += QStringLiteral(",\n       COALESCE(MAX(CASE WHEN J.UPJANG_CODE = :H%1 AND J.MENU_ITEM3 = :R%1 THEN "
                                  "J.UNIT_AMT END), 0) AS %2")
                       .arg(n, amountField(index));
            params.push_back({u'H' + n, g.hotel});
            params.push_back({u'R' + n, roomType});
            ++index;
        }
    // Keeps the query's columns equal to the grid's, including the blank trailing column.
    if (!l.grouped) sql += QStringLiteral(",\n       CAST(NULL AS BIGINT) AS ") + amountField(index);
    QStringList hotelParams;
    // One placeholder per hotel for the IN list: :U0, :U1 and :U2 for the grouped layout, only :U0
    // for the single hotel.
    for (int h = 0; h < hotels.size(); ++h)
        hotelParams << QStringLiteral(":U%1").arg(h);
    // The inner join on the guest-type codes lists only guest types that already have at least one
    // matching price row.
    sql += QStringLiteral("\n  FROM JB010MS J\n  JOIN ZX010MS Z ON Z.HEAD = 'Z0006' AND Z.DETAIL = J.MENU_ITEM2\n"
                          " WHERE J.MENU_CODE = :MENU AND J.MENU_ITEM5 = '1' AND J.MENU_ITEM1 = :SEASON\n"
                          "   AND J.MENU_ITEM4 = :RENT AND J.UPJANG_CODE IN (") +
           hotelParams.join(QStringLiteral(", ")) +
           QStringLiteral(")\n GROUP BY Z.DETAIL, Z.DETAIL_NAME\n ORDER BY Z.DETAIL");
    // The open query is closed before its SQL and parameters are replaced.
    qryQuery.close();
    qryQuery.setSql(sql);
    for (const auto &[name, value] : params)
        qryQuery.setParam(name, value);
    for (int h = 0; h < hotels.size(); ++h)
        qryQuery.setParam(QStringLiteral("U%1").arg(h), hotels.at(h));
    qryQuery.setParam(QStringLiteral("MENU"), RoomMenu);
    qryQuery.setParam(QStringLiteral("SEASON"), wcbseason->code());
    qryQuery.setParam(QStringLiteral("RENT"), wcbrent->code());
    // The base search runs the prepared query into the grid.
    TfrmCZI010::bbtSearchClick();
}

void TfrmCXI080::SaveChanges()
{
    // Every cell of every row, changed or not: a guest type without a price
    // for a room type is written with 0.
    const QList<PriceCell> cells = priceCells();
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        const QString guestType = rgrGrid->text(row, QStringLiteral("DETAIL")).trimmed();
        // Rows without a guest code are skipped, so they write nothing.
        if (guestType.isEmpty()) continue;
        for (const PriceCell &cell : cells) {
            const qint64 price = rates::cellAmount(rgrGrid, row, cell.column);
            // splitRoomCharge divides the price into the net, VAT and tip amounts that are written
            // next to the unit price.
            const rates::RoomChargeSplit split = rates::splitRoomCharge(price);
            // item5 is fixed to 1, the same value the search filters MENU_ITEM5 on, so written
            // prices are found again by the next search.
            rates::saveMenuPrice(prcProc, {.upjang = cell.hotel,
                                           .menuCode = RoomMenu,
                                           .item1 = wcbseason->code(),
                                           .item2 = guestType,
                                           .item3 = cell.roomType,
                                           .item4 = wcbrent->code(),
                                           .item5 = QStringLiteral("1"),
                                           .name = QStringLiteral("객실료"),
                                           .shortName = QStringLiteral("객실료"),
                                           .engName = QStringLiteral("Room Charge"),
                                           .gubunCode = QStringLiteral("11"),
                                           .typeCode1 = QStringLiteral("D1"),
                                           .unit = double(price),
                                           .net = split.net,
                                           .vat = split.vat,
                                           .tip = split.tip});
        }
    }
}

void TfrmCXI080::bbtAddClick()
{
    // The popup is parented to the screen but shown as its own top-level window. WA_DeleteOnClose
    // frees it on close, so it outlives this method and does not block the screen.
    auto *popup = new TfrmCXH080(this);
    popup->setWindowFlag(Qt::Window);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // Esc closes it as it closes every lookup popup; an open cell editor takes its Esc first.
    auto *escape = new QShortcut(QKeySequence::Cancel, popup);
    connect(escape, &QShortcut::activated, popup, &QWidget::close);
    popup->show();
}

void TfrmCXI080::bbtExcelClick()
{
    // Exports whatever the grid currently shows.
    exportGridToExcel();
}
