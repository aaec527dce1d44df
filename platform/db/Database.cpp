/*
 * Wraps one named Qt SQL connection to SQLite or PostgreSQL. It opens with per-engine session
 * settings, runs transactions, keeps prepared statements by their text, takes advisory locks,
 * caches column lengths and keeps a server clock offset. Most paths get the connection through
 * sql(), which first settles any result stream registered with setStreamSettler, so a streaming
 * reader is finished before another statement runs. Kept statements leave through
 * discardStatement, which holds PostgreSQL ones until the transaction ends. On SQLite it also
 * registers C++ functions callable from SQL, and sqlFunctionRows lets a function body query the
 * connection that called it.
 */
#include "platform/db/Database.h"
#include "platform/db/ConnectionLoss.h"
#include "platform/db/DbClock.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <deque>
#include <stdexcept>

namespace db
{
namespace
{

std::function<void(Database &)> &openHook()
{
    static std::function<void(Database &)> hook;
    return hook;
}

// A deque never moves its elements on push_back, and registerSqlFunction replaces entries in
// place, so the pointers handed to SQLite stay valid.
std::deque<SqlFunction> &sqlFunctions() // stable addresses: SQLite keeps pointers
{
    static std::deque<SqlFunction> functions;
    return functions;
}

// Joins both texts when both are present, the server's first, so neither part is lost.
QString errorText(const QSqlError &error)
{
    QString dbText = error.databaseText().trimmed();
    QString driverText = error.driverText().trimmed();
    if (dbText.isEmpty()) return driverText;
    if (driverText.isEmpty()) return dbText;
    return dbText + QLatin1Char('\n') + driverText;
}

// The connection of the function call in progress, for sqlFunctionRows.
thread_local sqlite3 *t_callingConnection = nullptr;

// Restores the previous connection on exit, so a nested call (a function whose query calls another
// function) leaves the outer call's connection in place.
struct CallingConnection {
    explicit CallingConnection(sqlite3 *db) : m_previous(t_callingConnection) { t_callingConnection = db; }
    ~CallingConnection() { t_callingConnection = m_previous; }
    sqlite3 *m_previous;
};

void callSqlFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    const auto *fn = static_cast<const SqlFunction *>(sqlite3_user_data(ctx));
    CallingConnection calling(sqlite3_context_db_handle(ctx));
    QVariantList args;
    args.reserve(argc);
    // SQLite types map to qint64, double, null or text; blobs fall into the text case.
    for (int i = 0; i < argc; ++i) {
        switch (sqlite3_value_type(argv[i])) {
        case SQLITE_INTEGER:
            args << QVariant(qint64(sqlite3_value_int64(argv[i])));
            break;
        case SQLITE_FLOAT:
            args << QVariant(sqlite3_value_double(argv[i]));
            break;
        case SQLITE_NULL:
            args << QVariant();
            break;
        default:
            args << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(argv[i])),
                                               sqlite3_value_bytes(argv[i])));
        }
    }
    try {
        const QVariant result = fn->body(args);
        if (result.isNull()) {
            sqlite3_result_null(ctx);
        } else if (result.typeId() == QMetaType::Double) {
            sqlite3_result_double(ctx, result.toDouble());
        } else if (result.typeId() == QMetaType::Int || result.typeId() == QMetaType::LongLong ||
                   result.typeId() == QMetaType::Bool) {
            sqlite3_result_int64(ctx, result.toLongLong());
        } else {
            const QByteArray text = result.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes before the local QByteArray is freed.
            sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    } catch (const std::exception &e) {
        // A std::exception from the body becomes an SQL error carrying its message, so it does not
        // unwind through SQLite.
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// Registers every function known at this moment on this handle only. It runs from open(), so a
// function added later reaches connections opened after it.
void registerFunctionsOn(const QSqlDatabase &sqlDb)
{
    const QVariant handle = sqlDb.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return;
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
    if (!raw) return;
    for (const SqlFunction &fn : sqlFunctions()) {
        sqlite3_create_function_v2(raw, fn.name.toUtf8().constData(), fn.argCount,
                                   SQLITE_UTF8 | (fn.deterministic ? SQLITE_DETERMINISTIC : 0),
                                   const_cast<SqlFunction *>(&fn), &callSqlFunction, nullptr, nullptr, nullptr);
    }
}

} // namespace

Engine ConnectionSettings::engine() const
{
    return driver == QLatin1String("QPSQL") ? Engine::Postgres : Engine::Sqlite;
}

Database::Database(QString connectionName) : m_name(std::move(connectionName)) {}

Database::~Database()
{
    close();
    if (QSqlDatabase::contains(m_name)) QSqlDatabase::removeDatabase(m_name);
}

void Database::setSettings(const ConnectionSettings &settings)
{
    // Closing first makes the new settings take effect at the next open().
    close();
    m_settings = settings;
}

QSqlDatabase Database::sql() const
{
    settleStream();
    return QSqlDatabase::database(m_name, false);
}

void Database::setStreamSettler(const void *owner, std::function<void()> settle)
{
    settleStream();
    m_streamOwner = owner;
    m_settle = std::move(settle);
}

void Database::dropStreamSettler(const void *owner)
{
    if (m_streamOwner != owner) return;
    m_streamOwner = nullptr;
    m_settle = nullptr;
}

void Database::settleStream() const
{
    if (!m_settle) return;
    // The callback is moved out and cleared before it runs, so a settler that itself calls sql()
    // does not run again.
    const std::function<void()> settle = std::move(m_settle);
    m_settle = nullptr;
    const_cast<Database *>(this)->m_streamOwner = nullptr;
    settle();
}

bool Database::isOpen() const
{
    if (!QSqlDatabase::contains(m_name)) return false;
    const QSqlDatabase connection = sql();
    // A connection the server dropped is closed for us: the next action opens a new one.
    return connection.isOpen() && !connectionLost(connection);
}

void Database::open()
{
    // A connection that is not open, or that reports itself lost, falls through and is replaced by
    // a new one.
    if (isOpen()) return;
    // The transaction went with the connection: connecting again here would
    // run the rest of its work outside it. Its owner rolls back first.
    if (m_inTransaction) throw DbError(ConnectionLostText, m_name, ConnectionLostCode);
    clearStatementCache();
    // A stale registration under the same name is removed before addDatabase reuses the name.
    if (QSqlDatabase::contains(m_name)) QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase sqlDb = QSqlDatabase::addDatabase(m_settings.driver, m_name);
    if (!sqlDb.isValid()) throw DbError(QStringLiteral("Driver not loaded: %1").arg(m_settings.driver), m_name);
    if (engine() == Engine::Sqlite) {
        sqlDb.setDatabaseName(m_settings.file);
        sqlDb.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        sqlDb.setHostName(m_settings.host);
        sqlDb.setPort(m_settings.port);
        sqlDb.setDatabaseName(m_settings.database);
        sqlDb.setUserName(m_settings.user);
        sqlDb.setPassword(m_settings.password);
        QStringList options{QStringLiteral("connect_timeout=10")};
        if (!m_settings.sslMode.isEmpty()) options << QStringLiteral("sslmode=") + m_settings.sslMode;
        if (!m_settings.sslRootCert.isEmpty()) options << QStringLiteral("sslrootcert=") + m_settings.sslRootCert;
        sqlDb.setConnectOptions(options.join(u';'));
    }
    if (!sqlDb.open()) {
        const QSqlError error = sqlDb.lastError();
        // Not opening is a connection error whatever the driver calls it.
        const QString code = error.nativeErrorCode().isEmpty() ? QStringLiteral("08001") : error.nativeErrorCode();
        throw DbError::explained(ErrorKind::Connection, errorText(error), m_settings.alias, code);
    }
    m_inTransaction = false;
    if (engine() == Engine::Sqlite) {
        registerFunctionsOn(sqlDb);
        // Turning a new file to WAL needs it alone and fails at once rather
        // than waiting when workstations open it together: try again meanwhile.
        for (int waited = 0;; waited += 20) {
            try {
                exec(QStringLiteral("PRAGMA journal_mode=WAL"));
                break;
            } catch (const DbError &e) {
                const bool busy =
                    e.nativeCode() == QString::number(SQLITE_BUSY) || e.nativeCode() == QString::number(SQLITE_LOCKED);
                if (!busy || waited >= 10000) throw;
                QThread::msleep(20);
            }
        }
        // LIKE compares case as the shared server does; it also lets a name
        // prefix search use the plain index on the name.
        exec(QStringLiteral("PRAGMA case_sensitive_like=ON"));
        for (const QString &entry : m_settings.attach) {
            const QString link = entry.section(u'=', 0, 0);
            QSqlQuery q(sqlDb);
            // The link name is joined into the text because the schema name of ATTACH cannot be
            // bound; the path is bound.
            q.prepare(QStringLiteral("ATTACH DATABASE ? AS ") + link);
            q.addBindValue(entry.section(u'=', 1));
            if (!q.exec()) throw DbError(errorText(q.lastError()), QStringLiteral("ATTACH ") + link);
        }
    } else {
        exec(QStringLiteral("SET client_min_messages TO warning"));
        // Numbers only, so the text cannot be anything but the setting.
        exec(QStringLiteral("SET statement_timeout = %1").arg(qMax(0, m_settings.statementTimeoutMs)));
        exec(QStringLiteral("SET lock_timeout = %1").arg(qMax(0, m_settings.lockTimeoutMs)));
        // Kept statements are planned for each run's values: after five runs
        // the server would turn to one plan for any value, blind to how many
        // rows a list's dates select (the deposit register ran 4x slower).
        exec(QStringLiteral("SET plan_cache_mode = force_custom_plan"));
        // A list's statement is run once and read at once: compiling it to
        // machine code took longer than it saved (0.7 s of a month's history).
        exec(QStringLiteral("SET jit = off"));
        if (!m_settings.searchPath.isEmpty())
            exec(QStringLiteral("SET search_path TO ") + m_settings.searchPath.join(u',') + QStringLiteral(", public"));
    }
    // The hook runs after each successful open, once all session settings are in place.
    if (openHook()) openHook()(*this);
}

void Database::close()
{
    // Kept statements, column lengths and the clock age belong to one connection, so they are
    // dropped even when no connection is registered.
    clearStatementCache();
    m_discarded.clear();
    m_columnLengths.clear();
    m_clockAge.invalidate();
    if (!QSqlDatabase::contains(m_name)) return;
    {
        QSqlDatabase sqlDb = sql();
        if (sqlDb.isOpen()) sqlDb.close();
    }
    m_inTransaction = false;
}

void Database::exec(const QString &statement)
{
    // A changed table may no longer fit a kept statement (PostgreSQL refuses
    // a cached plan whose result changed): start afresh after DDL.
    const QString head = statement.trimmed().left(6).toUpper();
    // head holds six characters, so "ALTER " ends in a space while "DROP" is a prefix test;
    // leading blanks are trimmed first.
    if (head == QLatin1String("CREATE") || head == QLatin1String("ALTER ") || head.startsWith(QLatin1String("DROP"))) {
        clearStatementCache();
        m_columnLengths.clear();
    }
    DbClock::Scope clock;
    QSqlQuery q(sql());
    if (!q.exec(statement)) throwStatementError(q.lastError(), statement);
}

void Database::throwStatementError(const QSqlError &error, const QString &where)
{
    // A lost connection is dropped and reported as such; any other failure goes to
    // DbError::fromDriver with the native code.
    if (connectionLost(sql(), error)) throw dropLostConnection(*this, where);
    throw DbError::fromDriver(errorText(error), where, error.nativeErrorCode());
}

void Database::startTransaction()
{
    if (m_inTransaction) throw DbError(QStringLiteral("A transaction is already active."), m_name);
    // The active-transaction check comes before open(), so a transaction flagged after a lost
    // connection is refused here and not reconnected.
    open(); // a connection lost since the last action comes back here
    // IMMEDIATE takes SQLite's write lock up front, so two workstations never
    // deadlock upgrading a read lock; PostgreSQL locks rows as they are written.
    exec(engine() == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    // The flag is set only after BEGIN succeeds.
    m_inTransaction = true;
}

void Database::startReadTransaction()
{
    if (m_inTransaction) throw DbError(QStringLiteral("A transaction is already active."), m_name);
    open();
    exec(engine() == Engine::Sqlite ? QStringLiteral("BEGIN DEFERRED") : QStringLiteral("BEGIN READ ONLY"));
    m_inTransaction = true;
}

void Database::commit()
{
    if (!m_inTransaction) return;
    // If COMMIT throws, the flag stays set, so the owner must still call rollback.
    exec(QStringLiteral("COMMIT"));
    m_inTransaction = false;
    transactionEnded();
}

void Database::rollback()
{
    if (!m_inTransaction) return;
    // The flag is cleared before ROLLBACK, so the Database leaves the transaction even when the
    // statement fails.
    m_inTransaction = false;
    {
        DbClock::Scope clock;
        QSqlQuery q(sql());
        q.exec(QStringLiteral("ROLLBACK")); // a failed rollback leaves nothing to undo
    }
    transactionEnded();
}

void Database::transactionEnded()
{
    m_discarded.clear(); // each frees its server statement now that it can
}

void Database::discardStatement(QSqlQuery &&statement)
{
    // In a PostgreSQL transaction the statement is held until transactionEnded; otherwise it is
    // reset at once.
    if (m_inTransaction && engine() == Engine::Postgres)
        m_discarded.push_back(std::move(statement));
    else
        statement = QSqlQuery();
}

void Database::lockForSchema()
{
    if (engine() != Engine::Postgres) return; // BEGIN IMMEDIATE already holds the write lock
    // Any fixed number will do, as long as every workstation takes the same.
    // Tried rather than waited for, so a turn held forever (a hung install)
    // ends in a message instead of a start that never finishes.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        settleStream();
        QSqlQuery q(sql());
        // pg_try_advisory_xact_lock holds the lock until the transaction ends, so this is meant to
        // run inside one.
        if (!q.exec(QStringLiteral("SELECT pg_try_advisory_xact_lock(8010731)")) || !q.next())
            throw DbError::fromDriver(errorText(q.lastError()), QStringLiteral("lockForSchema"),
                                      q.lastError().nativeErrorCode());
        if (q.value(0).toBool()) return;
        // Polls every 200 ms until schemaLockWaitMs has passed; the message shows the wait in
        // whole seconds, e.g. 30000 ms gives 30.
        if (waited.elapsed() >= m_settings.schemaLockWaitMs)
            throw DbError(
                QStringLiteral("다른 작업장이 데이터베이스 스키마를 설치하고 있어 %1초 동안 기다렸으나 끝나지 "
                               "않았습니다. 잠시 후 다시 시작하거나 관리자에게 문의하십시오 (another "
                               "workstation has held the schema install for too long).")
                    .arg(m_settings.schemaLockWaitMs / 1000),
                QStringLiteral("lockForSchema"), QStringLiteral("55P03"));
        QThread::msleep(200);
    }
}

// SQLite always returns true. On PostgreSQL the name is hashed into the second key, so the lock
// lasts until the current transaction ends.
bool Database::tryLockWork(const QString &name)
{
    if (engine() != Engine::Postgres) return true;
    settleStream();
    QSqlQuery q(sql());
    q.prepare(QStringLiteral("SELECT pg_try_advisory_xact_lock(8010732, hashtext(?))"));
    q.addBindValue(name);
    if (!q.exec() || !q.next()) {
        if (connectionLost(sql(), q.lastError())) throw dropLostConnection(*this, QStringLiteral("tryLockWork"));
        throw DbError::fromDriver(errorText(q.lastError()), QStringLiteral("tryLockWork"),
                                  q.lastError().nativeErrorCode());
    }
    return q.value(0).toBool();
}

const QHash<QString, int> &Database::columnLengths(const QString &table)
{
    // The cache key is upper-cased, so "guest" and "GUEST" share one entry. The returned reference
    // lives only until exec runs DDL or close clears the cache.
    const QString key = table.toUpper();
    auto it = m_columnLengths.find(key);
    if (it != m_columnLengths.end()) return *it;
    DbClock::Scope clock;
    QHash<QString, int> lengths;
    const QString schema = key.contains(u'.') ? key.section(u'.', 0, 0) : QString();
    const QString name = key.section(u'.', -1);
    QSqlQuery q(sql());
    if (engine() == Engine::Postgres) {
        q.prepare(QStringLiteral("SELECT column_name, character_maximum_length FROM information_schema.columns "
                                 "WHERE table_schema = ? AND table_name = ? AND character_maximum_length IS NOT NULL"));
        // PostgreSQL stores unquoted names in lower case; a name without a schema is looked up in
        // public.
        q.addBindValue(schema.isEmpty() ? QStringLiteral("public") : schema.toLower());
        q.addBindValue(name.toLower());
    } else {
        // Names come from code and the catalogue; pragma arguments cannot be bound.
        static const QRegularExpression identifier(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
        if (!identifier.match(name).hasMatch() || (!schema.isEmpty() && !identifier.match(schema).hasMatch()))
            throw DbError(QStringLiteral("Invalid table name '%1'").arg(table), table);
        q.prepare(QStringLiteral("SELECT name, type FROM ") + (schema.isEmpty() ? QString() : schema + u'.') +
                  QStringLiteral("pragma_table_info('") + name + QStringLiteral("')"));
    }
    if (!q.exec()) throw DbError(errorText(q.lastError()), QStringLiteral("columns of ") + table);
    static const QRegularExpression declared(QStringLiteral("CHAR\\s*\\(\\s*(\\d+)\\s*\\)"),
                                             QRegularExpression::CaseInsensitiveOption);
    while (q.next()) {
        int length = 0;
        if (engine() == Engine::Postgres) {
            length = q.value(1).toInt();
        } else {
            const auto match = declared.match(q.value(1).toString());
            // The length is read from the declared type, e.g. "VARCHAR(40)" gives 40; a type
            // without CHAR(n), such as "TEXT", leaves 0 and the column is left out.
            if (match.hasMatch()) length = match.captured(1).toInt();
        }
        if (length > 0) lengths.insert(q.value(0).toString().toUpper(), length);
    }
    return *m_columnLengths.insert(key, lengths);
}

QString Database::serverToday()
{
    // Keeps the first ten characters, the date part, and drops the dashes, giving yyyyMMdd.
    return serverNow().left(10).remove(u'-');
}

QString Database::serverNow()
{
    // Asking the server on every save or lookup costs a round trip; its clock
    // runs with ours, so the offset is enough, read again every few minutes.
    if (!m_clockAge.isValid() || m_clockAge.elapsed() > qint64(5) * 60 * 1000) {
        // A connection that opens with its first query may be asked the time first.
        open();
        DbClock::Scope clock;
        QSqlQuery q(sql());
        const QString statement = engine() == Engine::Sqlite
                                      ? QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')")
                                      : QStringLiteral("SELECT to_char(clock_timestamp(), 'YYYY-MM-DD HH24:MI:SS.MS')");
        if (!q.exec(statement) || !q.next()) {
            if (connectionLost(sql(), q.lastError())) throw dropLostConnection(*this, QStringLiteral("server clock"));
            throw DbError::fromDriver(errorText(q.lastError()), QStringLiteral("server clock"),
                                      q.lastError().nativeErrorCode());
        }
        const QDateTime server =
            QDateTime::fromString(q.value(0).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        if (!server.isValid()) throw DbError(QStringLiteral("Unreadable server clock: ") + q.value(0).toString());
        // offset = server time minus local time; adding it to the local clock gives the server's
        // time without another round trip.
        m_clockOffsetMs = QDateTime::currentDateTime().msecsTo(server);
        m_clockAge.start();
    }
    // Milliseconds are dropped from the text returned.
    return QDateTime::currentDateTime().addMSecs(m_clockOffsetMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QSqlQuery Database::takeStatement(const QString &text, bool &prepared)
{
    settleStream();
    auto it = m_statements.find(text);
    // Kept statements for one text form a stack: the last one given back is taken first. prepared
    // tells the caller whether it still has to prepare the statement.
    if (it != m_statements.end() && !it->empty()) {
        QSqlQuery statement = std::move(it->back());
        it->pop_back();
        --m_statementCount;
        prepared = true;
        return statement;
    }
    prepared = false;
    QSqlQuery statement(sql());
    // A new statement is forward-only, so its rows are not buffered for going back.
    statement.setForwardOnly(true);
    return statement;
}

void Database::giveBackStatement(const QString &text, QSqlQuery &&statement)
{
    // finish releases the current result, so the statement can be kept without holding rows.
    statement.finish();
    // A crude bound: a screen's statements are few and fixed, so reaching it
    // means texts that vary; starting afresh costs a few prepares.
    if (m_statementCount >= MaxKeptStatements) clearStatementCache();
    m_statements[text].push_back(std::move(statement));
    ++m_statementCount;
}

void Database::clearStatementCache()
{
    for (auto &kept : m_statements)
        for (QSqlQuery &statement : kept)
            discardStatement(std::move(statement));
    m_statements.clear();
    m_statementCount = 0;
}

void checkTextValue(const QString &field, const QVariant &value, int maxLength)
{
    // Null and non-text values pass unchecked; maxLength 0 or below checks only for NUL.
    if (value.isNull() || value.typeId() != QMetaType::QString) return;
    const QString text = value.toString();
    if (text.contains(QChar(0)))
        throw DbError::told(
            QStringLiteral("입력한 값에 저장할 수 없는 문자(U+0000)가 들어 있습니다. (항목: %1)").arg(field),
            QStringLiteral("%1: the value holds a NUL character (U+0000)").arg(field), field);
    if (maxLength <= 0 || text.size() <= maxLength) return; // UTF-16 units never undercount characters
    // Counting code points counts a surrogate pair once, e.g. three emoji are six UTF-16 units but
    // three characters, which pass a limit of 5.
    const qsizetype characters = text.toUcs4().size();
    if (characters > maxLength)
        throw DbError::told(QStringLiteral("입력한 값이 너무 깁니다. (항목: %1, %2자, 최대 %3자)")
                                .arg(field)
                                .arg(characters)
                                .arg(maxLength),
                            QStringLiteral("%1: the value is too long (%2 characters, at most %3)")
                                .arg(field)
                                .arg(characters)
                                .arg(maxLength),
                            field);
}

void Database::setOpenHook(std::function<void(Database &)> hook)
{
    openHook() = std::move(hook);
}

void registerSqlFunction(SqlFunction function)
{
    auto &functions = sqlFunctions();
    for (SqlFunction &existing : functions) {
        // A function with the same name in any case is replaced in place, so SQLite's pointer to
        // it stays valid; connections keep the old registration until they open again.
        if (existing.name.compare(function.name, Qt::CaseInsensitive) == 0) {
            existing = std::move(function);
            return;
        }
    }
    functions.push_back(std::move(function));
}

QList<QVariantList> sqlFunctionRows(const char *sql, const QVariantList &values)
{
    // Set only while callSqlFunction runs on this thread; the query runs on that same connection.
    sqlite3 *raw = t_callingConnection;
    if (!raw) throw std::runtime_error("sqlFunctionRows outside a server function");
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(raw, sql, -1, &stmt, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(raw));
    struct Finalize {
        sqlite3_stmt *s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        if (v.isNull()) {
            sqlite3_bind_null(stmt, i + 1);
        } else if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
            sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
        } else {
            const QByteArray text = v.toString().toUtf8();
            sqlite3_bind_text(stmt, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
    }
    QList<QVariantList> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariantList row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                row << QVariant(qint64(sqlite3_column_int64(stmt, c)));
                break;
            case SQLITE_FLOAT:
                row << QVariant(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_NULL:
                row << QVariant();
                break;
            default:
                row << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                                  sqlite3_column_bytes(stmt, c)));
            }
        }
        rows << row;
    }
    // Any step result other than SQLITE_DONE throws SQLite's message for that connection.
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(raw));
    return rows;
}

TransactionGuard::TransactionGuard(Database &db) : m_db(db)
{
    // Inside an outer transaction the guard joins it without owning it, and leaves commit and
    // rollback to the outer owner.
    if (!m_db.inTransaction()) {
        m_db.startTransaction();
        m_owns = true;
    }
}

TransactionGuard::~TransactionGuard()
{
    // A guard left without commit or rollback undoes its own transaction; one whose commit threw
    // is not yet done, so it rolls back here.
    if (m_owns && !m_done) m_db.rollback();
}

void TransactionGuard::commit()
{
    if (m_owns && !m_done) m_db.commit();
    // Done is set only after the commit returns, so a throwing commit still leaves the rollback to
    // the destructor.
    m_done = true;
}

void TransactionGuard::rollback()
{
    if (m_owns && !m_done) m_db.rollback();
    m_done = true;
}

} // namespace db
