#pragma once

#include <QStringList>

class QWidget;

// How a screen sits in its tab, as a clerk sees it: whether its layout has
// come to rest, and what of it lies outside the tab. The screen review and
// the fit test share these.
namespace screenfit
{

// Runs the event loop until a stretch of quietMs goes by without a resize or
// a layout request under root, or until maxMs have passed; true when quiet.
// While a connection or request under root waits for its peer (a report
// server), the screen is not quiet and the wait does not count to maxMs.
bool settle(QWidget *root, int quietMs = 60, int maxMs = 4000);

// The widgets under root (named by their object names) that were resized or
// asked for a layout while the event loop ran for ms: empty when all stayed still.
QStringList movesWithin(QWidget *root, int ms);

// What of the screen does not fit the page it fills: the screen's own size
// against the page's, its minimum width, and every shown button of its
// button bar and its 조회 button against the page and the window's visible
// area. One readable line each; empty when everything fits.
QStringList misfits(const QWidget *screen, const QWidget *page);

// What of the screen as it shows now is cut: a title of a shown grid column
// narrower or lower than its text, a combo's or an edit's text wider than its
// field, and a shown widget outside the screen's own area (beyond its edges
// or on or below its status bar, stbMessage), and a shown caption whose field
// is hidden. One readable line each.
QStringList cuts(const QWidget *screen);

} // namespace screenfit
