/*
 * Helpers shared by the members' usage screens. They load membership periods into a combo, build
 * and fill the 6 x 6 usage summary from a stored procedure, cut a trailing default order off a
 * list's SQL, and format a day with its weekday name.
 */
#include "setup/usage/UsageKit.h"

#include "common/Messages.h"
#include "common/Utils.h"
#include "framework/lookups/CodeLists.h"
#include "platform/db/DbError.h"
#include "platform/db/StoredProc.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QApplication>

namespace setup::usage
{

Periods loadPeriods(const QString &head, widgets::CodeCombo *combo, const QString &current)
{
    // Items 1 and 2 of each code are its first and last day. A code with fewer items gets empty
    // strings, so all four lists stay index-aligned for firstOf and lastOf.
    const framework::CodeList list = framework::readCodes({.head = head, .newestFirst = true, .items = {1, 2}});
    Periods p{.codes = list.codes, .names = list.names};
    for (const QStringList &days : list.items) {
        p.firsts << days.value(0);
        p.lasts << days.value(1);
    }
    framework::setList(combo, list);
    combo->setCode(current);
    return p;
}

void buildSummaryGrid(widgets::Grid *grid)
{
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    grid->setColumns({
        {.title = QStringLiteral("구분"), .width = 70, .readOnly = true},
        {.title = QStringLiteral("계"), .width = 50, .alignment = right, .readOnly = true},
        {.title = QStringLiteral("주중"), .width = 50, .alignment = right, .readOnly = true},
        {.title = QStringLiteral("주말"), .width = 50, .alignment = right, .readOnly = true},
        {.title = QStringLiteral("하계"), .width = 50, .alignment = right, .readOnly = true},
        {.title = QStringLiteral("동계"), .width = 50, .alignment = right, .readOnly = true},
    });
    grid->setEditable(false);
    // Row 4 alone is bold and painted in the button colour; every other cell uses the grid's base
    // colour.
    grid->setCellBold([](int row, int) { return row == 4; });
    grid->setCellColour([grid](int row, int) {
        return row == 4 ? QApplication::palette().color(QPalette::Button) : grid->palette().color(QPalette::Base);
    });
    // The grid stays hidden until fillSummary finds data.
    grid->hide();
}

void fillSummary(widgets::Grid *grid, db::Database &db, const QString &procName, const QString &memberNo,
                 const QString &annual)
{
    // Clearing and hiding first means a failed read leaves no earlier member's figures on screen.
    grid->clear();
    grid->hide();
    QList<QVariantList> rows;
    try {
        db::StoredProc proc(db, procName);
        proc.setParam(QStringLiteral("amember_no"), memberNo);
        proc.setParam(QStringLiteral("aannual"), annual);
        proc.execProc();
        // The table is read as 6 rows of 6; for example, output 8 lands in row 1, column 2.
        rows = proc.asTable(6, 6);
    } catch (const db::DbError &e) {
        // A half-read table would pass for the member's figures.
        ShowErrorBox(QStringLiteral("사용실적을 읽지 못했습니다.\r\r에러내용:\r") + e.text());
        return;
    }
    grid->setRows(rows);
    // An empty first label cell counts as no data; rows.value(0) also gives an empty list when no
    // row came back.
    grid->setVisible(!rows.value(0).value(0).toString().isEmpty());
}

void dropDefaultOrder(db::Query &query, const QString &defaultOrder)
{
    // For "SELECT x\nORDER BY a\nLAST" with defaultOrder "ORDER BY a", the match is at 8 and the
    // next newline, at 19, is the last one, so the SQL becomes "SELECT x\n".
    const QString sql = query.sql();
    // The default order is the line before the base's slot line.
    const qsizetype at = sql.lastIndexOf(u'\n' + defaultOrder + u'\n');
    // This acts only when exactly one line, with no trailing newline, follows the order line; that
    // line is dropped too, and any other shape leaves the SQL unchanged.
    if (at >= 0 && sql.indexOf(u'\n', at + 1) == sql.lastIndexOf(u'\n')) query.setSql(sql.left(at + 1));
}

QString dayText(const QString &date8)
{
    // An invalid or empty day gives an empty string rather than partial text.
    if (!IsValidDate8(date8)) return QString();
    return FormatDate8(date8) + u' ' + GetWeekdayName(date8);
}

} // namespace setup::usage
