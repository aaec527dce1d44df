/*
 * Holds a grid's columns and rows as a Qt table model, and keeps a change log that tells a save
 * which rows were inserted, changed or deleted. Each row takes a key from a running counter when
 * it is made. The log refers to rows by this key, so it stays correct through sorts and deletions
 * that move row positions. Cell writes from the view (setData) and from code (setValue) both end
 * in changeCell, which turns an unchanged row into a Changed one and emits valueChanged. changes()
 * reads the log against the current rows, and acceptChanges empties it once the rows are stored.
 * Title-click sorting tries two compact paths before a general comparison.
 */
#include "platform/widgets/GridModel.h"

#include "platform/widgets/EditColours.h"
#include "platform/widgets/Edits.h"

#include <QBrush>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace widgets
{

QString rowStateText(RowState state)
{
    // The state's enum number as text.
    return QString::number(int(state));
}

GridModel::GridModel(QObject *parent) : QAbstractTableModel(parent) {}

void GridModel::setColumns(const QList<GridColumn> &columns)
{
    beginResetModel();
    m_columns.clear();
    m_columns.reserve(columns.size());
    for (const GridColumn &c : columns)
        m_columns.append(withKindDefaults(c));
    // Sort marks are reset along with the columns. Existing rows are cut or padded to the new
    // width, and the padding cells are null rather than column defaults.
    m_marks = QList<SortMark>(columns.size(), SortMark::None);
    for (Row &row : m_rows) {
        row.cells.resize(columns.size());
    }
    endResetModel();
    emit columnsChanged();
}

int GridModel::addColumn(const GridColumn &column)
{
    const int col = int(m_columns.size());
    beginInsertColumns(QModelIndex(), col, col);
    m_columns.append(withKindDefaults(column));
    m_marks.append(SortMark::None);
    for (Row &row : m_rows)
        row.cells.append(column.defaultValue);
    for (LogEntry &entry : m_log)
        if (entry.gone) entry.deletedCells.append(QVariant());
    endInsertColumns();
    emit columnsChanged();
    return col;
}

void GridModel::setColumn(int col, const GridColumn &column)
{
    m_columns[col] = column;
    emit headerDataChanged(Qt::Horizontal, col, col);
    // Every cell in the column is signalled as changed, so views redraw the column with its new
    // format and flags.
    if (!m_rows.isEmpty()) emit dataChanged(index(0, col), index(int(m_rows.size()) - 1, col));
    emit columnsChanged();
}

void GridModel::setColumnTitle(int col, const QString &title)
{
    // An unchanged title emits nothing.
    if (m_columns.at(col).title == title) return;
    m_columns[col].title = title;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

int GridModel::columnIndex(const QString &fieldName) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void GridModel::setColumnVisible(int col, bool visible)
{
    if (m_columns.at(col).visible == visible) return;
    m_columns[col].visible = visible;
    emit columnsChanged();
}

void GridModel::setSortMark(int col, SortMark mark)
{
    m_marks[col] = mark;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

SortMark GridModel::sortMark(int col) const
{
    // value() gives None for a column outside the marks instead of failing.
    return m_marks.value(col, SortMark::None);
}

void GridModel::clearSortMarks(int exceptCol)
{
    for (int i = 0; i < m_marks.size(); ++i)
        if (i != exceptCol) m_marks[i] = SortMark::None;
    // One signal covers every title; nothing is emitted when there are no columns.
    if (!m_marks.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(m_marks.size()) - 1);
}

bool GridModel::hasColumnGroups() const
{
    return std::any_of(m_columns.begin(), m_columns.end(), [](const GridColumn &c) { return !c.groupTitle.isEmpty(); });
}

GridModel::Row GridModel::newRow(RowState state)
{
    Row row;
    row.state = state;
    // Each new row takes the next key from the counter; clear and setRows leave the counter as it
    // is.
    row.key = ++m_lastKey;
    row.cells.reserve(m_columns.size());
    for (const GridColumn &c : m_columns)
        row.cells.append(c.defaultValue);
    return row;
}

void GridModel::logRow(int key, RowState state)
{
    // A key has at most one live entry: a second change only updates its state, so a row changed
    // twice is reported once. Entries marked gone belong to deleted rows and are never updated
    // here.
    for (LogEntry &entry : m_log) {
        if (entry.key == key && !entry.gone) {
            entry.state = state;
            return;
        }
    }
    m_log.append(LogEntry{key, state, {}, false});
}

int GridModel::insertRow(int row)
{
    // Out-of-range positions are clamped: -5 inserts at 0, and any position past the end appends.
    row = std::clamp(row, 0, int(m_rows.size()));
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, newRow(RowState::Inserted));
    endInsertRows();
    // Logged after endInsertRows as Inserted; the row starts from the columns' defaults.
    logRow(m_rows.at(row).key, RowState::Inserted);
    return row;
}

int GridModel::appendRow()
{
    return insertRow(int(m_rows.size()));
}

int GridModel::appendRow(const QVariantList &values)
{
    const int row = int(m_rows.size());
    Row r = newRow(RowState::Inserted);
    // Values fill the cells from the left: extra values are dropped and missing ones keep the
    // column defaults. The row is complete before beginInsertRows, so views never see it half
    // filled.
    for (int i = 0; i < values.size() && i < r.cells.size(); ++i)
        r.cells[i] = values.at(i);
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(std::move(r));
    endInsertRows();
    logRow(m_rows.at(row).key, RowState::Inserted);
    return row;
}

int GridModel::loadRow(const QVariantList &values)
{
    const int row = int(m_rows.size());
    // Like appendRow(values), but the row is Unchanged and gets no log entry, so changes() does
    // not report it until a cell changes.
    Row r = newRow(RowState::Unchanged);
    for (int i = 0; i < values.size() && i < r.cells.size(); ++i)
        r.cells[i] = values.at(i);
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(std::move(r));
    endInsertRows();
    return row;
}

void GridModel::setRows(const QList<QVariantList> &rows)
{
    setRows(rows.size(), [&rows](qsizetype i) { return rows.at(i); });
}

void GridModel::setRows(qsizetype count, const std::function<QVariantList(qsizetype)> &rowAt)
{
    beginResetModel();
    m_rows.clear();
    // The log is emptied together with the rows, and the whole replacement is signalled as one
    // reset instead of many row inserts.
    m_log.clear();
    m_rows.reserve(count);
    const qsizetype width = m_columns.size();
    for (qsizetype i = 0; i < count; ++i) {
        Row r;
        r.key = ++m_lastKey;
        // Shared with the caller's rows until a cell changes: a list of the
        // right width is taken as it is.
        r.cells = rowAt(i);
        // A row of another width is cut, or padded with null cells, to the column count.
        if (r.cells.size() != width) r.cells.resize(width);
        m_rows.append(std::move(r));
    }
    endResetModel();
}

void GridModel::deleteRow(int row)
{
    if (row < 0 || row >= m_rows.size()) return;
    // Copied before removal, because the log still needs the row's key, state and cells after the
    // row is gone.
    const Row gone = m_rows.at(row);
    if (gone.state == RowState::Inserted) {
        // Never stored: forget it entirely.
        m_log.removeIf([&](const LogEntry &e) { return e.key == gone.key && !e.gone; });
    } else {
        // A stored row's live entry is marked gone and keeps the row's cells, then a Deleted entry
        // is added. A row changed and then deleted therefore shows up in changes() twice: once as
        // Changed and once as Deleted, both carrying its last cells.
        for (LogEntry &entry : m_log) {
            if (entry.key == gone.key && !entry.gone) {
                entry.gone = true;
                entry.deletedCells = gone.cells;
            }
        }
        m_log.append(LogEntry{gone.key, RowState::Deleted, gone.cells, true});
    }
    // Removal is signalled only after the log is updated, so slots connected to the removal
    // already see the row logged as gone.
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void GridModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_log.clear();
    endResetModel();
}

bool GridModel::isRowEmpty(int row) const
{
    // A row counts as empty when every cell is null or reads as empty text; a row with no columns
    // counts as empty too.
    for (const QVariant &v : m_rows.at(row).cells)
        if (!v.isNull() && !v.toString().isEmpty()) return false;
    return true;
}

// A cell outside the grid is a caller's mistake: fail as clearly as an unknown
// field name does, rather than read past the row.
static void requireCell(const GridModel &model, int row, int col)
{
    if (row < 0 || row >= model.rowCount())
        throw std::out_of_range("no grid row " + std::to_string(row) + " of " + std::to_string(model.rowCount()));
    if (col < 0 || col >= model.columnCount())
        throw std::out_of_range("no grid column " + std::to_string(col) + " of " + std::to_string(model.columnCount()));
}

QVariant GridModel::value(int row, int col) const
{
    requireCell(*this, row, col);
    // Gives the stored value as it is, unformatted.
    return m_rows.at(row).cells.at(col);
}

static int requireColumn(const GridModel &model, const QString &fieldName)
{
    const int col = model.columnIndex(fieldName);
    if (col < 0) throw std::out_of_range("no grid column " + fieldName.toStdString());
    return col;
}

QVariant GridModel::value(int row, const QString &fieldName) const
{
    return value(row, requireColumn(*this, fieldName));
}

QString GridModel::text(int row, int col) const
{
    return value(row, col).toString();
}

QString GridModel::text(int row, const QString &fieldName) const
{
    return value(row, fieldName).toString();
}

QString GridModel::displayText(int row, int col) const
{
    // Tick-box columns show no text; their box comes from CheckStateRole.
    if (m_columns.at(col).checkColumn) return QString();
    return formatCell(value(row, col), m_columns.at(col).displayFormat);
}

void GridModel::changeCell(int row, int col, const QVariant &newValue)
{
    Row &r = m_rows[row];
    QVariant &cell = r.cells[col];
    // Cells travel as text: the same text again (or an empty editor left on a
    // null cell) is no change.
    if (cell.toString() == newValue.toString()) return;
    cell = newValue;
    // Only an Unchanged row becomes Changed; an Inserted row stays Inserted, so it is still
    // reported as a new row.
    if (r.state == RowState::Unchanged) {
        r.state = RowState::Changed;
        logRow(r.key, RowState::Changed);
    }
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at);
    // valueChanged follows dataChanged, and only for a real change: writing the same text again
    // emits neither.
    emit valueChanged(row, col);
}

void GridModel::setValue(int row, int col, const QVariant &newValue)
{
    requireCell(*this, row, col);
    changeCell(row, col, newValue);
}

void GridModel::setValue(int row, const QString &fieldName, const QVariant &newValue)
{
    // The column is looked up by name, and an unknown name throws out_of_range.
    changeCell(row, requireColumn(*this, fieldName), newValue);
}

QVariantList GridModel::rowValues(int row) const
{
    return m_rows.at(row).cells;
}

bool GridModel::isChecked(int row, int col) const
{
    const QVariant &v = m_rows.at(row).cells.at(col);
    // A bool cell is its own tick; any other cell is ticked only by the exact text "Y", so "y",
    // "1" and null all read as unticked.
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return v.toString() == QLatin1String("Y");
}

QVariant GridModel::checkValue(const QVariant &old, bool ticked) const
{
    // A new tick keeps the cell's kind: a bool cell stays bool, and any other cell, null included,
    // gets "Y" or "N".
    if (old.typeId() == QMetaType::Bool) return ticked;
    return ticked ? QStringLiteral("Y") : QStringLiteral("N");
}

RowState GridModel::rowState(int row) const
{
    return m_rows.at(row).state;
}

void GridModel::setRowState(int row, RowState state)
{
    Row &r = m_rows[row];
    r.state = state;
    // Unchanged or Deleted drops the row's live log entry, so the row is no longer reported, and
    // unlike deleteRow no Deleted entry is added. Any other state is logged for the row's key.
    if (state == RowState::Unchanged || state == RowState::Deleted)
        m_log.removeIf([&](const LogEntry &e) { return e.key == r.key && !e.gone; });
    else
        logRow(r.key, state);
}

int GridModel::rowKey(int row) const
{
    return m_rows.at(row).key;
}

int GridModel::rowOfKey(int key) const
{
    // Linear search by key; -1 when the row with that key is gone.
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).key == key) return i;
    return -1;
}

