#pragma once

#include "platform/db/Query.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace data
{

// What a field holds, as far as screens care: Bcd is the server's exact
// decimal (NUMERIC/DECIMAL), which the list screens show with thousands.
enum class FieldKind { String, Integer, Float, Bcd, Boolean, Blob, Other };

enum class DataSetState { Inactive, Browse, Edit, Insert };

// A row's place in the change log.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct FieldDef {
    QString name; // upper-case
    FieldKind kind = FieldKind::String;
    QMetaType::Type type = QMetaType::QString;
    bool local = false; // added by code, not read from the query; never applied
    bool readOnly = false;
    QString editMask; // set by screens from their grid column's format
    QString displayFormat;

    bool isNumeric() const { return kind == FieldKind::Integer || kind == FieldKind::Float || kind == FieldKind::Bcd; }
};

class ClientDataSet;

// One field of the current record (the edit buffer while editing). A small
// value: keep it or throw it away; it stays valid while the dataset keeps
// its fields (until the next open with another statement).
class Field
{
public:
    Field() = default;
    Field(ClientDataSet *dataSet, int index) : m_ds(dataSet), m_index(index) {}

    bool isValid() const { return m_ds && m_index >= 0; }
    int index() const { return m_index; }
    const FieldDef &def() const;
    const QString &fieldName() const { return def().name; }
    FieldKind kind() const { return def().kind; }

    QVariant value() const;
    QVariant oldValue() const; // the value before this row's first change
    bool isNull() const;
    QString asString() const; // null is empty; whole doubles without ".0"
    qint64 asInteger() const; // 0 for null or non-numbers
    double asFloat() const;
    bool asBoolean() const; // "Y", "1", "T", true

    // Only in edit or insert state, as the platform requires; throws otherwise.
    void setValue(const QVariant &value);
    void setAsString(const QString &text) { setValue(text); }
    void clear() { setValue(QVariant()); }

    void setEditMask(const QString &mask);
    void setDisplayFormat(const QString &format);
    void setReadOnly(bool readOnly);

private:
    ClientDataSet *m_ds = nullptr;
    int m_index = -1;
};

// Read access to one stored row, for filters and the provider.
class RowRef
{
public:
    RowRef(const ClientDataSet &dataSet, const QVariantList &values) : m_ds(&dataSet), m_values(&values) {}
    QVariant value(int fieldIndex) const { return m_values->value(fieldIndex); }
    QVariant value(const QString &fieldName) const; // throws on an unknown field
    QString asString(const QString &fieldName) const;
    const QVariantList &values() const { return *m_values; }

private:
    const ClientDataSet *m_ds;
    const QVariantList *m_values;
};

// One change of the log, as the provider applies it.
struct ChangeEntry {
    quint64 rowId = 0;
    UpdateStatus status = UpdateStatus::Unmodified;
    QVariantList values;   // current values (the original ones for a deletion)
    QVariantList original; // values as read (empty for an insertion)
};

struct ApplyError {
    quint64 rowId = 0;
    UpdateStatus status = UpdateStatus::Unmodified;
    QString message;
    QString nativeCode;
};

// What a provider did with a change log.
struct ApplyResult {
    QList<quint64> applied;   // row ids written
    QList<ApplyError> errors; // rows the database refused, not written
    int errorCount() const { return int(errors.size()); }
};

// Rows of a query held in memory with a cursor, edit states and a change log,
// in place of the platform's client dataset.
//
// Rows: every row read by open(); the cursor moves over the rows that pass
// the filter. recNo() is 1-based, row indexes in signals are 0-based among
// the visible rows. Moving the cursor first posts a modified edit (or drops an
// untouched insertion), as the platform's data-aware controls expect.
//
// Changes stay in the log until mergeChangeLog() (after the caller's commit)
// or cancelUpdates(); refresh() with pending changes is refused.
class ClientDataSet : public QObject
{
    Q_OBJECT
public:
    explicit ClientDataSet(QObject *parent = nullptr);
    ~ClientDataSet() override;

    // --- source and life ---
    // The statement the dataset reads (not owned); refresh() runs it again
    // with its current text and parameters.
    void setQuery(db::Query *query) { m_query = query; }
    db::Query *query() const { return m_query; }
    void open();                 // runs the query, loads every row, cursor on the first
    void open(db::Query &query); // setQuery + open
    // Opens with the local fields only and no rows (an in-memory table).
    void createDataSet();
    void close();
    bool isActive() const { return m_state != DataSetState::Inactive; }
    // Runs the query again and puts the cursor back on the same key (the key
    // fields' values), else on the same record number.
    void refresh();
    void setKeyFields(const QStringList &fields); // upper-cased
    const QStringList &keyFields() const { return m_keyFields; }

    // A field that the query does not return (a tick column, a calculated
    // text): kept across opens, null in every row read, never applied.
    void addLocalField(const QString &name, FieldKind kind = FieldKind::String);

    // --- fields ---
    int fieldCount() const { return int(m_fields.size()); }
    const QList<FieldDef> &fieldDefs() const { return m_fields; }
    QStringList fieldNames() const;
    int fieldIndex(const QString &name) const; // -1 when absent, case ignored
    Field field(int index);
    Field fieldByName(const QString &name); // throws db::DbError when absent
    Field findField(const QString &name);   // invalid Field when absent
    FieldDef &fieldDef(int index) { return m_fields[index]; }

