/*
 * Runs one caller-supplied read-only SQL statement under a set of rules and returns its column
 * names and rows as text. The rules are allowed tables, allowed functions, hidden columns, a time
 * limit and an optional role. On PostgreSQL the statement's verbose JSON plan is obtained and
 * walked first for every table, function and column it reaches, and any breach throws a DbError
 * before the statement runs. On SQLite an authorizer judges each table, column and function while
 * the statement is prepared, a second statement or a writing one is refused, and a progress
 * handler enforces the time limit while rows are stepped. Rule refusals share one location and
 * SQLSTATE 42501 or 42601; engine failures carry "server" and any native code, so DbError's
 * classification still applies.
 */
#include "platform/db/GuardedRead.h"

#include "platform/db/ReadOnly.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlDriver>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

namespace db
{
namespace
{

// Every refusal below carries this one location, so a caller can tell a rule's refusal from the
// engine's own errors, which carry "server".
const QString Where = GuardedRefusal;

// The default code is the SQLSTATE for insufficient privilege; problems with the statement's shape
// (no statement, more than one) pass the syntax-error code 42601 instead.
[[noreturn]] void refuse(const QString &text, const QString &code = QStringLiteral("42501"))
{
    throw DbError(text, Where, code);
}

// The Qt driver's handle must carry exactly the given type name (for example "pg_conn*" or
// "sqlite3*") before it is cast; a mismatch or a null pointer is refused.
template <typename Handle> Handle *rawHandle(Database &db, const char *typeName)
{
    const QVariant handle = db.sql().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), typeName) != 0)
        refuse(QStringLiteral("no native handle (%1)").arg(QString::fromLatin1(handle.typeName())));
    Handle *raw = *static_cast<Handle *const *>(handle.constData());
    if (!raw) refuse(QStringLiteral("no native handle"));
    return raw;
}

// ---- PostgreSQL -------------------------------------------------------------

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The extended protocol carries exactly one statement: the server refuses a
// text holding a second one, whatever quoting hides the ";".
PgResult pgRun(PGconn *conn, const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    PgResult result(PQexecParams(conn, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0), &PQclear);
    // A null result is treated as a fatal error, and its message then comes from the connection
    // instead of the result.
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const char *state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        const QString message = QString::fromUtf8(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(conn));
        // The SQLSTATE is kept as the native code, so classifyError can still tell a timeout
        // (57014) or a lock wait (55P03) from other failures.
        throw DbError(message.trimmed(), QStringLiteral("server"), QString::fromLatin1(state ? state : ""));
    }
    return result;
}

// Blanks out string literals so that text inside them, such as 'f(' or 'T.PIN', is not taken for a
// call or a column; doubled quotes stay inside one literal, so 'it''s' becomes ''.
QString withoutLiterals(QString expression)
{
    static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"]|\"\")*)\""));
    expression.replace(literal, QStringLiteral("''"));
    // A function whose name is a keyword is written quoted ("substring"(...)).
    expression.replace(quoted, QStringLiteral("\\1"));
    return expression;
}

// Every function, table and column a planned statement reaches, from its
// plan as the server deparses it.
struct PlanReach {
    QStringList functions, tables, expressions;
    // Each scan's table and what the scan gives upwards: every column the
    // statement uses of that table, however its alias is written.
    QList<std::pair<QString, QStringList>> scans;
};

// Collects a plan node's own string values and the strings in its arrays (such as Output or
// Filter), one level deep; nested plans are not entered here.
QStringList nodeStrings(const QJsonObject &node)
{
    QStringList out;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.value().isString()) out << it.value().toString();
        if (it.value().isArray())
            for (const auto &v : it.value().toArray())
                if (v.isString()) out << v.toString();
    }
    return out;
}

