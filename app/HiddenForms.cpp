/*
 * Creates a fixed list of forms once and keeps them hidden, and defers start-up work until a
 * window first paints. createHiddenForms walks hiddenFormClasses in order, using a factory
 * registered under the class name, or else the screen registry under the name without "Tfrm". Each
 * form created is hidden and owned by the returned vector. runOncePainted attaches a OnceShown
 * filter to the window, which waits for the Show event, then for the native window to be exposed,
 * then posts the work and deletes itself.
 */
#include "app/HiddenForms.h"

#include "app/Registry.h"
#include "common/Messages.h"
#include "platform/db/DbError.h"

#include <QEvent>
#include <QHash>
#include <QTimer>
#include <QWindow>

namespace
{

QHash<QString, std::function<QWidget *()>> &hiddenFactories()
{
    static QHash<QString, std::function<QWidget *()>> map;
    return map;
}

} // namespace

const QStringList &hiddenFormClasses()
{
    static const QStringList classes =
        QStringLiteral(
            "TfrmCFS161 TfrmCFS260 TfrmCFS261 TfrmCFS061 TfrmCGI010 TfrmCXI050 TfrmCFP260 TfrmCFS160 TfrmCFP160 "
            "TfrmCDI010 TfrmCFS060 TfrmCFP060 TfrmCAH012 TfrmCXI070 TfrmCXI061 TfrmCDS022 TfrmCAI030 TfrmCAS011 "
            "TfrmCAI050 TfrmCXI180 TfrmCAS028 TfrmCAS100 TfrmCFI050 TfrmCFI040 TfrmCFS052 TfrmCFP050 TfrmCFS056 "
            "TfrmCAH021 TfrmCBI012 TfrmCAS041 TfrmCFS058 TfrmCFS050 TfrmCBH011 TfrmCBH010 TfrmCAS010 TfrmCAH042 "
            "TfrmCAS060 TfrmCXH002")
            .split(u' ');
    return classes;
}

void registerHiddenForm(const QString &className, std::function<QWidget *()> factory)
{
    // An empty factory removes the class's registration; registering a class name again replaces
    // its factory.
    if (factory)
        hiddenFactories().insert(className, factory);
    else
        hiddenFactories().remove(className);
}

HiddenForms createHiddenForms()
{
    HiddenForms forms;
    for (const QString &className : hiddenFormClasses()) {
        QWidget *form = nullptr;
        // A form whose creation fails is reported and left out: the start-up
        // goes on with the others, as a screen opened from the menu would.
        try {
            // A factory registered here wins over the screen registry; otherwise "TfrmCFS161"
            // becomes "CFS161", created only when that id is registered.
            const auto it = hiddenFactories().constFind(className);
            if (it != hiddenFactories().constEnd())
                form = (*it)();
            else if (const QString id = className.mid(4); isRegisteredProgramId(id))
                form = createScreen(id);
        } catch (const db::DbError &e) {
            ShowErrorBox(e.text());
        } catch (const std::exception &e) {
            ShowErrorBox(QString::fromUtf8(e.what()));
        }
        if (form) {
            // Forms are hidden before they are kept, and the vector owns them from here on.
            form->hide();
            forms.emplace_back(form);
        }
    }
    return forms;
}

namespace
{

class OnceShown : public QObject
{
public:
    // Parented to the window, the filter is destroyed with it, so the work never runs if the
    // window goes first.
    OnceShown(QWidget &window, std::function<void()> then) : QObject(&window), work(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        // windowHandle exists only once the widget has a native window; the filter moves to that
        // QWindow, where Expose events arrive, and runs at once if it is exposed already.
        if (widget && event->type() == QEvent::Show && widget->windowHandle()) {
            widget->removeEventFilter(this);
            widget->windowHandle()->installEventFilter(this);
            if (widget->windowHandle()->isExposed()) run();
        } else if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            run();
        }
        return false;
    }

private:
    void run()
    {
        // done keeps the Show path and a later Expose from running the work twice.
        if (done) return;
        done = true;
        // Posted behind the expose, which has painted the window.
        QTimer::singleShot(0, parent(), std::move(work));
        deleteLater();
    }

    std::function<void()> work;
    bool done = false;
};

} // namespace

void runOncePainted(QWidget &window, std::function<void()> work)
{
    new OnceShown(window, std::move(work));
}

void createHiddenFormsOnceShown(QWidget &window, HiddenForms &forms)
{
    // forms is captured by reference, so it must outlive the window's first paint.
    runOncePainted(window, [&forms] { forms = createHiddenForms(); });
}
