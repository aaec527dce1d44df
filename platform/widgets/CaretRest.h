#pragma once

namespace widgets
{

// As the desktops do (a caret blink timeout): the text cursor blinks while
// the clerk works and stands still once nothing was typed or clicked for
// `idleMs`, so an idle client draws nothing. The next key or click makes it
// blink again. Installed once, by the client.
void restCaretWhenIdle(int idleMs = 10000);

} // namespace widgets
