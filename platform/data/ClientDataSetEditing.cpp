// The client dataset's edits: the edit buffer, posting and cancelling it,
// deleting, and the change log the provider applies.
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetValues.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace data
{

// ---------------------------------------------------------------- editing

void ClientDataSet::requireActive(const char *what) const
{
    if (!isActive()) failDataSet(QStringLiteral("Cannot %1: the dataset is closed").arg(QLatin1String(what)));
}

void ClientDataSet::setState(DataSetState state)
{
    // Sends stateChanged only on an actual change of state.
    if (m_state == state) return;
    m_state = state;
    if (emitting()) emit stateChanged(state);
}

// Converts to the field's kind before it reaches the buffer: for an Integer field " 42 " gives 42
// and the double 2.5 rounds to 3; for Float or Bcd "1,234.5" drops its commas to 1234.5; for
// Boolean only "Y", "1" or "true" in any case is true; for String an empty text becomes null.
// Blank text for a number field also becomes null, and number text that does not parse throws.
void ClientDataSet::setFieldValue(int index, const QVariant &value)
{
    if (!isEditing()) failDataSet(QStringLiteral("Dataset not in edit or insert mode"));
    const FieldDef &def = m_fields[index];
    if (def.readOnly) failDataSet(QStringLiteral("Field '%1' cannot be modified").arg(def.name));
    QVariant v;
    if (!value.isNull()) {
        const QString text = value.typeId() == QMetaType::QString ? value.toString() : QString();
        const bool isText = value.typeId() == QMetaType::QString;
        bool ok = true;
        switch (def.kind) {
        case FieldKind::Integer:
            if (isText) {
                const QString t = text.trimmed();
                if (!t.isEmpty()) {
                    v = t.toLongLong(&ok);
                    if (!ok) failDataSet(QStringLiteral("'%1' is not a valid integer value").arg(text));
                }
            } else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
                v = qint64(std::llround(value.toDouble()));
            } else {
                v = value.toLongLong(&ok);
                if (!ok) failDataSet(QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
            }
            break;
        case FieldKind::Float:
        case FieldKind::Bcd:
            if (isText) {
                const QString t = text.trimmed();
                if (!t.isEmpty()) {
                    QString plain = t;
                    plain.remove(u',');
                    v = plain.toDouble(&ok);
                    if (!ok) failDataSet(QStringLiteral("'%1' is not a valid floating point value").arg(text));
                }
            } else {
                v = value.toDouble(&ok);
                if (!ok) failDataSet(QStringLiteral("'%1' is not a valid floating point value").arg(value.toString()));
            }
            break;
        case FieldKind::Boolean:
            v = isText ? QVariant(text == u"Y" || text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0)
                       : QVariant(value.toBool());
            break;
        case FieldKind::String:
            // An empty text is null, as the server stores it.
            v = isText ? text : db::variantText(value);
            if (v.toString().isEmpty()) v = QVariant();
            break;
        default:
            v = value;
        }
    }
    // Setting the value already held leaves modified unset and sends no rowChanged, so
    // checkBrowseMode then drops rather than posts the edit.
    if (equalValues(m_buffer[index], v)) return;
    m_buffer[index] = v;
    m_modified = true;
    if (emitting()) emit rowChanged(m_cur);
}

void ClientDataSet::edit()
{
    requireActive("edit");
    if (isEditing()) return;
    if (m_readOnly) failDataSet(QStringLiteral("Cannot modify a read-only dataset"));
    // With no rows an edit becomes an insertion.
    if (m_view.empty()) {
        insert();
        return;
    }
    // The stored row stays as read until post copies the buffer back.
    m_buffer = currentStored().values;
    m_modified = false;
    setState(DataSetState::Edit);
}

void ClientDataSet::beginNew(int viewPos)
{
    Row row;
    row.values.resize(m_fields.size());
    row.id = m_nextId++;
    row.seq = m_nextSeq++;
    row.status = UpdateStatus::Inserted;
    // The new row goes into m_rows before the stored row at viewPos, or at the end; since
    // rebuildView keeps the pending row visible, it lands at viewPos in the view.
    const int storagePos = viewPos < int(m_view.size()) ? m_view[viewPos] : int(m_rows.size());
    // Remembered so cancel() can put the cursor back where the insertion started.
    m_returnToId = currentRowId();
    if (emitting()) emit rowAboutToBeInserted(viewPos);
    m_pendingInsertId = row.id;
    m_buffer = row.values;
    m_rows.insert(m_rows.begin() + storagePos, std::move(row));
    rebuildView();
    m_cur = viewPos;
    m_bof = m_eof = false;
    m_modified = false;
    // Set directly rather than through setState so that views already see Insert when rowInserted
    // arrives; stateChanged follows once the cursor is on the new row.
    m_state = DataSetState::Insert; // views read the new row from the buffer
    if (emitting()) emit rowInserted(viewPos);
    notifyCurrent();
    if (emitting()) emit stateChanged(m_state);
    if (onNewRecord) onNewRecord(*this);
    // Defaults set by onNewRecord go through setFieldValue and set m_modified; clearing it here
    // means an untouched new row is still dropped by checkBrowseMode.
    m_modified = false;
}

void ClientDataSet::insert()
{
    requireActive("insert");
    if (m_readOnly) failDataSet(QStringLiteral("Cannot modify a read-only dataset"));
    checkBrowseMode();
    // The edit is settled first so m_cur is read after any rows shifted; with no rows the new one
    // goes at 0.
    beginNew(m_cur < 0 ? 0 : m_cur);
}

void ClientDataSet::append()
{
    requireActive("append");
    if (m_readOnly) failDataSet(QStringLiteral("Cannot modify a read-only dataset"));
    checkBrowseMode();
    beginNew(int(m_view.size()));
}

void ClientDataSet::post()
{
    requireActive("post");
    if (!isEditing()) return;
    // A throw from beforePost leaves state and buffer as they were.
    if (beforePost) beforePost(*this);
    Row &row = currentStored();
    const int posted = m_cur;
    if (m_state == DataSetState::Insert) {
        row.values = m_buffer;
        row.status = UpdateStatus::Inserted;
        // Clearing m_pendingInsertId is what lets the row count in the change log.
        m_pendingInsertId = 0;
    } else {
        // The first real change keeps the read values in original; later edits keep that original.
        // Editing back makes the row Unmodified again: read 1, posted as 2 gives Modified with
        // original 1, then posted as 1 gives Unmodified.
        if (!sameKey(m_buffer, row.values)) {
            if (row.status == UpdateStatus::Unmodified) {
                row.original = row.values;
                row.status = UpdateStatus::Modified;
            }
            row.values = m_buffer;
            if (row.status == UpdateStatus::Modified && sameKey(row.values, row.original)) {
                row.status = UpdateStatus::Unmodified; // edited back to what was read
                row.original.clear();
            }
        }
    }
    m_buffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    if (emitting()) emit rowChanged(posted);
    // A posted row that fails the filter leaves the view.
    if (filtered() && !passes(row)) {
        if (emitting()) emit rowAboutToBeRemoved(posted);
        rebuildView();
        // The same position now holds the next row, or the last one when the removed row was at
        // the end.
        placeCursor(posted);
        if (emitting()) emit rowRemoved(posted);
        notifyCurrent(true);
    }
    if (afterPost) afterPost(*this);
}

void ClientDataSet::cancel()
{
    if (!isEditing()) return;
    const int row = m_cur;
    if (m_state == DataSetState::Insert) {
        const quint64 pending = m_pendingInsertId;
        m_buffer.clear();
        m_pendingInsertId = 0;
        m_modified = false;
        // State goes to Browse before the removal signals so views stop reading the buffer.
        setState(DataSetState::Browse);
        if (emitting()) emit rowAboutToBeRemoved(row);
        m_rows.erase(std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &r) { return r.id == pending; }));
        rebuildView();
        // Back to the row current before insert(), else the same position clamped to the view.
        const int back = m_returnToId ? rowOfId(m_returnToId) : -1;
        placeCursor(back >= 0 ? back : row);
        m_eof = m_view.empty();
        m_bof = m_cur <= 0;
        if (emitting()) emit rowRemoved(row);
        notifyCurrent(true);
        return;
    }
    // The stored row was never touched by the edit, so discarding the buffer is enough; rowChanged
    // repaints the row from its stored values.
    m_buffer.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    if (emitting()) emit rowChanged(row);
}

