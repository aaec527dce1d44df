/*
 * Checks package sheet rows and inserts them into the table a Target describes. insertRows first
 * runs rowRefusal on every data row. rowRefusal checks each mapped column through cellFits, and
 * the code and package rules query the database. Only when no row is refused does insertRows build
 * one parameterised INSERT from the target's columns plus three stamp columns. It then runs that
 * INSERT once per row inside db::runTransaction. A DbError sets the count back to 0 and records
 * the sheet line that was being inserted, and resultText turns the Result into the message shown
 * to the user.
 */
#include "setup/rates/PackageImport.h"

#include "common/Globals.h"
#include "common/Utils.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"

namespace setup::rates
{

namespace
{
// Indexed by sheet column, 0 for A to 9 for J; the targets' sheetColumn numbers point into this
// order.
const char *const Titles[SheetColumns] = {"패키지번호", "패키지명", "패키지마스터", "우대구분", "시즌구분",
                                          "객실타입",   "인원수",   "시작일",       "종료일",   "패키지요금"};
} // namespace

QString sheetTitle(int sheetColumn)
{
    // A column outside A to J gives an empty title.
    return sheetColumn >= 0 && sheetColumn < SheetColumns ? QString::fromUtf8(Titles[sheetColumn]) : QString();
}

Target packageTarget()
{
    // Columns with sheetColumn -1 take their fixed text. The list order is also the column order
    // of the INSERT. A maxLength of 0 skips the length check in cellFits.
    return {QStringLiteral("JI010MS_3"),
            {
                {QStringLiteral("PAKAGE_NO"), 0, {}, 10},
                {QStringLiteral("PAKAGE_NAME"), 1, {}, 30},
                {QStringLiteral("PKG_MASTER_NO"), 2, {}, 10},
                {QStringLiteral("MEMBER_GROUP_CODE"), -1, QStringLiteral("53"), 2},
                {QStringLiteral("POS_SALE_YN"), -1, QStringLiteral("Y"), 1},
                {QStringLiteral("COUPON_GUBUN"), -1, QStringLiteral("1"), 1},
                {QStringLiteral("DC_CODE"), -1, QStringLiteral("0"), 3},
                {QStringLiteral("GUEST_TYPE"), 3, {}, 3, CellRule::Code, QStringLiteral("Z0006")},
                {QStringLiteral("SEASON_CODE"), 4, {}, 2, CellRule::Code, QStringLiteral("C0012")},
                {QStringLiteral("ROOM_TYPE"), 5, {}, 4, CellRule::Code, QStringLiteral("DA009")},
                {QStringLiteral("INWON_CNT"), 6, {}, 0, CellRule::Count},
                {QStringLiteral("USE_DATE_FROM"), 7, {}, 8, CellRule::Date},
                {QStringLiteral("USE_DATE_TO"), 8, {}, 8, CellRule::Date},
                {QStringLiteral("USE_REMARK"), -1, QStringLiteral(" "), 100},
                {QStringLiteral("SALE_AMT"), 9, {}, 0, CellRule::Amount},
            }};
}

Target saleAmountTarget()
{
    // Only columns A and J are read. The Package rule makes every row name a package already in
    // JI010MS_3.
    return {QStringLiteral("JI110MS"),
            {
                {QStringLiteral("PAKAGE_NO"), 0, {}, 10, CellRule::Package},
                {QStringLiteral("SALE_AMT"), 9, {}, 0, CellRule::Amount},
            }};
}

namespace
{

bool exists(db::Database &db, const QString &sql, const QList<std::pair<QString, QString>> &params)
{
    // Each pair binds a named parameter; the result is true when the query returns at least one
    // row.
    db::Query q(db, sql);
    for (const auto &[name, value] : params)
        q.setParam(name, value);
    q.open();
    return !q.eof();
}

// Whether a cell holds what its column takes.
bool cellFits(db::Database &db, const Column &column, const QString &text)
{
    // The length is checked before trimming, so leading and trailing spaces count toward
    // maxLength.
    if (column.maxLength > 0 && text.size() > column.maxLength) return false;
    const QString value = text.trimmed();
    switch (column.rule) {
    case CellRule::Text:
        // A plain text cell may be empty except PAKAGE_NO; an empty PAKAGE_NAME, for example,
        // passes.
        return column.name != QLatin1String("PAKAGE_NO") || !value.isEmpty();
    case CellRule::Count:
        // A count may be left empty.
        if (value.isEmpty()) return true;
        // A non-empty count then gets the same checks as an amount.
        [[fallthrough]];
    case CellRule::Amount:
        // The 15-digit cap keeps toLongLong inside qint64. IsAllDigits is applied to the cell
        // text, and the value must be above zero, so "0" is refused.
        return !value.isEmpty() && value.size() <= 15 && IsAllDigits(value) && value.toLongLong() > 0;
    case CellRule::Date:
        // Requires exactly eight digits that IsValidDate8 accepts.
        return value.size() == 8 && IsAllDigits(value) && IsValidDate8(value);
    case CellRule::Code:
        // The trimmed text must be a DETAIL under the column's head in ZX010MS.
        return exists(db, QStringLiteral("SELECT 1 FROM ZX010MS WHERE HEAD = :head AND DETAIL = :code"),
                      {{QStringLiteral("head"), column.head}, {QStringLiteral("code"), value}});
    case CellRule::Package:
        return !value.isEmpty() && exists(db, QStringLiteral("SELECT 1 FROM JI010MS_3 WHERE PAKAGE_NO = :no"),
                                          {{QStringLiteral("no"), value}});
    }
    // Reached only by a rule value the switch does not list, which is refused.
    return false;
}

QString refusal(int sheetColumn)
{
    // The message names the column by its sheet title.
    return sheetTitle(sheetColumn) + QStringLiteral("을(를) 정확히 입력하십시오.");
}

// Why a row cannot be stored; empty when it can.
QString rowRefusal(db::Database &db, const Target &target, const QStringList &row)
{
    // These hold which sheet columns carry the start and end dates, found while the columns are
    // scanned.
    int from = -1, to = -1;
    for (const Column &c : target.columns) {
        if (c.sheetColumn < 0) continue;
        // Only the first column that does not fit is reported for a row.
        if (!cellFits(db, c, row.value(c.sheetColumn))) return refusal(c.sheetColumn);
        if (c.name == QLatin1String("USE_DATE_FROM")) from = c.sheetColumn;
        if (c.name == QLatin1String("USE_DATE_TO")) to = c.sheetColumn;
    }
    // Both dates already passed the eight-digit check, so comparing yyyymmdd strings follows date
    // order. An equal start and end passes. An end before the start is reported against the end
    // column.
    if (from >= 0 && to >= 0 && row.value(from).trimmed() > row.value(to).trimmed()) return refusal(to);
    return {};
}

QVariant valueOf(const Column &column, const QStringList &row)
{
    // A fixed column ignores the row entirely.
    const QString text = column.sheetColumn < 0 ? column.fixed : row.value(column.sheetColumn);
    // Text, date and code columns are bound as the raw, untrimmed cell text.
    if (column.rule != CellRule::Count && column.rule != CellRule::Amount) return text;
    const QString number = text.trimmed();
    // A blank count, for example an empty INWON_CNT, is bound as an empty QVariant instead of a
    // number.
    return number.isEmpty() ? QVariant() : QVariant(number.toLongLong());
}

} // namespace

bool isHeading(const QList<QStringList> &rows)
{
    if (rows.isEmpty()) return false;
    bool number = false;
    // Reads column J of the first row. A title such as 패키지요금, or a blank cell, does not parse, so
    // that row is skipped as a heading.
    rows.first().value(SheetColumns - 1).trimmed().toDouble(&number);
    return !number;
}

Result insertRows(db::Database &db, const Target &target, const QList<QStringList> &rows, const QString &stamp,
                  const std::function<void(int done)> &onRow)
{
    Result result;
    // The loop index starts after a heading, but the reported line is still i + 1, the row's place
    // in the sheet.
    const int first = isHeading(rows) ? 1 : 0;
    for (int i = first; i < rows.size(); ++i)
        if (const QString why = rowRefusal(db, target, rows.at(i)); !why.isEmpty())
            result.failures.push_back({i + 1, why});
    // A refused row stops everything before the database is written, and inserted stays 0.
    if (!result.failures.isEmpty()) return result;

    // Each placeholder is ":p" plus the column name.
    QStringList names, params;
    for (const Column &c : target.columns) {
        names << c.name;
        params << QStringLiteral(":p") + c.name;
    }
    // The three stamp columns always follow the target's own columns.
    for (const char *stampColumn : {"U_SYS_DATE", "U_EMP_NO", "U_IP"}) {
        names << QString::fromLatin1(stampColumn);
        params << QStringLiteral(":p") + QString::fromLatin1(stampColumn);
    }
    // For saleAmountTarget this gives INSERT INTO JI110MS (PAKAGE_NO, SALE_AMT, U_SYS_DATE,
    // U_EMP_NO, U_IP) VALUES (:pPAKAGE_NO, :pSALE_AMT, :pU_SYS_DATE, :pU_EMP_NO, :pU_IP).
    const QString sql = QStringLiteral("INSERT INTO ") + target.table + QStringLiteral(" (") +
                        names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        params.join(QStringLiteral(", ")) + u')';
    // Tracks the row being inserted so the catch can name it; it stays 0 if the error comes before
    // the first row.
    int line = 0;
    try {
        // The whole sheet or nothing of it, also inside someone else's transaction.
        db::runTransaction(db, [&] {
            result.inserted = 0;
            for (int i = first; i < rows.size(); ++i) {
                line = i + 1;
                db::Query insert(db, sql);
                for (const Column &c : target.columns)
                    insert.setParam(u'p' + c.name, valueOf(c, rows.at(i)));
                insert.setParam(QStringLiteral("pU_SYS_DATE"), stamp);
                insert.setParam(QStringLiteral("pU_EMP_NO"), shared::EmpNo);
                insert.setParam(QStringLiteral("pU_IP"), shared::LocalIP);
                insert.execSql();
                ++result.inserted;
                // onRow receives the running count: 1 after the first insert, 2 after the second,
                // and so on.
                if (onRow) onRow(result.inserted);
            }
        });
    } catch (const db::DbError &e) {
        // Only db::DbError is caught here; the count goes back to 0 because, by Result's rule, a
        // failure means nothing was stored.
        result.inserted = 0;
        result.failures.push_back({line, e.text()});
    }
    return result;
}

QString resultText(const Result &result)
{
    // The count follows the message directly, with no space between them.
    if (result.failures.isEmpty())
        return QStringLiteral("업데이트가 완료 되었습니다.") + QString::number(result.inserted);
    QString text = QStringLiteral("잘못된 행이 있어 저장하지 않았습니다. ") + QString::number(result.failures.size()) +
                   QStringLiteral("건:");
    // A sheet of the wrong layout fails on every row: name the first ones.
    constexpr qsizetype Named = 20;
    // Failures are separated by carriage returns. With 25 failures, rows 1 to 20 of the list are
    // named and then "외 5건" is added.
    for (qsizetype i = 0; i < std::min(Named, result.failures.size()); ++i)
        text += QStringLiteral("\r%1행: %2").arg(result.failures.at(i).line).arg(result.failures.at(i).reason);
    if (result.failures.size() > Named)
        text += QStringLiteral("\r외 ") + QString::number(result.failures.size() - Named) + QStringLiteral("건");
    return text;
}

} // namespace setup::rates
