/*
 * Edits green fees as a grid with one row per fee kind, discount kind, business kind and part, and
 * one column per hole count in Holes order. bbtSearchClick pivots the price rows on MENU_ITEM4
 * into the FEE_ columns and remembers each row's 18-hole fee by rowKey. Typing an 18-hole fee
 * calls FeeChanged, which either derives the other columns through deriveGreenFees or, when the
 * fee is refused, puts the remembered fee back. m_deriving keeps FeeChanged's own writes from
 * triggering it again. SaveChanges sends every fee cell of every row: positive prices are written
 * and the rest are deleted.
 */
#include "setup/rates/CXI081.h"

#include "common/Messages.h"
#include "framework/kit/Actions.h"
#include "framework/kit/Builders.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"
#include "setup/rates/RateKit.h"

#include <QAction>
#include <QScopeGuard>

using namespace setup;

namespace
{

// Fixed place code, used as UPJANG both in search and in save.
const QString Place = QStringLiteral("2001");
const QString GreenFeeMenu = QStringLiteral("2001210001");
// Shown when deriveGreenFees refuses the typed fee.
const QString FeeTooLow =
    QStringLiteral("골프요금은 21120원보다 크게 입력되어야 합니다..\r\n확인하시고 다시 입력하세요");

// The fee columns in order: the title and the hole code written as MENU_ITEM4.
struct HoleColumn {
    const char *title;
    const char *code;
};
// Order matters. A2 comes first, and FeeChanged writes derived value i into Holes[i + 1], so the
// derived values must follow the remaining entries in this order. Both the grid columns and the
// search query are built from this table.
const HoleColumn Holes[] = {
    {"18홀[A2]", "A2"}, {"17홀[Z7]", "Z7"}, {"16홀[Z6]", "Z6"}, {"15홀[Z5]", "Z5"}, {"14홀[Z4]", "Z4"},
    {"13홀[Z3]", "Z3"}, {"12홀[Z2]", "Z2"}, {"11홀[Z1]", "Z1"}, {"10홀[Z0]", "Z0"}, {" 9홀[A9]", "A9"},
    {" 8홀[A8]", "A8"}, {" 7홀[A7]", "A7"}, {" 6홀[A6]", "A6"}, {" 5홀[A5]", "A5"}, {" 4홀[A4]", "A4"},
    {" 3홀[A3]", "A3"}, {" 2홀[Y2]", "Y2"}, {" 1홀[A1]", "A1"}, {" 9홀[A0]", "A0"},
};

// Gives names such as FEE_A2, used both as the grid field and as the query alias.
QString feeField(const char *code)
{
    return QStringLiteral("FEE_") + QString::fromLatin1(code);
}

} // namespace

