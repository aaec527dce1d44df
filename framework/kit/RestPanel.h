#pragma once

namespace framework
{

class StatusBar;

// Makes one panel of the bar take whatever the others leave, down to nothing,
// through the layout's stretch: a width computed from the bar's parent would
// feed the parent's minimum width and widen it on every layout pass. The
// panel's text never widens the bar; a long message is cut at its end.
// Fixed widths set on that panel later are the caller's to avoid.
void makeRestPanel(StatusBar *bar, int panel);

} // namespace framework
