#include "framework/kit/HostedPopup.h"

#include "common/Messages.h"
#include "framework/kit/Controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QVBoxLayout>

namespace framework
{

namespace
{

// F12, Esc and the close box go through the screen's 종료, as in a tab: its
// handler may ask or warn before it ends the popup.
class Host : public QDialog
{
public:
    explicit Host(QWidget &screen) : m_screen(screen)
    {
        auto *close = new QAction(this);
        close->setShortcut(QKeySequence(Qt::Key_F12));
        connect(close, &QAction::triggered, this, [this] { reject(); });
        addAction(close);
    }
    void reject() override
    {
        // A 종료 that cannot be pressed would leave the popup no way out.
        if (auto *button = m_screen.findChild<QAbstractButton *>(QStringLiteral("bbtClose"));
            button && canPress(button))
            button->click();
        else
            QDialog::reject();
    }

private:
    QWidget &m_screen;
};

} // namespace

int execHosted(QWidget &screen, const QString &caption, const QSize &size)
{
    Host host(screen);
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
