// The client dataset's cursor: the view of the rows that pass the filter,
// moving over it, finding a row, and reading rows by position.
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetValues.h"

namespace data
{

// ---------------------------------------------------------------- cursor

void ClientDataSet::rebuildView()
{
    // m_view holds indexes into m_rows, so it is rebuilt whole after any insertion or erase there;
    // stale indexes would name other rows.
    m_view.clear();
    m_view.reserve(m_rows.size());
    const bool useFilter = filtered();
    // The row being inserted stays visible whatever the filter, since the cursor sits on it while
    // its values are still empty or only in the buffer.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (!useFilter || m_rows[i].id == m_pendingInsertId || passes(m_rows[i])) m_view.push_back(i);
}

// Tests the stored values, not the edit buffer; callers reach it only while filtered() holds, so
// m_filter is set.
bool ClientDataSet::passes(const Row &row) const
{
    return m_filter(RowRef(*this, row.values));
}

// Row 5 in a 3-row view becomes 2, a negative row becomes 0 when rows exist, and a row at or past
// the end of an empty view gives -1, so m_cur is -1 with no rows.
void ClientDataSet::placeCursor(int row)
{
    if (row >= int(m_view.size())) row = int(m_view.size()) - 1;
    if (row < 0 && !m_view.empty()) row = 0;
    m_cur = row;
}

void ClientDataSet::notifyCurrent(bool force)
{
    const quint64 id = currentRowId();
    // Both index and id are compared: a deletion can keep m_cur while another row moves under it,
    // which still counts as a move. afterScroll runs even while signals to views are disabled.
    if (!force && m_cur == m_notifiedRow && id == m_notifiedId) return;
    m_notifiedRow = m_cur;
    m_notifiedId = id;
    if (emitting()) emit currentRowChanged(m_cur);
    if (afterScroll && isActive()) afterScroll(*this);
}

void ClientDataSet::setCurrent(int row)
{
    placeCursor(row);
    notifyCurrent();
}

void ClientDataSet::first()
{
    requireActive("first");
    // Settles the edit first, since posting or dropping it can add or remove rows before the
    // position is chosen.
    checkBrowseMode();
    setCurrent(0);
    m_bof = true;
    m_eof = m_view.empty();
}

void ClientDataSet::last()
{
    requireActive("last");
    checkBrowseMode();
    setCurrent(int(m_view.size()) - 1);
    m_eof = true;
    m_bof = m_view.empty();
}

void ClientDataSet::next()
{
    requireActive("next");
    checkBrowseMode();
    // At the last row the cursor stays and only eof is set, so a loop that runs until eof visits
    // the last row once.
    if (m_cur + 1 < int(m_view.size())) {
        setCurrent(m_cur + 1);
        m_bof = m_eof = false;
    } else {
        m_eof = true;
    }
}

void ClientDataSet::prior()
{
    requireActive("prior");
    checkBrowseMode();
    if (m_cur > 0) {
        setCurrent(m_cur - 1);
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

void ClientDataSet::moveBy(int distance)
{
    // One step at a time so each step settles edits and fires afterScroll; stops early at either
    // end, and a distance of 0 does nothing.
    if (distance > 0)
        while (distance-- > 0 && !m_eof)
            next();
    else
        while (distance++ < 0 && !m_bof)
            prior();
}

void ClientDataSet::setRecNo(int recNo)
{
    // recNo is 1-based; an out-of-range number leaves the cursor where it is.
    moveTo(recNo - 1);
}

bool ClientDataSet::moveTo(int row)
{
    requireActive("move");
    if (row < 0 || row >= int(m_view.size())) return false;
    // Staying on the current row keeps any edit open.
    if (row == m_cur) return true;
    if (isEditing()) {
        // The target is held by id because settling the edit can shift positions; if the target
        // itself left the view, false comes back with the edit already settled.
        const quint64 target = m_rows[m_view[row]].id;
        checkBrowseMode(); // may drop an insertion or filter a row out, shifting the rows
        row = rowOfId(target);
        if (row < 0) return false;
    }
    setCurrent(row);
    m_bof = m_eof = false;
    return true;
}

quint64 ClientDataSet::currentRowId() const
{
    return m_cur >= 0 ? m_rows[m_view[m_cur]].id : 0;
}

bool ClientDataSet::gotoRowId(quint64 id)
{
    const int row = rowOfId(id);
    return row >= 0 && moveTo(row);
}

// Values are compared as text through db::variantText, so 5 and "5" match; null matches only null,
// and with PartialKey "AB" matches "ABC". The row being edited is matched on its buffer.
bool ClientDataSet::locate(const QStringList &fields, const QVariantList &values, int options)
{
    requireActive("locate");
    if (fields.size() != values.size()) failDataSet(QStringLiteral("Locate needs one value per field"));
    QList<int> idx;
    for (const QString &f : fields) {
        const int i = fieldIndex(f);
        if (i < 0) failDataSet(QStringLiteral("Field '%1' not found").arg(f));
        idx << i;
    }
    const Qt::CaseSensitivity cs = (options & CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = options & PartialKey;
    QStringList texts;
    for (const QVariant &v : values)
        texts << db::variantText(v);
    for (int v = 0; v < int(m_view.size()); ++v) {
        const QVariantList &vals = (v == m_cur && isEditing()) ? m_buffer : m_rows[m_view[v]].values;
        bool match = true;
        for (int k = 0; k < idx.size() && match; ++k) {
            const QVariant &have = vals[idx[k]];
            if (values[k].isNull() || have.isNull()) {
                match = values[k].isNull() && have.isNull();
                continue;
            }
            const QString text = db::variantText(have);
            match = partial ? text.startsWith(texts[k], cs) : text.compare(texts[k], cs) == 0;
        }
        if (match) {
            // moveTo settles any edit and can then lose the found row, in which case the search
            // reports failure.
            if (!moveTo(v)) return false;
            return true;
        }
    }
    return false;
}

void ClientDataSet::setFilter(RowFilter filter)
{
    m_filter = std::move(filter);
    // A new predicate is applied at once only while filtering is on.
    if (m_filtered) applyFilter();
}

void ClientDataSet::setFiltered(bool on)
{
    if (m_filtered == on) return;
    m_filtered = on;
    applyFilter();
}

void ClientDataSet::showViewAgain(quint64 keep)
{
    // The cursor follows the kept row, or goes to the first row when it is gone; views get
    // rowsReset and then a forced currentRowChanged even if the position is unchanged.
    rebuildView();
    const int row = rowOfId(keep);
    placeCursor(row >= 0 ? row : 0);
    m_bof = m_cur <= 0;
    m_eof = m_view.empty();
    if (emitting()) emit rowsReset();
    notifyCurrent(true);
}

void ClientDataSet::applyFilter()
{
    if (!isActive()) return;
    // The edit is settled first so the edited row is judged on its posted values.
    checkBrowseMode();
    showViewAgain(currentRowId());
}

// ---------------------------------------------------------------- row access

QVariant ClientDataSet::value(int row, int fieldIndex) const
{
    if (row < 0 || row >= int(m_view.size())) return QVariant();
    // Out-of-range rows and field indexes give a null QVariant; the row being edited reads from
    // the buffer so grids show unposted input.
    if (row == m_cur && isEditing()) return m_buffer.value(fieldIndex);
    return m_rows[m_view[row]].values.value(fieldIndex);
}

QVariantList ClientDataSet::rowValues(int row) const
{
    if (row < 0 || row >= int(m_view.size())) return {};
    // QVariantList is implicitly shared, so returning the stored list copies no values until one
    // side writes.
    if (row == m_cur && isEditing()) return m_buffer;
    return m_rows[m_view[row]].values;
}

UpdateStatus ClientDataSet::rowStatus(int row) const
{
    if (row < 0 || row >= int(m_view.size())) return UpdateStatus::Unmodified;
    const Row &r = m_rows[m_view[row]];
    return r.id == m_pendingInsertId ? UpdateStatus::Inserted : r.status;
}

quint64 ClientDataSet::rowId(int row) const
{
    return row < 0 || row >= int(m_view.size()) ? 0 : m_rows[m_view[row]].id;
}

int ClientDataSet::rowOfId(quint64 id) const
{
    for (int v = 0; v < int(m_view.size()); ++v)
        if (m_rows[m_view[v]].id == id) return v;
    return -1;
}

UpdateStatus ClientDataSet::updateStatus() const
{
    return rowStatus(m_cur);
}

const QVariantList &ClientDataSet::currentValues() const
{
    // A static empty list lets the method return a reference when there is no current row.
    static const QVariantList none;
    if (isEditing()) return m_buffer;
    if (m_cur < 0) return none;
    return m_rows[m_view[m_cur]].values;
}

ClientDataSet::Row &ClientDataSet::currentStored()
{
    // Needs a current row: m_cur is not checked.
    return m_rows[m_view[m_cur]];
}

} // namespace data