    // --- cursor ---
    int recordCount() const { return int(m_view.size()); }
    bool isEmpty() const { return m_view.empty(); }
    int recNo() const { return m_cur + 1; } // 0 when there is no current row
    int currentRow() const { return m_cur; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    void setRecNo(int recNo);
    bool moveTo(int row);         // 0-based visible row; false when out of range
    quint64 currentRowId() const; // 0 when none; stable across edits and filters
    bool gotoRowId(quint64 id);

    // Moves to the first visible row whose fields equal the values; case
    // ignored and prefixes accepted as asked. The cursor stays when not found.
    enum LocateOption { NoOptions = 0, CaseInsensitive = 1, PartialKey = 2 };
    bool locate(const QStringList &fields, const QVariantList &values, int options = NoOptions);

    // Only rows for which the predicate holds are visible (while filtered).
    using RowFilter = std::function<bool(const RowRef &)>;
    void setFilter(RowFilter filter);
    void setFiltered(bool filtered);
    bool filtered() const { return m_filtered && m_filter; }

    // --- values of any visible row (grids, exports) ---
    QVariant value(int row, int fieldIndex) const; // the edit buffer for the row being edited
    // Every field of a visible row, shared with the dataset rather than
    // copied (a view that keeps it costs no second copy of the values).
    QVariantList rowValues(int row) const;
    UpdateStatus rowStatus(int row) const;
    quint64 rowId(int row) const;
    int rowOfId(quint64 id) const; // -1 when not visible

    // --- editing ---
    DataSetState state() const { return m_state; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    bool modified() const { return m_modified; } // a value was set since edit/insert
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }
    void edit();   // on an empty dataset: insert()
    void insert(); // a new row before the current one
    void append(); // a new row after the last
    void post();   // throws whatever beforePost throws, staying in its state
    void cancel();
    void deleteRecord();
    // Posts a modified edit, drops an untouched insertion (as a scroll does).
    void checkBrowseMode();

    // Callbacks in the platform's order; throwing from a before-callback
    // aborts the operation (the platform's Abort).
    std::function<void(ClientDataSet &)> beforePost;
    std::function<void(ClientDataSet &)> afterPost;
    std::function<void(ClientDataSet &)> beforeDelete;
    std::function<void(ClientDataSet &)> afterDelete;
    std::function<void(ClientDataSet &)> onNewRecord; // defaults of a new row (not counted as modified)
    std::function<void(ClientDataSet &)> afterOpen;
    std::function<void(ClientDataSet &)> afterScroll;

    // --- change log ---
    int changeCount() const;
    QList<ChangeEntry> changes() const;             // deletions first, then rows in order
    void cancelUpdates();                           // back to the rows as read
    void mergeChangeLog();                          // the current values become the originals
    void mergeChangeLog(const ApplyResult &result); // only the rows applied
    UpdateStatus updateStatus() const;              // of the current row

    // While disabled, no signals reach views; enabling sends rowsReset.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

    // --- master-detail ---
    // Re-opens this dataset whenever the master's current row moves to other
    // values of masterFields, binding them to the query parameters of the
    // same names (or of paramNames, by position). Closes with the master.
    void setMaster(ClientDataSet *master, const QStringList &masterFields, const QStringList &paramNames = {});
    ClientDataSet *master() const { return m_master; }

signals:
    void rowsReset(); // opened, closed, refreshed, filtered, reverted
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);        // values of a visible row changed
    void currentRowChanged(int row); // -1 when there is none
    void stateChanged(data::DataSetState state);

private:
    friend class Field;
    friend class RowRef;
    struct Row {
        QVariantList values;
        QVariantList original; // empty while unmodified or inserted
        UpdateStatus status = UpdateStatus::Unmodified;
        quint64 id = 0;
        quint64 seq = 0; // order as read, to put reverted rows back
    };

    void load(bool keepPosition);
    void rebuildView();
    // The view built again with the cursor on the row of that id (the first
    // row when it is gone), the views told.
    void showViewAgain(quint64 keep);
    void applyFilter();
    void mergeRows(const std::function<bool(quint64)> &merge);
    bool passes(const Row &row) const;
    void setCurrent(int row);
    void placeCursor(int row); // clamps, no signal
    void notifyCurrent(bool force = false);
    void setState(DataSetState state);
    void beginNew(int viewPos);
    void requireActive(const char *what) const;
    Row &currentStored();
    const QVariantList &currentValues() const;
    void setFieldValue(int index, const QVariant &value);
    void reopenFromMaster(bool force);
    bool emitting() const { return m_disabled == 0; }

    db::Query *m_query = nullptr;
    QList<FieldDef> m_fields;
    QList<FieldDef> m_localFields;
    QHash<QString, int> m_fieldIndex;
    std::vector<Row> m_rows;    // live rows in order
    std::vector<Row> m_deleted; // deleted rows with their original values
    std::vector<int> m_view;    // indexes into m_rows of the visible rows
    int m_cur = -1;             // index into m_view
    bool m_eof = true;
    bool m_bof = true;
    DataSetState m_state = DataSetState::Inactive;
    QVariantList m_buffer; // edit buffer
    bool m_modified = false;
    bool m_readOnly = false;
    quint64 m_pendingInsertId = 0; // the row being inserted, not yet posted
    quint64 m_returnToId = 0;      // current row before an insertion
    int m_notifiedRow = -1;
    quint64 m_notifiedId = 0;
    quint64 m_nextId = 1;
    quint64 m_nextSeq = 1;
    QStringList m_keyFields;
    RowFilter m_filter;
    bool m_filtered = false;
    int m_disabled = 0;

    ClientDataSet *m_master = nullptr;
    QStringList m_masterFields;
    QStringList m_masterParams;
    QVariantList m_masterValues;
    QMetaObject::Connection m_masterConn[3];
};

} // namespace data