QList<RowChange> GridModel::changes() const
{
    QHash<int, int> rowByKey; // one pass, not one search per entry
    for (const LogEntry &entry : m_log)
        if (!entry.gone) rowByKey.insert(entry.key, -1);
    if (!rowByKey.isEmpty())
        for (int i = 0; i < m_rows.size(); ++i)
            if (auto it = rowByKey.find(m_rows.at(i).key); it != rowByKey.end()) *it = i;
    QList<RowChange> out;
    out.reserve(m_log.size());
    for (const LogEntry &entry : m_log) {
        // Gone entries already carry the cells kept when their rows were deleted.
        RowChange change{entry.key, entry.state, entry.deletedCells};
        if (!entry.gone) {
            const int row = rowByKey.value(entry.key, -1);
            // A live entry whose row is no longer present is left out.
            if (row < 0) continue;
            // Live rows report their cells as they are now, with the latest edits.
            change.cells = m_rows.at(row).cells;
        }
        out.append(change);
    }
    return out;
}

void GridModel::acceptChanges()
{
    // Empties the log and marks every row Unchanged, so the next changes() counts only edits made
    // after this call.
    m_log.clear();
    for (Row &r : m_rows)
        r.state = RowState::Unchanged;
}

namespace
{

// A cell as the title-click sort compares it, read once per sort instead of
// on every comparison: nulls first, two cells that both read as numbers by
// their numbers, anything else by text.
struct SortKey {
    // Stays null for a number stored as a number; compareKeys makes that number's text only when
    // it is compared against a non-number.
    QString text;
    double number = 0;
    bool null = false;
    bool isNumber = false;
};

// False when the text holds a character no number's text has (digits, signs,
// point, exponent, blanks, "inf", "nan"): most texts are told apart at their
// first character without a conversion.
bool mayReadAsNumber(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= u'0' && u <= u'9') || u == u'.' || u == u'+' || u == u'-' || u == u' ' || u == u'\t') continue;
        switch (u | 0x20) { // ASCII letters without case
        case u'e':
        case u'i':
        case u'n':
        case u'f':
        case u't':
        case u'y':
        case u'a':
            continue;
        default:
            if (c.isSpace()) continue;
            return false;
        }
    }
    return true;
}

