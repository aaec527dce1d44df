#include "setup/rates/PackageImport.h"

#include "common/Globals.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SavepointGuard.h"

namespace setup::rates
{

Target packageTarget()
{
    return {QStringLiteral("JI010MS_3"),
            {
                {QStringLiteral("PAKAGE_NO"), 0, {}, 10},
                {QStringLiteral("PAKAGE_NAME"), 1, {}, 30},
                {QStringLiteral("PKG_MASTER_NO"), 2, {}, 10},
                {QStringLiteral("MEMBER_GROUP_CODE"), -1, QStringLiteral("53"), 2},
                {QStringLiteral("POS_SALE_YN"), -1, QStringLiteral("Y"), 1},
                {QStringLiteral("COUPON_GUBUN"), -1, QStringLiteral("1"), 1},
                {QStringLiteral("DC_CODE"), -1, QStringLiteral("0"), 3},
                {QStringLiteral("GUEST_TYPE"), 3, {}, 3},
                {QStringLiteral("SEASON_CODE"), 4, {}, 2},
                {QStringLiteral("ROOM_TYPE"), 5, {}, 4},
                {QStringLiteral("INWON_CNT"), 6, {}, 0},
                {QStringLiteral("USE_DATE_FROM"), 7, {}, 8},
                {QStringLiteral("USE_DATE_TO"), 8, {}, 8},
                {QStringLiteral("USE_REMARK"), -1, QStringLiteral(" "), 100},
                {QStringLiteral("SALE_AMT"), 9, {}, 0},
            }};
}

Target saleAmountTarget()
{
    return {QStringLiteral("JI110MS"),
            {
                {QStringLiteral("PAKAGE_NO"), 0, {}, 10},
                {QStringLiteral("SALE_AMT"), 9, {}, 0},
            }};
}

namespace
{

// The value a column takes from a row; an empty text names why the row is refused.
QVariant valueOf(const Column &column, const QStringList &row, QString &refusal)
{
    const QString text = column.sheetColumn < 0 ? column.fixed : row.value(column.sheetColumn);
    if (column.name == QLatin1String("PAKAGE_NO") && text.trimmed().isEmpty()) {
        refusal = QStringLiteral("패키지번호가 없습니다.");
        return {};
    }
    if (column.maxLength > 0) {
        if (text.size() > column.maxLength)
            refusal = QStringLiteral("%1은(는) %2자까지입니다: %3").arg(column.name).arg(column.maxLength).arg(text);
        return text;
    }
    // A whole number; a count may be left empty, a price may not.
    const QString number = text.trimmed();
    if (number.isEmpty() && column.name != QLatin1String("SALE_AMT")) return QVariant();
    bool ok = false;
    const qint64 value = number.toLongLong(&ok);
    if (!ok) refusal = QStringLiteral("%1이(가) 숫자가 아닙니다: %2").arg(column.name, text);
    return value;
}

} // namespace

Result insertRows(db::Database &db, const Target &target, const QList<QStringList> &rows, const QString &stamp,
                  const std::function<void(int done)> &onRow)
{
    QStringList names, params;
    for (const Column &c : target.columns) {
        names << c.name;
        params << QStringLiteral(":p") + c.name;
    }
    for (const char *stampColumn : {"U_SYS_DATE", "U_EMP_NO", "U_IP"}) {
        names << QString::fromLatin1(stampColumn);
        params << QStringLiteral(":p") + QString::fromLatin1(stampColumn);
    }
    const QString sql = QStringLiteral("INSERT INTO ") + target.table + QStringLiteral(" (") +
                        names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                        params.join(QStringLiteral(", ")) + u')';
    Result result;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        QString refusal;
        db::Query insert(db, sql);
        for (const Column &c : target.columns) {
            const QVariant value = valueOf(c, row, refusal);
            if (!refusal.isEmpty()) break;
            insert.setParam(u'p' + c.name, value);
        }
        if (refusal.isEmpty()) {
            insert.setParam(QStringLiteral("pU_SYS_DATE"), stamp);
            insert.setParam(QStringLiteral("pU_EMP_NO"), shared::EmpNo);
            insert.setParam(QStringLiteral("pU_IP"), shared::LocalIP);
            try {
                // Each row stands alone; inside someone else's transaction a
                // refused row must not take the rows before it along.
                db::runTransaction(db, [&insert] { insert.execSql(); });
                ++result.inserted;
            } catch (const db::DbError &e) {
                refusal = e.text();
            }
        }
        if (!refusal.isEmpty()) result.failures.push_back({i + 1, refusal});
        if (onRow) onRow(i + 1);
    }
    return result;
}

QString resultText(const Result &result)
{
    QString text = QStringLiteral("업데이트가 완료 되었습니다.") + QString::number(result.inserted);
    if (result.failures.isEmpty()) return text;
    text += QStringLiteral("\r\r입력하지 못한 행 ") + QString::number(result.failures.size()) + QStringLiteral("건:");
    // A sheet of the wrong layout fails on every row: name the first ones.
    constexpr qsizetype Named = 20;
    for (qsizetype i = 0; i < std::min(Named, result.failures.size()); ++i)
        text += QStringLiteral("\r%1행: %2").arg(result.failures.at(i).line).arg(result.failures.at(i).reason);
    if (result.failures.size() > Named)
        text += QStringLiteral("\r외 ") + QString::number(result.failures.size() - Named) + QStringLiteral("건");
    return text;
}

} // namespace setup::rates
