#include "reservation/EntryRead.h"

#include "framework/kit/GridFill.h"
#include "platform/db/Query.h"

#include <QDate>

namespace entry
{

void fillGridFromQuery(widgets::Grid *grid, db::Query &query)
{
    framework::fillGrid(query, *grid);
}

QString today(db::Query &query)
{
    return query.database().isOpen() ? query.database().serverToday()
                                     : QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace entry