SortKey sortKeyOf(const QVariant &v)
{
    SortKey key;
    key.null = v.isNull();
    if (key.null) return key;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        // The number its text reads as, without the text: a whole number
        // converts to the same double either way. The text is only needed
        // against a cell that is no number.
        key.number = double(v.toLongLong());
        key.isNumber = true;
        return key;
    case QMetaType::Double:
        // Its text is the shortest one that reads back as the same double.
        if (std::isfinite(v.toDouble())) {
            key.number = v.toDouble();
            key.isNumber = true;
            return key;
        }
        break;
    default:
        break;
    }
    key.text = v.toString();
    if (mayReadAsNumber(key.text)) key.number = key.text.toDouble(&key.isNumber);
    return key;
}

// cellOf gives a row's cell, read only when a text must be made.
template <typename CellOf> int compareKeys(const SortKey &a, const SortKey &b, int rowA, int rowB, const CellOf &cellOf)
{
    // Nulls come first: a null against a value gives -1, and two nulls give 0.
    if (a.null || b.null) return int(!a.null) - int(!b.null);
    // Two numbers compare by value, so 9 sorts before 10.
    if (a.isNumber && b.isNumber) return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    // One side is no number: texts decide (a whole number's text made now).
    if (!a.text.isNull() && !b.text.isNull()) return a.text.compare(b.text);
    const QString x = a.text.isNull() ? cellOf(rowA).toString() : a.text;
    const QString y = b.text.isNull() ? cellOf(rowB).toString() : b.text;
    return x.compare(y);
}

