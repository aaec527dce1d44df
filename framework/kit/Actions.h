#pragma once

#include <functional>

namespace framework
{

// The silent abort of the bases: a guard or a failed validation ends the
// action and every handler above it without a further message.
struct SilentAbort {
};

[[noreturn]] void Abort();

// Runs one user action (a click, a hot key, a key in an edit). A silent abort
// ends it quietly; any other error is shown in the error box here, because an
// exception must not travel back through the event loop.
void runAction(const std::function<void()> &action);

} // namespace framework
