#pragma once

class QWidget;

namespace framework
{

// Caps an edit at the width of what it holds (a mask's length, a code's or
// phone's maximum length), in its own font and style, when the screen gave it
// no width of its own; other controls are left as they are.
void sizeToContent(QWidget *control);

} // namespace framework
