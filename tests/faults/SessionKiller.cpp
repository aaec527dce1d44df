/*
 * Ends another connection's PostgreSQL session at a chosen point in its work. The constructor
 * reads the victim's backend id on the victim's own connection and then starts a thread that runs
 * watch() on a separate connection. watch() polls pg_stat_activity every 10 ms for that backend
 * sleeping in pg_sleep, terminates it, waits until it has left, and reports the outcome through a
 * promise that killed() reads. pause() and resume() install and drop the BEFORE INSERT trigger
 * that produces that sleep.
 */
#include "tests/faults/SessionKiller.h"

#include "platform/db/Query.h"

#include <QDeadlineTimer>

#include <chrono>

namespace
{

// Binds the backend id to :P and reads column N; every statement passed in aliases its single
// value as N.
qint64 number(db::Database &db, const QString &sql, qint64 pid)
{
    db::Query q(db, sql);
    q.setParam(QStringLiteral("P"), pid);
    q.open();
    return q.asInt(QStringLiteral("N"));
}

QString pauseName(const QString &table)
{
    // Only the part after the last dot is used, in lower case. For example, "sms.SC_TRAN" gives
    // "fault_pause_sc_tran" and "CA010MS" gives "fault_pause_ca010ms".
    return QStringLiteral("fault_pause_") + table.section(u'.', -1).toLower();
}

} // namespace

SessionKiller::SessionKiller(const db::ConnectionSettings &settings, db::Database &victim)
    : m_killed(m_result.get_future())
{
    db::Query q(victim, QStringLiteral("SELECT pg_backend_pid() AS N"));
    q.open();
    // The id is stored before the thread starts, so watch() sees it set.
    m_victimPid = q.asInt(QStringLiteral("N"));
    q.close();
    // Settings are captured by copy, so the thread does not depend on the caller's object after
    // the constructor returns.
    m_thread = std::thread([this, settings] { watch(settings); });
}

SessionKiller::~SessionKiller()
{
    // The join is unconditional, so the destructor blocks until watch() returns, which is at most
    // about 30 seconds of polling.
    m_thread.join();
}

void SessionKiller::watch(db::ConnectionSettings settings)
{
    bool done = false;
    try {
        db::Database killer(QStringLiteral("fault-killer"));
        killer.setSettings(settings);
        killer.open();
        // Long enough for a loaded machine to reach the pause; the pause
        // itself ends on its own well after.
        const QDeadlineTimer deadline(std::chrono::seconds(30));
        while (!deadline.hasExpired()) {
            // The wait event PgSleep marks a backend inside pg_sleep, so only a session held in
            // the pause trigger is ended.
            if (number(killer,
                       QStringLiteral("SELECT COUNT(*) AS N FROM pg_stat_activity WHERE pid = :P AND wait_event = "
                                      "'PgSleep'"),
                       m_victimPid) > 0) {
                // The terminate result is not checked here; the loop below watches for the backend
                // to disappear instead.
                number(killer, QStringLiteral("SELECT CASE WHEN pg_terminate_backend(:P) THEN 1 ELSE 0 END AS N"),
                       m_victimPid);
                // Waiting until the backend has left means the session is really over before
                // killed() reports true.
                while (!deadline.hasExpired() &&
                       number(killer, QStringLiteral("SELECT COUNT(*) AS N FROM pg_stat_activity WHERE pid = :P"),
                              m_victimPid) > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                done = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        killer.close();
    } catch (const std::exception &) {
        done = false;
    }
    // Set once, after the try block, so killed() gets a value whether the kill ran, timed out or
    // threw.
    m_result.set_value(done);
}

bool SessionKiller::killed()
{
    // A future's get() may be called only once, so each killer answers killed() a single time.
    return m_killed.get();
}

void SessionKiller::pause(db::Database &on, const QString &table, const QString &when)
{
    const QString name = pauseName(table);
    // The trigger function sleeps 30 seconds and then returns NEW, so an insert that is not killed
    // still goes through.
    on.exec(QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger AS $$ BEGIN PERFORM pg_sleep(30); "
                           "RETURN NEW; END $$ LANGUAGE plpgsql")
                .arg(name));
    // The trigger and its function share one name, and the WHEN clause limits the sleep to
    // matching rows. A second pause on the same table needs resume() first, because CREATE TRIGGER
    // has no OR REPLACE.
    on.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW WHEN (%3) EXECUTE FUNCTION %1()")
                .arg(name, table, when));
}

void SessionKiller::resume(db::Database &on, const QString &table)
{
    // Only the trigger is dropped; the function stays and is replaced by the next pause().
    on.exec(QStringLiteral("DROP TRIGGER %1 ON %2").arg(pauseName(table), table));
}
