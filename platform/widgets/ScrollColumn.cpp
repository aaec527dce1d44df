#include "platform/widgets/ScrollColumn.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>

namespace widgets
{

ScrollColumn::ScrollColumn(QWidget *column, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    setWidget(column);
    column->installEventFilter(this);
    // A field given the focus by the screen, not by Tab, is scrolled into
    // view as well: the clerk types where the caret is.
    m_followFocus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
    });
}

ScrollColumn::~ScrollColumn()
{
    // QObject ends the connection only after QWidget has deleted the fields,
    // and deleting the focused one moves the focus: by then this is no scroll area.
    disconnect(m_followFocus);
}

QSize ScrollColumn::minimumSizeHint() const
{
    const QWidget *column = widget();
    if (!column) return QScrollArea::minimumSizeHint();
    // The bar's width is always kept: a bar that appears must not narrow the
    // fields, or their rows wrap, grow and bring the bar back and forth.
    const int bar = verticalScrollBar()->sizeHint().width();
    const int lines = fontMetrics().height() * 3;
    return {column->minimumSizeHint().width() + bar + 2 * frameWidth(), lines};
}

QSize ScrollColumn::sizeHint() const
{
    const QWidget *column = widget();
    if (!column) return QScrollArea::sizeHint();
    const QSize hint = column->sizeHint();
    return {qMax(hint.width(), minimumSizeHint().width()), hint.height() + 2 * frameWidth()};
}

bool ScrollColumn::eventFilter(QObject *watched, QEvent *event)
{
    // The column's own needs changed (a field shown, another font): the
    // layout around the area asks again.
    if (event->type() == QEvent::LayoutRequest && watched == widget()) {
        const QSize needs = widget()->minimumSizeHint();
        if (needs != m_needs) {
            m_needs = needs;
            updateGeometry();
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace widgets
