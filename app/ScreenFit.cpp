#include "app/ScreenFit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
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
    explicit MoveWatch(QWidget *root) : m_root(root) { QCoreApplication::instance()->installEventFilter(this); }
    ~MoveWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    MoveWatch(const MoveWatch &) = delete;
    MoveWatch &operator=(const MoveWatch &) = delete;

    int count = 0;
    QStringList moved;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Resize && type != QEvent::LayoutRequest) return false;
        if (!watched->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(watched);
        if (w != m_root && !m_root->isAncestorOf(w)) return false;
        ++count;
        const QString name =
            describe(w) + (type == QEvent::Resize ? QStringLiteral(" resized") : QStringLiteral(" asked for a layout"));
        if (!moved.contains(name)) moved << name;
        return false;
    }

private:
    static QString describe(const QWidget *w)
    {
        QString name = w->objectName();
        if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
        if (const QWidget *p = w->parentWidget(); p && !p->objectName().isEmpty()) name = p->objectName() + u'/' + name;
        return name;
    }

    QWidget *m_root;
};

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString caption(const QAbstractButton *b)
{
    QString text = b->text();
    text.remove(u'&');
    return text.isEmpty() ? b->objectName() : text + QStringLiteral(" (") + b->objectName() + u')';
}

bool onButtonBarOrSearch(const QAbstractButton *b, const QWidget *screen)
{
    if (b->objectName() == QLatin1String("bbtSearch")) return true;
    for (const QWidget *p = b->parentWidget(); p && p != screen; p = p->parentWidget())
        if (p->objectName() == QLatin1String("panButtons")) return true;
    return false;
}

int minimumWidthOf(const QWidget *w)
{
    return std::max(w->minimumWidth(), w->minimumSizeHint().width());
}

// Where a minimum width comes from: the widest shown child at each level,
// down to the level whose children lie side by side, which are listed.
QString widestPart(const QWidget *w)
{
    QStringList path;
    for (int depth = 0; depth < 12; ++depth) {
        QList<const QWidget *> shown;
        for (const QObject *o : w->children())
            if (o->isWidgetType() && !static_cast<const QWidget *>(o)->isHidden() &&
                !static_cast<const QWidget *>(o)->isWindow())
                shown << static_cast<const QWidget *>(o);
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
    return path.join(QStringLiteral(" > "));
}

QString rectText(const QRect &r)
{
    return QStringLiteral("x %1..%2, y %3..%4").arg(r.left()).arg(r.right()).arg(r.top()).arg(r.bottom());
}

} // namespace

bool settle(QWidget *root, int quietMs, int maxMs)
{
    constexpr int Slice = 20;
    MoveWatch watch(root);
    QElapsedTimer clock;
    clock.start();
    int quietSince = 0;
    int seen = 0;
    while (clock.elapsed() < maxMs) {
        runFor(Slice);
        if (watch.count != seen) {
            seen = watch.count;
            quietSince = int(clock.elapsed());
        } else if (clock.elapsed() - quietSince >= quietMs) {
            return true;
        }
    }
    return false;
}

QStringList movesWithin(QWidget *root, int ms)
{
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
    if (!tab.contains(screen->geometry()))
        out << QStringLiteral("the screen lies at %1, beyond its %2").arg(rectText(screen->geometry()), tabText);
    else if (screen->size() != tabSize)
        out << QStringLiteral("the screen fills only %1×%2 of its %3")
                   .arg(screen->width())
                   .arg(screen->height())
                   .arg(tabText);
    const int minimum = qMax(screen->minimumWidth(), screen->minimumSizeHint().width());
    if (minimum > tabSize.width())
        out << QStringLiteral("its minimum width %1 exceeds its %2 (%3)").arg(minimum).arg(tabText, widestPart(screen));

    const QWidget *window = page->window();
    const QRect visible = window->rect();
    for (const QAbstractButton *b : screen->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || !onButtonBarOrSearch(b, screen)) continue;
        const QRect inPage(b->mapTo(page, QPoint(0, 0)), b->size());
        const QRect inWindow(b->mapTo(window, QPoint(0, 0)), b->size());
        if (!tab.contains(inPage))
            out << QStringLiteral("button %1 lies at %2, outside its %3").arg(caption(b), rectText(inPage), tabText);
        else if (!visible.contains(inWindow))
            out << QStringLiteral("button %1 lies at %2, outside the %3×%4 window")
                       .arg(caption(b), rectText(inWindow))
                       .arg(visible.width())
                       .arg(visible.height());
        if (b->width() < b->minimumSizeHint().width())
            out << QStringLiteral("button %1 is squeezed to %2 of the %3 px its caption needs")
                       .arg(caption(b))
                       .arg(b->width())
                       .arg(b->minimumSizeHint().width());
    }
    return out;
}

} // namespace screenfit
