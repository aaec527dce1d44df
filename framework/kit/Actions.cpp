#include "framework/kit/Actions.h"

#include "common/Messages.h"
#include "platform/db/DbError.h"

#include <QApplication>
#include <QString>

#include <exception>

namespace framework
{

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
    } catch (const db::DbError &e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        ShowErrorBox(e.text());
    } catch (const std::exception &e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
}

} // namespace framework