// Every string met anywhere in the plan counts as an expression to scan. The loop keeps going over
// a node's other keys after a relation, so child plans below a scan are still visited.
void walkPlan(const QJsonValue &value, PlanReach &reach)
{
    if (value.isString()) {
        reach.expressions << value.toString();
        return;
    }
    if (value.isArray()) {
        for (const auto &v : value.toArray())
            walkPlan(v, reach);
        return;
    }
    if (!value.isObject()) return;
    const QJsonObject node = value.toObject();
    for (auto it = node.begin(); it != node.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("Relation Name")) {
            const QString schema = node.value(QStringLiteral("Schema")).toString();
            const QString table = it.value().toString().toUpper();
            // A table in public is named bare and any other schema is prefixed: schema "audit"
            // with relation "log" gives "AUDIT.LOG".
            reach.tables << (schema.isEmpty() || schema == QLatin1String("public") ? table
                                                                                   : schema.toUpper() + u'.' + table);
            // The scan is paired with this same node's strings, so its output can be searched for
            // that table's hidden columns whatever alias it uses.
            reach.scans.push_back({reach.tables.last(), nodeStrings(node)});
        } else if (key == QLatin1String("Function Name")) {
            // A function scan names its function under a key of its own rather than in an
            // expression.
            reach.functions << it.value().toString().toLower();
        } else {
            walkPlan(it.value(), reach);
        }
    }
}

// Words a deparsed expression writes before "(" that are no function call.
const QStringList &syntaxWords()
{
    // Compared after lower-casing, so deparsed forms such as "ANY (" or "CASE WHEN (" match too.
    static const QStringList words = {
        QStringLiteral("any"),      QStringLiteral("all"),     QStringLiteral("array"),     QStringLiteral("row"),
        QStringLiteral("varying"),  QStringLiteral("numeric"), QStringLiteral("character"), QStringLiteral("subplan"),
        QStringLiteral("coalesce"), QStringLiteral("nullif"),  QStringLiteral("greatest"),  QStringLiteral("least"),
        QStringLiteral("exists"),   QStringLiteral("in"),      QStringLiteral("and"),       QStringLiteral("or"),
        QStringLiteral("not"),      QStringLiteral("when"),    QStringLiteral("then"),      QStringLiteral("else"),
        QStringLiteral("case"),     QStringLiteral("is"),      QStringLiteral("initplan")};
    return words;
}

void checkPlan(PGconn *conn, const QString &sql, const GuardedReadRules &rules)
{
    // EXPLAIN without ANALYZE only plans, so nothing of the statement runs while it is checked;
    // VERBOSE lists every node's output columns and qualifies the names.
    const PgResult plan = pgRun(conn, QStringLiteral("EXPLAIN (VERBOSE, FORMAT JSON) ") + sql);
    if (PQntuples(plan.get()) < 1) refuse(QStringLiteral("no plan"));
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(PQgetvalue(plan.get(), 0, 0)));
    PlanReach reach;
    // The JSON format is an array holding one object; either shape is walked.
    walkPlan(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), reach);
    static const QRegularExpression call(QStringLiteral("([A-Za-z_][A-Za-z0-9_$]*)\\s*\\("));
    static const QRegularExpression column(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)\\b"));
    // A qualifier.column pair is refused here only when its qualifier is the table's own name; an
    // alias such as a.pin is left to the scan pass below.
    for (const QString &expression : std::as_const(reach.expressions)) {
        const QString code = withoutLiterals(expression);
        for (auto m = call.globalMatch(code); m.hasNext();) {
            const QString name = m.next().captured(1).toLower();
            if (!syntaxWords().contains(name)) reach.functions << name;
        }
        for (auto m = column.globalMatch(code); m.hasNext();) {
            const auto match = m.next();
            if (rules.hiddenColumns.contains(match.captured(1).toUpper() + u'.' + match.captured(2).toUpper()))
                refuse(QStringLiteral("column %1 may not be read here").arg(match.captured(0)));
        }
    }
    // Example: with hidden ACCOUNTS.PIN, SELECT a.pin FROM accounts a passes the first pass, but
    // the ACCOUNTS scan's output holds a.pin and \bpin\b matches it, so it is refused.
    for (const auto &[table, strings] : std::as_const(reach.scans)) {
        for (const QString &hidden : rules.hiddenColumns) {
            // section(0, -2) keeps everything before the last dot, so a hidden "AUDIT.LOG.PIN"
            // belongs to the table "AUDIT.LOG".
            if (hidden.section(u'.', 0, -2) != table) continue;
            const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(hidden.section(u'.', -1)),
                                          QRegularExpression::CaseInsensitiveOption);
            for (const QString &expression : strings)
                if (withoutLiterals(expression).contains(word))
                    refuse(QStringLiteral("column %1 may not be read here").arg(hidden));
        }
    }
    // A schema prefix such as pg_catalog.upper is dropped, so functions are matched by bare
    // lower-case name.
    for (const QString &function : std::as_const(reach.functions)) {
        const QString bare = function.section(u'.', -1);
        if (!rules.functions.contains(bare)) refuse(QStringLiteral("function %1 may not be called here").arg(bare));
    }
    for (const QString &table : std::as_const(reach.tables))
        if (!rules.tables.contains(table)) refuse(QStringLiteral("table %1 may not be read here").arg(table));
}

