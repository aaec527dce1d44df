#pragma once

#include "platform/db/DbError.h"

#include <QObject>

#include <functional>
#include <type_traits>

namespace framework
{

// The silent abort of the bases: a guard or a failed validation ends the
// action and every handler above it without a further message.
struct SilentAbort {
};

[[noreturn]] void Abort();

// A database error the clerk has already been told (a failed save says it
// with saveFailedText): runAction ends the action without saying it again.
class ShownDbError : public db::DbError
{
public:
    explicit ShownDbError(const db::DbError &error) : db::DbError(error) {}
};

// Runs one user action (a click, a hot key, a key in an edit). A silent abort
// ends it quietly; any other error is shown in the error box here, because an
// exception must not travel back through the event loop.
void runAction(const std::function<void()> &action);

// Calls a signal's handler with the signal's arguments, or with none when it
// takes none.
template <typename Handler, typename... Args> void callHandler(const Handler &handler, const Args &...args)
{
    if constexpr (std::is_invocable_v<const Handler &, const Args &...>)
        handler(args...);
    else
        handler();
}

// Connects a signal to a handler that runs as one action (runAction). The
// handler takes the signal's arguments, or none:
//   onSignal(rgrGrid, &widgets::Grid::rowPosted, this, [this](int row) { GridAfterPost(rgrGrid, row); });
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onSignal(Sender *sender, Signal signal, const QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](const auto &...args) {
        runAction([&] { callHandler(handler, args...); });
    });
}

// The wait cursor for as long as it lives; runAction takes away any left
// over by an error.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace framework
