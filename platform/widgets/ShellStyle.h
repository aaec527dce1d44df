#pragma once

namespace widgets
{

// The one style of the whole application, set after the QApplication by the
// client, the screen review and the test programs alike: the platform's
// style with the menu bar's overflow arrow drawn by hand (no image plugins
// load when the main window shows) and value labels drawn as sunken boxes,
// in the style's own palette.
void applyShellStyle();

} // namespace widgets