GuardedRows pgRead(Database &db, const QString &sql, const GuardedReadRules &rules)
{
    PGconn *conn = rawHandle<PGconn>(db, "pg_conn*");
    // SET LOCAL lasts only until the current transaction ends, so these limits do not outlive this
    // read; qMax keeps a limit, since 0 would mean none: timeoutMs 0 becomes 1 ms.
    db.exec(QStringLiteral("SET LOCAL statement_timeout = %1").arg(qMax(1, rules.timeoutMs)));
    db.exec(QStringLiteral("SET LOCAL lock_timeout = %1").arg(qMax(1, rules.timeoutMs)));
    // The role is taken only when the current user is a member of it; the name is a parameter in
    // the check and is quoted by PQescapeIdentifier for SET LOCAL ROLE. A failed or empty check
    // leaves the current role in place.
    if (!rules.role.isEmpty()) {
        const QByteArray role = rules.role.toUtf8();
        const char *values[] = {role.constData()};
        PgResult member(PQexecParams(conn,
                                     "SELECT 1 FROM pg_roles WHERE rolname = $1 AND pg_has_role(current_user, oid, "
                                     "'MEMBER')",
                                     1, nullptr, values, nullptr, nullptr, 0),
                        &PQclear);
        if (member && PQresultStatus(member.get()) == PGRES_TUPLES_OK && PQntuples(member.get()) == 1) {
            char *escaped = PQescapeIdentifier(conn, role.constData(), size_t(role.size()));
            const QString ident = QString::fromUtf8(escaped);
            PQfreemem(escaped);
            db.exec(QStringLiteral("SET LOCAL ROLE ") + ident);
        }
    }
    // The plan is checked under the same role and limits the statement will run with, and the
    // statement runs only when no rule is broken.
    checkPlan(conn, sql, rules);
    const PgResult result = pgRun(conn, sql);
    GuardedRows out;
    const int fields = PQnfields(result.get());
    for (int c = 0; c < fields; ++c)
        out.columns << QString::fromUtf8(PQfname(result.get(), c));
    const int rows = PQntuples(result.get());
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < fields; ++c)
            row << QString::fromUtf8(PQgetvalue(result.get(), r, c));
        out.rows << row;
    }
    return out;
}

// ---- SQLite -----------------------------------------------------------------

struct SqliteGuard {
    const GuardedReadRules *rules;
    QStringList stored; // the tables and views that exist, upper-case ("LINK.TABLE" for a link)
    // The first reason a denial gave; later denials keep it.
    QString refusal;
    // Started just before rows are stepped and compared with the rules' timeoutMs by the progress
    // handler.
    QElapsedTimer clock;
};

