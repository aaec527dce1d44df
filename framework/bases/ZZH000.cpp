/*
 * The constructor builds the modal popup base: 확인 and 종료 with their F10 and F12 hot keys, both
 * ending the dialog through done(). On its first show the popup widens itself for its grids, hooks
 * the focus of every edit to edtEnter and edtExit, and runs FormShow. reject() goes through
 * bbtCloseClick, so Esc and the close box take the same path as F12.
 */
#include "framework/bases/ZZH000.h"

#include "framework/kit/Actions.h"
#include "platform/widgets/Grid.h"

#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

using namespace framework;

TfrmZZH000::TfrmZZH000(QWidget *parent) : QDialog(parent), FormFrame(this, Qt::WindowShortcut)
{
    setObjectName(QStringLiteral("frmZZH000"));
    setModal(true);

    createButtonBar();
    bbtOK = new QPushButton(QStringLiteral("확인(F10)"), panButtons);
    bbtOK->setObjectName(QStringLiteral("bbtOK"));
    // As the default button, 확인 is pressed by Enter in the dialog.
    bbtOK->setDefault(true);
    addFixedButton(bbtOK);
    onClick(bbtOK, [this] { bbtOKClick(); });
    bbtClose = addCloseButton([this] { bbtCloseClick(); });
    createMainPanel();

    createHotKeyMenu();
    addHotKey(
        QStringLiteral("확인"), QKeySequence(Qt::Key_F10), [this] { bbtOKClick(); }, bbtOK);
    addHotKey(
        QStringLiteral("종료"), QKeySequence(Qt::Key_F12), [this] { bbtCloseClick(); }, bbtClose);
}

void TfrmZZH000::bbtOKClick()
{
    done(QDialog::Accepted);
}

void TfrmZZH000::bbtCloseClick()
{
    done(QDialog::Rejected);
}

void TfrmZZH000::reject()
{
    // Calls bbtCloseClick instead of QDialog::reject, so a descendant's override decides how Esc
    // ends the popup.
    runAction(pressing(bbtClose, [this] { bbtCloseClick(); }));
}

void TfrmZZH000::edtEnter(QWidget *control)
{
    SetEditColor(control, colours::InfoBk);
}

void TfrmZZH000::edtExit(QWidget *control)
{
    SetEditColor(control, colours::White);
}

void TfrmZZH000::attachEdits(QWidget *root)
{
    forEachControl(root, [this](QWidget *c) {
        // The nuveHooked property marks an edit that is already hooked, so a second attachEdits
        // installs no second filter. eventFilter also uses it to choose which controls it handles.
        if (!isEditKind(c) || c->property("nuveHooked").toBool()) return;
        c->setProperty("nuveHooked", true);
        c->installEventFilter(this);
    });
}

bool TfrmZZH000::eventFilter(QObject *watched, QEvent *event)
{
    auto *control = qobject_cast<QWidget *>(watched);
    if (control && control->property("nuveHooked").toBool()) {
        if (event->type() == QEvent::FocusIn) runAction([&] { edtEnter(control); });
        if (event->type() == QEvent::FocusOut) runAction([&] { edtExit(control); });
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmZZH000::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs only on the first show; a popup hidden and shown again is not widened or hooked a
    // second time.
    if (!m_shown) {
        m_shown = true;
        widenToColumns();
        attachEdits(this);
        pressButtonsOnEnter();
        runAction([this] { FormShow(); });
    }
}

void TfrmZZH000::widenToColumns()
{
    // Popup sizes were laid out for a narrower font than ours: grow the window
    // once so that every grid shows its columns whole, within the screen.
    if (layout()) layout()->activate();
    // grow is the largest overflow among the visible grids: grids that overflow by 40 and 75
    // pixels grow the window by 75.
    int grow = 0;
    for (const widgets::Grid *grid : findChildren<widgets::Grid *>())
        if (grid->isVisibleTo(this)) grow = std::max(grow, grid->columnOverflow());
    if (grow == 0) return;
    const QScreen *s = screen();
    // The window was placed at its designed width: it grows about its centre
    // and stays on the screen whole, its frame and its buttons with it.
    const QRect frame = frameGeometry();
    // margins is how much wider the frame is than the client area.
    const int margins = frame.width() - width();
    int w = width() + grow;
    // Example: width 900, grow 75, available width 1920, margins 16 gives w = min(975, 1904) =
    // 975.
    if (s) w = std::min(w, s->availableGeometry().width() - margins);
    resize(w, height());
    if (!s) return;
    const QRect area = s->availableGeometry();
    // Moves the frame left by half the growth to keep its centre, caps it so the right edge stays
    // in the area, and floors it at the area's left. Example: frame left 500, frame width 916, w
    // 975, margins 16: growth is 75, half is 37, so left is 463. The cap is 1920 - 991 = 929, so
    // 463 stays.
    const int left = std::max(
        area.left(), std::min(frame.left() - (w - frame.width() + margins) / 2, area.right() + 1 - (w + margins)));
    move(left, frame.top());
}