TfrmCXI081::TfrmCXI081(QWidget *parent) : TfrmCZI010(parent)
{
    using framework::make;
    setObjectName(QStringLiteral("frmCXI081"));
    setWindowTitle(QStringLiteral("그린피 요금표"));
    cmb_search_menugubun = make<widgets::CodeCombo>(panSearch, "cmb_search_menugubun");
    cmb_menuitem2 = make<widgets::CodeCombo>(panSearch, "cmb_menuitem2");
    cmb_menuitem3 = make<widgets::CodeCombo>(panSearch, "cmb_menuitem3");
    cmb_menuitem5 = make<widgets::CodeCombo>(panSearch, "cmb_menuitem5");
    framework::FormBuilder(searchFields)
        .field(QStringLiteral("메뉴구분"), cmb_search_menugubun)
        .field(QStringLiteral("할인구분"), cmb_menuitem2)
        .field(QStringLiteral("영업구분"), cmb_menuitem3)
        .field(QStringLiteral("부구분"), cmb_menuitem5)
        .stretch();

    QList<widgets::GridColumn> columns{
        {.title = QStringLiteral("요금코드"), .fieldName = QStringLiteral("MENU_ITEM1"), .width = 50, .readOnly = true},
        {.title = QStringLiteral("요금구분"), .fieldName = QStringLiteral("ITEM1_NAME"), .width = 80, .readOnly = true},
        {.title = QStringLiteral("할인코드"), .fieldName = QStringLiteral("MENU_ITEM2"), .width = 50, .readOnly = true},
        {.title = QStringLiteral("할인구분"), .fieldName = QStringLiteral("ITEM2_NAME"), .width = 80, .readOnly = true},
        {.title = QStringLiteral("영업코드"), .fieldName = QStringLiteral("MENU_ITEM3"), .width = 50, .readOnly = true},
        {.title = QStringLiteral("영업구분"), .fieldName = QStringLiteral("ITEM3_NAME"), .width = 70, .readOnly = true},
        {.title = QStringLiteral("부구분코드"),
         .fieldName = QStringLiteral("MENU_ITEM5"),
         .width = 50,
         .readOnly = true},
        {.title = QStringLiteral("부구분"), .fieldName = QStringLiteral("ITEM5_NAME"), .width = 60, .readOnly = true},
    };
    // One editable fee column per entry of Holes, in table order.
    for (const HoleColumn &h : Holes)
        columns.push_back(
            {.title = QString::fromUtf8(h.title),
             .fieldName = feeField(h.code),
             .width = 62,
             .alignment = Qt::AlignRight | Qt::AlignVCenter,
             .displayFormat = QStringLiteral("#,##0"),
             .type = widgets::ColumnType::Float,
             .maxLength = 9,
             // The second 9-hole price is an unrounded share of the 18-hole fee.
             .kind = qstrcmp(h.code, "A0") == 0 ? widgets::CellKind::Decimal : widgets::CellKind::Number});
    rgrGrid->setColumns(columns);
    rgrGrid->setRowHeight(21);
    // Rows come from the search; moving down past the last row inserts none.
    rgrGrid->setInsertOnDown(false);
    withoutAddAndDelete();

    // Only the green fees (kind "21") of the menu kinds.
    const framework::CodeList kinds = framework::readCodes({.head = QStringLiteral("J0001"), .inUse = 1});
    // If no in-use J0001 code is 21, the combo gets an empty list rather than the full one, so no
    // other menu kind can be searched.
    const qsizetype at = kinds.codes.indexOf(QStringLiteral("21"));
    framework::setList(cmb_search_menugubun, at < 0 ? framework::CodeList{}
                                                    : framework::CodeList{{kinds.codes.at(at)}, {kinds.names.at(at)}});
    // The "all" choices rely on the query's COALESCE(:ITEMn, '') = '' branch, which drops a filter
    // whose code is empty or null.
    framework::fillCodes(cmb_menuitem2, {.head = QStringLiteral("B0021"), .withAll = true});
    framework::fillCodes(cmb_menuitem3, {.head = QStringLiteral("C0021"), .withAll = true});
    framework::fillCodes(cmb_menuitem5, {.head = QStringLiteral("C0102"), .withAll = true});
    // The column index is resolved once, since the columns are set only in this constructor.
    const int feeColumn = rgrGrid->columnIndex(feeField("A2"));
    connect(rgrGrid, &widgets::Grid::valueChanged, this, [this, feeColumn](int row, int column) {
        // Only edits in the 18-hole column start a derivation, and not while FeeChanged is writing
        // cells itself.
        if (column == feeColumn && !m_deriving) framework::runAction([this, row] { FeeChanged(row); });
    });
    prcProc.setProcName(QStringLiteral("PR_JBI000_ALL"));
}

void TfrmCXI081::bbtSearchClick()
{
    QString sql = QStringLiteral(
        "SELECT J.MENU_ITEM1, MAX(B1.DETAIL_NAME) AS ITEM1_NAME, J.MENU_ITEM2, MAX(B2.DETAIL_NAME) AS ITEM2_NAME,\n"
        "       J.MENU_ITEM3, MAX(B3.DETAIL_NAME) AS ITEM3_NAME, J.MENU_ITEM5, MAX(B5.DETAIL_NAME) AS ITEM5_NAME");
    // MAX collapses each group to one price per hole code; a hole without a row stays NULL and
    // shows blank.
    for (const HoleColumn &h : Holes)
        sql += QStringLiteral(",\n       MAX(CASE WHEN J.MENU_ITEM4 = '%1' THEN J.UNIT_AMT END) AS %2")
                   .arg(QString::fromLatin1(h.code), feeField(h.code));
    // LEFT JOINs keep a row even when one of its codes has no name, and MAX on the names is needed
    // because grouping is by codes only.
    sql += QStringLiteral("\n  FROM JB010MS J\n"
                          "  LEFT JOIN ZX010MS B1 ON B1.HEAD = 'B0003' AND B1.DETAIL = J.MENU_ITEM1\n"
                          "  LEFT JOIN ZX010MS B2 ON B2.HEAD = 'B0021' AND B2.DETAIL = J.MENU_ITEM2\n"
                          "  LEFT JOIN ZX010MS B3 ON B3.HEAD = 'C0021' AND B3.DETAIL = J.MENU_ITEM3\n"
                          "  LEFT JOIN ZX010MS B5 ON B5.HEAD = 'C0102' AND B5.DETAIL = J.MENU_ITEM5\n"
                          " WHERE J.UPJANG_CODE = :UPJANG AND J.MENU_GUBUN_CODE = :MENU_GUBUN\n"
                          "   AND (J.MENU_ITEM2 = :ITEM2 OR COALESCE(:ITEM2, '') = '')\n"
                          "   AND (J.MENU_ITEM3 = :ITEM3 OR COALESCE(:ITEM3, '') = '')\n"
                          "   AND (J.MENU_ITEM5 = :ITEM5 OR COALESCE(:ITEM5, '') = '')\n"
                          " GROUP BY J.MENU_ITEM1, J.MENU_ITEM2, J.MENU_ITEM3, J.MENU_ITEM5\n"
                          " ORDER BY J.MENU_ITEM1, J.MENU_ITEM2, J.MENU_ITEM3, J.MENU_ITEM5");
    qryQuery.close();
    qryQuery.setSql(sql);
    qryQuery.setParam(QStringLiteral("UPJANG"), Place);
    qryQuery.setParam(QStringLiteral("MENU_GUBUN"), cmb_search_menugubun->code());
    qryQuery.setParam(QStringLiteral("ITEM2"), cmb_menuitem2->code());
    qryQuery.setParam(QStringLiteral("ITEM3"), cmb_menuitem3->code());
    qryQuery.setParam(QStringLiteral("ITEM5"), cmb_menuitem5->code());
    TfrmCZI010::bbtSearchClick();
    // m_fees is rebuilt from the fresh grid, so until a valid fee is accepted, a refused edit
    // reverts to the fee as searched.
    m_fees.clear();
    for (int row = 0; row < rgrGrid->rowCount(); ++row)
        m_fees.insert(rowKey(row), rgrGrid->value(row, feeField("A2")));
}