// Consulted while a statement is prepared: for a read, a is the table, b the column and link the
// database (main, temp or an attached link); for a function, b is its name. Any SQLITE_DENY makes
// the prepare fail.
int authorize(void *user, int action, const char *a, const char *b, const char *link, const char *)
{
    auto *guard = static_cast<SqliteGuard *>(user);
    const auto deny = [&](const QString &why) {
        if (guard->refusal.isEmpty()) guard->refusal = why;
        return SQLITE_DENY;
    };
    switch (action) {
    // The statement itself and a recursive WITH pass; what they read is judged on its own
    // SQLITE_READ calls.
    case SQLITE_SELECT:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_READ: {
        const QString table = QString::fromUtf8(a).toUpper();
        const QString schema = QString::fromUtf8(link).toUpper();
        const QString name = schema.isEmpty() || schema == QLatin1String("MAIN") ? table : schema + u'.' + table;
        // A pragma's table function (pragma_database_list shows the file's
        // path) is the engine's own, never the statement's.
        if (table.startsWith(QLatin1String("PRAGMA_")))
            return deny(QStringLiteral("function %1 may not be called here").arg(table.toLower()));
        // A name that is no stored table is the statement's own (a WITH part).
        const bool own = !guard->stored.contains(name) && !table.startsWith(QLatin1String("SQLITE_"));
        if (!own && !guard->rules->tables.contains(name))
            return deny(QStringLiteral("table %1 may not be read here").arg(name));
        // The hidden-column key is built from the bare table name and the column, for example
        // ACCOUNTS.PIN.
        if (guard->rules->hiddenColumns.contains(table + u'.' + QString::fromUtf8(b).toUpper()))
            return deny(QStringLiteral("column %1.%2 may not be read here").arg(table, QString::fromUtf8(b)));
        return SQLITE_OK;
    }
    case SQLITE_FUNCTION: {
        const QString function = QString::fromUtf8(b).toLower();
        if (!guard->rules->functions.contains(function))
            return deny(QStringLiteral("function %1 may not be called here").arg(function));
        return SQLITE_OK;
    }
    default:
        return deny(QStringLiteral("only reading is allowed here"));
    }
}

// SQLite calls this every 1000 virtual-machine steps while rows are fetched; a nonzero return
// interrupts the statement, which then ends with SQLITE_INTERRUPT.
int progress(void *user)
{
    auto *guard = static_cast<SqliteGuard *>(user);
    return guard->clock.elapsed() > guard->rules->timeoutMs ? 1 : 0;
}

// Main's tables and views stay bare and every other database's get its upper-case name as prefix,
// so table T in database OTHER becomes "OTHER.T"; a query that fails to prepare adds no names.
QStringList storedTables(sqlite3 *raw)
{
    QStringList schemas, names;
    const auto each = [&](const QByteArray &sql, const std::function<void(sqlite3_stmt *)> &row) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(raw, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) return;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            row(stmt);
        sqlite3_finalize(stmt);
    };
    const auto text = [](sqlite3_stmt *stmt, int c) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c))).toUpper();
    };
    each("SELECT name FROM pragma_database_list", [&](sqlite3_stmt *stmt) { schemas << text(stmt, 0); });
    for (const QString &schema : std::as_const(schemas)) {
        // Schema names come from the engine's own list, quoted as identifiers.
        const QString prefix = schema == QLatin1String("MAIN") ? QString() : schema + u'.';
        each("SELECT name FROM \"" + schema.toUtf8().replace('"', "\"\"") +
                 "\".sqlite_master WHERE type IN ('table', 'view')",
             [&](sqlite3_stmt *stmt) { names << prefix + text(stmt, 0); });
    }
    return names;
}

