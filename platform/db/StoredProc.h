#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace db
{

enum class ParamDir { In, Out, InOut };

struct ProcParamDecl {
    QString name;
    ParamDir dir = ParamDir::In;
    int length = 0; // the length of the column an input is written to (0: not limited)
};

class ProcCall;
using ProcBody = std::function<void(ProcCall &)>;

// A procedure as the server declares it: its parameters and its body.
struct ProcDef {
    QString name;
    QList<ProcParamDecl> params;
    ProcBody body;
    // The tables the inputs are written to ("LINK.TABLE" for a link): an
    // input declared without a length takes the length of the first of
    // their columns named as it is without its leading "A" (AGUEST_NAME ->
    // GUEST_NAME), read from the schema itself.
    QStringList tables = {};
    // A body that only reads: called on its own it runs in a read-only
    // transaction, which takes no write lock, and any write it tries fails.
    bool readsOnly = false;
};

// The server side's procedures by name (case ignored). Stand-ins register here.
namespace procedures
{
void add(ProcDef def);
const ProcDef *find(const QString &name);
QStringList names();
} // namespace procedures

// What a procedure body sees: its parameters (all values travel as text) and
// the caller's connection, inside the caller's transaction.
class ProcCall
{
public:
    ProcCall(Database &db, const ProcDef &def, QHash<QString, QVariant> &values,
             const QHash<QString, QString> *labels = nullptr);

    Database &db() const { return m_db; }
    QString in(const QString &name) const;
    qint64 inInt(const QString &name) const;
    double inFloat(const QString &name) const;
    void out(const QString &name, const QVariant &value);
    // Returns AMSGCODE/AMSG the way the saves report.
    void result(const QString &code, const QString &message = QString());
    [[noreturn]] void raise(const QString &message) const; // as the server's application error
    // What the clerk calls a parameter (see StoredProc::setParamLabel): a
    // refusal of its value names it so.
    QString label(const QString &name) const;

    // Scratch statements of the body, on the caller's connection.
    Query query(const QString &sql) const { return Query(m_db, sql); }

private:
    const ProcParamDecl &decl(const QString &name) const;

    Database &m_db;
    const ProcDef &m_def;
    QHash<QString, QVariant> &m_values;
    const QHash<QString, QString> *m_labels;
};

// The call a screen makes: name, parameters by name, execProc, outputs by name.
class StoredProc
{
public:
    explicit StoredProc(Database &db);
    StoredProc(Database &db, const QString &procName);

    Database &database() const { return *m_db; }
    void setProcName(const QString &name); // throws when the server has no such procedure
    const QString &procName() const { return m_name; }

    QStringList paramNames() const; // declared names, as declared
    bool hasParam(const QString &name) const;
    void setParam(const QString &name, const QVariant &value); // throws when undeclared
    QVariant value(const QString &name) const;
    QString asString(const QString &name) const;
    // A table a procedure answers in its parameters: `rows` rows of `columns`
    // cells, cell (r, c) the text of declared parameter r * columns + c.
    QList<QVariantList> asTable(int rows, int columns) const;
    void clearParams() { m_values.clear(); }

    // The caption of the field or the title of the column a parameter takes
    // its value from: the checks of its value name that, not the parameter.
    // Kept over clearParams, dropped with the procedure's name.
    void setParamLabel(const QString &name, const QString &label);
    QString paramLabel(const QString &name) const; // the label, else the name

    // Runs the procedure on the caller's connection; all or nothing.
    void execProc();

    // The length an input is checked against: declared, or its column's.
    static int inputLength(Database &db, const ProcDef &def, const ProcParamDecl &param);

private:
    Database *m_db;
    QString m_name;
    const ProcDef *m_def = nullptr;
    QHash<QString, QVariant> m_values;
    QHash<QString, QString> m_labels; // by upper-case parameter name
};

} // namespace db