void ClientDataSet::checkBrowseMode()
{
    if (!isEditing()) return;
    // A throw from beforePost in post() reaches the caller, which leaves the edit open and aborts
    // the move that asked for it.
    if (m_modified)
        post();
    else
        cancel();
}

void ClientDataSet::deleteRecord()
{
    requireActive("delete");
    if (m_readOnly) failDataSet(QStringLiteral("Cannot modify a read-only dataset"));
    // In insert state deleting drops the unposted row, without beforeDelete or afterDelete.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_view.empty()) failDataSet(QStringLiteral("Cannot perform this operation on an empty dataset"));
    if (beforeDelete) beforeDelete(*this);
    // An open edit is discarded, not posted, before the row goes.
    if (m_state == DataSetState::Edit) {
        m_buffer.clear();
        m_modified = false;
        setState(DataSetState::Browse);
    }
    const int row = m_cur;
    const int stored = m_view[row];
    if (emitting()) emit rowAboutToBeRemoved(row);
    Row gone = std::move(m_rows[stored]);
    m_rows.erase(m_rows.begin() + stored);
    rebuildView();
    // A row with Inserted status just disappears; any other goes to m_deleted with its read values
    // as original: the current values of an unmodified row, the kept original of a modified one.
    if (gone.status != UpdateStatus::Inserted) {
        if (gone.status == UpdateStatus::Unmodified) gone.original = gone.values;
        gone.status = UpdateStatus::Deleted;
        m_deleted.push_back(std::move(gone));
    }
    // The cursor keeps its position, which now holds the following row, or the last row at the
    // end.
    placeCursor(row);
    m_eof = m_view.empty();
    m_bof = m_cur <= 0;
    if (emitting()) emit rowRemoved(row);
    notifyCurrent(true);
    if (afterDelete) afterDelete(*this);
}

