/*
 * Moves query results into the entry screen's widgets: whole result sets into grids, a single row
 * into one grid row, and a first row into hinted controls. It also finds a reservation's row in a
 * list, sums its deposits and gives the working date. refreshGridRow and fillControlsFromQuery
 * open and close the query they are handed, so the caller sets its SQL and parameters first.
 * Nothing is kept between calls.
 */
#include "reservation/EntryRead.h"

#include "common/Formats.h"
#include "framework/kit/Controls.h"
#include "framework/kit/GridFill.h"
#include "framework/kit/HintBinding.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QHash>

namespace reservation
{

void fillGridFromQuery(widgets::Grid *grid, db::Query &query)
{
    framework::fillGrid(query, *grid);
}

void refreshGridRow(widgets::Grid *grid, int row, db::Query &query)
{
    query.open();
    if (!query.eof())
        for (int c = 0; c < grid->columnCount(); ++c) {
            // Columns are matched to fields by name, so a column whose field the query lacks keeps
            // its old value.
            const int field = query.fieldIndex(grid->column(c).fieldName);
            if (field >= 0) grid->setValue(row, c, query.asString(field));
        }
    query.close();
}

bool selectRsvRow(widgets::Grid *grid, const QString &rsvNo)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        // The list shows RSV_NO_VIEW, which ExpandRsvNo turns back into the full form before
        // comparing; the first matching row wins.
        if (ExpandRsvNo(grid->text(r, QStringLiteral("RSV_NO_VIEW"))) != rsvNo) continue;
        grid->setCurrentRow(r);
        grid->setFocus();
        return true;
    }
    return false;
}

void fillControlsFromQuery(db::Query &query, QWidget *container)
{
    query.open();
    QHash<QString, QString> values;
    if (!query.eof())
        for (int i = 0; i < query.fieldCount(); ++i) {
            const QString v = db::variantText(query.value(i));
            // Keys are upper-cased to meet the upper-cased hints below. An empty value is stored
            // as one space, which the trim before setting turns back into empty text.
            values.insert(query.fieldNames().at(i).toUpper(), v.isEmpty() ? QStringLiteral(" ") : v);
        }
    query.close();
    // A query with no row leaves every control untouched rather than clearing it.
    if (values.isEmpty()) return;
    framework::forEachControl(container, [&](QWidget *c) {
        const QString hint = widgets::hintOf(c).toUpper();
        if (hint.isEmpty() || !values.contains(hint) || !framework::isWithin(c, container, 5)) return;
        framework::hints::setFromColumn(c, values.value(hint).trimmed());
    });
}

QString today(db::Database &db)
{
    return db.isOpen() ? db.serverToday() : QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

QString depositTotals(db::Database &db, const QString &rsvNo)
{
    // COALESCE makes a sum 0 when the reservation has no rows of that kind. For example, unpaid
    // rows of 50000 and 30000 with no paid rows give UNPAID 80000 and PAID 0. Each is then passed
    // through FormatThousands and the two are joined with a slash.
    db::Query q(db, QStringLiteral("SELECT COALESCE(SUM(CASE WHEN IPGUM_YN = 'N' THEN RSV_AMT END), 0) AS UNPAID,\n"
                                   "       COALESCE(SUM(CASE WHEN IPGUM_YN = 'Y' THEN RSV_AMT END), 0) AS PAID\n"
                                   "  FROM CB010MS WHERE RSV_NO = :R"));
    q.setParam(QStringLiteral("R"), rsvNo);
    q.open();
    QString text = FormatThousands(QString::number(q.asInt(QStringLiteral("UNPAID")))) + u'/' +
                   FormatThousands(QString::number(q.asInt(QStringLiteral("PAID"))));
    q.close();
    return text;
}

} // namespace reservation