// A column of stored numbers and nulls (most money and count columns) sorts
// on compact keys, in the order compareKeys gives them; false for any other.
template <typename Rows> bool sortNumbers(const Rows &rows, int col, bool ascending, std::vector<int> &positions)
{
    struct NumberKey {
        double number;
        int present; // nulls first
        int position;
    };
    std::vector<NumberKey> keys;
    keys.reserve(positions.size());
    int position = 0;
    for (const auto &r : rows) {
        const QVariant &v = r.cells.at(col);
        if (v.isNull()) {
            // A null gets present 0, which puts nulls first in ascending order and, with the
            // comparison reversed, last in descending order.
            keys.push_back({0, 0, position++});
            continue;
        }
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            keys.push_back({double(v.toLongLong()), 1, position++});
            continue;
        case QMetaType::Double:
            if (std::isfinite(v.toDouble())) {
                keys.push_back({v.toDouble(), 1, position++});
                continue;
            }
            // A non-finite double, or a cell of any other type, sends the column on to the next
            // path before positions are written.
            return false;
        default:
            return false;
        }
    }
    const auto less = [](const NumberKey &a, const NumberKey &b) {
        return a.present != b.present ? a.present < b.present : a.number < b.number;
    };
    if (ascending)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&](const NumberKey &a, const NumberKey &b) { return less(b, a); });
    // After the sort, each new place receives the old position of the row that belongs there.
    for (size_t i = 0; i < keys.size(); ++i)
        positions[i] = keys[i].position;
    return true;
}

