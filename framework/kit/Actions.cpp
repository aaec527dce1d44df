#include "framework/kit/Actions.h"

#include "common/Messages.h"
#include "common/ZZD000.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QString>

#include <exception>

namespace framework
{

namespace
{

// The connection has closed itself; it is opened again now, as at start-up,
// so the clerk learns at once whether repeating the work can succeed.
QString reconnectMessage(const QString &lost)
{
    const auto reopen = [] {
        try {
            frmZZD000->dbsDB.open();
            return frmZZD000->dbsDB.isOpen();
        } catch (const db::DbError &) {
            return false;
        }
    };
    const bool reconnected = frmZZD000 && reopen();
    return lost + u'\r' +
           (reconnected ? QStringLiteral("다시 연결하였습니다. 방금 하던 작업을 다시 하십시오.")
                        : QStringLiteral("데이터베이스와 연결할 수 없습니다.\r잠시 후 다시 시도하십시오."));
}

} // namespace

void Abort()
{
    throw SilentAbort{};
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

void runAction(const std::function<void()> &action)
{
    try {
        action();
    } catch (const SilentAbort &) {
    } catch (const ShownDbError &e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        // Whether the connection came back is news even after the failure was told.
        if (e.connectionLost()) ShowErrorBox(reconnectMessage(e.text()));
    } catch (const db::DbError &e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        if (e.connectionLost()) {
            ShowErrorBox(reconnectMessage(e.text()));
            return;
        }
        ShowErrorBox(e.text());
    } catch (const std::exception &e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
}

} // namespace framework