GuardedRows sqliteRead(Database &db, const QString &sql, const GuardedReadRules &rules)
{
    sqlite3 *raw = rawHandle<sqlite3>(db, "sqlite3*");
    SqliteGuard guard{&rules, storedTables(raw), {}, {}};
    sqlite3_set_authorizer(raw, &authorize, &guard);
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *tail = nullptr;
    const int prepared = sqlite3_prepare_v2(raw, text.constData(), int(text.size()), &stmt, &tail);
    // The authorizer matters only during prepare and points at this local guard, so it is cleared
    // at once and later statements on the connection are not judged by it.
    sqlite3_set_authorizer(raw, nullptr, nullptr);
    // Finalizes the statement on every exit, refusals included; finalizing a null statement does
    // nothing.
    struct Finalize {
        sqlite3_stmt *s;
        ~Finalize() { sqlite3_finalize(s); }
    } finalize{stmt};
    // A recorded denial is reported before the prepare's own error, so the reason from authorize
    // replaces SQLite's generic authorization message.
    if (!guard.refusal.isEmpty()) refuse(guard.refusal);
    if (prepared != SQLITE_OK) {
        // What the engine does not know is as out of reach as what it refuses.
        const QString message = QString::fromUtf8(sqlite3_errmsg(raw));
        static const QRegularExpression unknown(QStringLiteral("^no such (function|table): (\\S+)"));
        const auto match = unknown.match(message);
        // For example "no such table: T" becomes "table T may not be read here".
        if (match.hasMatch())
            refuse(QStringLiteral("%1 %2 may not be %3 here")
                       .arg(match.captured(1), match.captured(2),
                            match.captured(1) == QLatin1String("table") ? QStringLiteral("read")
                                                                        : QStringLiteral("called")));
        throw DbError(message, QStringLiteral("server"));
    }
    // Text holding only blanks or comments prepares to no statement.
    if (!stmt) refuse(QStringLiteral("no statement"), QStringLiteral("42601"));
    // Whatever follows the first statement must be nothing but blanks and comments.
    if (tail && *tail) {
        sqlite3_stmt *next = nullptr;
        // The rest is only prepared, never stepped, and finalized at once; a non-null statement
        // means a second statement follows.
        sqlite3_prepare_v2(raw, tail, -1, &next, nullptr);
        const bool second = next != nullptr;
        sqlite3_finalize(next);
        if (second) refuse(QStringLiteral("cannot run more than one statement"), QStringLiteral("42601"));
    }
    // SQLite itself reports whether the statement can write, apart from what the authorizer saw.
    if (!sqlite3_stmt_readonly(stmt)) refuse(QStringLiteral("only reading is allowed here"));
    GuardedRows out;
    const int fields = sqlite3_column_count(stmt);
    for (int c = 0; c < fields; ++c)
        out.columns << QString::fromUtf8(sqlite3_column_name(stmt, c));
    // The clock starts only now, so the limit covers fetching rows, not preparing.
    guard.clock.start();
    sqlite3_progress_handler(raw, 1000, &progress, &guard);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QStringList row;
        for (int c = 0; c < fields; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c)),
                                     sqlite3_column_bytes(stmt, c));
        out.rows << row;
    }
    // The handler points at the local guard, so it is removed before leaving.
    sqlite3_progress_handler(raw, 0, nullptr, nullptr);
    // SQLSTATE 57014 is the code PostgreSQL's statement timeout gives, so classifyError calls both
    // a StatementTimeout.
    if (rc == SQLITE_INTERRUPT)
        throw DbError(QStringLiteral("canceling statement due to statement timeout"), QStringLiteral("server"),
                      QStringLiteral("57014"));
    if (rc != SQLITE_DONE) throw DbError(QString::fromUtf8(sqlite3_errmsg(raw)), QStringLiteral("server"));
    return out;
}

} // namespace

// Opens the connection when needed and holds a ReadOnlyTransaction over the engine's read; on
// PostgreSQL the SET LOCAL settings in pgRead end with the transaction that is open then.
GuardedRows runGuardedRead(Database &db, const QString &sql, const GuardedReadRules &rules)
{
    if (!db.isOpen()) db.open();
    ReadOnlyTransaction readOnly(db);
    return db.engine() == Engine::Postgres ? pgRead(db, sql, rules) : sqliteRead(db, sql, rules);
}

} // namespace db
