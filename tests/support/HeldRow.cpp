/*
 * Makes a save meet rows that another connection holds, and makes the saver give up quickly. The
 * constructor shortens the saver's wait (a lock timeout on PostgreSQL, a busy handler on SQLite),
 * starts a thread that holds the rows, and waits until it holds or fails. Each give-up is counted
 * so the holder can let go after letGoAfter of them. The destructor releases the thread and
 * restores the saver's usual wait.
 */
#include "tests/support/HeldRow.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

namespace
{

// About 250 ms either way: the lock timeout on PostgreSQL, or 25 tries of 10 ms on SQLite.
constexpr int SaverLockTimeoutMs = 250;
constexpr int SaverBusyTries = 25; // of 10 ms each

// Null unless the Qt driver hands out its handle as sqlite3*, as on PostgreSQL.
sqlite3 *sqliteHandle(db::Database &db)
{
    const QVariant handle = db.sql().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

void raiseConflict(db::Database &db)
{
    if (db.engine() == db::Engine::Postgres)
        db.exec(QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'deadlock detected' USING ERRCODE = '40P01'; END $$"));
    else
        throw db::DbError::fromDriver(QStringLiteral("database is locked"), QStringLiteral("test"),
                                      QStringLiteral("5"));
}

HeldRow::HeldRow(db::Database &saver, const QStringList &statements, int letGoAfter) : m_saver(saver)
{
    if (!m_saver.isOpen()) m_saver.open();
    if (m_saver.engine() == db::Engine::Postgres)
        m_saver.exec(QStringLiteral("SET lock_timeout = %1").arg(SaverLockTimeoutMs));
    else if (sqlite3 *raw = sqliteHandle(m_saver))
        sqlite3_busy_handler(raw, &HeldRow::onBusy, this);
    m_thread = std::thread([this, statements, letGoAfter] { hold(statements, letGoAfter); });
    // Blocks until the rows are held or holding failed, so the caller's save never runs before the
    // lock exists.
    while (!m_holding && !m_failed)
        QThread::msleep(2);
}

HeldRow::~HeldRow()
{
    release();
    if (!m_saver.isOpen()) return;
    // Back to what the connection opens with.
    if (m_saver.engine() == db::Engine::Postgres)
        m_saver.exec(QStringLiteral("SET lock_timeout = %1").arg(m_saver.settings().lockTimeoutMs));
    else if (sqlite3 *raw = sqliteHandle(m_saver))
        sqlite3_busy_timeout(raw, 10000);
}

void HeldRow::release()
{
    m_release = true;
    if (m_thread.joinable()) m_thread.join();
}

int HeldRow::onBusy(void *held, int tries)
{
    // Returning 0 makes SQLite report busy to the saver; each such give-up counts toward
    // letGoAfter.
    if (tries >= SaverBusyTries) {
        ++static_cast<HeldRow *>(held)->m_givenUp;
        return 0;
    }
    sqlite3_sleep(10);
    return 1;
}

void HeldRow::hold(const QStringList &statements, int letGoAfter)
{
    try {
        db::Database desk(QStringLiteral("held-row"));
        desk.setSettings(m_saver.settings());
        desk.open();
        desk.startTransaction();
        for (const QString &statement : statements)
            desk.exec(statement);
        m_holding = true;
        const bool postgres = desk.engine() == db::Engine::Postgres;
        bool waiting = false;
        // With letGoAfter 2, the holder lets go after the saver's second give-up.
        while (!m_release && (letGoAfter == 0 || m_givenUp < letGoAfter)) {
            QThread::msleep(3);
            if (!postgres) continue; // the saver's busy handler counts
            // A wait on this desk's rows shows as a lock not granted whose blocker is this session.
            db::Query q(desk, QStringLiteral("SELECT COUNT(*) AS N FROM pg_locks WHERE NOT granted AND "
                                             "pg_backend_pid() = ANY (pg_blocking_pids(pid))"));
            q.open();
            const bool now = q.asInt(QStringLiteral("N")) > 0;
            q.close();
            // On PostgreSQL a give-up shows as a blocked wait that was there at one poll and gone
            // at the next.
            if (waiting && !now) ++m_givenUp;
            waiting = now;
        }
        desk.rollback();
    } catch (const std::exception &e) {
        m_error = QString::fromUtf8(e.what());
        m_failed = true;
    }
}
