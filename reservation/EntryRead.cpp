#include "reservation/EntryRead.h"

#include "platform/db/Query.h"
#include "platform/widgets/Grid.h"

#include <QDate>

namespace entry
{

void fillGridFromQuery(widgets::Grid *grid, db::Query &query)
{
    query.open();
    QList<QVariantList> rows;
    const int fields = query.fieldCount();
    for (; !query.eof(); query.next()) {
        QVariantList row;
        row.reserve(fields);
        for (int i = 0; i < fields; ++i)
            row << db::variantText(query.value(i));
        rows << row;
    }
    query.close();
    grid->setRows(rows);
}

QString today(db::Query &query)
{
    return query.database().isOpen() ? query.database().serverToday()
                                     : QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace entry
