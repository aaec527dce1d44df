#include "framework/kit/HostedPopup.h"

#include "common/Messages.h"

#include <QDialog>
#include <QVBoxLayout>

namespace framework
{

int execHosted(QWidget &screen, const QString &caption, const QSize &size)
{
    QDialog host;
    host.setObjectName(QStringLiteral("host") + screen.objectName());
    host.setWindowTitle(caption);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    layout->addWidget(&screen);
    host.resize(size);
    const int result = ExecModal(host);
    // The caller frees the screen: it must not go with the dialog.
    layout->removeWidget(&screen);
    screen.hide();
    screen.setParent(nullptr);
    return result;
}

void finishHosted(QWidget &screen, int &modalResult, int result)
{
    modalResult = result;
    finishHosted(screen, result);
}

void finishHosted(QWidget &screen, int result)
{
    if (auto *dialog = qobject_cast<QDialog *>(screen.window()); dialog && dialog != &screen)
        dialog->done(result);
    else
        screen.close();
}

} // namespace framework
