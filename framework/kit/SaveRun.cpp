#include "framework/kit/SaveRun.h"

#include "common/Messages.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace framework
{

namespace
{

const QString SaveFailed = QStringLiteral("자료를 저장하지 못했습니다.\r\r에러내용:\r");

} // namespace

void saveInTransaction(db::Database &database, const std::function<void()> &work)
{
    try {
        if (!database.isOpen()) database.open();
        db::TransactionGuard transaction(database);
        work();
        transaction.commit();
    } catch (const db::DbError &e) {
        ShowErrorBox(SaveFailed + e.text());
        throw;
    } catch (const std::exception &e) {
        ShowErrorBox(SaveFailed + QString::fromUtf8(e.what()));
        throw;
    }
}

} // namespace framework