// A column of stored texts and nulls where no text reads as a number (names,
// codes) sorts on compact keys too: each text viewed where its cell holds
// it, compared as compareKeys compares two texts; false for any other.
template <typename Rows> bool sortTexts(const Rows &rows, int col, bool ascending, std::vector<int> &positions)
{
    struct TextKey {
        QStringView text;
        int present; // nulls first
        int position;
    };
    std::vector<TextKey> keys;
    keys.reserve(positions.size());
    int position = 0;
    for (const auto &r : rows) {
        const QVariant &v = r.cells.at(col);
        if (v.isNull()) {
            keys.push_back({{}, 0, position++});
            continue;
        }
        if (v.typeId() != QMetaType::QString) return false;
        // The text is viewed in place rather than copied; the keys live only inside this function,
        // and the rows are not touched until it returns.
        const QString &text = *static_cast<const QString *>(v.constData());
        if (mayReadAsNumber(text)) {
            bool number = false;
            text.toDouble(&number);
            // A single text that reads as a number would call for mixed comparisons, so the
            // general path takes the whole column.
            if (number) return false;
        }
        keys.push_back({text, 1, position++});
    }
    const auto less = [](const TextKey &a, const TextKey &b) {
        if (a.present != b.present) return a.present < b.present;
        // Two nulls compare equal, so the stable sort keeps them in their old order.
        return a.present && QtPrivate::compareStrings(a.text, b.text) < 0;
    };
    if (ascending)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&](const TextKey &a, const TextKey &b) { return less(b, a); });
    for (size_t i = 0; i < keys.size(); ++i)
        positions[i] = keys[i].position;
    return true;
}

} // namespace

