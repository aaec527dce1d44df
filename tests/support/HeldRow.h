#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

// The server's answer to a conflict with another session (a deadlock on
// PostgreSQL, a busy file on SQLite), raised on db as each engine gives it.
void raiseConflict(db::Database &db);

// Another desk holding what a save on this thread is about to write, on a
// thread and connection of its own. It opens a write transaction (on SQLite
// that alone holds the file's write lock), runs the statements in it, and lets go
// once the saving connection has given up waiting for it `letGoAfter` times,
// or on release(); 0 holds it until release(). Meanwhile the saving
// connection gives up after a short wait, as after the lock time limit.
class HeldRow
{
public:
    HeldRow(db::Database &saver, const QStringList &statements, int letGoAfter);
    ~HeldRow();
    HeldRow(const HeldRow &) = delete;
    HeldRow &operator=(const HeldRow &) = delete;

    // Lets go now (if it still holds) and waits until the other desk is done.
    void release();
    // How often the saving connection waited for the held rows and gave up.
    int waitsGivenUp() const { return m_givenUp; }
    // What went wrong on the other desk, if anything; read after release().
    const QString &error() const { return m_error; }

    static int onBusy(void *held, int tries); // SQLite's busy handler of the saver

private:
    void hold(const QStringList &statements, int letGoAfter);

    db::Database &m_saver;
    std::atomic<int> m_givenUp{0};
    std::atomic<bool> m_release{false};
    std::atomic<bool> m_holding{false};
    std::atomic<bool> m_failed{false};
    QString m_error;
    std::thread m_thread;
};
