#pragma once

#include <QtGlobal>

namespace db
{

// Time spent waiting on the database (statements, row fetches, procedure
// calls), summed over the process; the benchmarks read it to tell the
// database's share from the client's. Nested scopes count once.
class DbClock
{
public:
    static qint64 elapsedNs();
    static void reset();

    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        qint64 m_start = 0;
    };
};

} // namespace db