void GridModel::sortByColumn(int col, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged();
    // Persistent indexes, such as the current cell and the selection, are remembered by row key so
    // they can follow their rows to new places.
    const QModelIndexList before = persistentIndexList();
    QList<int> keysBefore;
    for (const QModelIndex &i : before)
        keysBefore.append(m_rows.at(i.row()).key);

    const qsizetype count = m_rows.size();
    const bool ascending = order == Qt::AscendingOrder;
    std::vector<int> positions(static_cast<size_t>(count));
    // Each fast path returns false without touching positions when the column holds anything it
    // does not handle, so the general sort starts from a clean slate.
    if (!sortNumbers(m_rows, col, ascending, positions) && !sortTexts(m_rows, col, ascending, positions)) {
        std::vector<SortKey> keys;
        keys.reserve(size_t(count));
        for (const Row &r : m_rows)
            keys.push_back(sortKeyOf(r.cells.at(col)));
        // The same stable sort over the same comparisons as ever, on positions.
        std::iota(positions.begin(), positions.end(), 0);
        const auto cellOf = [&](int row) -> const QVariant & { return m_rows.at(row).cells.at(col); };
        // Descending uses c > 0 rather than reversing an ascending result, so equal cells keep
        // their old order in both directions.
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
            const int c = compareKeys(keys[size_t(a)], keys[size_t(b)], a, b, cellOf);
            return ascending ? c < 0 : c > 0;
        });
    }
    QList<Row> sorted;
    sorted.reserve(count);
    // Rows are moved rather than copied into their new order.
    for (int i : positions)
        sorted.append(std::move(m_rows[i]));
    m_rows = std::move(sorted);

    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after.append(index(rowOfKey(keysBefore.at(i)), before.at(i).column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

qint64 GridModel::columnSum(int col) const
{
    // Texts that read as whole numbers are added exactly as qint64. Other numeric texts are
    // collected in a double and rounded once at the end, so 0.4 + 0.4 + 0.4 gives 1 rather than 0.
    // Texts that read as neither are skipped.
    qint64 sum = 0;
    double fraction = 0;
    for (const Row &r : m_rows) {
        const QVariant &v = r.cells.at(col);
        if (v.isNull()) continue;
        bool ok = false;
        const QString s = v.toString().trimmed();
        const qint64 whole = s.toLongLong(&ok);
        if (ok) {
            sum += whole;
            continue;
        }
        const double d = s.toDouble(&ok);
        if (ok) fraction += d;
    }
    return sum + qint64(std::llround(fraction));
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // An index past the rows or columns gets an empty value rather than reaching the throwing
    // accessors.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size()) return {};
    const GridColumn &c = m_columns.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The display role gives the formatted text and the edit role the stored value, so an
        // editor opens on "20070101" rather than "2007-01-01".
        return displayText(index.row(), index.column());
    case Qt::EditRole:
        return value(index.row(), index.column());
    case Qt::CheckStateRole:
        if (!c.checkColumn) return {};
        return isChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        return c.checkColumn ? QVariant(Qt::AlignCenter) : QVariant(c.alignment);
    case Qt::BackgroundRole:
        // Read-only columns get a fixed shade; every other cell leaves the background to the view.
        if (c.readOnly) return QBrush(ReadOnlyColumnColour);
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex &index, const QVariant &newValue, int role)
{
    // Only a cell that flags() lets the user edit or tick accepts a write.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) return false;
    const GridColumn &c = m_columns.at(index.column());
    if (role == Qt::CheckStateRole && c.checkColumn) {
        // A tick arrives as a Qt::CheckState number, and only Checked counts as ticked.
        const bool ticked = newValue.toInt() == Qt::Checked;
        changeCell(index.row(), index.column(), checkValue(value(index.row(), index.column()), ticked));
        return true;
    }
    // Tick columns take no edit-role text, and any other role is refused.
    if (role != Qt::EditRole || c.checkColumn) return false;
    // Kept whole even beyond the column's length: a cut text (a number above
    // all) is another value, stored with no word; the save's check refuses it.
    changeCell(index.row(), index.column(), newValue);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn &c = m_columns.at(index.column());
    // A tick column can be ticked while the model is editable or m_ticksRows is on, even when text
    // cells cannot be edited; read-only columns get neither flag.
    if (!c.readOnly && c.checkColumn && (m_editable || m_ticksRows))
        f |= Qt::ItemIsUserCheckable;
    else if (m_editable && !c.readOnly && !c.checkColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // No row titles: vertical headers get nothing.
    if (orientation == Qt::Vertical) return {};
    if (section < 0 || section >= m_columns.size()) return {};
    // The sort mark is appended to the title text, so any header view shows it without drawing it
    // separately.
    if (role == Qt::DisplayRole) {
        const QString &title = m_columns.at(section).title;
        switch (sortMark(section)) {
        case SortMark::Ascending:
            return title + QStringLiteral(" ▲");
        case SortMark::Descending:
            return title + QStringLiteral(" ▼");
        case SortMark::None:
            return title;
        }
    }
    // Every title is centred, whatever the column's own alignment.
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignCenter);
    return {};
}

} // namespace widgets
