#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace db
{

// A parameterised statement on one connection, used the way the screens use
// theirs: set the text, set parameters by name, open, read the current row,
// next, close. Parameter and field names match regardless of case; a
// parameter used several times in a statement is one value.
class Query
{
public:
    explicit Query(Database &db);
    Query(Database &db, const QString &sql);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    Query(Query &&) = delete;

    Database &database() const { return *m_db; }
    void setDatabase(Database &db);

    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }
    void addLine(const QString &line); // appends a line, as a statement list does
    void clearSql() { setSql(QString()); }

    // Names of the statement's parameters, upper-case, first occurrence order.
    QStringList paramNames() const;
    bool hasParam(const QString &name) const;
    void setParam(const QString &name, const QVariant &value); // throws on an unknown name
    QVariant param(const QString &name) const;
    void clearParams() { m_values.clear(); }

    // Opens a row-returning statement positioned on its first row.
    void open();
    // Runs a statement that returns no rows; the number of rows it touched.
    int execSql();
    void close();
    bool isActive() const { return m_active; }

    bool eof() const { return !m_onRow; }
    bool isEmpty() const { return !m_hadRows; }
    void next();

    int fieldCount() const { return m_fieldNames.size(); }
    const QStringList &fieldNames() const { return m_fieldNames; }
    int fieldIndex(const QString &name) const; // -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    QVariant value(int index) const;
    QVariant value(const QString &name) const; // throws on an unknown field
    QString asString(const QString &name) const;
    QString asString(int index) const;
    qint64 asInt(const QString &name) const;
    double asFloat(const QString &name) const;
    bool isNull(const QString &name) const;

private:
    void bindAndRun(bool rows);
    [[noreturn]] void throwError(const QSqlError &error) const;
    void readRestIntoMemory();
    void convertRow();
    void stopStreaming();

    const struct ParsedSql &parsed() const; // parsed once per text
    Database *m_db;
    QString m_sql;
    mutable const struct ParsedSql *m_parsed = nullptr;
    QHash<QString, QVariant> m_values;
    QSqlQuery m_query;
    QString m_preparedText; // the text m_query was prepared with, while it is ours
    QStringList m_fieldNames;
    QHash<QString, int> m_fieldIndex;
    // Names usually arrive as the same literal row after row: remember them by
    // their text's address so reading a row does not hash every name again.
    struct NameHit {
        const QChar *data;
        qsizetype size;
        int index;
    };
    mutable std::vector<NameHit> m_nameHits;
    // PostgreSQL's driver turns a field's text into a value only when asked;
    // the whole row is turned as it is fetched, inside the fetch's clock, as
    // SQLite's driver does, so reading a field is no call into the driver.
    std::vector<QVariant> m_row;
    // Rows read ahead when another statement needed the connection.
    std::vector<QVector<QVariant>> m_buffer;
    size_t m_bufferPos = 0;
    bool m_buffered = false;
    bool m_streaming = false;
    bool m_active = false;
    bool m_onRow = false;
    bool m_hadRows = false;
    bool m_driverConverts = false; // rows are converted into m_row
};

// Text of a value as the screens read it: null is empty, whole doubles carry no ".0".
QString variantText(const QVariant &value);

} // namespace db
