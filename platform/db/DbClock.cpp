#include "platform/db/DbClock.h"

#include <QElapsedTimer>

#include <atomic>

namespace db
{
namespace
{
// Workstation threads of the tests run statements at once: each thread nests
// its own scopes, and the sum is shared.
std::atomic<qint64> total{0};
thread_local int timedDepth = 0;

qint64 now()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.nsecsElapsed();
}
} // namespace

qint64 DbClock::elapsedNs()
{
    return total.load();
}

void DbClock::reset()
{
    total = 0;
}

DbClock::Scope::Scope()
{
    if (timedDepth++ == 0) m_start = now();
}

DbClock::Scope::~Scope()
{
    if (--timedDepth == 0) total += now() - m_start;
}

} // namespace db