// ---------------------------------------------------------------- change log

int ClientDataSet::changeCount() const
{
    int n = int(m_deleted.size());
    // The row being inserted is not counted until posted.
    for (const Row &r : m_rows)
        if (r.status != UpdateStatus::Unmodified && r.id != m_pendingInsertId) ++n;
    return n;
}

QList<ChangeEntry> ClientDataSet::changes() const
{
    QList<ChangeEntry> out;
    // For a deletion both values and original are the read values.
    for (const Row &r : m_deleted)
        out.append({r.id, UpdateStatus::Deleted, r.original, r.original});
    for (const Row &r : m_rows) {
        if (r.status == UpdateStatus::Unmodified || r.id == m_pendingInsertId) continue;
        out.append({r.id, r.status, r.values, r.status == UpdateStatus::Modified ? r.original : QVariantList()});
    }
    return out;
}

void ClientDataSet::cancelUpdates()
{
    if (!isActive()) return;
    // A pending insertion is dropped first, so the loops below see only stored rows.
    if (isEditing()) cancel();
    const quint64 keep = currentRowId();
    std::vector<Row> rows;
    rows.reserve(m_rows.size() + m_deleted.size());
    for (Row &r : m_rows) {
        // Inserted rows are dropped, modified rows take back their read values.
        if (r.status == UpdateStatus::Inserted) continue;
        if (r.status == UpdateStatus::Modified) r.values = r.original;
        r.original.clear();
        r.status = UpdateStatus::Unmodified;
        rows.push_back(std::move(r));
    }
    for (Row &r : m_deleted) {
        r.values = r.original;
        r.original.clear();
        r.status = UpdateStatus::Unmodified;
        rows.push_back(std::move(r));
    }
    // Restored deletions were appended at the end; sorting on seq puts every row back in read
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.seq < b.seq; });
    m_rows = std::move(rows);
    m_deleted.clear();
    showViewAgain(keep);
}

void ClientDataSet::mergeChangeLog()
{
    // Every pending change becomes the read state.
    mergeRows([](quint64) { return true; });
}

void ClientDataSet::mergeChangeLog(const ApplyResult &result)
{
    const QSet<quint64> applied(result.applied.begin(), result.applied.end());
    // Only rows the provider wrote leave the log; refused rows stay for another try.
    mergeRows([&](quint64 id) { return applied.contains(id); });
}

void ClientDataSet::mergeRows(const std::function<bool(quint64)> &merge)
{
    QSet<quint64> touched;
    for (Row &r : m_rows) {
        // The unposted insertion is never merged.
        if (r.status == UpdateStatus::Unmodified || r.id == m_pendingInsertId || !merge(r.id)) continue;
        r.status = UpdateStatus::Unmodified;
        r.original.clear();
        touched.insert(r.id);
    }
    // Merged deletions are forgotten; unmerged ones remain to be applied again.
    std::erase_if(m_deleted, [&](const Row &r) { return merge(r.id); });
    // Views show the status (row colours): tell them which rows changed it.
    if (!emitting() || touched.isEmpty()) return;
    for (int v = 0; v < int(m_view.size()); ++v)
        if (touched.contains(m_rows[m_view[v]].id)) emit rowChanged(v);
}

} // namespace data