QString TfrmCXI081::rowKey(int row) const
{
    // Joins the four trimmed key codes with a bar, so codes a, b, c and d give a|b|c|d; two rows
    // with the same codes share one entry.
    QStringList codes;
    for (const char *field : {"MENU_ITEM1", "MENU_ITEM2", "MENU_ITEM3", "MENU_ITEM5"})
        codes << rgrGrid->text(row, QString::fromLatin1(field)).trimmed();
    return codes.join(u'|');
}

void TfrmCXI081::FeeChanged(int row)
{
    const qint64 fee = rates::cellAmount(rgrGrid, row, rgrGrid->columnIndex(feeField("A2")));
    rates::GreenFees fees{};
    // Fee kinds whose code starts with 5 are derived with inHundreds set to true.
    const bool inHundreds = rgrGrid->text(row, QStringLiteral("MENU_ITEM1")).startsWith(u'5');
    // Set before any setValue, so that the valueChanged signals caused by these writes are
    // ignored. The scope guard clears it on every exit, including the refused path and a thrown
    // exception.
    m_deriving = true;
    const auto derived = qScopeGuard([this] { m_deriving = false; });
    if (!rates::deriveGreenFees(fee, inHundreds, fees)) {
        // A refused fee is never saved: the cell takes back the fee the row's
        // other columns follow.
        rgrGrid->setValue(row, feeField("A2"), m_fees.value(rowKey(row)));
        ShowErrorBox(FeeTooLow);
        return;
    }
    // The accepted fee becomes the value a later refusal puts back.
    m_fees.insert(rowKey(row), rgrGrid->value(row, feeField("A2")));
    // Skips A2 at Holes[0]: fees[0] fills the 17-hole Z7 column, and the later values follow Holes
    // order.
    for (int i = 0; i < int(fees.size()); ++i)
        rgrGrid->setValue(row, rgrGrid->columnIndex(feeField(Holes[i + 1].code)), fees[i]);
}

void TfrmCXI081::SaveChanges()
{
    // Every fee cell of every row: a price above 0 is written, any other
    // cell deletes that hole's price.
    for (int row = 0; row < rgrGrid->rowCount(); ++row) {
        const QString kind = rgrGrid->text(row, QStringLiteral("MENU_ITEM1")).trimmed();
        // Rows without a fee kind are skipped and write nothing.
        if (kind.isEmpty()) continue;
        for (const HoleColumn &h : Holes) {
            // A blank cell converts to 0, so it counts as unpriced and its hole's price is
            // deleted.
            const double fee = rgrGrid->value(row, feeField(h.code)).toDouble();
            const bool priced = fee > 0;
            // The fee is treated as VAT-inclusive at one eleventh: 22000 gives VAT 2000 and net
            // 20000. The hole code goes in item4 and the row's four codes make up the rest of the
            // key.
            rates::saveMenuPrice(prcProc, {.gubun = priced ? QStringLiteral("U") : QStringLiteral("D"),
                                           .upjang = Place,
                                           .menuCode = GreenFeeMenu,
                                           .item1 = kind,
                                           .item2 = rgrGrid->text(row, QStringLiteral("MENU_ITEM2")).trimmed(),
                                           .item3 = rgrGrid->text(row, QStringLiteral("MENU_ITEM3")).trimmed(),
                                           .item4 = QString::fromLatin1(h.code),
                                           .item5 = rgrGrid->text(row, QStringLiteral("MENU_ITEM5")).trimmed(),
                                           .name = QStringLiteral("입장료"),
                                           .shortName = QStringLiteral("입장료"),
                                           .engName = QStringLiteral("GreenFee"),
                                           .gubunCode = QStringLiteral("21"),
                                           .unit = priced ? fee : 0,
                                           .net = priced ? fee - fee / 11 : 0,
                                           .vat = priced ? fee / 11 : 0,
                                           .excise = 12000,
                                           .edu = 3600,
                                           .village = 3600});
        }
    }
}
