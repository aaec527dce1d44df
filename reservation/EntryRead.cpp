#include "reservation/EntryRead.h"

#include "framework/kit/GridFill.h"
#include "platform/db/Query.h"
#include "platform/widgets/Edits.h"

#include <QDate>

namespace entry
{

void fillGridFromQuery(widgets::Grid *grid, db::Query &query)
{
    framework::fillGrid(query, *grid);
}

void fillCombo(widgets::CodeCombo *combo, db::Query &query, const QString &sql)
{
    query.setSql(sql);
    query.open();
    QStringList names, codes;
    for (; !query.eof(); query.next()) {
        names << query.asString(0).trimmed();
        codes << query.asString(1).trimmed();
    }
    query.close();
    combo->setItems(names, codes);
}

QString today(db::Query &query)
{
    return query.database().isOpen() ? query.database().serverToday()
                                     : QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace entry
