/*
 * Builds CodeList value lists from database statements and loads them into combos and grid
 * columns. Each read composes a statement with CODE and NAME columns, plus the asked ITEM columns
 * for common codes, binds its parameters and passes the query to readRows. readRows puts "전체"
 * first when asked, collects the trimmed rows and reports a database failure in a box. The fill
 * functions are a read followed by setList. The colour helpers turn a code's ITEM text into a
 * QColor.
 */
#include "framework/lookups/CodeLists.h"

#include "framework/bases/ZZI000.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/widgets/CodeList.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QSignalBlocker>

namespace framework
{

namespace
{

const QString AllName = QStringLiteral("전체");

// The rows of q (CODE, NAME and the given ITEM columns) after "전체" when
// asked; a failure is shown and ends the list where it got to.
CodeList readRows(db::Query &q, const ListStyle &style, const QList<int> &items = {})
{
    CodeList list;
    if (style.withAll) {
        // The "전체" row has an empty code and an empty item list, so codes, names and items keep
        // the same length.
        list.codes << QString();
        list.names << AllName;
        list.items << QStringList();
    }
    try {
        // open sits inside the try, so a failure to open is shown too. A failure partway keeps the
        // rows read so far.
        for (q.open(); !q.eof(); q.next()) {
            const QString code = q.asString(QStringLiteral("CODE")).trimmed();
            list.codes << code;
            // With showCodes the code stands in for the name, and NAME is not read.
            list.names << (style.showCodes ? code : q.asString(QStringLiteral("NAME")).trimmed());
            QStringList values;
            for (int n : items)
                values << q.asString(QStringLiteral("ITEM%1").arg(n)).trimmed();
            list.items << values;
        }
    } catch (const db::DbError &e) {
        ShowErrorBox(style.failureText + e.text());
    }
    // The query is closed after success and after a caught failure alike.
    q.close();
    return list;
}

} // namespace

CodeList CodeList::withAll() const
{
    // Does what ListStyle::withAll does in readRows, but to a list already read.
    return {.codes = QStringList{QString()} + codes,
            .names = QStringList{AllName} + names,
            .items = QList<QStringList>{QStringList()} + items};
}

CodeList readCodes(const CodeRead &read)
{
    // Item numbers come from code, never from input.
    QString columns;
    // Items {3, 5} give ", ITEM3, ITEM5" after NAME.
    for (int n : read.items)
        columns += QStringLiteral(", ITEM%1").arg(n);
    QString sql = QStringLiteral("SELECT DETAIL AS CODE, DETAIL_NAME AS NAME%1 FROM ZX010MS\n"
                                 " WHERE HEAD = :HEAD AND DETAIL > ' '")
                      .arg(columns);
    // inUse 2 adds " AND ITEM2 = 'Y'"; 0 adds no condition.
    if (read.inUse > 0) sql += QStringLiteral(" AND ITEM%1 = 'Y'").arg(read.inUse);
    sql += QStringLiteral("\n ORDER BY ");
    // orderItem 7 with newestFirst gives "ORDER BY ITEM7, DETAIL DESC".
    if (read.orderItem > 0) sql += QStringLiteral("ITEM%1, ").arg(read.orderItem);
    sql += read.newestFirst ? QStringLiteral("DETAIL DESC") : QStringLiteral("DETAIL");
    db::Query q(screenDatabase(), sql);
    q.setParam(QStringLiteral("HEAD"), read.head);
    // The ListStyle fields are given by position: withAll, showCodes, failureText.
    return readRows(q, {read.withAll, read.showCodes, read.failureText}, read.items);
}

void fillCodes(widgets::CodeCombo *combo, const CodeRead &read)
{
    setList(combo, readCodes(read));
}

QColor codeColour(const QString &text)
{
    const QString s = text.trimmed();
    bool ok = false;
    // "$" marks hexadecimal, anything else is read as decimal. "$0000FF" and "255" both give v =
    // 255.
    const uint v = s.startsWith(u'$') ? s.mid(1).toUInt(&ok, 16) : s.toUInt(&ok);
    if (!ok) return {};
    // The low byte is red, the next green and the third blue; a fourth byte is dropped. v = 255
    // gives red 255, green 0, blue 0.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QHash<QString, QColor> codeColours(const CodeList &list)
{
    QHash<QString, QColor> colours;
    for (int i = 0; i < list.size(); ++i)
        colours.insert(list.codes.at(i), codeColour(list.items.value(i).value(0)));
    return colours;
}

QHash<QString, QColor> readCodeColours(const QString &head, int item)
{
    // inUse = 1 limits the list to details whose ITEM1 is 'Y'.
    return codeColours(readCodes({.head = head, .inUse = 1, .items = {item}}));
}

CodeList readList(const QString &sql, const ListParams &params, const ListStyle &style)
{
    db::Query q(screenDatabase(), sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    return readRows(q, style);
}

void fillList(widgets::CodeCombo *combo, const QString &sql, const ListParams &params, const ListStyle &style)
{
    setList(combo, readList(sql, params, style));
}

void setList(widgets::CodeCombo *combo, const CodeList &list)
{
    // Signals stay blocked until the blocker leaves scope at the end of the function.
    const QSignalBlocker quiet(combo);
    combo->setItems(list.names, list.codes);
}

void showNames(widgets::Grid *grid, const QString &field, const CodeList &list)
{
    widgets::setCodeList(grid, grid->columnIndex(field), list.names, list.codes);
}

CodeList readHotels(const HotelRead &read)
{
    // Hotel lists always show names, never codes.
    const ListStyle style{read.withAll, false, read.failureText};
    // Lottery always orders by code; byCode is not read for it.
    if (read.set == HotelSet::Lottery)
        return readList(QStringLiteral("SELECT B.UPJANG_CODE AS CODE, MAX(J.UPJANG_NAME) AS NAME\n"
                                       "  FROM BX030MS B JOIN JA010MS J ON J.UPJANG_CODE = B.UPJANG_CODE\n"
                                       " GROUP BY B.UPJANG_CODE ORDER BY B.UPJANG_CODE"),
                        {}, style);
    QString sql = QStringLiteral("SELECT J.UPJANG_CODE AS CODE, J.UPJANG_NAME AS NAME FROM JA010MS J\n"
                                 " WHERE J.UPJANG_TYPE = '10'");
    if (read.set == HotelSet::WithRooms)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM DZ010MS D WHERE D.UPJANG_CODE = J.UPJANG_CODE)");
    sql += read.byCode ? QStringLiteral("\n ORDER BY J.UPJANG_CODE")
                       : QStringLiteral("\n ORDER BY J.UPJANG_NAME, J.UPJANG_CODE");
    return readList(sql, {}, style);
}

void fillHotels(widgets::CodeCombo *combo, const HotelRead &read)
{
    setList(combo, readHotels(read));
}

CodeList readRoomTypes(const RoomTypeRead &read)
{
    QString sql;
    // Every set binds UPJANG. In Rooms, Codes and Lottery an empty code matches every hotel
    // through COALESCE. Defined and Hotel compare ITEM9 with it directly.
    ListParams params{{QStringLiteral("UPJANG"), read.upjangCode}};
    switch (read.set) {
    case RoomTypeSet::Rooms:
        // The grouping gives one row per hotel and type, so with no hotel given a type can appear
        // once for each hotel.
        sql = QStringLiteral("SELECT R.ROOM_TYPE AS CODE, MAX(Z.DETAIL_NAME) AS NAME\n"
                             "  FROM DZ022MS R JOIN ZX010MS Z ON Z.HEAD = 'DA009' AND Z.DETAIL = R.ROOM_TYPE\n"
                             " WHERE R.UPJANG_CODE = :UPJANG OR COALESCE(:UPJANG, '') = ''\n"
                             " GROUP BY R.UPJANG_CODE, R.ROOM_TYPE\n"
                             " ORDER BY R.UPJANG_CODE, MAX(Z.ITEM7), R.ROOM_TYPE");
        break;
    case RoomTypeSet::Codes:
        sql = QStringLiteral("SELECT DETAIL AS CODE, DETAIL_NAME AS NAME FROM ZX010MS\n"
                             " WHERE HEAD = 'DA009' AND ITEM1 = 'Y'\n"
                             "   AND (ITEM9 = :UPJANG OR COALESCE(:UPJANG, '') = '')\n"
                             " ORDER BY ITEM9, ITEM7, DETAIL");
        break;
    case RoomTypeSet::Defined:
        sql = QStringLiteral("SELECT DETAIL AS CODE, DETAIL_NAME AS NAME FROM ZX010MS\n"
                             " WHERE HEAD = 'DA009' AND ITEM9 = :UPJANG\n"
                             " ORDER BY DETAIL");
        break;
    case RoomTypeSet::Hotel:
        sql = QStringLiteral("SELECT DETAIL AS CODE, DETAIL_NAME AS NAME FROM ZX010MS\n"
                             " WHERE HEAD = 'DA009' AND DETAIL > ' ' AND ITEM9 = :UPJANG\n"
                             " ORDER BY ITEM7, DETAIL");
        break;
    case RoomTypeSet::Lottery:
        // A block's type missing from DA009 still shows, under its code.
        sql = QStringLiteral("SELECT B.ROOM_TYPE AS CODE, MAX(COALESCE(Z.DETAIL_NAME, B.ROOM_TYPE)) AS NAME\n"
                             "  FROM BX030MS B LEFT JOIN ZX010MS Z ON Z.HEAD = 'DA009' AND Z.DETAIL = B.ROOM_TYPE\n"
                             " WHERE (B.UPJANG_CODE = :UPJANG OR COALESCE(:UPJANG, '') = '')\n"
                             "   AND (B.COMMODITY_TYPE = :PRODUCT OR COALESCE(:PRODUCT, '') = '')\n"
                             " GROUP BY B.UPJANG_CODE, B.ROOM_TYPE\n"
                             " ORDER BY B.UPJANG_CODE, COALESCE(MAX(Z.ITEM7), ''), B.ROOM_TYPE");
        // Only Lottery binds PRODUCT; an empty product drops that condition through COALESCE.
        params.append({QStringLiteral("PRODUCT"), read.product});
        break;
    }
    // showNames is inverted into ListStyle's showCodes.
    return readList(sql, params, {read.withAll, !read.showNames, read.failureText});
}

void fillRoomTypes(widgets::CodeCombo *combo, const RoomTypeRead &read)
{
    setList(combo, readRoomTypes(read));
}

} // namespace framework
