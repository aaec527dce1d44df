#pragma once

#include <QtGlobal>

namespace db
{

// Rows read on this thread while someone listens: a progress window during a
// long search counts them. Reading a row costs one counter when nobody does.
class RowProgress
{
public:
    using Listener = void (*)(void *context, qint64 rows);
    // A null listener stops; the count starts again at each listen.
    static void listen(Listener listener, void *context);
    static void rowRead()
    {
        if (s_listener && (++s_rows & 127) == 0) s_listener(s_context, s_rows);
    }

private:
    static thread_local Listener s_listener;
    static thread_local void *s_context;
    static thread_local qint64 s_rows;
};

} // namespace db
