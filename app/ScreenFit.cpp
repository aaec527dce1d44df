/*
 * Checks how a screen widget fits its tab page and whether its layout has stopped moving. settle
 * and movesWithin run the event loop while a MoveWatch, installed as an application-wide event
 * filter, counts resize and layout-request events under a root widget; settle also treats pending
 * sockets or network replies as not yet at rest. misfits compares the screen, its minimum width
 * and its button-bar buttons with the page and the window. cuts walks every shown descendant for
 * clipped grid titles, combo and edit texts, captions without their field, and widgets outside the
 * screen or over its status bar. Each finding is one readable line, so an empty list means nothing
 * was found.
 */
#include "app/ScreenFit.h"

#include "platform/widgets/Grid.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSocket>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace screenfit
{
namespace
{

// Counts the resizes and layout requests of root and its descendants while it lives.
class MoveWatch : public QObject
{
public:
    // Installed on the application object, the filter sees events for every widget, including
    // widgets created after the watch starts; the destructor removes it, so counting ends with the
    // watch's scope.
    explicit MoveWatch(QWidget *root) : m_root(root) { QCoreApplication::instance()->installEventFilter(this); }
    ~MoveWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    MoveWatch(const MoveWatch &) = delete;
    MoveWatch &operator=(const MoveWatch &) = delete;

    // count grows on every matching event, repeats included, while moved keeps each description
    // only once, in the order first seen: three resizes of one edit add 3 to count and one line to
    // moved.
    int count = 0;
    QStringList moved;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Every branch returns false, so the watch only observes and each event still reaches its
        // widget.
        if (type != QEvent::Resize && type != QEvent::LayoutRequest) return false;
        if (!watched->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(watched);
        // Events of widgets outside root, such as other windows, are not counted.
        if (w != m_root && !m_root->isAncestorOf(w)) return false;
        ++count;
        const QString name =
            describe(w) + (type == QEvent::Resize ? QStringLiteral(" resized") : QStringLiteral(" asked for a layout"));
        if (!moved.contains(name)) moved << name;
        return false;
    }

private:
    // An unnamed QLabel whose parent is named panButtons reads "panButtons/QLabel".
    static QString describe(const QWidget *w)
    {
        QString name = w->objectName();
        if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
        if (const QWidget *p = w->parentWidget(); p && !p->objectName().isEmpty()) name = p->objectName() + u'/' + name;
        return name;
    }

    QWidget *m_root;
};

// A nested event loop stopped by a single-shot timer: widgets keep handling layouts, timers and
// network events for ms milliseconds, and only then does the call return.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A connection or request under root that has not yet been answered or failed.
bool waitsForPeer(const QWidget *root)
{
    // Only lookup and connecting count; a connected socket that is waiting for data does not hold
    // the screen back.
    for (const QAbstractSocket *socket : root->findChildren<QAbstractSocket *>()) {
        const auto state = socket->state();
        if (state == QAbstractSocket::HostLookupState || state == QAbstractSocket::ConnectingState) return true;
    }
    for (const QNetworkReply *reply : root->findChildren<QNetworkReply *>())
        if (reply->isRunning()) return true;
    return false;
}

QString caption(const QAbstractButton *b)
{
    QString text = b->text();
    // Removing '&' drops mnemonic markers, so "&Search" on bbtSearch reads "Search (bbtSearch)"; a
    // button without text is named by its object name alone.
    text.remove(u'&');
    return text.isEmpty() ? b->objectName() : text + QStringLiteral(" (") + b->objectName() + u')';
}

bool onButtonBarOrSearch(const QAbstractButton *b, const QWidget *screen)
{
    if (b->objectName() == QLatin1String("bbtSearch")) return true;
    // The walk stops at the screen, so a panel named panButtons above the screen does not count.
    for (const QWidget *p = b->parentWidget(); p && p != screen; p = p->parentWidget())
        if (p->objectName() == QLatin1String("panButtons")) return true;
    return false;
}

int minimumWidthOf(const QWidget *w)
{
    // The larger of the explicit minimum and the layout's hint is the width below which the widget
    // cannot be squeezed.
    return std::max(w->minimumWidth(), w->minimumSizeHint().width());
}

// Where a minimum width comes from: the widest shown child at each level,
// down to the level whose children lie side by side, which are listed.
QString widestPart(const QWidget *w)
{
    QStringList path;
    // Follows the widest shown child for at most 12 levels. When even that child needs less than
    // 80% of its parent's minimum, the width comes from children lying side by side: with a parent
    // at 500, a child at 450 is followed (4500 is not below 4000), but a widest child at 300 stops
    // the walk and lists the children.
    for (int depth = 0; depth < 12; ++depth) {
        QList<const QWidget *> shown;
        for (const QObject *o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget *>(o)->isHidden() &&
                !static_cast<const QWidget *>(o)->isWindow())
                shown << static_cast<const QWidget *>(o);
        // A widget without shown children ends the path at the last widget named.
        if (shown.isEmpty()) break;
        const QWidget *widest = *std::max_element(shown.begin(), shown.end(), [](const QWidget *a, const QWidget *b) {
            return minimumWidthOf(a) < minimumWidthOf(b);
        });
        if (minimumWidthOf(widest) * 10 < minimumWidthOf(w) * 8) {
            // Side by side: name the parts and their minimum widths.
            QStringList parts;
            for (const QWidget *c : shown)
                if (minimumWidthOf(c) > 0)
                    parts << QStringLiteral("%1 %2")
                                 .arg(c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                                : c->objectName())
                                 .arg(minimumWidthOf(c));
            path << QStringLiteral("[") + parts.join(QStringLiteral(", ")) + u']';
            break;
        }
        w = widest;
        path << QStringLiteral("%1 %2")
                    .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName())
                    .arg(minimumWidthOf(w));
    }
    // Each level reads as its name (or class name) and its minimum width.
    return path.join(QStringLiteral(" > "));
}

QString rectText(const QRect &r)
{
    // right() and bottom() are inclusive, so a 100 px wide rect at x 0 reads "x 0..99".
    return QStringLiteral("x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

QString fitName(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    // Unlike describe, no prefix is added when the parent carries the same name.
    if (const QWidget *p = w->parentWidget(); p && !p->objectName().isEmpty() && p->objectName() != name)
        name = p->objectName() + u'/' + name;
    return name;
}

// Inside a scroll area's viewport (a grid's cells and editors, a scrolled
// panel): what lies there may be scrolled to, so it is not cut.
bool fitScrolled(const QWidget *w, const QWidget *screen)
{
    // A widget counts when any ancestor up to the screen is the viewport of its own parent scroll
    // area, which covers a grid's cell editors and everything nested inside a scrolled panel.
    for (const QWidget *p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
            area && p == area->viewport())
            return true;
    return false;
}

int fitWidestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    // A title with line breaks needs only the width of its longest line.
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

void fitGridCuts(const widgets::Grid *grid, QStringList &out)
{
    const QHeaderView *header = grid->horizontalHeader();
    if (!header || !header->isVisible() || !grid->model()) return;
    const QFontMetrics fm = header->fontMetrics();
    // Header margins apply on both sides of a title.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QString where = QStringLiteral("grid ") + fitName(grid);
    if (header->height() < header->sizeHint().height())
        out << QStringLiteral("%1: its titles are %2 px high of the %3 px they need")
                   .arg(where)
                   .arg(header->height())
                   .arg(header->sizeHint().height());
    for (int col = 0; col < header->count(); ++col) {
        if (header->isSectionHidden(col)) continue;
        const int lines = std::max(1, grid->recordLines());
        // With several record lines, one header section carries a title per line: columnUnder
        // gives the model column for each line, a negative result skips that line, and every title
        // must fit the same section width.
        for (int line = 0; line < lines; ++line) {
            const int shown = lines > 1 ? grid->columnUnder(col, line) : col;
            if (shown < 0) continue;
            const QString title = grid->model()->headerData(shown, Qt::Horizontal, Qt::DisplayRole).toString();
            // With a 4 px header margin, a title whose longest line is 60 px needs 68 px, so a 64
            // px section is reported.
            const int needed = fitWidestLine(fm, title) + margins;
            if (!title.isEmpty() && header->sectionSize(col) < needed)
                out << QStringLiteral("%1: title \"%2\" gets %3 of the %4 px it needs")
                           .arg(where, title)
                           .arg(header->sectionSize(col))
                           .arg(needed);
        }
    }
}

void fitComboCut(const QComboBox *combo, QStringList &out)
{
    if (combo->isEditable() || combo->currentText().isEmpty()) return; // its edit speaks for it
    // The option is built as for a non-editable combo, so subControlRect yields the text field
    // inside the frame and arrow, which is the room the current text really gets.
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = false;
    opt.frame = combo->hasFrame();
    opt.currentText = combo->currentText();
    opt.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText()) + 2;
    // The field must be at least one font line high, or the text is cut top and bottom.
    if (field.height() < combo->fontMetrics().height())
        out << QStringLiteral("combo %1: \"%2\" gets %3 of the %4 px lines it needs")
                   .arg(fitName(combo), combo->currentText())
                   .arg(field.height())
                   .arg(combo->fontMetrics().height());
    if (field.width() < needed)
        out << QStringLiteral("combo %1: \"%2\" gets %3 of the %4 px it needs")
                   .arg(fitName(combo), combo->currentText())
                   .arg(field.width())
                   .arg(needed);
}

void fitEditCut(const QLineEdit *edit, QStringList &out)
{
    // displayText is what the edit shows, so a masked edit is measured by its mask characters.
    const QString text = edit->displayText();
    if (text.isEmpty()) return;
    // As QLineEdit lays its text out: inside the frame, the text margins and 2 px a side.
    const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
    const QMargins m = edit->textMargins();
    // With a width of 100, a 2 px frame and no text margins, the room is 100 - 4 - 0 - 4 = 92 px.
    const int room = edit->width() - 2 * frame - m.left() - m.right() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(text);
    // The height inside frame and margins must hold one font line.
    const int lines = edit->height() - 2 * frame - m.top() - m.bottom();
    if (lines < edit->fontMetrics().height())
        out << QStringLiteral("edit %1: \"%2\" gets %3 of the %4 px lines it needs")
                   .arg(fitName(edit), text)
                   .arg(lines)
                   .arg(edit->fontMetrics().height());
    if (room < needed)
        out << QStringLiteral("edit %1: \"%2\" gets %3 of the %4 px it needs")
                   .arg(fitName(edit), text)
                   .arg(room)
                   .arg(needed);
}

// A caption shown beside nothing: its field is hidden.
void fitCaptionAlone(const QLabel *caption, QStringList &out)
{
    const QWidget *field = caption->buddy();
    // Only labels with a buddy are checked; a label without one never reports.
    if (field && field->isHidden())
        out << QStringLiteral("caption \"%1\" shows while its field %2 is hidden").arg(caption->text(), fitName(field));
}

} // namespace

QStringList cuts(const QWidget *screen)
{
    QStringList out;
    // Only a direct child named stbMessage counts as the status bar; when it is hidden, the
    // below-the-status-bar check is skipped.
    const QWidget *status = screen->findChild<QWidget *>(QStringLiteral("stbMessage"), Qt::FindDirectChildrenOnly);
    if (status && !status->isVisible()) status = nullptr;
    const QRect area = screen->rect();
    for (const QWidget *w : screen->findChildren<QWidget *>()) {
        // Hidden widgets, separate windows and anything inside a scroll area's viewport skip every
        // check below.
        if (!w->isVisible() || w->isWindow() || fitScrolled(w, screen)) continue;
        // The casts are independent, so a widget that is more than one of these kinds gets each
        // matching check.
        if (const auto *grid = qobject_cast<const widgets::Grid *>(w)) fitGridCuts(grid, out);
        if (const auto *combo = qobject_cast<const QComboBox *>(w)) fitComboCut(combo, out);
        if (const auto *edit = qobject_cast<const QLineEdit *>(w)) fitEditCut(edit, out);
        if (const auto *caption = qobject_cast<const QLabel *>(w)) fitCaptionAlone(caption, out);
        // Zero-sized widgets still get the content checks above but not the position checks.
        if (w->width() <= 0 || w->height() <= 0) continue;
        // Mapping into the screen's coordinates lets nested widgets be compared with the screen's
        // own rect.
        const QRect at(w->mapTo(screen, QPoint(0, 0)), w->size());
        if (!area.contains(at)) {
            out << QStringLiteral("%1 lies at %2, outside the screen's %3×%4")
                       .arg(fitName(w), rectText(at))
                       .arg(area.width())
                       .arg(area.height());
        } else if (status && w != status && !status->isAncestorOf(w) && at.bottom() >= status->y()) {
            // A widget partly outside the screen is reported only as outside. Otherwise, any
            // widget other than the status bar and its children is reported when its bottom
            // reaches the bar's top: with the bar at y 700, a widget spanning y 650..700 is
            // reported.
            out << QStringLiteral("%1 lies at %2, on or below the status bar at y %3")
                       .arg(fitName(w), rectText(at))
                       .arg(status->y());
        }
    }
    return out;
}

bool settle(QWidget *root, int quietMs, int maxMs)
{
    // Each pass runs the loop for 20 ms. Quiet ends with any new event, and settling needs both
    // three quiet passes and quietMs since the last movement: with the defaults, three 20 ms
    // passes after the last resize return true, while a machine slow enough to take 100 ms per
    // pass still needs three passes.
    constexpr int Slice = 20;
    // Quiet only counts once the loop has run a few times in it: on a busy
    // machine one slice can take longer than the whole quiet stretch.
    constexpr int QuietSlices = 3;
    MoveWatch watch(root);
    QElapsedTimer clock;
    clock.start();
    qint64 quietSince = 0;
    int quietSlices = 0;
    int seen = 0;
    qint64 waited = 0;
    // Time spent waiting for a peer is subtracted, so 3000 ms of waiting for a report server still
    // leaves the full maxMs for the layout.
    while (clock.elapsed() - waited < maxMs) {
        const qint64 sliceStart = clock.elapsed();
        runFor(Slice);
        // A report server's answer or refusal lays the screen out again: a
        // screen that still waits for one has not come to rest, however long
        // the answer takes, and that time is not the layout's.
        if (waitsForPeer(root)) {
            // Any movement during the wait is absorbed into seen, so quiet starts counting only
            // after the peer has answered.
            waited += clock.elapsed() - sliceStart;
            seen = watch.count;
            quietSince = clock.elapsed();
            quietSlices = 0;
            continue;
        }
        if (watch.count != seen) {
            seen = watch.count;
            quietSince = clock.elapsed();
            quietSlices = 0;
        } else if (++quietSlices >= QuietSlices && clock.elapsed() - quietSince >= quietMs) {
            return true;
        }
    }
    // Reached only when maxMs of layout time has passed without a quiet stretch.
    return false;
}

QStringList movesWithin(QWidget *root, int ms)
{
    // Unlike settle, the loop runs the full ms however still the screen is, and the result names
    // what moved instead of counting it.
    MoveWatch watch(root);
    runFor(ms);
    return watch.moved;
}

QStringList misfits(const QWidget *screen, const QWidget *page)
{
    QStringList out;
    const QRect tab = page->rect();
    const QSize tabSize = tab.size();
    const QString tabText = QStringLiteral("%1×%2 tab").arg(tabSize.width()).arg(tabSize.height());
    // The screen's geometry is compared with the page's rect at origin 0,0. A screen reaching
    // beyond the page is reported only as that; the smaller-size check applies only to a screen
    // that lies inside.
    if (!tab.contains(screen->geometry()))
        out << QStringLiteral("the screen lies at %1, beyond its %2").arg(rectText(screen->geometry()), tabText);
    else if (screen->size() != tabSize)
        out << QStringLiteral("the screen fills only %1×%2 of its %3")
                   .arg(screen->width())
                   .arg(screen->height())
                   .arg(tabText);
    const int minimum = qMax(screen->minimumWidth(), screen->minimumSizeHint().width());
    // widestPart names where an excess minimum width comes from.
    if (minimum > tabSize.width())
        out << QStringLiteral("its minimum width %1 exceeds its %2 (%3)").arg(minimum).arg(tabText, widestPart(screen));

    const QWidget *window = page->window();
    const QRect visible = window->rect();
    for (const QAbstractButton *b : screen->findChildren<QAbstractButton *>()) {
        // isVisibleTo lets the check run before the window itself is shown.
        if (!b->isVisibleTo(window) || !onButtonBarOrSearch(b, screen)) continue;
        const QRect inPage(b->mapTo(page, QPoint(0, 0)), b->size());
        const QRect inWindow(b->mapTo(window, QPoint(0, 0)), b->size());
        // A button outside the tab is reported against the tab; a button inside the tab but
        // outside the window is reported against the window.
        if (!tab.contains(inPage))
            out << QStringLiteral("button %1 lies at %2, outside its %3").arg(caption(b), rectText(inPage), tabText);
        else if (!visible.contains(inWindow))
            out << QStringLiteral("button %1 lies at %2, outside the %3×%4 window")
                       .arg(caption(b), rectText(inWindow))
                       .arg(visible.width())
                       .arg(visible.height());
        // Checked apart from position: a button narrower than its size hint clips its caption.
        if (b->width() < b->minimumSizeHint().width())
            out << QStringLiteral("button %1 is squeezed to %2 of the %3 px its caption needs")
                       .arg(caption(b))
                       .arg(b->width())
                       .arg(b->minimumSizeHint().width());
    }
    return out;
}

} // namespace screenfit
