/*
 * Holds the per-thread listener, context and row count that RowProgress::rowRead reports to.
 */
#include "platform/db/RowProgress.h"

namespace db
{

thread_local RowProgress::Listener RowProgress::s_listener = nullptr;
thread_local void *RowProgress::s_context = nullptr;
thread_local qint64 RowProgress::s_rows = 0;

void RowProgress::listen(Listener listener, void *context)
{
    s_listener = listener;
    s_context = context;
    s_rows = 0;
}

} // namespace db
