#pragma once

#include "platform/db/DbError.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace db
{

enum class Engine { Sqlite, Postgres };

// Where a connection goes. SQLite: file (plus attached files for database
// links); PostgreSQL: host, port, database, user, password, and the schemas
// searched first (the messaging schema for the messaging connection).
struct ConnectionSettings {
    QString driver = QStringLiteral("QSQLITE");
    QString file;
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QStringList attach;     // SQLite: "LINK=path" for each database link
    QStringList searchPath; // PostgreSQL: schemas before public
    QString sslMode;        // PostgreSQL: libpq's sslmode (require, verify-ca, verify-full ...)
    QString sslRootCert;    // PostgreSQL: the CA file that vouches for the server
    QString alias;          // the alias the settings came from, for messages
    // PostgreSQL: how long one statement may run and one lock may be waited
    // for before the server gives up (milliseconds; 0: no limit).
    int statementTimeoutMs = 120000;
    int lockTimeoutMs = 15000;
    // How long a start waits for another workstation's schema install.
    int schemaLockWaitMs = 300000;

    Engine engine() const;
};

// One connection with its own transaction state. Everything runs on the GUI
// thread; there is exactly one transaction at a time per connection.
class Database
{
public:
    explicit Database(QString connectionName);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void setSettings(const ConnectionSettings &settings);
    const ConnectionSettings &settings() const { return m_settings; }
    Engine engine() const { return m_settings.engine(); }
    const QString &connectionName() const { return m_name; }

    void open(); // throws DbError carrying the driver's text
    void close();
    bool isOpen() const;

    bool inTransaction() const { return m_inTransaction; }
    // A transaction that will write: on SQLite it takes the write lock at once.
    void startTransaction();
    // A transaction that only reads: it takes no write lock (SQLite defers
    // every lock to the first read; PostgreSQL's is READ ONLY), so a read never
    // holds another workstation's save back.
    void startReadTransaction();
    void commit();
    void rollback();

    // Runs one statement without parameters or results (DDL, savepoints).
    void exec(const QString &sql);
    // Throws the error of a failed statement: a lost connection closes this
    // one and says so without the driver's text.
    [[noreturn]] void throwStatementError(const QSqlError &error, const QString &where);

    // Inside a transaction: waits until no other workstation is installing or
    // upgrading the schema, and holds that turn until the transaction ends.
    // Gives up with a DbError after the settings' schemaLockWaitMs.
    void lockForSchema();
    // Inside a transaction: takes the turn of one named piece of work (a run
    // over a lottery round) until the transaction ends, without waiting;
    // false when another workstation holds it now. SQLite's write lock
    // already lets one writer through at a time: always true there.
    bool tryLockWork(const QString &name);

    // Declared length of each length-limited text column of a table (upper-case
    // names; "LINK.TABLE" for a link), read from the catalogue once.
    const QHash<QString, int> &columnLengths(const QString &table);

    // The server's clock: "yyyymmdd" and "yyyy-mm-dd hh:mm:ss".
    QString serverToday();
    QString serverNow();

    QSqlDatabase sql() const;

    // Prepared statements kept for reuse, by statement text: preparing (and
    // on PostgreSQL planning) a lookup's statement costs more than running it.
    // A statement handed out is the caller's until it gives it back finished.
    QSqlQuery takeStatement(const QString &text, bool &prepared);
    void giveBackStatement(const QString &text, QSqlQuery &&statement);
    // A statement the caller will not use again. Freeing a statement on
    // PostgreSQL is itself a command, refused inside a failed transaction:
    // there it waits for the transaction's end.
    void discardStatement(QSqlQuery &&statement);
    void clearStatementCache();
    static constexpr int MaxKeptStatements = 128;

    // PostgreSQL's driver streams a forward-only result and cannot run
    // anything else on the connection until it is read to the end. A query
    // that streams registers how to read its rest into memory; whatever runs
    // next on the connection first has that done.
    void setStreamSettler(const void *owner, std::function<void()> settle);
    void dropStreamSettler(const void *owner);
    void settleStream() const;

    // Called after every successful open (functions, schema checks).
    static void setOpenHook(std::function<void(Database &)> hook);

private:
    void transactionEnded();

    QString m_name;
    ConnectionSettings m_settings;
    bool m_inTransaction = false;
    QHash<QString, std::vector<QSqlQuery>> m_statements;
    const void *m_streamOwner = nullptr;
    mutable std::function<void()> m_settle;
    int m_statementCount = 0;
    std::vector<QSqlQuery> m_discarded;
    QHash<QString, QHash<QString, int>> m_columnLengths;
    // The server's clock as an offset from ours, checked now and then.
    qint64 m_clockOffsetMs = 0;
    QElapsedTimer m_clockAge;
};

// A server function written once in C++; registered on every SQLite connection
// (PostgreSQL defines the same function in its schema).
struct SqlFunction {
    QString name;
    int argCount;
    std::function<QVariant(const QVariantList &)> body;
    bool deterministic = true; // false for a function with a random part
};
void registerSqlFunction(SqlFunction function);

// The one check of a text value before it is written: longer than its column
// (maxLength > 0, counted in characters) or holding U+0000 (which the
// PostgreSQL driver would cut short) throws DbError naming the field.
void checkTextValue(const QString &field, const QVariant &value, int maxLength = 0);
// For a server function that reads tables: runs a statement ("?" placeholders)
// on the SQLite connection whose query is calling the function; its rows.
// Throws std::runtime_error outside a function call or on an error.
QList<QVariantList> sqlFunctionRows(const char *sql, const QVariantList &values);

// Starts a transaction only when none is active; commits only what it started
// and rolls that back when the scope is left without commit().
class TransactionGuard
{
public:
    explicit TransactionGuard(Database &db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();
    void rollback();
    bool ownsTransaction() const { return m_owns; }

private:
    Database &m_db;
    bool m_owns = false;
    bool m_done = false;
};

} // namespace db
