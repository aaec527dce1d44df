#include "common/Progress.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

QPointer<TfrmCAH998> slot;

} // namespace

TfrmCAH998::TfrmCAH998(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmCAH998"));
    setWindowTitle(QStringLiteral("메세지창"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setModal(false);

    panProgress = new QFrame(this);
    panProgress->setObjectName(QStringLiteral("panProgress"));
    wlbProgress = new QLabel(panProgress);
    wlbProgress->setObjectName(QStringLiteral("wlbProgress"));
    wlbProgress->setAlignment(Qt::AlignCenter);
    wlbProgress->setMinimumSize(320, 48);
    wlbProgress->setStyleSheet(
        QStringLiteral("QLabel#wlbProgress { border: 2px solid palette(highlight); padding: 8px; }"));

    auto *panelLayout = new QVBoxLayout(panProgress);
    panelLayout->setContentsMargins(6, 6, 6, 6);
    panelLayout->addWidget(wlbProgress);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panProgress);
}

void TfrmCAH998::centreOverActiveWindow()
{
    adjustSize();
    QRect area;
    // Over the main window even while a popup of it is active; without one
    // (a screen shown on its own) over the active window.
    const QWidget *over = nullptr;
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (qobject_cast<const QMainWindow *>(top) && top->isVisible()) {
            over = top;
            break;
        }
    }
    if (!over) over = QApplication::activeWindow();
    if (over && over != this) {
        area = over->frameGeometry();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) move(area.center() - rect().center());
}

void ShowProgressBox(const QString &text, bool show)
{
    if (!show) {
        delete slot.data();
        slot.clear();
        return;
    }
    // Callers never show twice without a hide; if one does, the shown window
    // keeps its place and takes the new text rather than leaking a second one.
    if (!slot) {
        slot = new TfrmCAH998;
        slot->wlbProgress->setText(text);
        slot->centreOverActiveWindow();
        slot->show();
    } else {
        slot->wlbProgress->setText(text);
    }
    // The caller blocks next: paint now, without taking user input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (slot) slot->repaint();
}

TfrmCAH998 *CurrentProgressBox()
{
    return slot.data();
}
