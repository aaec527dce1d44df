#include "common/Progress.h"

#include "platform/db/RowProgress.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

QPointer<TfrmCAH998> slot;

// The box is made for every wait: a painted border spares it the style
// sheet machinery each time.
class BorderedLabel : public QLabel
{
public:
    static constexpr int Border = 2;
    static constexpr int Padding = 8;
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
        const QRect r = rect();
        painter.fillRect(QRect(r.left(), r.top(), r.width(), Border), colour);
        painter.fillRect(QRect(r.left(), r.bottom() - Border + 1, r.width(), Border), colour);
        painter.fillRect(QRect(r.left(), r.top(), Border, r.height()), colour);
        painter.fillRect(QRect(r.right() - Border + 1, r.top(), Border, r.height()), colour);
    }
};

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
    wlbProgress = new BorderedLabel(panProgress);
    wlbProgress->setObjectName(QStringLiteral("wlbProgress"));
    wlbProgress->setAlignment(Qt::AlignCenter);
    wlbProgress->setMinimumSize(320, 48);
    // Border and padding inside the label's margins.
    wlbProgress->setContentsMargins(
        BorderedLabel::Border + BorderedLabel::Padding, BorderedLabel::Border + BorderedLabel::Padding,
        BorderedLabel::Border + BorderedLabel::Padding, BorderedLabel::Border + BorderedLabel::Padding);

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

namespace
{
thread_local LongWork *innermost = nullptr;
int delayMs = 1000;
} // namespace

LongWork::LongWork(const QString &text, qint64 total) : m_text(text), m_total(total), m_outer(innermost)
{
    m_clock.start();
    innermost = this;
    db::RowProgress::listen(&LongWork::rowsRead, this);
}

LongWork::~LongWork()
{
    innermost = m_outer;
    db::RowProgress::listen(m_outer ? &LongWork::rowsRead : nullptr, m_outer);
    if (m_ownsBox) ShowProgressBox(QString(), false);
}

void LongWork::step(qint64 done)
{
    if (innermost) innermost->show(done);
}

void LongWork::setDelayMs(int ms)
{
    delayMs = ms;
}

void LongWork::rowsRead(void *context, qint64 rows)
{
    static_cast<LongWork *>(context)->show(rows);
}

void LongWork::show(qint64 done)
{
    const qint64 now = m_clock.elapsed();
    if (now < delayMs) return;
    const QString text =
        m_text + u'\n' +
        (m_total > 0 ? QStringLiteral("%1 / %2").arg(done).arg(m_total) : QStringLiteral("%1건").arg(done));
    if (!m_ownsBox) {
        if (CurrentProgressBox()) return; // the caller's own window stays as it is
        ShowProgressBox(text, true);
        m_ownsBox = true;
        m_lastPaint = now;
        return;
    }
    // A repaint only: handling events in the middle of a fetch could run
    // other work on the same connection.
    if (now - m_lastPaint < 100) return;
    m_lastPaint = now;
    if (TfrmCAH998 *box = CurrentProgressBox()) {
        box->wlbProgress->setText(text);
        box->repaint();
    }
}
