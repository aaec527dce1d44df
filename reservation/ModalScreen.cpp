/*
 * Runs a tab screen inside a temporary dialog. exec() moves the screen into a Host dialog, runs
 * that dialog through ExecModal, and then takes the screen back out and restores its former
 * parent. Host turns F12 and every reject (Esc, the close box) into a click of the screen's
 * bbtClose, so each close passes through the screen's own handler, which ends the dialog through
 * finish().
 */
#include "reservation/ModalScreen.h"

#include "common/Messages.h"
#include "framework/bases/ZZI000.h"
#include "framework/kit/Actions.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace reservation
{
namespace
{

// Routes every way of closing the dialog to the screen's 종료 button.
class Host : public QDialog
{
public:
    explicit Host(TfrmZZI000 &screen) : m_screen(screen)
    {
        setObjectName(QStringLiteral("host") + screen.objectName());
        setWindowTitle(screen.windowTitle());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *close = new QAction(this);
        close->setShortcut(QKeySequence(Qt::Key_F12));
        connect(close, &QAction::triggered, this, [this] { reject(); });
        addAction(close);
    }
    // Without a close button a reject does nothing, and the dialog stays open.
    void reject() override
    {
        if (m_screen.bbtClose) m_screen.bbtClose->click();
    }

private:
    TfrmZZI000 &m_screen;
};

} // namespace

ModalScreen::ModalScreen(TfrmZZI000 &screen) : m_screen(screen) {}

int ModalScreen::exec()
{
    // The caller frees the screen: closing must not delete it.
    m_screen.setAttribute(Qt::WA_DeleteOnClose, false);
    Host host(m_screen);
    QWidget *formerParent = m_screen.parentWidget();
    m_screen.setParent(&host);
    host.layout()->addWidget(&m_screen);
    host.resize(m_screen.size());
    m_screen.show();
    // m_host is set only while ExecModal runs, so finish() closes the dialog during exec() and
    // otherwise just hides the screen.
    m_host = &host;
    const int result = ExecModal(host);
    m_host = nullptr;
    m_screen.hide();
    host.layout()->removeWidget(&m_screen);
    // The screen goes back to its former parent, which may be null, before the dialog on the stack
    // is destroyed.
    m_screen.setParent(formerParent);
    return result;
}

void ModalScreen::finish(int result)
{
    if (m_host)
        m_host->done(result);
    else
        m_screen.hide();
}

} // namespace reservation
