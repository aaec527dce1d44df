#include "platform/db/DbClock.h"

#include <QElapsedTimer>

namespace db
{
namespace
{
qint64 total = 0;
int depth = 0;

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
    return total;
}

void DbClock::reset()
{
    total = 0;
}

DbClock::Scope::Scope()
{
    if (depth++ == 0) m_start = now();
}

DbClock::Scope::~Scope()
{
    if (--depth == 0) total += now() - m_start;
}

} // namespace db
