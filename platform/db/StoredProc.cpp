/*
 * Keeps a process-wide table of procedure definitions keyed by upper-case name and runs them on a
 * connection. StoredProc keeps values and labels under upper-case names and hands the same value
 * hash to the body through a ProcCall, so what the body writes with out() is what value() reads
 * afterwards. Read-only bodies called outside a transaction run in a read-only transaction; every
 * other call goes through runTransaction.
 */
#include "platform/db/StoredProc.h"
#include "platform/db/DbClock.h"
#include "platform/db/ReadOnly.h"
#include "platform/db/SavepointGuard.h"

#include <map>

namespace db
{
namespace procedures
{
namespace
{
// std::map never moves existing entries on insertion, so pointers returned by find stay valid;
// adding an existing name replaces the definition in place.
std::map<QString, ProcDef> &registry() // node-based: callers keep pointers
{
    static std::map<QString, ProcDef> defs;
    return defs;
}
} // namespace

void add(ProcDef def)
{
    const QString key = def.name.toUpper();
    registry()[key] = std::move(def);
}

const ProcDef *find(const QString &name)
{
    // Lookup trims and upper-cases, so " guest_save " finds GUEST_SAVE.
    const auto it = registry().find(name.trimmed().toUpper());
    return it == registry().end() ? nullptr : &it->second;
}

QStringList names()
{
    QStringList out;
    for (const auto &entry : registry())
        out << entry.second.name;
    return out;
}
} // namespace procedures

namespace
{
const ProcParamDecl *findDecl(const ProcDef &def, const QString &name)
{
    for (const ProcParamDecl &p : def.params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}
} // namespace

ProcCall::ProcCall(Database &db, const ProcDef &def, QHash<QString, QVariant> &values,
                   const QHash<QString, QString> *labels)
    : m_db(db), m_def(def), m_values(values), m_labels(labels)
{
}

QString ProcCall::label(const QString &name) const
{
    // decl throws DbError for an undeclared name, so asking for the label of an unknown parameter
    // fails instead of echoing the name back.
    const QString key = decl(name).name.toUpper();
    const QString label = m_labels ? m_labels->value(key) : QString();
    return label.isEmpty() ? name : label;
}

const ProcParamDecl &ProcCall::decl(const QString &name) const
{
    const ProcParamDecl *p = findDecl(m_def, name);
    if (!p) throw DbError(QStringLiteral("%1: no parameter %2").arg(m_def.name, name), m_def.name);
    return *p;
}

QString ProcCall::in(const QString &name) const
{
    return variantText(m_values.value(decl(name).name.toUpper()));
}

qint64 ProcCall::inInt(const QString &name) const
{
    return in(name).trimmed().toLongLong();
}

double ProcCall::inFloat(const QString &name) const
{
    return in(name).trimmed().toDouble();
}

void ProcCall::out(const QString &name, const QVariant &value)
{
    m_values.insert(decl(name).name.toUpper(), value);
}

void ProcCall::result(const QString &code, const QString &message)
{
    // Both values go through decl, so a procedure that declares no AMSGCODE or AMSG makes result()
    // throw.
    out(QStringLiteral("AMSGCODE"), code);
    out(QStringLiteral("AMSG"), message);
}

void ProcCall::raise(const QString &message) const
{
    throw DbError(message, m_def.name);
}

StoredProc::StoredProc(Database &db) : m_db(&db) {}

StoredProc::StoredProc(Database &db, const QString &procName) : m_db(&db)
{
    setProcName(procName);
}

void StoredProc::setProcName(const QString &name)
{
    // Values and labels belong to one procedure. When the name is unknown, m_def is left null and
    // execProc then refuses to run.
    m_values.clear();
    m_labels.clear();
    m_name = name;
    m_def = procedures::find(name);
    if (!m_def) throw DbError(QStringLiteral("Procedure %1 does not exist").arg(name), name);
}

QStringList StoredProc::paramNames() const
{
    QStringList out;
    if (m_def)
        for (const ProcParamDecl &p : m_def->params)
            out << p.name;
    return out;
}

bool StoredProc::hasParam(const QString &name) const
{
    return m_def && findDecl(*m_def, name);
}

void StoredProc::setParam(const QString &name, const QVariant &value)
{
    if (!hasParam(name))
        throw DbError(QStringLiteral("%1: wrong number or types of arguments (no parameter %2)").arg(m_name, name),
                      m_name);
    m_values.insert(name.toUpper(), value);
}

void StoredProc::setParamLabel(const QString &name, const QString &label)
{
    if (hasParam(name)) m_labels.insert(name.toUpper(), label);
}

QString StoredProc::paramLabel(const QString &name) const
{
    const QString label = m_labels.value(name.toUpper());
    return label.isEmpty() ? name : label;
}

QVariant StoredProc::value(const QString &name) const
{
    if (!hasParam(name)) throw DbError(QStringLiteral("%1: no parameter %2").arg(m_name, name), m_name);
    return m_values.value(name.toUpper());
}

QString StoredProc::asString(const QString &name) const
{
    return variantText(value(name));
}

QList<QVariantList> StoredProc::asTable(int rows, int columns) const
{
    const QStringList names = paramNames();
    QList<QVariantList> table;
    // Example: with rows 2 and columns 3, cell (1, 2) reads declared parameter 5. An index past
    // the declared list gives an empty name, which value() refuses with DbError.
    for (int r = 0; r < rows; ++r) {
        QVariantList row;
        for (int c = 0; c < columns; ++c)
            row << asString(names.value(r * columns + c));
        table << row;
    }
    return table;
}

int StoredProc::inputLength(Database &db, const ProcDef &def, const ProcParamDecl &param)
{
    // Example: an input AGUEST_NAME with no length looks up GUEST_NAME in each listed table in
    // turn. The first positive length wins, and 0 means the input is not checked.
    if (param.length > 0 || def.tables.isEmpty()) return param.length;
    QString column = param.name.toUpper();
    if (column.startsWith(u'A')) column.remove(0, 1);
    for (const QString &table : def.tables) {
        const int length = db.columnLengths(table).value(column);
        if (length > 0) return length;
    }
    return 0;
}

void StoredProc::execProc()
{
    DbClock::Scope clock;
    if (!m_def) throw DbError(QStringLiteral("No procedure name set"), QString());
    if (!m_db->isOpen()) m_db->open();
    // Outputs start empty on every call, as on the server; inputs are checked
    // against their columns before the body runs, the same on every engine.
    for (const ProcParamDecl &p : m_def->params) {
        // In and InOut values are both checked; an Out value left over from the previous call is
        // dropped.
        if (p.dir == ParamDir::Out)
            m_values.remove(p.name.toUpper());
        else
            checkTextValue(paramLabel(p.name), m_values.value(p.name.toUpper()), inputLength(*m_db, *m_def, p));
    }

    // Inside a caller's transaction even a read-only body goes through runTransaction and gets a
    // savepoint there. This read-only path runs once, with no retry and no restoring of values.
    if (m_def->readsOnly && !m_db->inTransaction()) {
        ReadOnlyTransaction readOnly(*m_db);
        ProcCall call(*m_db, *m_def, m_values, &m_labels);
        m_def->body(call);
        return;
    }
    // All or nothing: its own transaction, or a savepoint inside the caller's.
    // Its own is run again after a conflict with another desk, from the
    // caller's inputs: what an undone attempt wrote into its in/out
    // parameters is no input of the next.
    const QHash<QString, QVariant> given = m_values;
    runTransaction(
        *m_db,
        [&] {
            ProcCall call(*m_db, *m_def, m_values, &m_labels);
            m_def->body(call);
        },
        [&] { m_values = given; });
}

} // namespace db
