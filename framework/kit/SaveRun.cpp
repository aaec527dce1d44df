#include "framework/kit/SaveRun.h"

#include "common/Messages.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SavepointGuard.h"

namespace framework
{

QString saveFailedText(const QString &reason)
{
    return QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r") + reason;
}

void saveInTransaction(db::Database &database, const std::function<void()> &work)
{
    try {
        if (!database.isOpen()) database.open();
        db::runTransaction(database, work);
    } catch (const db::DbError &e) {
        ShowErrorBox(saveFailedText(e.text()));
        throw;
    } catch (const std::exception &e) {
        ShowErrorBox(saveFailedText(QString::fromUtf8(e.what())));
        throw;
    }
}

} // namespace framework
