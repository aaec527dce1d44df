#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <atomic>
#include <future>
#include <thread>

// Ends another connection's server session from a connection of its own, as
// a server restart or a dropped network would, at a point of the work the
// test chooses: pause() makes a statement on a table sleep inside the server,
// and the killer ends the session that sleeps there. PostgreSQL only; every
// wait is bounded.
class SessionKiller
{
public:
    // Watches the session of `victim` (its backend id, read now).
    SessionKiller(const db::ConnectionSettings &settings, db::Database &victim);
    ~SessionKiller();
    SessionKiller(const SessionKiller &) = delete;
    SessionKiller &operator=(const SessionKiller &) = delete;

    // Makes every insert into `table` whose row matches `when` (an SQL
    // condition on NEW, "true" for all) sleep inside the server, on `on`.
    static void pause(db::Database &on, const QString &table, const QString &when);
    // The server is back to normal: the pause is gone.
    static void resume(db::Database &on, const QString &table);

    // True once the victim's session was ended while it slept in the pause.
    bool killed();

private:
    void watch(db::ConnectionSettings settings);

    qint64 m_victimPid = 0;
    std::promise<bool> m_result;
    std::future<bool> m_killed;
    std::thread m_thread;
};
